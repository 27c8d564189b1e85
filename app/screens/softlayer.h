#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>

namespace orvane::app::softlayer {

// Device pixels per side of one soft-layer pixel.
inline constexpr int step = 4;

// Darkens every pixel of an opaque soft layer by its share in `keep` (× 256, one per pixel,
// row after row): the vignette, whose shares never change for a size.
void applyKeep(QImage &layer, const std::uint16_t *keep);

// Four frame pixels per soft pixel along each side, bilinear with the pixel centres aligned
// and the edges held: the weights are the fixed eighths 3:5, 1:7, 7:1, 5:3 along each side,
// rounded once at the end. `soft` is opaque; only `area` of the frame (in frame pixels,
// within four times the soft layer's size) is written, into `out` with the frame's origin at
// `origin`: a repaint of part of the screen scales up only that part.
void scaleUp(const QImage &soft, QImage &out, QPoint origin, const QRect &area);

// The ways the processor can do it, best last; each gives the same pixels. scaleUp above
// takes the best one there is.
enum class Kernel { plain, ssse3, avx2 };
bool hasKernel(Kernel kernel);
void scaleUp(const QImage &soft, QImage &out, QPoint origin, const QRect &area, Kernel kernel);

} // namespace orvane::app::softlayer
