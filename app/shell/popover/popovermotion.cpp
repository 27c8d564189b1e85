/*
 * Supplies the duration and curve of the popover's column change, and turns progress along it into
 * the action row's look.
 */
#include "shell/popover/popovermotion.h"

#include "theme/motion.h"

namespace orvane::app {

namespace {
constexpr Spring columnSpring{0.42, 0.85};
constexpr double reducedSeconds = 0.15;
constexpr TransitionShape actionRowShape{0.94};
} // namespace

PopoverChange popoverChange() {
    // Asked on each call, so a changed setting takes effect with the next change.
    if (Motion::reduceMotion())
        return {Motion::durationMs(reducedSeconds), Motion::easeOut()};
    return {Motion::durationMs(Motion::springSeconds<columnSpring>()),
            Motion::springCurve<columnSpring>()};
}

TransitionLook actionRowLook(double progress, bool reduceMotion) {
    return transitionLook(actionRowShape, progress, !reduceMotion);
}

} // namespace orvane::app
