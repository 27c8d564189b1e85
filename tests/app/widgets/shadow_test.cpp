/*
 * Checks that a blur keeps an image's total alpha while spreading it, and that glows are reused.
 * The first test blurs a bare alpha image in place and reads its bytes. The other two paint
 * through a ShadowCache and count its misses and entries, so a needless blur shows up as an extra
 * miss.
 */
#include "theme/shadow.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

TEST(Shadow, BlurSpreadsEvenlyAndKeepsTheAmount) {
    QImage alpha(41, 41, QImage::Format_Alpha8);
    alpha.fill(0);
    for (int y = 18; y <= 22; ++y)
        for (int x = 18; x <= 22; ++x)
            alpha.bits()[y * alpha.bytesPerLine() + x] = 255;
    // Rows of an Alpha8 image are padded to a multiple of four bytes: 41 pixels take 44, so y is
    // multiplied by bytesPerLine(), not by the width.
    auto at = [&](int x, int y) { return int(alpha.constBits()[y * alpha.bytesPerLine() + x]); };
    auto total = [&] {
        long sum = 0;
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x)
                sum += at(x, y);
        return sum;
    };
    const long before = total();
    ShadowCache::blurAlpha(alpha, 3.0);
    // The square holds 25 * 255 = 6375, so the sum may drift by about 191.
    EXPECT_NEAR(double(total()), double(before), before * 0.03);
    EXPECT_LT(at(20, 20), 255);
    EXPECT_GT(at(20, 20), at(20, 26));
    EXPECT_GT(at(20, 26), at(20, 30));
    EXPECT_GT(at(20, 28), 0) << "reaches well beyond the shape";
    EXPECT_EQ(at(20, 26), at(26, 20));
    EXPECT_EQ(at(20, 26), at(20, 14));
}

TEST(Shadow, GlowIsBlurredOncePerShapeAndColour) {
    ShadowCache cache;
    QImage target(120, 120, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter p(&target);
    for (int i = 0; i < 5; ++i) {
        // Same shape in another place: one blur.
        cache.paintEllipse(p, QRectF(20 + i, 20, 30, 30), QColor(79, 70, 229), 8);
    }
    EXPECT_EQ(cache.misses(), 1u);
    cache.paintEllipse(p, QRectF(20, 20, 30, 30), QColor(255, 107, 74), 8);
    cache.paintEllipse(p, QRectF(20, 20, 30, 30), QColor(79, 70, 229), 6.4);
    cache.paintEllipse(p, QRectF(20, 20, 40, 30), QColor(79, 70, 229), 8);
    // Colour, last argument and width each differ once from the first glow, adding three misses to
    // its one.
    EXPECT_EQ(cache.misses(), 4u);
    EXPECT_EQ(cache.size(), 4u);
    p.end();
    // The glow reaches outside the circle and fades with distance.
    const int inside = qAlpha(target.pixel(40, 35));
    const int near = qAlpha(target.pixel(40, 53));
    const int far = qAlpha(target.pixel(40, 60));
    EXPECT_GT(inside, near);
    EXPECT_GT(near, far);
    EXPECT_GT(near, 0);
}

TEST(Shadow, CacheKeepsToItsCapacity) {
    ShadowCache cache(3);
    QImage target(60, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&target);
    for (int i = 0; i < 10; ++i)
        cache.paintRoundedRect(p, QRectF(5, 5, 10 + i, 10), 4, Qt::black, 4);
    EXPECT_EQ(cache.size(), 3u);
    // Width 19 repeats the loop's last pass (10 + 9), so it must still be among the three entries
    // kept.
    cache.paintRoundedRect(p, QRectF(5, 5, 19, 10), 4, Qt::black, 4);
    EXPECT_EQ(cache.misses(), 10u) << "the most recent shape is still there";
}

} // namespace
} // namespace orvane::app
