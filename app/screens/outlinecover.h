#pragma once

#include <algorithm>
#include <cmath>

// How QPainter's raster engine covers the pixels of a filled outline, for the shapes written
// straight into the pixels: its curves cut into straight pieces as its outline mapper cuts
// them, every corner on the rasterizer's 1/64 pixel grid, and each pixel covered by the share
// of its area inside the pieces. Shared by the scenes' dots and lines and the breathing orb, so
// that every round thing drawn without QPainter lands where QPainter's would.
namespace orvane::app::outlinecover {

// The length of a quarter circle's control arms per radius, as QPainter's ellipse has them.
inline constexpr double kappa = 0.5522847498;
// How flat a piece of curve must be before it is drawn as a line, as the raster engine's
// outline has it at one pixel per point.
inline constexpr double flatness = 0.25;

struct Cubic {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

// Halves a cubic at its middle.
[[gnu::always_inline]] inline void split(const Cubic &b, Cubic &first, Cubic &second) {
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

// Appends to `out` (anything with `bool add(double x, double y)`) the ends of the pieces a
// cubic is cut into until each is flat enough, in order; false when `out` takes no more.
template <class Out> bool flatten(const Cubic &curve, Out &out) {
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

// The four cubics of QPainter's circle of radius r about (cx, cy), from its rightmost point
// on: `points[0]`, then three points for each curve.
inline void circleCurves(double cx, double cy, double r, double (&points)[13][2]) {
    const double x = cx - r, y = cy - r, w = 2 * r, h = 2 * r;
    const double w2 = w / 2, h2 = h / 2, w2k = w2 * kappa, h2k = h2 * kappa;
    const double p[13][2] = {{x + w, y + h2}, {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h},
                             {x + w2, y + h}, {x + w2 - w2k, y + h}, {x, y + h2 + h2k},
                             {x, y + h2},     {x, y + h2 - h2k},     {x + w2 - w2k, y},
                             {x + w2, y},     {x + w2 + w2k, y},     {x + w, y + h2 - h2k},
                             {x + w, y + h2}};
    for (int i = 0; i < 13; ++i) {
        points[i][0] = p[i][0];
        points[i][1] = p[i][1];
    }
}

// The circle of radius r about (cx, cy) as QPainter fills it, flattened into `out`, its last
// corner the first again. False when `out` takes no more.
template <class Out> bool flattenCircle(double cx, double cy, double r, Out &out) {
    double p[13][2];
    circleCurves(cx, cy, r, p);
    if (!out.add(p[0][0], p[0][1]))
        return false;
    for (int k = 0; k < 4; ++k) {
        const auto &a = p[3 * k], &b = p[3 * k + 1], &c = p[3 * k + 2], &e = p[3 * k + 3];
        if (!flatten(Cubic{a[0], a[1], b[0], b[1], c[0], c[1], e[0], e[1]}, out))
            return false;
    }
    return true;
}

// A coordinate `v` from `origin` put on the rasterizer's 1/64 pixel grid.
[[gnu::always_inline]] inline double onGrid(double v, double origin) {
    return std::floor(v * 64 + origin * 64 + 0.5) / 64;
}

// The share of a pixel a running sum of signed area gives, as the rasterizer hands it on:
// 256ths, cut down, a whole pixel (or more, where the outline winds twice) held at 255.
[[gnu::always_inline]] inline int levelOf(double sum) {
    const double share = std::min(std::abs(sum), 1.0);
    return std::min(static_cast<int>(share * 256 + 1e-9), 255);
}

// Signed area per cell, summed along each row afterwards: an edge piece within one cell adds
// the part of the cell to its right there and the rest to the next cell, so that the running
// sum gives every pixel the share of its area inside the outline. `Self` holds the cells
// (`double *row(int)`, each row `columns + 1` long, the last for the carry).
template <class Self> struct Cells {
    int x0 = 0, y0 = 0, rows = 0, columns = 0;

    [[gnu::always_inline]] double *rowAt(int row) { return static_cast<Self *>(this)->row(row); }

    [[gnu::always_inline]] void piece(int row, double xa, double xb, double height) {
        double *area = rowAt(row);
        const double left = std::min(xa, xb), right = std::max(xa, xb);
        int c = static_cast<int>(std::floor(left));
        if (right - left < 1e-12 || std::floor(right) == c) {
            c = std::clamp(c, 0, columns - 1);
            const double m = (xa + xb) / 2 - c;
            area[c] += height * (1 - m);
            area[c + 1] += height * m;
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
            area[k] += h * (1 - m);
            area[k + 1] += h * m;
            from = to;
        }
    }

    // One straight edge, in the image's pixels.
    [[gnu::always_inline]] void edge(double ax, double ay, double bx, double by) {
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

    // Every edge of a closed outline of `n` corners.
    [[gnu::always_inline]] void outline(const double *x, const double *y, int n) {
        for (int i = 0; i < n; ++i) {
            const int j = i + 1 < n ? i + 1 : 0;
            edge(x[i], y[i], x[j], y[j]);
        }
    }
};

} // namespace orvane::app::outlinecover
