// The soft bands and the dots written straight into pixels: as Qt's antialiased fill in screen
// blending draws them, and never outside the image, whatever the shape.
#include "screens/moodbands.h"
#include "screens/mooddots.h"

#include "softpixels.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// Radians in one degree: the streaks take their angle in radians, QPainter::rotate in degrees.
constexpr double degree = std::numbers::pi / 180;

// The alpha is set first, since premultiplying scales the channels by it. It is done at 16 bits a
// channel: a full red of 65535 at alpha 0.2 becomes 13107, the same as the alpha.
QRgba64 premultiplied(QColor c, double alpha) {
    c.setAlphaF(alpha);
    return qPremultiply(c.rgba64());
}

// Sets the painter up for the reference pictures and hands it back so that calls can be chained.
// Without a pen, a filled shape gets no outline that would widen it.
QPainter &screening(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    return p;
}

// Dots of the scenes' sizes at every kind of sub-pixel place, faint and strong, one by one and
// overlapping, over a varied backdrop and clipped to two parts of it.
TEST(MoodDots, AsQPaintersAntialiasedEllipseDrawsThem) {
    // Two parts with a gap between them, rows 120 to 129. The two largest radii land around it, so
    // their dots are cut by the clip.
    const QRegion parts = QRegion(0, 0, 300, 120) + QRegion(40, 130, 200, 60);
    const QColor colour(0xFF, 0xB0, 0x67);
    const QImage base = backdrop({300, 200});
    // Both pictures start from the same backdrop and get the same shapes in the same order, since
    // each overlapping shape blends with what is already there.
    QImage want = base, got = base;
    QPainter p(&want);
    screening(p).setClipRegion(parts);
    int k = 0;
    for (double radius : {0.7, 0.9, 1.3, 1.4, 2.05, 2.6, 3.2, 3.6, 5.5, 11.9})
        for (int i = 0; i < 24; ++i, ++k) {
            // Spread by a golden step so that the fractions of the centres cover the pixel.
            const double fx = std::fmod(0.618034 * k, 1.0), fy = std::fmod(0.754878 * k, 1.0);
            // Each radius has a row of 24 dots, 12 pixels apart, so the widest ones overlap. With
            // k = 25, the second dot of radius 0.9, the centre is x = 6 + 12 + 0.45 = 18.45 and y
            // = 6 + 15 + 0.87 + 1 = 22.87.
            const QPointF centre(6 + 12 * (k % 24) + fx, 6 + 15 * (k / 24) + fy + (i % 3));
            QColor c = colour;
            c.setAlphaF(0.02 + 0.96 * std::fmod(0.381966 * k, 1.0));
            p.setBrush(c);
            p.drawEllipse(centre, radius, radius);
            // True means that the dot has been dealt with; on false the caller would have to draw
            // it with QPainter. The colour goes in premultiplied, at 8 bits a channel.
            ASSERT_TRUE(mooddots::screenDot(got, centre, radius,
                                            qPremultiply(c.rgba64()).toArgb32(), parts))
                << radius;
        }
    // The painter has to be finished with the image before its pixels are compared.
    p.end();
    // If neither side drew anything the two pictures would agree as well, so the reference must
    // differ from the backdrop.
    ASSERT_NE(want, base);
    const auto [most, over] = difference(want, got);
    EXPECT_LE(most, 2);
    EXPECT_EQ(over, 0);
}

// The moon's reflection: level lines of a round-capped pen at every kind of sub-pixel place
// and length, less than a pixel long among them, and its disc at the two screens'
// sizes and others, clipped to two parts of a varied backdrop.
TEST(MoodDots, LinesAndDiscsAsQPainterStrokesAndFillsThem) {
    const QRegion parts = QRegion(0, 0, 420, 150) + QRegion(30, 160, 330, 130);
    const QColor colour(0xDC, 0xE6, 0xFF);
    // Lines and discs take the clip as a list of rectangles where dots take a region; both
    // describe the same area.
    const std::vector<QRect> rects(parts.begin(), parts.end());
    const QImage base = backdrop({420, 300});
    QImage want = base, got = base;
    QPainter p(&want);
    screening(p).setClipRegion(parts);
    int k = 0;
    for (double width : {3.5, 1.2, 2.5, 3.0, 4.0, 6.3})
        for (double length : {0.4, 1.0, 7.7, 60.25, 181.3})
            for (int i = 0; i < 3; ++i, ++k) {
                const double fx = std::fmod(0.618034 * k, 1.0), fy = std::fmod(0.754878 * k, 1.0);
                // Even and odd lines go to the left and right half, so lines on one side lie about
                // 6 pixels apart although k moves down by 3. The last, k = 89, starts near y =
                // 273, still inside the 300 rows.
                const QPointF from(8 + (k % 2) * 200 + fx, 6 + 3 * k + fy);
                const QPointF to = from + QPointF(length, 0);
                QColor c = colour;
                c.setAlphaF(0.05 + 0.9 * std::fmod(0.381966 * k, 1.0));
                QPen pen(c, width);
                // A pen's default cap is square. The round one matters most for the shortest
                // lines: at length 0.4 the shape is nearly all cap.
                pen.setCapStyle(Qt::RoundCap);
                p.setPen(pen);
                p.drawLine(from, to);
                ASSERT_TRUE(mooddots::screenLine(got, from, to, width,
                                                 qPremultiply(c.rgba64()).toArgb32(), rects))
                    << width << " " << length;
            }
    // The last line's pen is still set and would outline the discs below.
    p.setPen(Qt::NoPen);
    // The first disc runs over the bottom edge, 237.6 + 80.64 = 318.24 against a height of 300.
    // The third runs over the right edge and across the gap between the two parts.
    for (const auto &[centre, radius] : {std::pair{QPointF(302.4, 237.6), 80.64},
                                         {QPointF(95.25, 230.5), 53.76},
                                         {QPointF(410.7, 145.1), 20.3},
                                         {QPointF(200, 120), 3.0}}) {
        QColor c = colour;
        c.setAlphaF(0.83);
        p.setBrush(c);
        p.drawEllipse(centre, radius, radius);
        ASSERT_TRUE(
            mooddots::screenDisc(got, centre, radius, qPremultiply(c.rgba64()).toArgb32(), rects))
            << radius;
    }
    p.end();
    ASSERT_NE(want, base);
    const auto [most, over] = difference(want, got);
    EXPECT_LE(most, 2);
    EXPECT_EQ(over, 0);
}

// What they cannot draw they leave to QPainter, and they never write past the image.
TEST(MoodDots, OffTheImageBrokenOrTooLarge) {
    GuardedImage guarded(40, 30, 16);
    // The clip reaches far beyond the image on every side, so it is the functions' own bounds that
    // must keep the writes inside.
    const QRegion all(-100, -100, 400, 400);
    const std::vector<QRect> allRects(all.begin(), all.end());
    // The first three centres lie outside but their dots reach in. The last two are too large for
    // a 32-bit integer, so they must not be converted before they are checked. A dot that is
    // wholly outside still returns true: nothing is left for QPainter to draw.
    for (const QPointF centre : {QPointF(-1.5, 10), QPointF(41, 31), QPointF(20, -2.2),
                                 QPointF(-3e9, 5), QPointF(5, 7e12)})
        EXPECT_TRUE(mooddots::screenDot(guarded.image, centre, 3.1, 0xFFFFFFFFu, all));
    EXPECT_EQ(guarded.marksLost(), 0);
    for (const auto &[centre, radius] : {std::pair{QPointF(nan, 5), 2.0},
                                         {QPointF(5, inf), 2.0},
                                         {QPointF(5, 5), nan},
                                         {QPointF(5, 5), 0.0},
                                         {QPointF(5, 5), -1.0},
                                         {QPointF(5, 5), 1e6}})
        EXPECT_FALSE(mooddots::screenDot(guarded.image, centre, radius, 0xFFFFFFFFu, all));
    QImage rgb888(10, 10, QImage::Format_RGB888);
    EXPECT_FALSE(mooddots::screenDot(rgb888, QPointF(5, 5), 2, 0xFFFFFFFFu, all));
    // In turn: ending left of the image, crossing its whole width, reaching in from above and from
    // below by half the pen's width, and a short line far away. At y = -1.2 half of 3.5 reaches
    // down to 0.55.
    for (const auto &[from, to] : {std::pair{QPointF(-30, 10), QPointF(-8, 10)},
                                   {QPointF(-5, 3), QPointF(60, 3)},
                                   {QPointF(10, -1.2), QPointF(30, -1.2)},
                                   {QPointF(5, 30.5), QPointF(9, 30.5)},
                                   {QPointF(-3e9, 5), QPointF(-2e9 - 1e9 + 30, 5)}})
        EXPECT_TRUE(mooddots::screenLine(guarded.image, from, to, 3.5, 0xFFFFFFFFu, allRects));
    for (const auto &[centre, radius] : {std::pair{QPointF(-1.5, 10), 30.0},
                                         {QPointF(41, 31), 80.64},
                                         {QPointF(20, 15), 300.0},
                                         {QPointF(-3e9, 5), 50.0}})
        EXPECT_TRUE(mooddots::screenDisc(guarded.image, centre, radius, 0xFFFFFFFFu, allRects));
    EXPECT_EQ(guarded.marksLost(), 0);
    for (const auto &[from, to, width] : {std::tuple{QPointF(2, 5), QPointF(20, 6), 3.5},
                                          {QPointF(5, 5), QPointF(5, 5), 3.5},
                                          {QPointF(nan, 5), QPointF(20, 5), 3.5},
                                          {QPointF(2, 5), QPointF(inf, 5), 3.5},
                                          {QPointF(2, 5), QPointF(20, 5), 0.0},
                                          {QPointF(2, 5), QPointF(20, 5), nan},
                                          {QPointF(2, 5), QPointF(20, 5), 40.0},
                                          {QPointF(-1e9, 5), QPointF(1e9, 5), 3.5}})
        EXPECT_FALSE(mooddots::screenLine(guarded.image, from, to, width, 0xFFFFFFFFu, allRects));
    for (const auto &[centre, radius] : {std::pair{QPointF(nan, 5), 20.0},
                                         {QPointF(5, 5), 0.0},
                                         {QPointF(5, 5), inf},
                                         {QPointF(5, 5), 1e6}})
        EXPECT_FALSE(mooddots::screenDisc(guarded.image, centre, radius, 0xFFFFFFFFu, allRects));
    EXPECT_FALSE(
        mooddots::screenLine(rgb888, QPointF(2, 5), QPointF(8, 5), 2, 0xFFFFFFFFu, allRects));
    EXPECT_FALSE(mooddots::screenDisc(rgb888, QPointF(5, 5), 20, 0xFFFFFFFFu, allRects));
    // A deep copy, taken before the call. An empty clip counts as dealt with, so the result is
    // true and no pixel changes.
    QImage partly = guarded.image.copy();
    EXPECT_TRUE(mooddots::screenDot(guarded.image, QPointF(20, 15), 3, 0xFFFFFFFFu, QRegion()));
    EXPECT_EQ(guarded.image, partly);
}

TEST(MoodBands, StreaksAsQtsGradientFillDrawsThem) {
    const QColor colour(0xFF, 0xA0, 0x8A);
    struct Case {
        QPointF centre;
        double degrees, length, thickness, alpha;
    };
    // The angles are in degrees here and are converted for screenStreak alone.
    const Case cases[] = {
        {{120, 80}, -16, 420, 9.5, 0.2}, // across the whole image, as the scenes have them
        {{100, 70}, -16, 150, 6.2, 0.6}, // both round ends inside
        {{60, 40}, 0, 90, 3.3, 1},       // level
        {{150, 90}, 90, 120, 7.7, 0.9},  // upright, over the bottom edge
        {{10, 150}, 37, 200, 0.6, 1},    // thinner than a pixel, over the left and bottom edges
        {{180, 5}, -120, 80, 14, 0.5},   // over the top and right edges
    };
    for (const Case &c : cases) {
        const QImage base = backdrop({200, 160});
        QImage want = base, got = base;
        {
            QPainter p(&want);
            // Moved first and then turned, so the rectangle, which is centred on the origin, turns
            // about the streak's own centre.
            screening(p).translate(c.centre);
            p.rotate(c.degrees);
            const QRectF rect(-c.length / 2, -c.thickness / 2, c.length, c.thickness);
            // The gradient runs along the streak in its own turned coordinates: clear at both
            // ends, strongest in the middle. At a quarter of the length, an alpha of 0.2 has come
            // to 0.1.
            QLinearGradient g(rect.left(), 0, rect.right(), 0);
            QColor clear = colour, middle = colour;
            clear.setAlphaF(0);
            middle.setAlphaF(c.alpha);
            g.setColorAt(0, clear);
            g.setColorAt(0.5, middle);
            g.setColorAt(1, clear);
            QPainterPath capsule;
            // Corners of half the thickness make each end a half circle.
            capsule.addRoundedRect(rect, c.thickness / 2, c.thickness / 2);
            p.fillPath(capsule, g);
        }
        // Only the colour of the middle is passed; the fade towards the ends is left to
        // screenStreak.
        screenStreak(got, {c.centre, c.degrees * degree, c.length, c.thickness,
                           premultiplied(colour, c.alpha)});
        ASSERT_NE(want, base) << c.degrees;
        const auto [most, over] = difference(want, got);
        EXPECT_LE(most, 3) << c.degrees << " thickness " << c.thickness;
        EXPECT_LE(over, 4) << c.degrees << " thickness " << c.thickness;
    }
}

TEST(MoodBands, HillsAsQtsGradientFillDrawsThem) {
    const QColor colour(0xFF, 0xD2, 0x7A);
    struct Case {
        double base, amplitude, step, right; // the top line and where the area ends
        double y0, y1, from, to;             // the gradient
    };
    const Case cases[] = {
        {110, 12, 2, 203, 96, 160, 0.27, 0.02}, // as the scenes have them, past the right edge
        {60, 40, 7.3, 150, 10, 140, 1, 0.1},    // steep, ending inside
        {150, 9, 0.5, 200, 140, 170, 0.5, 0.5}, // finer than the pixels, over the bottom edge
    };
    for (const Case &c : cases) {
        std::vector<QPointF> top;
        for (double x = 0; x <= c.right; x += c.step)
            top.emplace_back(x, c.base + c.amplitude * std::sin(x / 17) * std::cos(x / 41));
        const double bottomY = 157.5;
        // The lower line ends at the last point of the top, so over its last three pixels the area
        // narrows to a point. The two lines must span the same stretch of x.
        const std::vector<QPointF> bottom{{0, bottomY}, {top.back().x() - 3, bottomY}, top.back()};
        const QImage base = backdrop({200, 160});
        QImage want = base, got = base;
        {
            QPainter p(&want);
            // The outline goes from the lower left along the top to its end, then back by the
            // lower line's middle point. The lower line's last point is not added, being the end
            // of the top already.
            QPainterPath area(bottom.front());
            for (const QPointF &point : top)
                area.lineTo(point);
            area.lineTo(bottom[1]);
            area.closeSubpath();
            QColor a = colour, b = colour;
            a.setAlphaF(c.from);
            b.setAlphaF(c.to);
            // This fade runs down the picture, not along the hill. In the first case the alpha
            // falls from 0.27 at y = 96 to 0.02 at y = 160, so it is 0.145 at y = 128.
            QLinearGradient g(0, c.y0, 0, c.y1);
            g.setColorAt(0, a);
            g.setColorAt(1, b);
            screening(p).fillPath(area, g);
        }
        screenHill(got, {top, bottom, c.y0, c.y1, premultiplied(colour, c.from),
                         premultiplied(colour, c.to)});
        ASSERT_NE(want, base) << c.base;
        const auto [most, over] = difference(want, got);
        EXPECT_LE(most, 3) << c.base;
        EXPECT_LE(over, 4) << c.base;
    }
}

TEST(MoodBands, NothingIsWrittenOutsideTheImageWhateverTheShape) {
    const QRgba64 white = premultiplied(Qt::white, 1);
    struct StreakCase {
        const char *what;
        SoftStreak streak;
        bool draws;
    };
    // The streak just off the right edge misses narrowly: 43.5 less half of 5 is 41, and the image
    // is 40 wide.
    const StreakCase streaks[] = {
        {"over every edge", {{20, 15}, 0.3, 500, 80, white}, true},
        {"through a corner", {{0, 0}, 45 * degree, 30, 6, white}, true},
        {"along the bottom edge", {{20, 29.9}, 0, 60, 3, white}, true},
        {"just off the right edge", {{43.5, 15}, 90 * degree, 100, 5, white}, false},
        {"far away", {{1e300, -1e300}, 1, 1e9, 1e9, white}, false},
        {"no thickness", {{20, 15}, 0.3, 30, 0, white}, false},
        {"no length", {{20, 15}, 0.3, 0, 5, white}, false},
        {"negative thickness", {{20, 15}, 0.3, 30, -5, white}, false},
        {"a centre not a number", {{nan, 15}, 0.3, 30, 5, white}, false},
        {"an angle not finite", {{20, 15}, inf, 30, 5, white}, false},
        {"endless", {{20, 15}, 0.3, inf, inf, white}, false},
    };
    for (const StreakCase &c : streaks) {
        // A new image for each case, so that marks lost or pixels drawn by one shape are not put
        // down to another.
        GuardedImage g(40, 30, 8);
        const QImage before = g.image.copy();
        screenStreak(g.image, c.streak);
        EXPECT_EQ(g.marksLost(), 0) << c.what;
        // Checked both ways: a shape that reaches the image must change it, and one that is broken
        // or outside must leave it as it was.
        EXPECT_EQ(g.image != before, c.draws) << c.what;
    }

    using Line = std::vector<QPointF>;
    // Every two pixels the line goes from 0.5 to 29.5 or back, so each column is crossed by a
    // steep edge over nearly half the height.
    Line zigzag;
    for (int x = 0; x <= 40; x += 2)
        zigzag.emplace_back(x, x % 4 ? 29.5 : 0.5);
    struct HillCase {
        const char *what;
        Line top, bottom;
        bool draws;
    };
    // The points of both lines must go from left to right and span some width. The half-pixel hill
    // from 10.2 to 10.7 still has to show, while one of no width, or one running backwards, draws
    // nothing.
    const HillCase hills[] = {
        {"wider and taller than the image", {{-50, -20}, {90, -30}}, {{-50, 70}, {90, 60}}, true},
        {"a steep line over the side edges",
         {{-3, 40}, {-2, -10}, {41, 50}, {43, -5}},
         {{-3, 31}, {43, 31}},
         true},
        {"zigzagging down and up the whole height", zigzag, {{0, 31}, {40, 31}}, true},
        {"ending inside a column", {{10.2, 5}, {10.7, 6}}, {{10.2, 29.5}, {10.7, 29.5}}, true},
        {"below the image", {{0, 31}, {40, 35}}, {{0, 50}, {40, 50}}, false},
        {"right of the image", {{41, 0}, {90, 0}}, {{41, 30}, {90, 30}}, false},
        {"no width", {{10, 0}, {10, 5}}, {{10, 30}, {10, 30}}, false},
        {"one point", {{10, 0}}, {{10, 30}, {20, 30}}, false},
        {"going back", {{30, 0}, {10, 0}}, {{10, 30}, {30, 30}}, false},
        {"a height not a number", {{0, 0}, {20, nan}}, {{0, 30}, {20, 30}}, false},
        {"a point at infinity", {{0, 0}, {inf, 0}}, {{0, 30}, {20, 30}}, false},
        {"far away", {{-1e300, 1e300}, {1e300, 1e300}}, {{-1e300, 2e300}, {1e300, 2e300}}, false},
    };
    for (const HillCase &c : hills) {
        GuardedImage g(40, 30, 8);
        const QImage before = g.image.copy();
        // Both ends of the gradient are the same opaque white, so the result depends on the shape
        // alone.
        screenHill(g.image, {c.top, c.bottom, 0, 30, white, white});
        EXPECT_EQ(g.marksLost(), 0) << c.what;
        EXPECT_EQ(g.image != before, c.draws) << c.what;
    }
}

} // namespace
