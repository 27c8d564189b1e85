/*
 * Maps a bounce's progress to a drawing scale along half a sine wave.
 */
#include "setup/symbolbounce.h"

#include <cmath>
#include <numbers>

namespace orvane::app {

double symbolBounceScale(double p) {
    // The negated test also catches NaN, for which both comparisons are false.
    if (!(p > 0.0 && p < 1.0))
        return 1.0;
    return 1.0 + 0.18 * std::sin(std::numbers::pi * p);
}

} // namespace orvane::app
