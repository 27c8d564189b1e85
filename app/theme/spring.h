#pragma once

#include <cmath>
#include <numbers>

namespace orvane::app {

// A damped spring as the views describe it: `response` is the period in seconds of the
// undamped oscillation, `damping` the damping fraction (1 = critically damped, below 1 it
// overshoots). The value runs from 0 towards 1 like an eased animation.
struct Spring {
    double response = 0.5;
    double damping = 0.85;

    friend bool operator==(const Spring &, const Spring &) = default;
};

// How close to rest counts as settled: a thousandth of the distance travelled.
inline constexpr double springRestFraction = 0.001;

// Progress of the spring `seconds` after it was released, in closed form: 0 at the start,
// 1 at rest, above 1 while it overshoots. Invalid parameters fall back to a plain step.
inline double springProgress(Spring s, double seconds) {
    if (!(seconds > 0.0))
        return 0.0;
    if (!(s.response > 0.0) || !std::isfinite(s.response) || !(s.damping > 0.0) ||
        !std::isfinite(s.damping))
        return 1.0;
    const double omega = 2.0 * std::numbers::pi / s.response;
    const double zeta = s.damping;
    double x = 0.0; // remaining displacement, 1 at release
    if (zeta < 1.0) {
        const double wd = omega * std::sqrt(1.0 - zeta * zeta);
        x = std::exp(-zeta * omega * seconds) *
            (std::cos(wd * seconds) + zeta * omega / wd * std::sin(wd * seconds));
    } else if (zeta == 1.0) {
        x = std::exp(-omega * seconds) * (1.0 + omega * seconds);
    } else {
        const double r = omega * std::sqrt(zeta * zeta - 1.0);
        const double r1 = -zeta * omega + r;
        const double r2 = -zeta * omega - r;
        // x(0) = 1, x'(0) = 0
        const double c2 = r1 / (r1 - r2);
        const double c1 = 1.0 - c2;
        x = c1 * std::exp(r1 * seconds) + c2 * std::exp(r2 * seconds);
    }
    return 1.0 - x;
}

// The time after which the spring stays within springRestFraction of rest: the bound of its
// decaying envelope, so an animation of this length ends without a visible jump.
inline double springSettleSeconds(Spring s) {
    if (!(s.response > 0.0) || !std::isfinite(s.response) || !(s.damping > 0.0) ||
        !std::isfinite(s.damping))
        return 0.0;
    const double omega = 2.0 * std::numbers::pi / s.response;
    const double zeta = s.damping;
    if (zeta < 1.0) {
        const double amplitude = 1.0 / std::sqrt(1.0 - zeta * zeta);
        return std::log(amplitude / springRestFraction) / (zeta * omega);
    }
    // Critically and over-damped: the slowest exponent decides; search the closed form.
    double lo = 0.0;
    double hi = 1.0 / omega;
    while (1.0 - springProgress(s, hi) > springRestFraction)
        hi *= 2.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (1.0 - springProgress(s, mid) > springRestFraction ? lo : hi) = mid;
    }
    return hi;
}

} // namespace orvane::app
