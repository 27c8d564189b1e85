/*
 * Converts the views' clockwise angles, turn fractions and point lengths into the values Qt's
 * painting types take, in free functions that keep no state.
 */
#include "theme/angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::app {

namespace {
// NaN fails the first comparison and becomes 0.
double unit(double v) {
    return v > 0.0 ? (v < 1.0 ? v : 1.0) : 0.0;
}
} // namespace

QPointF pointOnCircle(QPointF centre, double radius, double clockwiseFromTop) {
    const double a = clockwiseFromTop * std::numbers::pi / 180.0;
    // Subtracting the cosine moves up the screen, so 0 degrees lands above the centre and 90 to
    // its right.
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

QPainterPath trimmedCircle(const QRectF &rect, double from, double to) {
    QPainterPath path;
    from = unit(from);
    to = unit(to);
    if (!(to > from))
        return path;
    const double start = qtDegrees(from * 360.0);
    const double span = -(to - from) * 360.0; // negative: clockwise on screen
    // Without this move, arcTo would add a line from the path's origin to the arc's start.
    path.arcMoveTo(rect, start);
    path.arcTo(rect, start, span);
    return path;
}

QConicalGradient clockwiseGradient(QPointF centre, double startClockwiseFromTop,
                                   const QGradientStops &clockwiseStops) {
    QConicalGradient gradient(centre, qtDegrees(startClockwiseFromTop));
    // Qt runs its stops counter-clockwise: a clockwise fraction c sits at 1 - c.
    QGradientStops stops;
    stops.reserve(clockwiseStops.size());
    // Walking backwards keeps the positions ascending: clockwise 0.2 and 0.7 become 0.3 and 0.8.
    for (auto it = clockwiseStops.crbegin(); it != clockwiseStops.crend(); ++it)
        stops.append({1.0 - unit(it->first), it->second});
    gradient.setStops(stops);
    return gradient;
}

QList<qreal> dashPattern(std::initializer_list<double> points, double penWidth) {
    const double width = penWidth > 0.0 ? penWidth : 1.0; // a 0 pen is one pixel wide
    QList<qreal> pattern;
    pattern.reserve(static_cast<qsizetype>(points.size()));
    // With a pen 2 wide, 6 points become 3.
    for (double p : points)
        pattern.append(std::max(p, 0.0) / width);
    return pattern;
}

} // namespace orvane::app
