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

// A level line from `from` to `to` (the same y) `width` wide with round ends, screened in as
// QPainter's antialiased stroke of a round-capped pen draws it: the outline of the same curves
// and edges, each pixel covered by the share of its area inside. Within two levels of QPainter
// on the antialiased edges for the widths tried, 1.2 to 6.3, the moon's 3.5 among them (a width
// of exactly 2 is the exception: up to 9 levels at its caps). False, writing nothing, for a
// width over twice largestRadius, a line shorter than 1/64 of a pixel (whose caps QPainter's
// stroker draws otherwise), one that is not level or not finite, or another image format.
bool screenLine(QImage &image, QPointF from, QPointF to, double width, QRgb premultiplied,
                std::span<const QRect> clip);

// A round disc of any radius up to largestDisc, screened in as QPainter's antialiased ellipse
// draws it, to the level: its coverage is drawn once by QPainter for the radius and the place
// of the centre within its pixel, and kept, as a scene's disc keeps both from frame to frame.
// False, writing nothing, where screenDot would be.
bool screenDisc(QImage &image, QPointF centre, double radius, QRgb premultiplied,
                std::span<const QRect> clip);
inline constexpr double largestDisc = 1024;

} // namespace orvane::app::mooddots
