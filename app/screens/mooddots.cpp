#include "screens/mooddots.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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
    std::array<QPointF, maxCorners> at;
    int n = 0;
    bool add(double x, double y) {
        if (n == maxCorners)
            return false;
        at[static_cast<std::size_t>(n++)] = QPointF(x, y);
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

// The circle as four cubics from its rightmost point, each flattened, then every corner put
// on the 1/64 pixel grid the rasterizer works on.
bool outlineOf(QPointF centre, double r, Outline &out) {
    const double x = centre.x() - r, y = centre.y() - r, w = 2 * r, h = 2 * r;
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
    for (int i = 0; i < out.n; ++i) {
        QPointF &q = out.at[static_cast<std::size_t>(i)];
        q = QPointF(std::round(q.x() * 64) / 64, std::round(q.y() * 64) / 64);
    }
    return true;
}

// Cells of the coverage buffer: wide enough for the largest dot, its rim and the carry.
constexpr int cells = 2 * static_cast<int>(largestRadius) + 4;

// Signed area per cell, summed along each row afterwards: an edge piece within one cell adds
// the part of the cell to its right there and the rest to the next cell, so that the running
// sum gives every pixel the share of its area inside the outline.
struct Coverage {
    double area[cells][cells + 1] = {};
    int x0 = 0, y0 = 0, rows = 0, columns = 0;

    void piece(int row, double xa, double xb, double height) {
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

    void edge(QPointF a, QPointF b) {
        double ax = a.x() - x0, ay = a.y() - y0, bx = b.x() - x0, by = b.y() - y0;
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

constexpr std::uint32_t div255(std::uint32_t x) {
    return (x + (x >> 8) + 0x80) >> 8;
}

// `a` parts of x and 255 - a parts of y, two channels at a time, rounded as the raster
// engine rounds them.
constexpr std::uint32_t interpolate255(std::uint32_t x, std::uint32_t a, std::uint32_t y) {
    const std::uint32_t b = 255 - a;
    std::uint32_t t = (x & 0xff00ffu) * a + (y & 0xff00ffu) * b;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    std::uint32_t u = ((x >> 8) & 0xff00ffu) * a + ((y >> 8) & 0xff00ffu) * b;
    u = (u + ((u >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return u | t;
}

QRgb screened(QRgb d, QRgb s) {
    const auto op = [](std::uint32_t a, std::uint32_t b) {
        return 255 - div255((255 - a) * (255 - b));
    };
    return qRgba(static_cast<int>(op(qRed(d), qRed(s))), static_cast<int>(op(qGreen(d), qGreen(s))),
                 static_cast<int>(op(qBlue(d), qBlue(s))),
                 static_cast<int>(op(qAlpha(d), qAlpha(s))));
}

} // namespace

bool screenDot(QImage &image, QPointF centre, double radius, QRgb premultiplied,
               const QRegion &clip) {
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (!(radius > 0 && radius <= largestRadius) || !std::isfinite(centre.x()) ||
        !std::isfinite(centre.y()))
        return false;
    // Far off the image (or the int range): nothing to write.
    const QRect bounds = QRect(QPoint(0, 0), image.size()) & clip.boundingRect();
    if (bounds.isEmpty() || centre.x() + radius + 2 < bounds.left() ||
        centre.x() - radius - 2 > bounds.right() + 1 || centre.y() + radius + 2 < bounds.top() ||
        centre.y() - radius - 2 > bounds.bottom() + 1)
        return true;
    Outline outline;
    if (!outlineOf(centre, radius, outline))
        return false;
    double left = outline.at[0].x(), right = left, top = outline.at[0].y(), bottom = top;
    for (int i = 1; i < outline.n; ++i) {
        const QPointF &q = outline.at[static_cast<std::size_t>(i)];
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    }
    Coverage cover;
    cover.x0 = static_cast<int>(std::floor(left));
    cover.y0 = static_cast<int>(std::floor(top));
    cover.columns = static_cast<int>(std::floor(right)) - cover.x0 + 1;
    cover.rows = static_cast<int>(std::ceil(bottom)) - cover.y0;
    if (cover.columns > cells || cover.rows > cells || cover.rows <= 0)
        return false;
    for (int i = 0; i + 1 < outline.n; ++i)
        cover.edge(outline.at[static_cast<std::size_t>(i)],
                   outline.at[static_cast<std::size_t>(i + 1)]);
    cover.edge(outline.at[static_cast<std::size_t>(outline.n - 1)], outline.at[0]);

    const QRect box(cover.x0, cover.y0, cover.columns, cover.rows);
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect &part : clip) {
        const QRect r = part & box & QRect(QPoint(0, 0), image.size());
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
                line[x] = level == 255
                              ? s
                              : interpolate255(s, static_cast<std::uint32_t>(level), line[x]);
            }
        }
    }
    return true;
}

} // namespace orvane::app::mooddots
