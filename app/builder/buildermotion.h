#pragma once

#include "builder/presence.h"
#include "theme/motion.h"

namespace orvane::app {

// The animations the builder's changes come with. A request goes out with one spring (its
// bubble, the thinking card, the editor going), an answer comes in with another (the card
// going, the editor back); both are dropped under reduce motion. A failure ends the work with
// the default animation, an ease-in-out, also under reduce motion, where it only fades.
inline constexpr Spring askSpring{0.4, 0.85};
inline constexpr Spring answerSpring{0.45, 0.85};
inline constexpr double defaultSeconds = 0.35;

template <Spring S> TransitionTiming springTiming() {
    if (Motion::reduceMotion())
        return TransitionTiming::none();
    return {Motion::springSeconds<S>(), Motion::springCurve<S>(), true};
}

inline TransitionTiming askTiming() {
    return springTiming<askSpring>();
}
inline TransitionTiming answerTiming() {
    return springTiming<answerSpring>();
}
inline TransitionTiming failureTiming() {
    return {defaultSeconds, Motion::easeInOut(), !Motion::reduceMotion()};
}

} // namespace orvane::app
