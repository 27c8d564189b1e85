#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace orvane::app {

// The four larger scenes of the mood emblems, each drawn inside the emblem's round canvas of
// radius r with its centre at (r, r), as pure functions of the time t in seconds.
namespace emblempainter {

// x limited to 0…1; NaN gives 0.
double clamp01(double x);
// The arc of `radius` about `centre` from `from` to `to`, in radians measured on screen from
// the positive x axis towards the positive y axis (downwards), as the figures give them.
QPainterPath arc(QPointF centre, double radius, double from, double to);

// Water rising in a round glass, two waves and two bubbles.
void rest(QPainter &painter, double r, const QColor &tint, double t);
// A night sky: seven twinkling stars and a comet crossing the upper half every 9 seconds.
void away(QPainter &painter, double r, const QColor &tint, double t);
// A spinning ring and a splash with droplets every 0.6 seconds.
void move(QPainter &painter, double r, const QColor &tint, double t);
// A check ring drawing itself, a ripple and confetti.
void done(QPainter &painter, double r, const QColor &tint, double t);

} // namespace emblempainter
} // namespace orvane::app
