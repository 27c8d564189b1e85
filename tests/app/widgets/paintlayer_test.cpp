/*
 * Checks a layer that keeps a drawn picture under a key and copies it while the key stays the
 * same, and the pool that can do the drawing. A counter in the drawing callback shows whether the
 * figure was drawn or copied, and a picture painted without the layer serves as the reference.
 */
#include "theme/paintlayer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

// A soft ring taller than the rows Qt's painter hands to its pool in pieces.
void paintRing(QPainter &p, QColor colour) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 18));
    p.setBrush(Qt::NoBrush);
    // The pen reaches 9 beyond the rectangle, so the ring covers 21 to 189 across and 11 to 179
    // down. That fits the 200 by 190 area given to the layer, which begins at x 10.
    p.drawEllipse(QRectF(30, 20, 150, 150));
}

QImage blank() {
    QImage image(220, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 20, 40));
    return image;
}

TEST(PaintLayer, CopiesTheSamePictureAndDrawsAgainOnlyForANewKey) {
    for (const auto where : {PaintLayer<int>::Where::pool, PaintLayer<int>::Where::caller}) {
        QImage straight = blank();
        {
            QPainter p(&straight);
            paintRing(p, QColor(255, 176, 103, 200));
        }
        PaintLayer<int> layer(where);
        int draws = 0;
        const auto paintWith = [&](int key, QColor colour, QImage &into) {
            QPainter p(&into);
            // The two shifts cancel out: the painter has been moved, yet the copy must land where
            // the straight picture lies.
            p.translate(5, 0);
            p.translate(-5, 0);
            // The callback draws with the same coordinates as the caller, though it paints into
            // the layer's own picture.
            layer.paint(p, QRect(10, 0, 200, 190), key, [&](QPainter &lp) {
                ++draws;
                paintRing(lp, colour);
            });
        };
        QImage first = blank(), again = blank(), other = blank();
        paintWith(1, QColor(255, 176, 103, 200), first);
        paintWith(1, QColor(255, 176, 103, 200), again);
        EXPECT_EQ(draws, 1) << "the same key copies the kept picture";
        EXPECT_TRUE(layer.holds(1));
        // The layer cannot see what the callback captures. A new colour shows because the key
        // changes with it, so a key has to cover everything the drawing depends on.
        paintWith(2, QColor(80, 200, 120, 200), other);
        EXPECT_EQ(draws, 2);
        EXPECT_EQ(first, again);
        EXPECT_NE(first, other);
        // Composited once instead of figure by figure: equal up to rounding.
        int worst = 0;
        for (int y = 0; y < straight.height(); ++y)
            for (int x = 0; x < straight.width(); ++x) {
                const QRgb a = straight.pixel(x, y), b = first.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        // Each colour channel may be off by 2 of 255. Alpha is left out because the ground is
        // opaque.
        EXPECT_LE(worst, 2);
    }
}

TEST(PaintLayer, APainterThatScalesGetsTheFigureDrawnStraight) {
    PaintLayer<int> layer;
    int draws = 0;
    QImage image = blank();
    for (int i = 0; i < 2; ++i) {
        QPainter p(&image);
        // At half size the kept pixels would have to be resampled, so the figure is drawn on both
        // rounds and nothing is kept under the key.
        p.scale(0.5, 0.5);
        EXPECT_FALSE(copiesPixelForPixel(p));
        layer.paint(p, QRect(0, 0, 200, 190), 1, [&](QPainter &lp) {
            ++draws;
            paintRing(lp, Qt::white);
        });
    }
    EXPECT_EQ(draws, 2);
    EXPECT_FALSE(layer.holds(1));
}

TEST(PaintLayer, APoolJobRunsOnceAndIsWaitedFor) {
    int ran = 0;
    // The counter needs no lock: the call returns after the job has finished, so the read below
    // cannot overlap the increment.
    inPaintPool([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    // From inside a pool thread it runs at once rather than waiting for a free thread.
    inPaintPool([&] { inPaintPool([&] { ++ran; }); });
    EXPECT_EQ(ran, 2);
}

} // namespace
} // namespace orvane::app
