#pragma once

#include "theme/animatedvalue.h"
#include "theme/motion.h"

namespace orvane::app {

// The motion of the library's changes: a choice, a selection and a move come with one spring;
// a drop target's highlight eases out. Under reduce motion each of them lands at once.
inline constexpr Spring librarySpring{0.5, 0.85};
inline constexpr double dropTargetSeconds = 0.12;

// `value` to `target` with the library's spring, or at once when `animate` is false or motion
// is reduced.
inline void springOrJump(AnimatedValue &value, double target, bool animate = true) {
    if (animate && !Motion::reduceMotion())
        value.springTo<librarySpring>(target);
    else
        value.jumpTo(target);
}

// The same with an ease-out of `seconds`.
inline void easeOrJump(AnimatedValue &value, double target, double seconds, bool animate = true) {
    if (animate && !Motion::reduceMotion())
        value.animateTo(target, seconds, Motion::easeOut());
    else
        value.jumpTo(target);
}

} // namespace orvane::app
