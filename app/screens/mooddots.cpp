#include "screens/mooddots.h"

#include "screens/pixelmix.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orvane::app::mooddots {

namespace {

// The length of a quarter circle's control arms per radius, as QPainter's ellipse has them.
constexpr double kappa = 0.5522847498;
// How flat a piece of curve must be before it is drawn as a line, as the raster engine's
// outline has it at one pixel per point.
constexpr double flatness = 0.25;

struct Cubic {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

// Halves a cubic at its middle.
void split(const Cubic &b, Cubic &first, Cubic &second) {
    const double cx = (b.x2 + b.x3) * 0.5, cy = (b.y2 + b.y3) * 0.5;
    first.x1 = b.x1;
    first.y1 = b.y1;
    first.x2 = (b.x1 + b.x2) * 0.5;
    first.y2 = (b.y1 + b.y2) * 0.5;
    second.x4 = b.x4;
    second.y4 = b.y4;
    second.x3 = (b.x3 + b.x4) * 0.5;
    second.y3 = (b.y3 + b.y4) * 0.5;
    first.x3 = (first.x2 + cx) * 0.5;
    first.y3 = (first.y2 + cy) * 0.5;
    second.x2 = (second.x3 + cx) * 0.5;
    second.y2 = (second.y3 + cy) * 0.5;
    first.x4 = second.x1 = (first.x3 + second.x2) * 0.5;
    first.y4 = second.y1 = (first.y3 + second.y2) * 0.5;
}

// The corners of the outline, at most this many.
constexpr int maxCorners = 256;

struct Outline {
    // Left uninitialized: a dot is drawn hundreds of times a frame.
    double x[maxCorners], y[maxCorners];
    int n = 0;
    bool add(double px, double py) {
        if (n == maxCorners)
            return false;
        x[n] = px;
        y[n] = py;
        ++n;
        return true;
    }
};

// Appends the ends of the pieces a cubic is cut into until each is flat enough, in order.
bool flatten(const Cubic &curve, Outline &out) {
    Cubic stack[10];
    int levels[10];
    stack[0] = curve;
    levels[0] = 9;
    int top = 0;
    while (top >= 0) {
        Cubic &b = stack[top];
        const double dx = b.x4 - b.x1, dy = b.y4 - b.y1;
        double l = std::abs(dx) + std::abs(dy);
        double d;
        if (l > 1.0) {
            d = std::abs(dx * (b.y1 - b.y2) - dy * (b.x1 - b.x2)) +
                std::abs(dx * (b.y1 - b.y3) - dy * (b.x1 - b.x3));
        } else {
            d = std::abs(b.x1 - b.x2) + std::abs(b.y1 - b.y2) + std::abs(b.x1 - b.x3) +
                std::abs(b.y1 - b.y3);
            l = 1.0;
        }
        if (d < flatness * l || levels[top] == 0) {
            if (!out.add(b.x4, b.y4))
                return false;
            --top;
        } else {
            Cubic first, second;
            split(b, first, second);
            stack[top] = second;
            stack[top + 1] = first;
            levels[top + 1] = --levels[top];
            ++top;
        }
    }
    return true;
}

// The circle of radius r around the origin as four cubics from its rightmost point, each
// flattened. Where it lies does not change how its curves are cut.
bool flattenedCircle(double r, Outline &out) {
    const double x = -r, y = -r, w = 2 * r, h = 2 * r;
    const double w2 = w / 2, h2 = h / 2, w2k = w2 * kappa, h2k = h2 * kappa;
    const QPointF p[13] = {{x + w, y + h2}, {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h},
                           {x + w2, y + h}, {x + w2 - w2k, y + h}, {x, y + h2 + h2k},
                           {x, y + h2},     {x, y + h2 - h2k},     {x + w2 - w2k, y},
                           {x + w2, y},     {x + w2 + w2k, y},     {x + w, y + h2 - h2k},
                           {x + w, y + h2}};
    out.n = 0;
    out.add(p[0].x(), p[0].y());
    for (int k = 0; k < 4; ++k) {
        const QPointF &a = p[3 * k], &b = p[3 * k + 1], &c = p[3 * k + 2], &e = p[3 * k + 3];
        if (!flatten({a.x(), a.y(), b.x(), b.y(), c.x(), c.y(), e.x(), e.y()}, out))
            return false;
    }
    // The last corner is the first again.
    if (out.n > 1)
        --out.n;
    return true;
}

// The flattened circles of the radii drawn lately: a scene's dots keep their sizes from frame
// to frame, and cutting the curves cost as much as the rest of a dot.
const Outline *circleOf(double r) {
    struct Entry {
        double radius = -1;
        bool drawable = false;
        Outline outline;
    };
    constexpr std::size_t kept = 128;
    thread_local std::vector<Entry> entries(kept);
    // Open addressing on the radius's bits: a scene has up to a hundred or so sizes.
    std::uint64_t bits;
    std::memcpy(&bits, &r, sizeof bits);
    std::size_t slot = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 57) % kept;
    Entry &e = entries[slot];
    if (e.radius != r) {
        e.radius = r;
        e.drawable = flattenedCircle(r, e.outline);
    }
    return e.drawable ? &e.outline : nullptr;
}

// The circle around `centre`, every corner put on the 1/64 pixel grid the rasterizer works on.
__attribute__((always_inline)) inline bool outlineOf(QPointF centre, double r, Outline &out) {
    const Outline *circle = circleOf(r);
    if (!circle)
        return false;
    out.n = circle->n;
    const double cx = centre.x() * 64, cy = centre.y() * 64;
    for (int i = 0; i < out.n; ++i) {
        out.x[i] = std::floor(circle->x[i] * 64 + cx + 0.5) / 64;
        out.y[i] = std::floor(circle->y[i] * 64 + cy + 0.5) / 64;
    }
    return true;
}

// Cells of the coverage buffer: wide enough for the largest dot, its rim and the carry.
constexpr int cells = 2 * static_cast<int>(largestRadius) + 4;

// Signed area per cell, summed along each row afterwards: an edge piece within one cell adds
// the part of the cell to its right there and the rest to the next cell, so that the running
// sum gives every pixel the share of its area inside the outline.
struct Coverage {
    // Only the rows and columns of a dot's box are cleared and used.
    double area[cells][cells + 1];
    int x0 = 0, y0 = 0, rows = 0, columns = 0;

    __attribute__((always_inline)) void clear() {
        for (int row = 0; row < rows; ++row)
            std::fill(area[row], area[row] + columns + 1, 0.0);
    }

    __attribute__((always_inline)) void piece(int row, double xa, double xb, double height) {
        const double left = std::min(xa, xb), right = std::max(xa, xb);
        int c = static_cast<int>(std::floor(left));
        if (right - left < 1e-12 || std::floor(right) == c) {
            c = std::clamp(c, 0, columns - 1);
            const double m = (xa + xb) / 2 - c;
            area[row][c] += height * (1 - m);
            area[row][c + 1] += height * m;
            return;
        }
        // Across several cells: each part within one cell takes its share of the height.
        const double perX = height / (right - left);
        for (double from = left; from < right;) {
            const int cell = static_cast<int>(std::floor(from));
            const double to = std::min(right, cell + 1.0);
            const int k = std::clamp(cell, 0, columns - 1);
            const double h = (to - from) * perX;
            const double m = (from + to) / 2 - k;
            area[row][k] += h * (1 - m);
            area[row][k + 1] += h * m;
            from = to;
        }
    }

    __attribute__((always_inline)) void edge(double ax, double ay, double bx, double by) {
        ax -= x0;
        ay -= y0;
        bx -= x0;
        by -= y0;
        if (ay == by)
            return;
        double sign = 1;
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
            sign = -1;
        }
        const double dxdy = (bx - ax) / (by - ay);
        const int first = std::max(static_cast<int>(std::floor(ay)), 0);
        for (int row = first; row < rows && row < by; ++row) {
            const double top = std::max<double>(row, ay), bottom = std::min<double>(row + 1, by);
            if (!(bottom > top))
                continue;
            piece(row, ax + (top - ay) * dxdy, ax + (bottom - ay) * dxdy, sign * (bottom - top));
        }
    }
};

__attribute__((always_inline)) inline QRgb screened(QRgb d, QRgb s) {
    const auto op = [](std::uint32_t a, std::uint32_t b) {
        return 255 - div255((255 - a) * (255 - b));
    };
    return qRgba(static_cast<int>(op(qRed(d), qRed(s))), static_cast<int>(op(qGreen(d), qGreen(s))),
                 static_cast<int>(op(qBlue(d), qBlue(s))),
                 static_cast<int>(op(qAlpha(d), qAlpha(s))));
}

} // namespace

// Made for AVX2 too, where rounding and the conversions are single instructions.
__attribute__((target_clones("avx2", "default"))) bool screenDot(QImage &image, QPointF centre,
                                                                 double radius, QRgb premultiplied,
                                                                 std::span<const QRect> clip) {
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (!(radius > 0 && radius <= largestRadius) || !std::isfinite(centre.x()) ||
        !std::isfinite(centre.y()))
        return false;
    // Far off the image (or the int range): nothing to write.
    if (centre.x() + radius + 2 < 0 || centre.x() - radius - 2 > image.width() ||
        centre.y() + radius + 2 < 0 || centre.y() - radius - 2 > image.height())
        return true;
    Outline outline;
    if (!outlineOf(centre, radius, outline) || outline.n < 3)
        return false;
    double left = outline.x[0], right = left, top = outline.y[0], bottom = top;
    for (int i = 1; i < outline.n; ++i) {
        left = std::min(left, outline.x[i]);
        right = std::max(right, outline.x[i]);
        top = std::min(top, outline.y[i]);
        bottom = std::max(bottom, outline.y[i]);
    }
    Coverage cover;
    cover.x0 = static_cast<int>(std::floor(left));
    cover.y0 = static_cast<int>(std::floor(top));
    cover.columns = static_cast<int>(std::floor(right)) - cover.x0 + 1;
    cover.rows = static_cast<int>(std::ceil(bottom)) - cover.y0;
    if (cover.columns > cells || cover.rows > cells || cover.rows <= 0)
        return false;
    const QRect box =
        QRect(cover.x0, cover.y0, cover.columns, cover.rows) & QRect(QPoint(0, 0), image.size());
    // The clip's rectangles come in bands from the top, so their bottoms never decrease.
    auto part = std::partition_point(clip.begin(), clip.end(),
                                     [&](const QRect &r) { return r.bottom() < box.top(); });
    if (box.isEmpty() || part == clip.end() || part->top() > box.bottom())
        return true;
    cover.clear();
    for (int i = 0; i < outline.n; ++i) {
        const int j = i + 1 < outline.n ? i + 1 : 0;
        cover.edge(outline.x[i], outline.y[i], outline.x[j], outline.y[j]);
    }
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (; part != clip.end() && part->top() <= box.bottom(); ++part) {
        const QRect r = *part & box;
        if (r.isEmpty())
            continue;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const double *row = cover.area[y - cover.y0];
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            double sum = 0;
            for (int c = 0; c < r.left() - cover.x0; ++c)
                sum += row[c];
            for (int x = r.left(); x <= r.right(); ++x) {
                sum += row[x - cover.x0];
                // The rasterizer's 1/256 of a pixel, cut down, a whole pixel held at 255.
                const double share = std::min(std::abs(sum), 1.0);
                const int level = std::min(static_cast<int>(share * 256 + 1e-9), 255);
                if (level == 0)
                    continue;
                const QRgb s = screened(line[x], premultiplied);
                line[x] = level == 255 ? s : mix255(s, static_cast<std::uint32_t>(level), line[x]);
            }
        }
    }
    return true;
}

bool screenDot(QImage &image, QPointF centre, double radius, QRgb premultiplied,
               const QRegion &clip) {
    const std::vector<QRect> rects(clip.begin(), clip.end());
    return screenDot(image, centre, radius, premultiplied, rects);
}

} // namespace orvane::app::mooddots
