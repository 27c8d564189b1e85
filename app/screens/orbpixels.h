#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRegion>

#include <array>
#include <cstdint>

class QGradient;

namespace orvane::app::orbpixels {

// The breathing orb's body (its halo, core and border) written straight into premultiplied
// pixels (ARGB32 premultiplied or RGB32), each pixel as QPainter's raster engine would draw
// it: the halo from the same 1024 colours QPainter's gradient takes, blended with the same
// rounding, the edges covered by how much of each pixel lies inside them. The orb swells with
// every frame of the breath, so no picture of it lasts; QPainter's gradient fill costs many
// times what this does.

// The colours of a gradient as QPainter fills with them, position 0 … 1 in 1023 steps.
using FadeTable = std::array<std::uint32_t, 1024>;
// Read off QPainter itself: the stops of `gradient` (its geometry is not used).
FadeTable fadeTable(const QGradient &gradient);
// The premultiplied colour QPainter fills with for `colour`.
std::uint32_t fillColour(const QColor &colour);

// One frame of the body, in the image's pixels.
struct Body {
    QPointF centre;
    // The halo fades out from the centre to clear at this radius; the core is a disc of
    // `core` with a border `border` wide just inside its edge (none at 0).
    double halo = 0, core = 0, border = 0;
    std::uint32_t coreColour = 0, borderColour = 0;
    // Between which distances from the centre an arc laid over the body has any colour (0:
    // anywhere).
    double arcInner = 0, arcReach = 0;
};

// The ways the processor can do it; each gives the same pixels.
enum class Kernel { plain, avx2 };
bool hasKernel(Kernel kernel);

// The body as a picture of it would be, each part over the one before on a clear picture,
// then `arc` (a premultiplied image with its top left pixel at `arcOrigin`, or none) over
// it, laid over the pixels of `image` within `area` in one step: what a picture of the orb
// copied there leaves, without the picture. The best kernel unless one is named.
void layOver(QImage &image, const QRegion &area, const Body &body, const FadeTable &halo,
             const QImage *arc = nullptr, QPoint arcOrigin = {});
void layOver(QImage &image, const QRegion &area, const Body &body, const FadeTable &halo,
             const QImage *arc, QPoint arcOrigin, Kernel kernel);
// The body painted straight onto the pixels of `image` within `area`, each part over what
// is there, as QPainter paints it part after part.
void paintOnto(QImage &image, const QRegion &area, const Body &body, const FadeTable &halo);

} // namespace orvane::app::orbpixels
