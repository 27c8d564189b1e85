#pragma once

#include <QPainterPath>
#include <QRectF>

namespace orvane::app {

// Rounded rectangles with continuous corners: the curve starts further along each edge than
// a circular corner of the same radius and bends more gently, as the views' shapes do. A
// radius too large for the rectangle gives a capsule.
QPainterPath continuousRoundedRect(const QRectF &rect, double radius);
// The rectangle with fully round ends.
QPainterPath capsulePath(const QRectF &rect);
// The same shape `inset` points inside, for borders drawn along the inside of an edge.
QPainterPath insetContinuousRoundedRect(const QRectF &rect, double radius, double inset);

} // namespace orvane::app
