#pragma once

#include <QPointF>
#include <QSizeF>

namespace orvane::app {

// The scenes' figures as pure functions of their index and the time: no stored random state,
// so the same time always gives the same frame. Shared by the painter and its tests.
namespace moodfig {

// The remainder of x divided by 1 with the sign of x.
double wrap(double x);

// The glows' breathing: 0 → 1 over 4 seconds, back to 0 over 6; 0.5 when the mood does not
// breathe. t = 0 gives 0.
double breathLevel(bool breathes, double t);

// One round figure: where it stands, its radius and its opacity (before any colour's own).
struct Dot {
    QPointF centre;
    double radius = 0;
    double opacity = 0;
    friend bool operator==(const Dot &, const Dot &) = default;
};

constexpr int starCount = 70;
constexpr int snowflakeCount = 110;

// Star i of the field over the upper two thirds, twinkling, at `strength`.
Dot star(int i, QSizeF size, double t, double strength);
// Rising mote i of a stream moving at `speed`: it enters at the bottom, rises to 12 % from
// the top and fades in and out along the way.
Dot particle(int i, QSizeF size, double t, double speed, double dim);
// Flake i, falling from just above the top to just below the bottom.
Dot snowflake(int i, QSizeF size, double t, double dim);

} // namespace moodfig
} // namespace orvane::app
