/*
 * Turns an index into a seed and reads noise at separate offsets from it, so a figure keeps its
 * own fixed traits from frame to frame while time only shifts its phase.
 */
#include "screens/moodfigures.h"

#include "screens/noise.h"

#include <cmath>
#include <numbers>

namespace orvane::app::moodfig {

namespace {
constexpr double seedStep = 12.9898;
} // namespace

double wrap(double x) {
    return x - std::trunc(x);
}

double breathLevel(bool breathes, double t) {
    if (!breathes)
        return 0.5;
    const double x = std::fmod(t, 10.0);
    // Both branches meet at 1 when x is 4; at t = 17, x is 7 and u is 0.5, halfway through the
    // fall.
    const double u = x < 4 ? x / 4 : 1 - (x - 4) / 6;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * u);
}

Dot star(int i, QSizeF size, double t, double strength) {
    const double s = seedStep * i;
    const double hx = noise(s + 78.233);
    const double c = noise(s + 234.699);
    // c sets both rate and radius, so bigger stars twinkle faster.
    const double twinkle = 0.5 + 0.5 * std::sin((0.5 * c + 0.25) * t + 40 * hx);
    return {QPointF(hx * size.width(), noise(s + 156.466) * 0.66 * size.height()), 1.3 * c + 0.7,
            (0.42 * twinkle + 0.12) * strength};
}

Dot particle(int i, QSizeF size, double t, double speed, double dim) {
    const double s = seedStep * i;
    const double hx = noise(s + 391.165);
    const double hy = noise(s + 469.398);
    const double hz = noise(s + 547.631);
    const double p = wrap(hy + (0.8 * hz + 0.6) * speed * t);
    const double x = (hx + 0.02 * std::sin(30 * hx + 0.7 * t)) * size.width();
    // The sine is zero at both ends of p, hiding the jump from 0.12 of the height back to 1.02.
    return {QPointF(x, (1.02 - 0.9 * p) * size.height()), 1.4 + 2.2 * hz,
            0.55 * std::sin(std::numbers::pi * p) * dim};
}

Dot snowflake(int i, QSizeF size, double t, double dim) {
    const double s = seedStep * i;
    const double hx = noise(s + 860.563);
    const double hy = noise(s + 938.796);
    const double hz = noise(s + 1017.029);
    const double p = wrap(hy + (hz + 0.5) * 0.018 * t);
    const double x = (hx + 0.02 * std::sin(25 * hx + 0.25 * t)) * size.width();
    // No fade is needed here: p wraps while the centre is 2 % of the height outside the frame.
    return {QPointF(x, (1.04 * p - 0.02) * size.height()), 0.9 + 2.3 * hz,
            (0.42 * hz + 0.18) * dim};
}

} // namespace orvane::app::moodfig
