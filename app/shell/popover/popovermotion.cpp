#include "shell/popover/popovermotion.h"

#include "theme/motion.h"

namespace orvane::app {

namespace {
constexpr Spring columnSpring{0.42, 0.85};
constexpr double reducedSeconds = 0.15;
} // namespace

PopoverChange popoverChange() {
    if (Motion::reduceMotion())
        return {Motion::durationMs(reducedSeconds), Motion::easeOut()};
    return {Motion::durationMs(Motion::springSeconds<columnSpring>()),
            Motion::springCurve<columnSpring>()};
}

} // namespace orvane::app
