#pragma once

#include "content/mood.h"

#include <QSizeF>

class QPainter;

namespace orvane::app {

// Paints one mood look, opaque: the look's top-to-bottom gradient, drifting soft glows and the
// motif in screen blending, then a dark vignette. Everything follows from the look, the size
// and t: the same t gives the same frame, t = 0 the still picture. `dim` (0.62 … 1, see
// Daylight) darkens glows and motif, not the gradient or the vignette.
//
// The scenes are soft, so the gradient, the glows, the soft parts of the motif (aurora, sun,
// moon halo, streaks, hills) and the vignette are composed in a layer at a quarter of the pixel
// resolution and scaled up once into a frame; the small sharp figures (stars, motes, flakes,
// rings, the moon) are drawn over it at full resolution, each under the vignette's share at
// its place; the frame is then copied to the painter. No full-size layer is blended. A size
// that is empty or not finite draws nothing; t and dim that are not finite count as 0 and 1.
class MoodPainter {
public:
    MoodPainter() = delete;

    static void draw(QPainter &painter, QSizeF size, const MoodLook &look, bool breathes, double t,
                     double dim);

    // Pixels of the soft layer per device pixel, along each side.
    static constexpr double softLayerScale = 0.25;
};

} // namespace orvane::app
