/*
 * Checks the helpers that turn clock-face angles, counted clockwise from twelve, into Qt's terms:
 * points, arcs, conical gradients and dash patterns. pointOnCircle is tested first and then serves
 * as the ruler for the arc and gradient tests.
 */
#include "theme/angles.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

void expectNear(QPointF a, QPointF b) {
    EXPECT_NEAR(a.x(), b.x(), 1e-6);
    EXPECT_NEAR(a.y(), b.y(), 1e-6);
}

TEST(Angles, PointsRunClockwiseFromTwelve) {
    const QPointF c(50, 50);
    // Y grows downwards on screen, so twelve o'clock lies at the smaller y.
    expectNear(pointOnCircle(c, 10, 0), {50, 40});
    expectNear(pointOnCircle(c, 10, 90), {60, 50});
    expectNear(pointOnCircle(c, 10, 180), {50, 60});
    expectNear(pointOnCircle(c, 10, 270), {40, 50});
    // Qt counts anticlockwise from three o'clock, hence 90 minus the clock angle.
    EXPECT_EQ(qtDegrees(0), 90);
    EXPECT_EQ(qtDegrees(90), 0);
}

TEST(Angles, TrimmedCircleStartsAtTwelveAndTurnsClockwise) {
    const QRectF r(0, 0, 100, 100);
    const QPainterPath quarter = trimmedCircle(r, 0, 0.25);
    expectNear(quarter.pointAtPercent(0), {50, 0});
    expectNear(quarter.pointAtPercent(1), {100, 50});
    expectNear(quarter.pointAtPercent(0.5), pointOnCircle({50, 50}, 50, 45));
    const QPainterPath last = trimmedCircle(r, 0.75, 1);
    expectNear(last.pointAtPercent(0), {0, 50});
    expectNear(last.pointAtPercent(1), {50, 0});
    EXPECT_TRUE(trimmedCircle(r, 0.5, 0.5).isEmpty());
    EXPECT_TRUE(trimmedCircle(r, 0.6, 0.2).isEmpty()) << "a reversed trim draws nothing";
    // Ends outside 0 to 1 are cut back to the full circle, which starts at the top.
    expectNear(trimmedCircle(r, -1, 2).pointAtPercent(0), {50, 0});
}

TEST(Angles, GradientStopsRunClockwiseFromTheirStart) {
    QImage image(101, 101, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&image);
        // Red for the first quarter turn clockwise from 12 o'clock, blue after it.
        p.fillRect(
            image.rect(),
            clockwiseGradient({50.5, 50.5}, 0,
                              {{0, Qt::red}, {0.25, Qt::red}, {0.2501, Qt::blue}, {1, Qt::blue}}));
    }
    auto at = [&](double clockwise) {
        const QPointF pt = pointOnCircle({50.5, 50.5}, 40, clockwise);
        return image.pixelColor(pt.toPoint());
    };
    EXPECT_EQ(at(30), QColor(Qt::red)) << "one o'clock";
    EXPECT_EQ(at(80), QColor(Qt::red));
    EXPECT_EQ(at(120), QColor(Qt::blue)) << "four o'clock";
    EXPECT_EQ(at(330), QColor(Qt::blue)) << "eleven o'clock";

    // Starting at 3 o'clock instead moves the red quarter to 3 … 6 o'clock.
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.fillRect(
            image.rect(),
            clockwiseGradient({50.5, 50.5}, 90,
                              {{0, Qt::red}, {0.25, Qt::red}, {0.2501, Qt::blue}, {1, Qt::blue}}));
    }
    // Red now covers 90 to 180 degrees; 30 lies 300 degrees past the start, in the blue.
    EXPECT_EQ(at(120), QColor(Qt::red));
    EXPECT_EQ(at(30), QColor(Qt::blue));
}

TEST(Angles, DashesInPointsBecomePenWidths) {
    // QPen measures dashes in pen widths, so 5 points at a width of 1.2 become about 4.17.
    const QList<qreal> dashes = dashPattern({5, 4}, 1.2);
    ASSERT_EQ(dashes.size(), 2);
    EXPECT_NEAR(dashes[0], 5 / 1.2, 1e-12);
    EXPECT_NEAR(dashes[1], 4 / 1.2, 1e-12);
    EXPECT_EQ(dashPattern({3, 3}, 0), (QList<qreal>{3, 3})) << "a 0 pen is one pixel wide";
    EXPECT_EQ(dashPattern({-2, 1}, 1), (QList<qreal>{0, 1}));
}

} // namespace
} // namespace orvane::app
