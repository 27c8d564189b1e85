#pragma once

// What the tests of the fills written straight into a layer's pixels share: a layer with
// marked memory all around it, a backdrop with some variety, and how far two pictures differ.

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace orvane::app::testing {

// An opaque image whose rows lie inside a larger buffer with marked words all around, `pad`
// pixels each side and rows above and below, so that a write past any of its edges shows even
// without a memory checker.
class GuardedImage {
public:
    GuardedImage(int width, int height, int pad)
        : width_(width), height_(height), pad_(pad),
          buffer_(static_cast<std::size_t>(stride()) * (height + 2 * pad), mark),
          image(reinterpret_cast<uchar *>(buffer_.data() + pad * stride() + pad), width, height,
                stride() * 4, QImage::Format_ARGB32_Premultiplied) {
        image.fill(qRgb(30, 40, 50));
    }

    // Marked words outside the image that changed.
    int marksLost() const {
        int lost = 0;
        for (int y = 0; y < height_ + 2 * pad_; ++y)
            for (int x = 0; x < stride(); ++x) {
                const bool inside =
                    y >= pad_ && y < pad_ + height_ && x >= pad_ && x < pad_ + width_;
                lost += !inside && buffer_[static_cast<std::size_t>(y) * stride() + x] != mark;
            }
        return lost;
    }

private:
    static constexpr std::uint32_t mark = 0xA5A5A5A5u;
    int stride() const { return width_ + 2 * pad_; }

    int width_, height_, pad_;
    std::vector<std::uint32_t> buffer_;

public:
    QImage image;
};

// A backdrop with some variety, opaque as the soft layer is.
inline QImage backdrop(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(40 + x % 50, 20 + y % 70, 90));
    return image;
}

// The largest difference of any channel, and how many pixels differ by more than 2 levels.
struct Difference {
    int most = 0;
    int over = 0;
};

inline Difference difference(const QImage &a, const QImage &b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            d.most = std::max(d.most, most);
            d.over += most > 2;
        }
    return d;
}

} // namespace orvane::app::testing
