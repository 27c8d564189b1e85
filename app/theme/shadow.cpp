/*
 * Draws blurred shapes from a cache of finished images. paint rounds the shape's size, blur and
 * scale into a key, and lookup either returns the kept image or renders the shape as an alpha
 * mask, blurs it, colours it and stores it. The map holds the images and the list holds their keys
 * by last use; each entry keeps its place in the list, so both must change together. The
 * rounded-rectangle and ellipse calls only build a path and a name for it.
 */
#include "theme/shadow.h"

#include <orvane/util/numeric.h>

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane::app {

namespace {

int quantize(double v, double steps) {
    return saturatingRound<int>(v * steps);
}

// Widths of three boxes whose repeated blur matches a Gaussian of `sigma`.
std::array<int, 3> boxSizes(double sigma) {
    // Widths stay odd so that each box has a centre pixel. For sigma 2 the ideal is 4.12, so lower
    // is 3 and upper 5; m is -24 / -16 = 1.5, rounded to 2, which gives 3, 3 and 5.
    const double ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    int lower = saturatingFloor<int>(ideal);
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m = std::round((12.0 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9.0) /
                                (-4.0 * lower - 4.0));
    std::array<int, 3> sizes{};
    for (int i = 0; i < 3; ++i)
        sizes[static_cast<std::size_t>(i)] = i < m ? lower : upper;
    return sizes;
}

// One box pass along rows (stride 1) or columns (stride = bytes per line).
void boxPass(uchar *data, int length, int lines, int step, int lineStep, int half,
             std::vector<uchar> &scratch) {
    if (half <= 0)
        return;
    scratch.resize(static_cast<std::size_t>(length));
    const int window = 2 * half + 1;
    for (int line = 0; line < lines; ++line) {
        uchar *base = data + static_cast<std::ptrdiff_t>(line) * lineStep;
        // The results overwrite the line in place, so the sums must read from an untouched copy.
        for (int i = 0; i < length; ++i)
            scratch[static_cast<std::size_t>(i)] = base[static_cast<std::ptrdiff_t>(i) * step];
        auto at = [&](int i) -> int {
            return (i < 0 || i >= length) ? 0 : scratch[static_cast<std::size_t>(i)];
        };
        // A running sum makes the cost per pixel independent of the width. Pixels beyond the ends
        // count as 0, so the blur fades out at the border.
        int sum = 0;
        for (int i = -half; i <= half; ++i)
            sum += at(i);
        for (int i = 0; i < length; ++i) {
            // Adding half the window rounds to nearest instead of down.
            base[static_cast<std::ptrdiff_t>(i) * step] =
                static_cast<uchar>((sum + window / 2) / window);
            // With half = 1, going from pixel 0 to 1 adds pixel 2 and drops pixel -1.
            sum += at(i + half + 1) - at(i - half);
        }
    }
}

} // namespace

std::size_t ShadowCache::KeyHash::operator()(const Key &k) const noexcept {
    std::size_t h = qHash(k.shape);
    for (std::size_t v :
         {std::size_t(unsigned(k.width)), std::size_t(unsigned(k.height)), std::size_t(k.color),
          std::size_t(unsigned(k.radius)), std::size_t(unsigned(k.scale))})
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

ShadowCache &ShadowCache::shared() {
    static ShadowCache cache;
    return cache;
}

ShadowCache::ShadowCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void ShadowCache::clear() {
    entries_.clear();
    order_.clear();
}

void ShadowCache::blurAlpha(QImage &alpha8, double sigma) {
    // A sigma of 0.2 or less, or NaN, leaves the image as it is.
    if (alpha8.format() != QImage::Format_Alpha8 || !(sigma > 0.2))
        return;
    std::vector<uchar> scratch;
    const auto sizes = boxSizes(sigma);
    const int w = alpha8.width();
    const int h = alpha8.height();
    // Rows can be padded, so columns step by the bytes per line and not by the width.
    const int bpl = static_cast<int>(alpha8.bytesPerLine());
    uchar *data = alpha8.bits();
    for (int size : sizes) {
        const int half = (size - 1) / 2;
        // Blurring rows and then columns gives the two-dimensional box at the cost of two line
        // passes.
        boxPass(data, w, h, 1, bpl, half, scratch);
        boxPass(data, h, w, bpl, 1, half, scratch);
    }
}

const ShadowCache::Entry &ShadowCache::lookup(const Key &key, const QPainterPath &shape,
                                              const QColor &color, double radius, double scale) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        // splice moves the node without invalidating iterators, so the entry's `order` stays
        // right.
        order_.splice(order_.begin(), order_, it->second.order);
        return it->second;
    }
    ++misses_;
    const QRectF bounds = shape.boundingRect();
    const double sigmaPx = radius / 2.0 * scale;
    // Three sigmas of room on each side hold nearly all of the blur: radius 8 at scale 2 gives
    // sigma 8 and a margin of 25 pixels.
    const int margin = static_cast<int>(std::ceil(3.0 * sigmaPx)) + 1;
    const int w = std::max(1, static_cast<int>(std::ceil(bounds.width() * scale)) + 2 * margin);
    const int h = std::max(1, static_cast<int>(std::ceil(bounds.height() * scale)) + 2 * margin);

    QImage alpha(w, h, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter p(&alpha);
        p.setRenderHint(QPainter::Antialiasing);
        // Applied to points in reverse order: the shape's top-left goes to the origin, is scaled,
        // then moved in by the margin.
        p.translate(margin, margin);
        p.scale(scale, scale);
        p.translate(-bounds.topLeft());
        p.fillPath(shape, Qt::black);
    }
    blurAlpha(alpha, sigmaPx);

    QImage coloured(w, h, QImage::Format_ARGB32_Premultiplied);
    coloured.fill(color);
    {
        QPainter p(&coloured);
        // DestinationIn keeps the flat colour in proportion to the mask's alpha, so a translucent
        // colour stays translucent.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, alpha);
    }

    // Room is made before the insertion, so the new entry cannot be the one evicted; a returned
    // reference holds until its entry is evicted or the cache cleared.
    while (entries_.size() >= capacity_) {
        entries_.erase(order_.back());
        order_.pop_back();
    }
    order_.push_front(key);
    Entry entry{std::move(coloured), QPointF(-margin / scale, -margin / scale), order_.begin()};
    return entries_.emplace(key, std::move(entry)).first->second;
}

void ShadowCache::paint(QPainter &painter, const QPainterPath &shape, const QString &shapeKey,
                        const QColor &color, double radius, QPointF offset) {
    if (shape.isEmpty() || color.alpha() == 0)
        return;
    // Without a usable blur radius the shape is filled sharp, past the cache.
    if (!(radius > 0.0) || !std::isfinite(radius)) {
        painter.fillPath(shape.translated(offset), color);
        return;
    }
    // Render at the pixel size the painter draws at, so the glow stays sharp when scaled.
    const QTransform t = painter.deviceTransform();
    // The root of the area factor is one scale for any transform: 2 by 2 gives 2, and a pure
    // rotation gives 1.
    double scale = std::sqrt(std::abs(t.determinant()));
    if (!(scale > 0.01) || !std::isfinite(scale))
        return;
    // Bounds the size of the kept image; beyond these limits drawImage stretches or shrinks it.
    scale = std::clamp(scale, 0.25, 8.0);
    const QRectF bounds = shape.boundingRect();
    // Rounding lets tiny differences share an image: widths 10 and 10.004 both become 640.
    const Key key{shapeKey,     quantize(bounds.width(), 64), quantize(bounds.height(), 64),
                  color.rgba(), quantize(radius, 8),          quantize(scale, 64)};
    const Entry &entry = lookup(key, shape, color, radius, scale);
    const QPointF topLeft = bounds.topLeft() + entry.origin + offset;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        QRectF(topLeft, QSizeF(entry.image.width() / scale, entry.image.height() / scale)),
        entry.image);
    painter.restore();
}

void ShadowCache::paintRoundedRect(QPainter &painter, const QRectF &rect, double cornerRadius,
                                   const QColor &color, double radius, QPointF offset) {
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    // The bounding size does not tell the corner radius, so the name carries it: 8 gives rr512.
    paint(painter, path, QStringLiteral("rr%1").arg(quantize(cornerRadius, 64)), color, radius,
          offset);
}

void ShadowCache::paintEllipse(QPainter &painter, const QRectF &rect, const QColor &color,
                               double radius, QPointF offset) {
    QPainterPath path;
    path.addEllipse(rect);
    // A fixed name is enough, since the bounding size determines an ellipse.
    paint(painter, path, QStringLiteral("ellipse"), color, radius, offset);
}

} // namespace orvane::app
