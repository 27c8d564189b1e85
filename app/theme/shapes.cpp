#include "theme/shapes.h"

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {
// How far along each edge the continuous corner reaches, and where its handles stand, as
// multiples of the radius (measured from the corner point).
constexpr double reach = 1.28;
constexpr double handle = 0.42;
} // namespace

QPainterPath capsulePath(const QRectF &rect) {
    QPainterPath path;
    if (!rect.isValid())
        return path;
    const double r = std::min(rect.width(), rect.height()) / 2.0;
    path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath continuousRoundedRect(const QRectF &rect, double radius) {
    QPainterPath path;
    if (!rect.isValid())
        return path;
    if (!(radius > 0.0) || !std::isfinite(radius)) {
        path.addRect(rect);
        return path;
    }
    const double half = std::min(rect.width(), rect.height()) / 2.0;
    if (radius * reach >= half) {
        // No room for the long corner: circular corners, a capsule at the most.
        const double r = std::min(radius, half);
        path.addRoundedRect(rect, r, r);
        return path;
    }
    const double a = radius * reach;
    const double h = radius * handle;
    const double l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    path.moveTo(l + a, t);
    path.lineTo(r - a, t);
    path.cubicTo(r - h, t, r, t + h, r, t + a);
    path.lineTo(r, b - a);
    path.cubicTo(r, b - h, r - h, b, r - a, b);
    path.lineTo(l + a, b);
    path.cubicTo(l + h, b, l, b - h, l, b - a);
    path.lineTo(l, t + a);
    path.cubicTo(l, t + h, l + h, t, l + a, t);
    path.closeSubpath();
    return path;
}

QPainterPath insetContinuousRoundedRect(const QRectF &rect, double radius, double inset) {
    return continuousRoundedRect(rect.adjusted(inset, inset, -inset, -inset),
                                 std::max(0.0, radius - inset));
}

} // namespace orvane::app
