#include "screens/moodbands.h"

#include "screens/pixelmix.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

namespace orvane::app {

namespace {

bool writable(const QImage &layer) {
    return !layer.isNull() && (layer.format() == QImage::Format_ARGB32_Premultiplied ||
                               layer.format() == QImage::Format_RGB32);
}

// Screen on premultiplied values, 1 − (1 − s)(1 − d) per channel, over `cover` 255ths of the
// pixel: what the filler does with a pixel its shape covers that much.
inline void screen(QRgb &pixel, std::uint32_t s, std::uint32_t cover) {
    const std::uint32_t d = pixel;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        out |= (255 - div255((255 - sc) * (255 - dc))) << shift;
    }
    pixel = cover >= 255 ? out : mix255(out, cover, d);
}

// Screen over whole pixels four at a time, their channels in 16-bit lanes: the same rounding
// as one by one. The pixels wholly inside a shape are most of its pixels.
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(32)));
using Floats = float __attribute__((vector_size(64)));

inline __attribute__((always_inline)) void screenFour(QRgb *pixels, Lanes s) {
    Bytes d;
    std::memcpy(&d, pixels, sizeof d);
    Lanes x = (255 - s) * (255 - __builtin_convertvector(d, Lanes));
    x = (x + (x >> 8) + 0x80) >> 8;
    const Bytes out = __builtin_convertvector(255 - x, Bytes);
    std::memcpy(pixels, &out, sizeof out);
}

// n whole pixels under one colour.
__attribute__((target_clones("avx2", "default"))) void screenRun(QRgb *pixels, std::uint32_t colour,
                                                                 int n) {
    Bytes c;
    for (int l = 0; l < 16; ++l)
        c[l] = static_cast<std::uint8_t>(colour >> (8 * (l % 4)));
    const Lanes s = __builtin_convertvector(c, Lanes);
    int i = 0;
    for (; i + 4 <= n; i += 4)
        screenFour(pixels + i, s);
    for (; i < n; ++i)
        screen(pixels[i], colour, 255);
}

// An 8-bit premultiplied colour `k` of the way from clear to a 16-bit premultiplied one, its
// channels as the filler's gradient table rounds them.
struct Ramp {
    float channel[4]; // blue, green, red, alpha: the order of a pixel's bytes

    explicit Ramp(const QRgba64 &c)
        : channel{c.blue() / 257.0f, c.green() / 257.0f, c.red() / 257.0f, c.alpha() / 257.0f} {}

    std::uint32_t at(float k) const {
        std::uint32_t out = 0;
        for (int l = 0; l < 4; ++l)
            out |= static_cast<std::uint32_t>(channel[l] * k + 0.5f) << (8 * l);
        return out;
    }
};

// n whole pixels under a colour that runs evenly along them: `ramp` at k0 + i · dk for pixel i,
// each k within [0, 1].
__attribute__((target_clones("avx2", "default"))) void screenRamp(QRgb *pixels, const Ramp &ramp,
                                                                  float k0, float dk, int n) {
    Floats c, at;
    for (int l = 0; l < 16; ++l) {
        c[l] = ramp.channel[l % 4];
        at[l] = static_cast<float>(l / 4);
    }
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const Floats s = c * (k0 + (at + static_cast<float>(i)) * dk) + 0.5f;
        screenFour(pixels + i, __builtin_convertvector(s, Lanes));
    }
    for (; i < n; ++i)
        screen(pixels[i], ramp.at(k0 + static_cast<float>(i) * dk), 255);
}

// The filler's coverage of a pixel from the share of its area inside: 256 levels, the whole
// pixel counting as 255.
std::uint32_t coverage(double share) {
    return share > 0 ? static_cast<std::uint32_t>(std::min(share * 256, 255.0)) : 0;
}

// A whole index within [lo, hi] of a value that may be anything, even not finite.
int clampIndex(double v, int lo, int hi) {
    if (!(v > lo))
        return lo;
    return v < hi ? static_cast<int>(v) : hi;
}

// The share of a pixel's area on the near side of a straight edge, by how far the pixel's centre
// lies inside it: the pixel seen along the edge's normal (nx, ny) spreads over a trapezoid of
// widths |nx| and |ny|, so its share is that trapezoid's area up to the edge.
struct EdgeShare {
    double wide, narrow; // the larger and the smaller of |nx| and |ny|

    double operator()(double inside) const {
        const double flat = (wide - narrow) / 2, reach = (wide + narrow) / 2;
        const double a = std::abs(inside);
        double beyond; // the share on the far side of the edge at a distance `a` outside
        if (a >= reach)
            beyond = 0;
        else if (a > flat)
            beyond = (reach - a) * (reach - a) / (2 * wide * narrow);
        else
            beyond = 0.5 - a / wide;
        return inside >= 0 ? 1 - beyond : beyond;
    }
};

} // namespace

void screenStreak(QImage &layer, const SoftStreak &st) {
    const double cx = st.centre.x(), cy = st.centre.y();
    if (!writable(layer) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(st.angle) ||
        !(st.length > 0) || !(st.thickness > 0) || !std::isfinite(st.length) ||
        !std::isfinite(st.thickness))
        return;
    const int lw = layer.width(), lh = layer.height();
    // Along the band (u) and across it (v).
    const double ux = std::cos(st.angle), uy = std::sin(st.angle);
    const double vx = -uy, vy = ux;
    const double half = st.length / 2, side = st.thickness / 2;
    // The round ends: circles around the ends of the middle line.
    const double r = std::min(side, half), core = half - r;
    const EdgeShare share{std::max(std::abs(vx), std::abs(vy)),
                          std::min(std::abs(vx), std::abs(vy))};
    // How far a pixel reaches from its centre, across the band and along it.
    const double acrossReach = (std::abs(vx) + std::abs(vy)) / 2;
    const double alongReach = (std::abs(ux) + std::abs(uy)) / 2;
    const double spanY = std::abs(uy) * (half + alongReach) + std::abs(vy) * (side + acrossReach);
    const int j0 = clampIndex(std::floor(cy - spanY), 0, lh);
    const int j1 = clampIndex(std::ceil(cy + spanY), 0, lh);
    uchar *bits = layer.bits();
    const qsizetype stride = layer.bytesPerLine();
    const Ramp ramp(st.middle);
    for (int j = j0; j < j1; ++j) {
        const double dy = j + 0.5 - cy;
        // The columns of this row whose centres lie within `across` of the middle line and
        // `along` of the middle, from the first to one past the last.
        const auto columns = [&](double across, double along) {
            if (!(across >= 0 && along >= 0))
                return std::pair{0, 0};
            double lo = -cx - 1, hi = lw - cx + 1; // the centres' x less cx
            for (const auto &[ax, ay, limit] : {std::tuple{vx, vy, across}, {ux, uy, along}}) {
                const double at = dy * ay;
                if (std::abs(ax) < 1e-12) {
                    if (!(std::abs(at) <= limit))
                        return std::pair{0, 0};
                    continue;
                }
                const double a = (-limit - at) / ax, b = (limit - at) / ax;
                lo = std::max(lo, std::min(a, b));
                hi = std::min(hi, std::max(a, b));
            }
            if (!(lo <= hi))
                return std::pair{0, 0};
            return std::pair{clampIndex(std::ceil(cx + lo - 0.5), 0, lw),
                             clampIndex(std::floor(cx + hi - 0.5) + 1, 0, lw)};
        };
        const auto [i0, i1] = columns(side + acrossReach, half + alongReach);
        if (i0 >= i1)
            continue;
        // Those wholly inside and clear of the round ends, where only the colour changes; with
        // a margin, so that no pixel on an edge falls among them.
        auto [w0, w1] = columns(side - acrossReach - 1e-6, core - 1e-6);
        w0 = std::clamp(w0, i0, i1);
        w1 = std::clamp(w1, w0, i1);
        auto *line = reinterpret_cast<QRgb *>(bits + j * stride);
        const auto edge = [&](int i) {
            const double dx = i + 0.5 - cx;
            const double u = dx * ux + dy * uy, v = dx * vx + dy * vy;
            double cover = share(side - v) - share(-side - v);
            const double au = std::abs(u);
            if (au > core) {
                // The round end, by the distance from its circle's centre.
                const double d = std::hypot(au - core, v);
                cover = std::min(cover, std::clamp(r + 0.5 - d, 0.0, 1.0));
            }
            const std::uint32_t c = coverage(cover);
            // Clear at both ends, the full colour halfway: the gradient at the pixel's centre.
            if (c > 0)
                screen(line[i], ramp.at(static_cast<float>(std::max(1 - au / half, 0.0))), c);
        };
        for (int i = i0; i < w0; ++i)
            edge(i);
        // Clear at both ends, so the colour turns where u = 0: one even run on either side.
        const double u0 = (w0 + 0.5 - cx) * ux + dy * uy;
        const int turn =
            std::abs(ux) < 1e-12
                ? w1
                : std::clamp(clampIndex(std::ceil(cx - dy * uy / ux - 0.5), 0, lw), w0, w1);
        for (const auto &[from, to] : {std::pair{w0, turn}, {turn, w1}}) {
            if (from >= to)
                continue;
            const double u = u0 + (from - w0) * ux;
            const double sign = u + (to - from - 1) * ux / 2 < 0 ? -1 : 1;
            screenRamp(line + from, ramp, static_cast<float>(1 - sign * u / half),
                       static_cast<float>(-sign * ux / half), to - from);
        }
        for (int i = w1; i < i1; ++i)
            edge(i);
    }
}

namespace {

// The parts of a line (points by increasing x) over one column [a, b]: each straight piece's
// width and its heights at both ends.
struct Piece {
    double width, y0, y1;
};

class LineWalk {
public:
    explicit LineWalk(std::span<const QPointF> line) : line_(line) {}

    // The pieces over [a, b], for columns visited left to right.
    void over(double a, double b, std::vector<Piece> &out) {
        out.clear();
        while (k_ + 2 < line_.size() && line_[k_ + 1].x() <= a)
            ++k_;
        for (std::size_t k = k_; k + 1 < line_.size() && line_[k].x() < b; ++k) {
            const QPointF p = line_[k], q = line_[k + 1];
            const double x0 = std::max(a, p.x()), x1 = std::min(b, q.x());
            if (!(x1 > x0))
                continue;
            const double slope = (q.y() - p.y()) / (q.x() - p.x());
            out.push_back({x1 - x0, p.y() + slope * (x0 - p.x()), p.y() + slope * (x1 - p.x())});
        }
    }

private:
    std::span<const QPointF> line_;
    std::size_t k_ = 0;
};

// The area of pixel row j (from j to j + 1) lying below the pieces: for each, its width times
// the mean over it of how much of the row's height is below the line, which rises or falls
// evenly across the piece.
double areaBelow(const std::vector<Piece> &pieces, int j) {
    // Integral of clamp(g, 0, 1).
    const auto integral = [](double g) { return g <= 0 ? 0.0 : g >= 1 ? g - 0.5 : g * g / 2; };
    double area = 0;
    for (const Piece &p : pieces) {
        const double g0 = j + 1 - p.y0, g1 = j + 1 - p.y1;
        const double mean = std::abs(g1 - g0) < 1e-9 ? std::clamp(g0, 0.0, 1.0)
                                                     : (integral(g1) - integral(g0)) / (g1 - g0);
        area += p.width * mean;
    }
    return area;
}

bool finiteLine(std::span<const QPointF> line) {
    if (line.size() < 2)
        return false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (!std::isfinite(line[k].x()) || !std::isfinite(line[k].y()))
            return false;
        if (k > 0 && line[k].x() < line[k - 1].x())
            return false;
    }
    return true;
}

} // namespace

void screenHill(QImage &layer, const SoftHill &hill) {
    if (!writable(layer) || !finiteLine(hill.top) || !finiteLine(hill.bottom) ||
        !std::isfinite(hill.y0) || !std::isfinite(hill.y1))
        return;
    const int lw = layer.width(), lh = layer.height();
    const double xs = std::max(hill.top.front().x(), hill.bottom.front().x());
    const double xe = std::min(hill.top.back().x(), hill.bottom.back().x());
    const int i0 = clampIndex(std::floor(xs), 0, lw), i1 = clampIndex(std::ceil(xe), 0, lw);
    if (i0 >= i1)
        return;
    // The gradient runs down the rows: one colour per row, at its centre.
    std::vector<std::uint32_t> rowColour(static_cast<std::size_t>(lh));
    const double span = hill.y1 - hill.y0;
    for (int j = 0; j < lh; ++j) {
        const double t =
            span != 0 ? std::clamp((j + 0.5 - hill.y0) / span, 0.0, 1.0) : (j + 0.5 >= hill.y1);
        const auto channel = [t](unsigned a, unsigned b) {
            return static_cast<int>((a + (static_cast<double>(b) - a) * t) / 257.0 + 0.5);
        };
        rowColour[static_cast<std::size_t>(j)] = qRgba(
            channel(hill.from.red(), hill.to.red()), channel(hill.from.green(), hill.to.green()),
            channel(hill.from.blue(), hill.to.blue()), channel(hill.from.alpha(), hill.to.alpha()));
    }
    uchar *bits = layer.bits();
    const qsizetype stride = layer.bytesPerLine();
    const auto pixel = [&](int i, int j) -> QRgb & {
        return reinterpret_cast<QRgb *>(bits + j * stride)[i];
    };
    // Column by column, the pixels the lines cross, by their share of area between them; the
    // rows wholly between them are left for a pass along the rows.
    std::vector<int> fullFrom(static_cast<std::size_t>(lw), 0),
        fullTo(static_cast<std::size_t>(lw), 0);
    LineWalk topWalk(hill.top), bottomWalk(hill.bottom);
    std::vector<Piece> top, bottom;
    int rowsFrom = lh, rowsTo = 0;
    for (int i = i0; i < i1; ++i) {
        const double a = std::max<double>(i, xs), b = std::min<double>(i + 1, xe);
        topWalk.over(a, b, top);
        bottomWalk.over(a, b, bottom);
        if (top.empty() || bottom.empty())
            continue;
        double topLow = top[0].y0, topHigh = topLow, bottomLow = bottom[0].y0,
               bottomHigh = bottomLow;
        for (const Piece &p : top) {
            topLow = std::min({topLow, p.y0, p.y1});
            topHigh = std::max({topHigh, p.y0, p.y1});
        }
        for (const Piece &p : bottom) {
            bottomLow = std::min({bottomLow, p.y0, p.y1});
            bottomHigh = std::max({bottomHigh, p.y0, p.y1});
        }
        // Rows wholly inside only where the column is whole.
        int from = 0, to = 0;
        if (a == i && b == i + 1) {
            from = clampIndex(std::ceil(topHigh), 0, lh);
            to = std::max(from, clampIndex(std::floor(bottomLow), 0, lh));
        }
        fullFrom[static_cast<std::size_t>(i)] = from;
        fullTo[static_cast<std::size_t>(i)] = to;
        if (from < to) {
            rowsFrom = std::min(rowsFrom, from);
            rowsTo = std::max(rowsTo, to);
        }
        const int j0 = clampIndex(std::floor(topLow), 0, lh);
        const int j1 = clampIndex(std::ceil(bottomHigh), 0, lh);
        for (int j = j0; j < j1; ++j) {
            if (j == from && from < to) {
                j = to - 1;
                continue;
            }
            const std::uint32_t c = coverage(areaBelow(top, j) - areaBelow(bottom, j));
            if (c > 0)
                screen(pixel(i, j), rowColour[static_cast<std::size_t>(j)], c);
        }
    }
    // Where along each row the whole pixels start and stop: between two columns, in the rows
    // one of them has whole and the other not. The lines are smooth, so these are few, and a
    // row goes by whole runs rather than column by column.
    std::vector<std::pair<int, int>> turns; // row, column
    // A line that zigzags down and up the rows from column to column would make as many of them
    // as pixels: that one is gone through column by column instead.
    const std::size_t mostTurns = 2 * static_cast<std::size_t>(lw + lh);
    const auto whole = [&](int i, int j) {
        return fullFrom[static_cast<std::size_t>(i)] <= j &&
               j < fullTo[static_cast<std::size_t>(i)];
    };
    for (int i = i0 + 1; i < i1 && turns.size() <= mostTurns; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The rows in one of the two ranges and not the other: between the first and second
        // of their four ends in order, and between the third and fourth.
        int ends[4] = {fullFrom[k - 1], fullTo[k - 1], fullFrom[k], fullTo[k]};
        std::sort(std::begin(ends), std::end(ends));
        for (int e = 0; e < 4; e += 2)
            for (int j = ends[e]; j < ends[e + 1]; ++j)
                turns.emplace_back(j, i);
    }
    const bool byTurns = turns.size() <= mostTurns;
    std::sort(turns.begin(), turns.end());
    auto turn = turns.begin();
    for (int j = rowsFrom; j < rowsTo; ++j) {
        const std::uint32_t colour = rowColour[static_cast<std::size_t>(j)];
        auto *line = reinterpret_cast<QRgb *>(bits + j * stride);
        int start = -1;
        const auto flip = [&](int i) {
            if (start >= 0) {
                screenRun(line + start, colour, i - start);
                start = -1;
            } else {
                start = i;
            }
        };
        if (whole(i0, j))
            start = i0;
        if (byTurns) {
            while (turn != turns.end() && turn->first < j)
                ++turn;
            for (; turn != turns.end() && turn->first == j; ++turn)
                flip(turn->second);
        } else {
            for (int i = i0 + 1; i < i1; ++i)
                if (whole(i, j) != whole(i - 1, j))
                    flip(i);
        }
        if (start >= 0)
            screenRun(line + start, colour, i1 - start);
    }
}

} // namespace orvane::app
