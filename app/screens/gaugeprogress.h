#pragma once

#include <cmath>

namespace orvane::app {

// The progress of a break's requirement as the round gauges draw it. The verifier's value may
// be anything a computation gives: NaN counts as nothing done, an infinity as done.

// The trimmed length of a gauge's arc: at least a dot (round caps turn it into one), at most
// the full circle.
inline double gaugeArc(double progress) {
    constexpr double dot = 0.0001;
    if (!(progress > dot))
        return dot;
    return progress < 1.0 ? progress : 1.0;
}

// Whether the requirement is met; values above 1 count.
inline bool gaugeDone(double progress) {
    return progress >= 1.0;
}

} // namespace orvane::app
