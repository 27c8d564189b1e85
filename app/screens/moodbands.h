#pragma once

#include <QPointF>
#include <QRgba64>

#include <span>

class QImage;

namespace orvane::app {

// Soft bands screened straight into a layer's pixels, as Qt's antialiased filler with a linear
// gradient brush in screen blending would draw them: each pixel covered by the share of its
// area inside the shape, coloured at its centre. The filler sweeps a rotated gradient through
// every pixel of each row with the whole path's bookkeeping, which cost more than the rest of
// a frame; these visit only the pixels each shape covers and differ from it by a level or two
// on the antialiased edges.
//
// Both take an image of 32-bit premultiplied pixels (anything else is left alone), coordinates
// in its pixels, and colours premultiplied as the gradient's stops are (qPremultiply of the
// colour's rgba64()). A shape that is empty, not finite or off the image writes nothing, and
// nothing is ever written outside the image.

// A straight band of even thickness with round ends: clear at both ends, rising evenly to
// `middle` halfway along.
struct SoftStreak {
    QPointF centre;
    double angle = 0;  // of its length against the x axis, in radians, y pointing down
    double length = 0; // end to end, round ends included
    double thickness = 0;
    QRgba64 middle;
};
void screenStreak(QImage &layer, const SoftStreak &streak);

// The area between two lines over the same run of x, `top` above `bottom`, each a list of
// points by increasing x: `from` at height y0, `to` at y1, evenly between and held beyond.
struct SoftHill {
    std::span<const QPointF> top, bottom;
    double y0 = 0, y1 = 0;
    QRgba64 from, to;
};
void screenHill(QImage &layer, const SoftHill &hill);

} // namespace orvane::app
