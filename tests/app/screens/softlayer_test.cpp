// The soft layer's scale-up against the plain bilinear it stands for, on the sizes and parts of
// a frame where its vector steps meet their ends: odd sizes, parts that start at any column and
// reach the frame's right or bottom edge, by every way the processor has. Nothing outside
// the part is written.
#include "screens/softlayer.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

using namespace orvane::app;

namespace {

QImage opaqueNoise(int w, int h, unsigned seed) {
    QImage soft(w, h, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(seed);
    for (int j = 0; j < h; ++j) {
        auto *line = reinterpret_cast<QRgb *>(soft.scanLine(j));
        for (int i = 0; i < w; ++i)
            line[i] = 0xFF000000u | (random() & 0x00FFFFFFu);
    }
    return soft;
}

// Frame pixel (x, y): each side 3:5, 1:7, 7:1 or 5:3 of the two nearest soft pixels, the ends
// held, rounded once.
QRgb bilinear(const QImage &soft, int x, int y) {
    const auto at = [&](int i, int j) {
        return soft.pixel(std::clamp(i, 0, soft.width() - 1), std::clamp(j, 0, soft.height() - 1));
    };
    const int i = (x + 2) / 4, fx = (x + 2) % 4, j = (y + 2) / 4, fy = (y + 2) % 4;
    const int wl = 7 - 2 * fx, wr = 1 + 2 * fx, wu = 7 - 2 * fy, wd = 1 + 2 * fy;
    QRgb out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto c = [&](QRgb p) { return static_cast<int>((p >> shift) & 0xFF); };
        const int sum = wu * (wl * c(at(i - 1, j - 1)) + wr * c(at(i, j - 1))) +
                        wd * (wl * c(at(i - 1, j)) + wr * c(at(i, j)));
        out |= static_cast<QRgb>((sum + 32) >> 6) << shift;
    }
    return out;
}

TEST(SoftLayerScaleUp, EveryPartOfOddFramesAsThePlainBilinear) {
    struct Case {
        QSize frame;
        QRect area; // in frame pixels
    };
    const Case cases[] = {
        {{1, 1}, {0, 0, 1, 1}},        {{5, 3}, {0, 0, 5, 3}},
        {{7, 9}, {3, 2, 4, 7}},        // to the right and bottom edges
        {{66, 41}, {0, 0, 66, 41}},    // a vector step, four more and two single ones
        {{66, 41}, {1, 5, 65, 36}},    // starting off the step, ending at the corner
        {{67, 38}, {2, 0, 65, 38}},    // starting on the step
        {{67, 38}, {66, 0, 1, 38}},    // the last column alone
        {{67, 38}, {0, 37, 67, 1}},    // the last row alone
        {{131, 29}, {5, 3, 126, 26}},  // an odd width, its soft layer one column past it
        {{131, 29}, {60, 10, 71, 19}}, // to the corner of it
    };
    for (const Case &c : cases) {
        const QImage soft = opaqueNoise((c.frame.width() + 3) / 4, (c.frame.height() + 3) / 4,
                                        static_cast<unsigned>(c.frame.width() * 31 + c.area.x()));
        // The frame with a margin around it, to see that nothing is written outside the part.
        const QPoint origin(3, 2);
        QImage out(c.frame.width() + 6, c.frame.height() + 4, QImage::Format_RGB32);
        constexpr QRgb untouched = 0xFF123456u;
        const QRect written = c.area.translated(origin);
        for (const auto kernel :
             {softlayer::Kernel::plain, softlayer::Kernel::ssse3, softlayer::Kernel::avx2}) {
            if (!softlayer::hasKernel(kernel))
                continue;
            out.fill(untouched);
            softlayer::scaleUp(soft, out, origin, c.area, kernel);
            int wrong = 0;
            for (int y = 0; y < out.height(); ++y)
                for (int x = 0; x < out.width(); ++x) {
                    const QRgb want = written.contains(x, y)
                                          ? bilinear(soft, x - origin.x(), y - origin.y())
                                          : untouched;
                    wrong += out.pixel(x, y) != want;
                }
            EXPECT_EQ(wrong, 0) << c.frame.width() << "x" << c.frame.height() << " area "
                                << c.area.x() << "," << c.area.y() << " " << c.area.width() << "x"
                                << c.area.height() << " kernel " << static_cast<int>(kernel);
        }
    }
}

} // namespace
