#pragma once

#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QRgb>

#include <span>

class QImage;

namespace orvane::app::mooddots {

// One round dot of a solid premultiplied colour screened straight into an opaque image of
// 32-bit pixels (RGB32 or ARGB32 premultiplied), as QPainter's antialiased ellipse in Screen
// mode draws it: the same four curves, flattened alike and placed on the same 1/64 pixel
// grid, each pixel covered by the share of its area inside them. Only the pixels within
// `clip` (in the image's pixels) and the image are written. A dot of the scenes' sizes costs
// a few hundred operations where QPainter's path, outline and span machinery cost tens of
// thousands.
//
// Returns false, writing nothing, when it cannot: a radius that is not finite and positive
// or too large for its small buffers, a centre that is not finite, or another image format.
// The caller then draws the dot through QPainter.
bool screenDot(QImage &image, QPointF centre, double radius, QRgb premultiplied,
               const QRegion &clip);
// The same with the clip's rectangles as QRegion lists them, in bands from the top: a frame's
// dots share one list, and each looks only at the bands it reaches.
bool screenDot(QImage &image, QPointF centre, double radius, QRgb premultiplied,
               std::span<const QRect> clip);

// The largest radius screenDot draws, in pixels.
inline constexpr double largestRadius = 12;

} // namespace orvane::app::mooddots
