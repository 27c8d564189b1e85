#include "screens/moodradial.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace orvane::app::moodradial {

namespace {

// The colours of a fade as QPainter's gradients hold them: 1024 premultiplied 8-bit entries,
// made from 16-bit stop colours in the same steps, so that a fill written here matches one
// painted through QPainter to a level.
constexpr int tableSize = 1024;
// One clear entry more, past the end: what a position at or past the radius takes.
using Table = std::array<std::uint32_t, tableSize + 1>;

struct Colour16 {
    std::uint32_t r, g, b, a;
};

Colour16 colour16(std::uint32_t rgb, double opacity) {
    const double o = std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 0.0;
    return {((rgb >> 16) & 0xFF) * 257u, ((rgb >> 8) & 0xFF) * 257u, (rgb & 0xFF) * 257u,
            static_cast<std::uint32_t>(std::lround(o * 65535))};
}

std::uint32_t premultiplied8(Colour16 c) {
    const auto div65535 = [](std::uint64_t x) {
        return static_cast<std::uint32_t>((x + (x >> 16) + 0x8000u) >> 16);
    };
    const auto div257 = [](std::uint32_t x) { return (x - (x >> 8) + 0x80u) >> 8; };
    if (c.a == 0)
        return 0;
    if (c.a < 65535) {
        c.r = div65535(std::uint64_t{c.r} * c.a);
        c.g = div65535(std::uint64_t{c.g} * c.a);
        c.b = div65535(std::uint64_t{c.b} * c.a);
    }
    return (div257(c.a) << 24) | (div257(c.r) << 16) | (div257(c.g) << 8) | div257(c.b);
}

// Two stops: one straight run from the first entry to the last, in 16.16 steps.
void twoStopTable(Table &t, Colour16 first, Colour16 second, double at0, double at1) {
    const int i0 = static_cast<int>(std::lround(at0 * (tableSize - 1)));
    const int i1 = static_cast<int>(std::lround(at1 * (tableSize - 1)));
    int i = 0;
    for (; i <= std::min(tableSize - 1, i0); ++i)
        t[static_cast<std::size_t>(i)] = premultiplied8(first);
    if (i < i1) {
        const double reciprocal = 1.0 / (i1 - i0);
        const auto delta = [&](std::uint32_t a, std::uint32_t b) {
            return static_cast<std::int64_t>(
                std::llround((double(b) * 65536.0 - double(a) * 65536.0) * reciprocal));
        };
        const std::int64_t dr = delta(first.r, second.r), dg = delta(first.g, second.g),
                           db = delta(first.b, second.b), da = delta(first.a, second.a);
        std::int64_t r = (std::int64_t{first.r} << 16) + (1 << 15),
                     g = (std::int64_t{first.g} << 16) + (1 << 15),
                     b = (std::int64_t{first.b} << 16) + (1 << 15),
                     a = (std::int64_t{first.a} << 16) + (1 << 15);
        for (; i < std::min(tableSize, i1); ++i) {
            r += dr, g += dg, b += db, a += da;
            t[static_cast<std::size_t>(i)] = premultiplied8(
                {static_cast<std::uint32_t>(r >> 16), static_cast<std::uint32_t>(g >> 16),
                 static_cast<std::uint32_t>(b >> 16), static_cast<std::uint32_t>(a >> 16)});
        }
    }
    for (; i < tableSize; ++i)
        t[static_cast<std::size_t>(i)] = premultiplied8(second);
}

// More stops: each entry sampled at its middle, mixed in 256 steps between its two stops.
void stopsTable(Table &t, std::uint32_t rgb, std::span<const Stop> stops) {
    const auto at = [&](std::size_t k) { return stops[k].at; };
    const auto colourAt = [&](std::size_t k) { return colour16(rgb, stops[k].opacity); };
    const auto mix = [](Colour16 x, std::uint32_t wx, Colour16 y, std::uint32_t wy) {
        return Colour16{
            ((x.r * wx) >> 8) + ((y.r * wy) >> 8), ((x.g * wx) >> 8) + ((y.g * wy) >> 8),
            ((x.b * wx) >> 8) + ((y.b * wy) >> 8), ((x.a * wx) >> 8) + ((y.a * wy) >> 8)};
    };
    const std::size_t n = stops.size();
    const double begin = at(0), end = at(n - 1);
    const double incr = 1.0 / tableSize;
    double pos = 1.5 * incr;
    int i = 0;
    t[static_cast<std::size_t>(i++)] = premultiplied8(colourAt(0));
    while (pos <= begin && i < tableSize) {
        t[static_cast<std::size_t>(i)] = t[static_cast<std::size_t>(i - 1)];
        ++i;
        pos += incr;
    }
    if (pos < end) {
        std::size_t k = 0;
        while (pos > at(k + 1))
            ++k;
        Colour16 current = colourAt(k), next = colourAt(k + 1);
        const auto span = [&](std::size_t s) {
            const double diff = at(s + 1) - at(s);
            return diff == 0 ? 0.0 : 256 / diff;
        };
        double c = span(k);
        double u = (pos - at(k)) * c, du = incr * c;
        while (i < tableSize) {
            const auto dist = static_cast<std::uint32_t>(std::clamp(std::lround(u), 0L, 256L));
            t[static_cast<std::size_t>(i++)] = premultiplied8(mix(current, 256 - dist, next, dist));
            pos += incr;
            if (pos >= end)
                break;
            u += du;
            std::size_t skip = 0;
            while (k + skip + 1 < n - 1 && pos > at(k + skip + 1))
                ++skip;
            if (skip != 0) {
                k += skip;
                current = colourAt(k);
                next = colourAt(k + 1);
                c = span(k);
                u = (pos - at(k)) * c;
                du = incr * c;
            }
        }
    }
    const std::uint32_t last = premultiplied8(colourAt(n - 1));
    for (; i < tableSize; ++i)
        t[static_cast<std::size_t>(i)] = last;
    t[tableSize - 1] = last;
}

Table fadeTable(std::uint32_t rgb, std::span<const Stop> stops) {
    Table table;
    if (stops.size() == 1)
        std::fill(table.begin(), table.end(), premultiplied8(colour16(rgb, stops[0].opacity)));
    else if (stops.size() == 2)
        twoStopTable(table, colour16(rgb, stops[0].opacity), colour16(rgb, stops[1].opacity),
                     stops[0].at, stops[1].at);
    else
        stopsTable(table, rgb, stops);
    table[tableSize] = 0;
    return table;
}

// The tables of the latest few fades, per thread: a scene's glows, rays and disc keep their
// colours from frame to frame but while a breath or the daylight changes them.
const Table &cachedTable(std::uint32_t rgb, std::span<const Stop> stops) {
    constexpr std::size_t maxStops = 4, kept = 8;
    struct Entry {
        bool used = false;
        std::uint32_t rgb = 0;
        std::size_t count = 0;
        std::array<Stop, maxStops> stops{};
        Table table{};
    };
    thread_local std::array<Entry, kept> entries;
    thread_local std::size_t next = 0;
    const auto same = [&](const Entry &e) {
        if (!e.used || e.rgb != rgb || e.count != stops.size())
            return false;
        for (std::size_t k = 0; k < stops.size(); ++k)
            if (e.stops[k].at != stops[k].at || e.stops[k].opacity != stops[k].opacity)
                return false;
        return true;
    };
    if (stops.size() > maxStops) {
        thread_local Table uncached;
        uncached = fadeTable(rgb, stops);
        return uncached;
    }
    for (const Entry &e : entries)
        if (same(e))
            return e.table;
    Entry &e = entries[next];
    next = (next + 1) % kept;
    e.used = true;
    e.rgb = rgb;
    e.count = stops.size();
    std::copy(stops.begin(), stops.end(), e.stops.begin());
    e.table = fadeTable(rgb, stops);
    return e.table;
}

bool usable(const QImage &layer) {
    return !layer.isNull() && (layer.format() == QImage::Format_ARGB32_Premultiplied ||
                               layer.format() == QImage::Format_RGB32);
}

// Screens `src` over `dst` for n pixels, each as far as its `cover` (0 … 255 in every byte):
// 255 − (255 − s)(255 − d) / 255 per channel, then mixed with the pixel it covered, rounded as
// QPainter's raster engine rounds. Four pixels at a time in 16-bit lanes; made for AVX2 too.
__attribute__((target_clones("avx2", "default"))) void
screenSpan(std::uint32_t *dst, const std::uint32_t *src, const std::uint32_t *cover, int n) {
    using B = std::uint8_t __attribute__((vector_size(16)));
    using H = std::uint16_t __attribute__((vector_size(32)));
    constexpr int perStep = 4;
    int i = 0;
    for (; i + perStep <= n; i += perStep) {
        B bd, bs, bc;
        std::memcpy(&bd, dst + i, sizeof bd);
        std::memcpy(&bs, src + i, sizeof bs);
        std::memcpy(&bc, cover + i, sizeof bc);
        const H d = __builtin_convertvector(bd, H), s = __builtin_convertvector(bs, H),
                c = __builtin_convertvector(bc, H);
        // x / 255 rounded, for x up to 255²: (x + x / 256 + 128) / 256.
        const H product = (255 - s) * (255 - d);
        const H screened = 255 - ((product + (product >> 8) + 0x80) >> 8);
        const H blend = screened * c + d * (255 - c);
        const H mixed = (blend + (blend >> 8) + 0x80) >> 8;
        const B out = __builtin_convertvector(mixed, B);
        std::memcpy(dst + i, &out, sizeof out);
    }
    for (; i < n; ++i) {
        const std::uint32_t d = dst[i], s = src[i], c = cover[i] & 0xFF;
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t dc = (d >> shift) & 0xFF, sc = (s >> shift) & 0xFF;
            const auto div = [](std::uint32_t x) { return (x + (x >> 8) + 0x80) >> 8; };
            const std::uint32_t screened = 255 - div((255 - sc) * (255 - dc));
            out |= (div(screened * c + dc * (255 - c)) & 0xFF) << shift;
        }
        dst[i] = out;
    }
}

// The colours of n pixels along a row, the first `dx0` from the centre across and all `dy`
// down, by their distance in radii: from half an entry past the radius on, the clear entry
// (QPainter fills only within the shape). With `radius`, also how much of each pixel the
// circle covers where its edge crosses it, into `cover`. The square roots and indices go a
// vector at a time in the AVX2 clone.
__attribute__((target_clones("avx2", "default"))) void colourRow(const Table &table, double dx0,
                                                                 double dy, double radius, int n,
                                                                 std::int32_t *__restrict index,
                                                                 std::uint32_t *__restrict out,
                                                                 std::uint32_t *__restrict cover) {
    const double dyy = dy * dy, invRadius = 1.0 / radius;
    for (int i = 0; i < n; ++i) {
        const double dx = dx0 + i;
        const double u = std::sqrt(dx * dx + dyy) * invRadius;
        const double at = u * (tableSize - 1) + 0.5;
        index[i] = static_cast<std::int32_t>(at < tableSize ? at : tableSize);
    }
    for (int i = 0; i < n; ++i)
        out[i] = table[static_cast<std::size_t>(index[i])];
    if (!cover)
        return;
    for (int i = 0; i < n; ++i) {
        const double dx = dx0 + i;
        const double inside = radius - std::sqrt(dx * dx + dyy) + 0.5;
        // 0 … 255, in selects rather than branches, as the loop above.
        const double c = inside * 256;
        const double capped = c < 255.0 ? c : 255.0;
        cover[i] = static_cast<std::uint32_t>(capped > 0.0 ? capped : 0.0) * 0x01010101u;
    }
}

// The rows of `layer` a shape reaching from y0 to y1 (in pixels, not rounded) touches.
std::pair<int, int> rowsOf(const QImage &layer, double y0, double y1) {
    const double top = std::max(std::floor(y0), 0.0);
    const double bottom = std::min(std::ceil(y1), static_cast<double>(layer.height()));
    if (!(top < bottom))
        return {0, 0};
    return {static_cast<int>(top), static_cast<int>(bottom)};
}

// How much of a pixel lies on the inner side of a straight edge whose unit normal has
// components `small` ≤ `large` (in size), the pixel's centre `d` inside it: the exact area.
double edgeCover(double d, double small, double large) {
    const double half = 0.5 * (small + large);
    if (d >= half)
        return 1.0;
    if (d <= -half)
        return 0.0;
    if (std::abs(d) <= 0.5 * (large - small))
        return 0.5 + d / large;
    const double e = half - std::abs(d);
    const double corner = e * e / (2 * small * large);
    return d > 0 ? 1.0 - corner : corner;
}

} // namespace

void screenFade(QImage &layer, QPointF centre, double radius, std::uint32_t rgb,
                std::span<const Stop> stops) {
    if (!usable(layer) || stops.empty() || !std::isfinite(centre.x()) ||
        !std::isfinite(centre.y()) || !std::isfinite(radius) || !(radius > 0) ||
        !std::all_of(stops.begin(), stops.end(),
                     [](const Stop &st) { return std::isfinite(st.at); }))
        return;
    const Table &table = cachedTable(rgb, stops);
    const double cx = centre.x(), cy = centre.y();
    const int w = layer.width();
    std::vector<std::uint32_t> src(static_cast<std::size_t>(w)), cover(static_cast<std::size_t>(w));
    std::vector<std::int32_t> index(static_cast<std::size_t>(w));
    const auto [y0, y1] = rowsOf(layer, cy - radius, cy + radius);
    for (int y = y0; y < y1; ++y) {
        const double dy = y + 0.5 - cy, dyy = dy * dy;
        if (dyy >= radius * radius)
            continue;
        const double half = std::sqrt(radius * radius - dyy);
        const int x0 = static_cast<int>(std::clamp(std::floor(cx - half - 0.5), 0.0, double(w)));
        const int x1 = static_cast<int>(std::clamp(std::ceil(cx + half - 0.5) + 1, 0.0, double(w)));
        if (x0 >= x1)
            continue;
        colourRow(table, x0 + 0.5 - cx, dy, radius, x1 - x0, index.data(), src.data(),
                  cover.data());
        screenSpan(reinterpret_cast<std::uint32_t *>(layer.scanLine(y)) + x0, src.data(),
                   cover.data(), x1 - x0);
    }
}

namespace {

// One ray of screenRays, with its colours and room for a row.
void screenRay(QImage &layer, const Table &table, QPointF apex, double angle, double halfWidth,
               double fade, std::uint32_t *src, std::uint32_t *cover, std::int32_t *index) {
    const double cx = apex.x(), cy = apex.y();
    // The inward normals of the two long edges, and each one's half extent over a pixel.
    struct Edge {
        double nx, ny, small, large;
    };
    const auto edge = [](double nx, double ny) {
        const double ax = std::abs(nx), ay = std::abs(ny);
        return Edge{nx, ny, std::min(ax, ay), std::max(ax, ay)};
    };
    const Edge e1 = edge(-std::sin(angle - halfWidth), std::cos(angle - halfWidth));
    const Edge e2 = edge(std::sin(angle + halfWidth), -std::cos(angle + halfWidth));
    // Past `fade` the fill is clear: only the wedge's part within it is visited.
    const double reach = fade + 1;
    const double ex0 = reach * std::cos(angle - halfWidth),
                 ey0 = reach * std::sin(angle - halfWidth);
    const double ex1 = reach * std::cos(angle + halfWidth),
                 ey1 = reach * std::sin(angle + halfWidth);
    const double ax = reach * std::cos(angle), ay = reach * std::sin(angle);
    const double top = cy + std::min({0.0, ey0, ey1, ay}) - 1;
    const double bottom = cy + std::max({0.0, ey0, ey1, ay}) + 1;
    const double left = cx + std::min({0.0, ex0, ex1, ax}) - 1;
    const double right = cx + std::max({0.0, ex0, ex1, ax}) + 1;
    const int w = layer.width();
    const auto [y0, y1] = rowsOf(layer, top, bottom);
    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5 - cy;
        // The pixels whose centres lie within half a pixel's extent of the wedge, and within
        // reach of the apex: an interval of the row.
        double lo = std::max(left, cx - reach) - 0.5, hi = std::min(right, cx + reach) - 0.5;
        bool empty = false;
        for (const Edge &e : {e1, e2}) {
            const double h = 0.5 * (e.small + e.large);
            const double bound = (-h - e.ny * py) / (e.nx != 0 ? e.nx : 1);
            if (e.nx > 1e-12)
                lo = std::max(lo, cx + bound - 0.5);
            else if (e.nx < -1e-12)
                hi = std::min(hi, cx + bound - 0.5);
            else if (e.ny * py < -h)
                empty = true;
        }
        if (empty || !(lo <= hi))
            continue;
        const int x0 = static_cast<int>(std::clamp(std::floor(lo), 0.0, double(w)));
        const int x1 = static_cast<int>(std::clamp(std::ceil(hi) + 1, 0.0, double(w)));
        if (x0 >= x1)
            continue;
        const double dx0 = x0 + 0.5 - cx;
        // Pixels wholly inside both edges, found from where each edge is half a pixel's
        // extent away: covered in full, the rest of the row by how much each edge leaves.
        double lower = x0, upper = x1 - 1;
        for (const Edge &e : {e1, e2}) {
            const double h = 0.5 * (e.small + e.large), rest = h - e.ny * py;
            if (e.nx > 1e-12)
                lower = std::max(lower, rest / e.nx + cx - 0.5 + 1e-9);
            else if (e.nx < -1e-12)
                upper = std::min(upper, rest / e.nx + cx - 0.5 - 1e-9);
            else if (rest > 0)
                upper = lower - 1;
        }
        const int ia = static_cast<int>(std::clamp(std::ceil(lower), double(x0), double(x1)));
        const int ib =
            upper >= lower
                ? static_cast<int>(std::clamp(std::floor(upper) + 1, double(ia), double(x1)))
                : ia;
        const auto edgePixels = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                const double dx = x + 0.5 - cx;
                const double d1 = e1.nx * dx + e1.ny * py, d2 = e2.nx * dx + e2.ny * py;
                // Where the two edges cross one pixel they cut away parts that do not overlap
                // but at the apex itself.
                const double c =
                    edgeCover(d1, e1.small, e1.large) + edgeCover(d2, e2.small, e2.large) - 1;
                // Nothing covered leaves the pixel as it was whatever its colour.
                const auto c8 = c > 0 ? static_cast<std::uint32_t>(std::min(255.0, c * 256)) : 0u;
                cover[x - x0] = c8 * 0x01010101u;
            }
        };
        edgePixels(x0, ia);
        std::fill(cover + (ia - x0), cover + (ib - x0), 0xFFFFFFFFu);
        edgePixels(ib, x1);
        colourRow(table, dx0, py, fade, x1 - x0, index, src, nullptr);
        screenSpan(reinterpret_cast<std::uint32_t *>(layer.scanLine(y)) + x0, src, cover, x1 - x0);
    }
}

} // namespace

void screenRays(QImage &layer, QPointF apex, std::span<const double> angles, double halfWidth,
                double fade, std::uint32_t rgb, double opacity) {
    if (!usable(layer) || !std::isfinite(apex.x()) || !std::isfinite(apex.y()) ||
        !std::isfinite(halfWidth) || !(halfWidth > 0) || halfWidth >= 1.5 || !std::isfinite(fade) ||
        !(fade > 0))
        return;
    const Stop stops[] = {{0, opacity}, {1, 0}};
    const Table &table = cachedTable(rgb, stops);
    const int w = layer.width();
    std::vector<std::uint32_t> src(static_cast<std::size_t>(w)), cover(static_cast<std::size_t>(w));
    std::vector<std::int32_t> index(static_cast<std::size_t>(w));
    for (const double angle : angles)
        if (std::isfinite(angle))
            screenRay(layer, table, apex, angle, halfWidth, fade, src.data(), cover.data(),
                      index.data());
}

namespace {

// QPainter's smooth scaling places each output pixel's centre in the source in 16.16 fixed
// point, one unit short of where it falls: the weights of the two nearest source pixels, in
// 256ths, are a 256th short of the exact eighths. Matching that keeps the picture as it was.

// One row of the scaled-up image from a row of vertically mixed pixels (channels two to a
// word, 0x00RR00BB in `rb` and 0x00AA00GG in `ag`, padded by three held pixels before its
// start and eight after its end): each output pixel mixes its two nearest, truncated, as
// QPainter does. Eight output pixels at a time; made for AVX2 too.
__attribute__((target_clones("avx2", "default"))) void
spreadRow(const std::uint32_t *rb, const std::uint32_t *ag, int step, std::uint32_t *out, int n) {
    using W = std::uint32_t __attribute__((vector_size(32)));
    using H = std::uint16_t __attribute__((vector_size(32)));
    // Output pixel o takes mixed pixels o / step − ½ and + ½ (rounded down): for a group of
    // eight starting at 8g, words from 8g / step − 1 on.
    const bool four = step == 4;
    const W leftIdx = four ? W{0, 0, 1, 1, 1, 1, 2, 2} : W{0, 1, 1, 2, 2, 3, 3, 4};
    const W rightIdx = four ? W{1, 1, 2, 2, 2, 2, 3, 3} : W{1, 2, 2, 3, 3, 4, 4, 5};
    const H wl = four ? H{97, 97, 33, 33, 225, 225, 161, 161, 97, 97, 33, 33, 225, 225, 161, 161}
                      : H{65, 65, 193, 193, 65, 65, 193, 193, 65, 65, 193, 193, 65, 65, 193, 193};
    const H wr = 256 - wl;
    const int perGroup = 8 / step;
    int o = 0;
    for (; o + 8 <= n; o += 8) {
        const int base = 3 + (o / 8) * perGroup - 1;
        W vrb, vag;
        std::memcpy(&vrb, rb + base, sizeof vrb);
        std::memcpy(&vag, ag + base, sizeof vag);
        // The same bits read as sixteen 16-bit channels (a copy, not a call: no vector
        // crosses a function boundary).
        const W shuffled[4] = {__builtin_shuffle(vrb, leftIdx), __builtin_shuffle(vrb, rightIdx),
                               __builtin_shuffle(vag, leftIdx), __builtin_shuffle(vag, rightIdx)};
        H lrb, rrb, lag, rag;
        std::memcpy(&lrb, &shuffled[0], sizeof lrb);
        std::memcpy(&rrb, &shuffled[1], sizeof rrb);
        std::memcpy(&lag, &shuffled[2], sizeof lag);
        std::memcpy(&rag, &shuffled[3], sizeof rag);
        const H orb = (lrb * wl + rrb * wr) >> 8;
        const H oag = (lag * wl + rag * wr) >> 8;
        W wrb, wag;
        std::memcpy(&wrb, &orb, sizeof wrb);
        std::memcpy(&wag, &oag, sizeof wag);
        const W px = wrb | (wag << 8);
        std::memcpy(out + o, &px, sizeof px);
    }
    for (; o < n; ++o) {
        const int k = o % step, i = o / step;
        const int l = 3 + i - (four ? (k < 2 ? 1 : 0) : (k == 0 ? 1 : 0));
        std::uint32_t left = 0, rightW = 0;
        if (four) {
            constexpr std::uint32_t w4[4] = {97, 33, 225, 161};
            left = w4[k];
        } else {
            left = k == 0 ? 65 : 193;
        }
        rightW = 256 - left;
        const std::uint32_t orb = ((rb[l] * left + rb[l + 1] * rightW) >> 8) & 0x00FF00FFu;
        const std::uint32_t oag = ((ag[l] * left + ag[l + 1] * rightW) >> 8) & 0x00FF00FFu;
        out[o] = orb | (oag << 8);
    }
}

// Two rows mixed, `wt` and `wb` 256ths of each, truncated, into channels two to a word.
// Eight pixels at a time in 16-bit lanes; made for AVX2 too.
__attribute__((target_clones("avx2", "default"))) void
mixRows(const std::uint32_t *top, const std::uint32_t *bottom, std::uint32_t wt, std::uint32_t wb,
        std::uint32_t *rb, std::uint32_t *ag, int n) {
    using W = std::uint32_t __attribute__((vector_size(32)));
    using H = std::uint16_t __attribute__((vector_size(32)));
    const auto ht = static_cast<std::uint16_t>(wt), hb = static_cast<std::uint16_t>(wb);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        W t, b;
        std::memcpy(&t, top + i, sizeof t);
        std::memcpy(&b, bottom + i, sizeof b);
        const W channels[4] = {t & 0x00FF00FFu, (t >> 8) & 0x00FF00FFu, b & 0x00FF00FFu,
                               (b >> 8) & 0x00FF00FFu};
        H trb, tag, brb, bag;
        std::memcpy(&trb, &channels[0], sizeof trb);
        std::memcpy(&tag, &channels[1], sizeof tag);
        std::memcpy(&brb, &channels[2], sizeof brb);
        std::memcpy(&bag, &channels[3], sizeof bag);
        const H mrb = (trb * ht + brb * hb) >> 8, mag = (tag * ht + bag * hb) >> 8;
        std::memcpy(rb + i, &mrb, sizeof mrb);
        std::memcpy(ag + i, &mag, sizeof mag);
    }
    for (; i < n; ++i) {
        const std::uint32_t t = top[i], b = bottom[i];
        rb[i] = (((t & 0x00FF00FFu) * wt + (b & 0x00FF00FFu) * wb) >> 8) & 0x00FF00FFu;
        ag[i] =
            ((((t >> 8) & 0x00FF00FFu) * wt + ((b >> 8) & 0x00FF00FFu) * wb) >> 8) & 0x00FF00FFu;
    }
}

} // namespace

void scaleUp(const QImage &from, QImage &to, int step) {
    if (!usable(from) || !usable(to) || (step != 2 && step != 4))
        return;
    const int fw = from.width(), fh = from.height();
    const int n = std::min(to.width(), fw * step), rows = std::min(to.height(), fh * step);
    // Three held pixels before a row, eight after: what spreadRow reads past the ends.
    constexpr int before = 3, after = 8;
    std::vector<std::uint32_t> rb(static_cast<std::size_t>(fw + before + after)),
        ag(static_cast<std::size_t>(fw + before + after));
    // The 256ths of the lower of two source rows for output row k within one source pixel,
    // and whether that row's centre lies before the source pixel's.
    const auto split = [step](int k, int &weight) {
        // (k + ½) / step − ½ of a source pixel from its start: below zero, the one before;
        // a 256th short, as above.
        const int eighths = step == 4 ? 2 * k - 3 : 4 * k - 2; // of a source pixel, over 8
        weight = ((eighths % 8 + 8) % 8) * 32 - 1;
        return eighths < 0;
    };
    for (int y = 0; y < rows; ++y) {
        const int j = y / step;
        int disty = 0;
        const bool before0 = split(y % step, disty);
        int r1 = before0 ? j - 1 : j;
        int r2 = r1 + 1;
        if (r1 < 0)
            r1 = r2 = 0;
        else if (r1 >= fh - 1)
            r1 = r2 = fh - 1;
        const auto *top = reinterpret_cast<const std::uint32_t *>(from.constScanLine(r1));
        const auto *bottom = reinterpret_cast<const std::uint32_t *>(from.constScanLine(r2));
        const std::uint32_t idisty = 256 - static_cast<std::uint32_t>(disty), dy = disty;
        mixRows(top, bottom, idisty, dy, rb.data() + before, ag.data() + before, fw);
        for (int i = 0; i < before; ++i) {
            rb[static_cast<std::size_t>(i)] = rb[before];
            ag[static_cast<std::size_t>(i)] = ag[before];
        }
        for (int i = 0; i < after; ++i) {
            rb[static_cast<std::size_t>(before + fw + i)] =
                rb[static_cast<std::size_t>(before + fw - 1)];
            ag[static_cast<std::size_t>(before + fw + i)] =
                ag[static_cast<std::size_t>(before + fw - 1)];
        }
        spreadRow(rb.data(), ag.data(), step, reinterpret_cast<std::uint32_t *>(to.scanLine(y)), n);
    }
}

} // namespace orvane::app::moodradial
