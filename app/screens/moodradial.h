#pragma once

#include <QPointF>

#include <cstdint>
#include <span>

class QImage;

namespace orvane::app::moodradial {

// One stop of a fade: at `at` (0 at the centre, 1 at the radius) the colour has `opacity`.
struct Stop {
    double at, opacity;
};

// The scenes' soft fills written straight into an opaque premultiplied layer (ARGB32
// premultiplied or RGB32), screened in as QPainter's Screen mode would: each visits only the
// pixels its fill can colour. Positions and lengths are in the layer's pixels; anything centred
// off the layer, with a radius that is not finite and positive, or on any other image draws
// nothing out of bounds.

// A round fade of one colour (0xRRGGBB) out from `centre` to clear at `radius`, through
// `stops` in increasing order (from 0 to 1; at most four are kept from frame to frame), the
// first colour inside the first stop: a glow, a halo, the sun's disc. The pixels its rim
// crosses are covered by how much of each lies inside.
void screenFade(QImage &layer, QPointF centre, double radius, std::uint32_t rgb,
                std::span<const Stop> stops);

// Wedges from `apex` along each of `angles` (radians), `halfWidth` to each side, filled with
// one colour fading from `opacity` at the apex to clear at `fade`, each screened in on its own:
// the sun's rays, their long edges antialiased by how much of each pixel they cover.
void screenRays(QImage &layer, QPointF apex, std::span<const double> angles, double halfWidth,
                double fade, std::uint32_t rgb, double opacity);

// `from` scaled up `step` (2 or 4) times into `to`, from its top left, bilinear with the
// pixel centres aligned and the edges held, as QPainter draws a smoothly scaled image: the
// glows' coarser layer into the soft layer. Other steps draw nothing.
void scaleUp(const QImage &from, QImage &to, int step);

} // namespace orvane::app::moodradial
