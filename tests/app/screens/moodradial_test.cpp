// The scenes' soft fills written straight into a layer's pixels: they stay within the layer
// whatever their measures, and show what QPainter would paint, to a level or two.
#include "screens/moodradial.h"

#include "softpixels.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Tests screenFade, screenRays and scaleUp, which write into an image's pixels without a QPainter.
// The first test feeds them awkward and broken measures on a guarded image and asks only that its
// marks survive. The others make each picture twice, once with QPainter and once with the function
// under test, and limit the largest difference between the two. Both sides must start from the
// same backdrop and use the same accent, stops and angles, or the comparison means nothing.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double pi = std::numbers::pi;
constexpr std::uint32_t accent = 0xFFB067;

TEST(MoodRadial, FillsOffTheLayerOrWithBrokenMeasuresWriteNothingOutsideIt) {
    // Each stop pairs a position, as a share of the radius, with an opacity.
    const moodradial::Stop glow[] = {{0, 0.7}, {0.5, 0.25}, {1, 0}};
    struct Case {
        const char *what;
        QPointF centre;
        double radius, angle;
    };
    // The four cases beside the layer still reach into it: from x=-30 a radius of 45 ends at x=15.
    // Their angles point at the layer, with pi / 2 pointing down because y grows downwards. The
    // far corner at -1e6 is about 1.41e6 away, so a radius of 2e6 covers the whole layer, while
    // 1e300 is beyond the range of an integer coordinate.
    const Case cases[] = {
        {"in the middle, wider than the layer", {40, 30}, 500, 0.3},
        {"left of the layer", {-30, 30}, 45, 0.0},
        {"right of the layer", {110, 30}, 45, pi},
        {"above the layer", {40, -25}, 40, pi / 2},
        {"below the layer", {40, 90}, 40, -pi / 2},
        {"far away, reaching in", {-1e6, -1e6}, 2e6, pi / 4},
        {"far away", {1e300, 1e300}, 10, 1.0},
        {"on a corner, along an edge", {0, 0}, 100, 0.0},
        {"along the bottom edge", {79.5, 59.5}, 100, pi},
        {"zero radius", {40, 30}, 0, 0.5},
        {"negative radius", {40, 30}, -20, 0.5},
        {"radius not a number", {40, 30}, nan, 0.5},
        {"endless radius", {40, 30}, inf, 0.5},
        {"centre not a number", {nan, 30}, 20, 0.5},
        {"endless centre", {40, -inf}, 20, 0.5},
        {"angle not a number", {40, 30}, 20, nan},
    };
    // Only the middle stop's position is broken, so the first and last still look usable.
    const moodradial::Stop broken[] = {{0, 0.7}, {nan, 0.25}, {1, 0}};
    for (const Case &c : cases) {
        GuardedImage g(80, 60, 64);
        moodradial::screenFade(g.image, c.centre, c.radius, accent, glow);
        moodradial::screenFade(g.image, c.centre, c.radius, accent, broken);
        // Two rays at right angles in one call: where the first runs along an edge or into the
        // layer, the second leaves in another direction.
        const double angles[] = {c.angle, c.angle + pi / 2};
        moodradial::screenRays(g.image, c.centre, angles, 0.055, c.radius, accent, 0.6);
        // A half-angle of 1.2 makes a wedge of about 137 degrees, far wider than the thin ray
        // before it.
        moodradial::screenRays(g.image, c.centre, angles, 1.2, c.radius, accent, 0.6);
        // The marks are the whole check here; what lands inside the layer is not looked at.
        EXPECT_EQ(g.marksLost(), 0) << c.what;
    }
    for (const auto &[what, from] : {std::pair{"odd size", QSize(7, 5)},
                                     {"one pixel", QSize(1, 1)},
                                     {"one row", QSize(9, 1)}}) {
        // Even the largest source, 7 by 5 at step 4, scales to only 28 by 20, so the layer reaches
        // well past the scaled image. A single pixel or row also has no neighbour to blend with.
        for (int step : {2, 4}) {
            QImage small(from, QImage::Format_ARGB32_Premultiplied);
            small.fill(qRgb(200, 100, 50));
            GuardedImage g(80, 60, 64);
            moodradial::scaleUp(small, g.image, step);
            EXPECT_EQ(g.marksLost(), 0) << what << " by " << step;
        }
    }
}

QColor colour(double opacity) {
    // fromRgb ignores the alpha byte, which is zero in accent, and gives an opaque colour; the
    // opacity is set afterwards.
    QColor c = QColor::fromRgb(QRgb{accent});
    c.setAlphaF(opacity);
    return c;
}

// Fades and rays as QPainter screens them in, with a ray's edge at every slant and one along
// each axis, centred in the layer and off it.
TEST(MoodRadial, FadesAndRaysLookAsQPainterPaintsThem) {
    const QSize size(160, 120);
    struct Fade {
        QPointF centre;
        double radius, inner, opacity;
    };
    // An inner of 0 selects the glow, and a larger one the ring, which stays at full opacity out
    // to that share of the radius: 0.25 of 70 is 17.5 pixels. The third centre is off the layer
    // and reaches in as far as x=70.
    for (const Fade &f : {Fade{{80, 60}, 50, 0, 0.8}, Fade{{150, 10}, 70, 0.25, 0.4},
                          Fade{{-20, 100}, 90, 0, 0.6}}) {
        QImage painted = backdrop(size);
        {
            QPainter p(&painted);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            // Screen only brightens: half over half gives 1 - 0.5 * 0.5 = 0.75.
            p.setCompositionMode(QPainter::CompositionMode_Screen);
            QRadialGradient g(f.centre, f.radius);
            g.setColorAt(0, colour(f.opacity));
            if (f.inner > 0) {
                g.setColorAt(f.inner, colour(f.opacity));
            } else {
                // A glow falls quickly at first and then slowly: at 0.8 it is down to 0.28 halfway
                // out.
                g.setColorAt(0.5, colour(0.35 * f.opacity));
            }
            g.setColorAt(1, colour(0));
            p.setBrush(g);
            // The ellipse ends where the gradient reaches zero, so its smoothed edge adds no
            // difference.
            p.drawEllipse(f.centre, f.radius, f.radius);
        }
        QImage written = backdrop(size);
        const moodradial::Stop ring[] = {{0, f.opacity}, {f.inner, f.opacity}, {1, 0}};
        const moodradial::Stop glow[] = {{0, f.opacity}, {0.5, 0.35 * f.opacity}, {1, 0}};
        moodradial::screenFade(written, f.centre, f.radius, accent,
                               f.inner > 0 ? std::span<const moodradial::Stop>(ring)
                                           : std::span<const moodradial::Stop>(glow));
        EXPECT_LE(difference(painted, written).most, 2) << f.centre.x() << ", " << f.centre.y();
    }
    for (const QPointF apex : {QPointF(80, 100), QPointF(-10, 50)}) {
        // With a half-angle of 0.055, the angles 0.055 and pi / 2 + 0.055 put one edge exactly
        // along the x or y axis. From the apex left of the layer, a ray such as 2.5 points away,
        // and both images must keep the backdrop.
        for (double angle : {0.0, 0.055, pi / 2 + 0.055, 0.4, 1.3, 2.5, 3.6, 4.4, 5.9}) {
            // The painted ray is a triangle whose far side is a straight chord. At a reach of 122
            // its nearest point is about 121.8 from the apex, still past the fade of 120, so the
            // chord never cuts off a visible part.
            const double fade = 120, reach = fade + 2, half = 0.055;
            QImage painted = backdrop(size);
            {
                QPainter p(&painted);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setCompositionMode(QPainter::CompositionMode_Screen);
                QRadialGradient g(apex, fade);
                g.setColorAt(0, colour(0.5));
                g.setColorAt(1, colour(0));
                QPainterPath ray;
                ray.addPolygon(QPolygonF{
                    apex, apex + reach * QPointF(std::cos(angle - half), std::sin(angle - half)),
                    apex + reach * QPointF(std::cos(angle + half), std::sin(angle + half))});
                ray.closeSubpath();
                p.fillPath(ray, g);
            }
            QImage written = backdrop(size);
            const double angles[] = {angle};
            // Takes fade and not reach, as the ray's length here is simply where its opacity runs
            // out.
            moodradial::screenRays(written, apex, angles, half, fade, accent, 0.5);
            EXPECT_LE(difference(painted, written).most, 2) << "angle " << angle;
        }
    }
}

// The glows' layer scaled up into the soft layer as a smooth drawImage does, edges held.
TEST(MoodRadial, ScaledUpAsQPainterScalesSmoothly) {
    QImage from(13, 9, QImage::Format_ARGB32_Premultiplied);
    // The values jump sharply between neighbours, so a wrong blend shows: along the top row red
    // goes from 222 at x=6 to 3 at x=7. The mask brings negative blues back into range, as -29
    // becomes 227.
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            from.setPixel(x, y,
                          qRgb((x * 37 + y * 11) % 256, (x * x * 5 + y * 29) % 256,
                               (255 - x * 19 - y * 7) & 0xFF));
    for (int step : {2, 4}) {
        // The layer is a little smaller than the scaled image, as the soft layer is.
        const QSize size(from.width() * step - 1, from.height() * step - 3);
        QImage painted(size, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&painted);
            // The new image's pixels are not initialised, so they have to be replaced, not blended
            // with.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The target is the full scaled size, 26 by 18 at step 2, though the image is 25 by
            // 15. Fitting it to the image would change the scale; the overhang is simply clipped.
            p.drawImage(QRectF(0, 0, step * from.width(), step * from.height()), from);
        }
        QImage written(size, QImage::Format_ARGB32_Premultiplied);
        // Starts from transparent black, so a pixel that scaleUp leaves out shows up in the
        // difference.
        written.fill(0);
        moodradial::scaleUp(from, written, step);
        EXPECT_LE(difference(painted, written).most, 1) << "by " << step;
    }
}

} // namespace
