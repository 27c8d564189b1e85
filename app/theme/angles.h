#pragma once

#include <QConicalGradient>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <initializer_list>

namespace orvane::app {

// The views measure angles clockwise on screen from 12 o'clock (y grows downward) and give
// dash lengths in points. Qt measures counter-clockwise from 3 o'clock and gives dash
// patterns in pen widths. Every conversion between the two goes through here.

// Qt's angle (degrees, counter-clockwise from 3 o'clock) of a direction given clockwise
// from 12 o'clock.
constexpr double qtDegrees(double clockwiseFromTop) {
    return 90.0 - clockwiseFromTop;
}

// The point on the circle of `radius` about `centre` at `clockwiseFromTop` degrees.
QPointF pointOnCircle(QPointF centre, double radius, double clockwiseFromTop);

// The circle inscribed in `rect` trimmed to the fractions [from, to] of its outline, running
// clockwise from 12 o'clock (what a trimmed circle rotated by -90 degrees draws). Fractions
// are clamped to 0...1 and an empty or reversed range gives an empty path.
QPainterPath trimmedCircle(const QRectF &rect, double from, double to);

// An angular gradient about `centre` whose stops are clockwise fractions of one turn, the
// turn starting `startClockwiseFromTop` degrees clockwise from 12 o'clock.
QConicalGradient clockwiseGradient(QPointF centre, double startClockwiseFromTop,
                                   const QGradientStops &clockwiseStops);

// A dash pattern given in points (on, off, on, ...) as QPen wants it for `penWidth`.
QList<qreal> dashPattern(std::initializer_list<double> points, double penWidth);

} // namespace orvane::app
