#pragma once

namespace orvane::app {

// The painted scenes' randomness as pure functions, so the same time always gives the same
// frame and no scene keeps random state.

// x − floor(x): in 0…1 also below zero.
double fract(double x);
// A repeatable value in 0…1 for a seed: where a scene's decorative mark stands, how big it is
// and when it twinkles.
double noise(double seed);

} // namespace orvane::app
