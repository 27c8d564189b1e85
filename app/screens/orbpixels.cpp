#include "screens/orbpixels.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRgba64>

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#define ORVANE_ORBPIXELS_X86 1
#include <immintrin.h>
#endif

namespace orvane::app::orbpixels {

FadeTable fadeTable(const QGradient &gradient) {
    // Centred on the first pixel's centre with a radius of 1023 pixels, pixel i lies i / 1023
    // of the way out: the row holds entry i of QPainter's own table of the fade.
    QRadialGradient probe(QPointF(0.5, 0.5), 1023);
    probe.setStops(gradient.stops());
    probe.setSpread(QGradient::PadSpread);
    probe.setInterpolationMode(gradient.interpolationMode());
    QImage row(1024, 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    {
        QPainter p(&row);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(0, 0, 1024, 1), probe);
    }
    FadeTable table{};
    const auto *line = reinterpret_cast<const std::uint32_t *>(row.constScanLine(0));
    std::copy(line, line + table.size(), table.begin());
    return table;
}

std::uint32_t fillColour(const QColor &colour) {
    return colour.rgba64().premultiplied().toArgb32();
}

namespace {

constexpr int last = 1023;

// x × a / 255 in each channel, rounded as QPainter's raster engine rounds it.
constexpr std::uint32_t byteMul(std::uint32_t x, std::uint32_t a) {
    std::uint32_t rb = (x & 0x00FF00FFu) * a;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((x >> 8) & 0x00FF00FFu) * a;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
    return ag | rb;
}

// Premultiplied s over d.
constexpr std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    return s + byteMul(d, 255 - (s >> 24));
}

// The entry of the halo's fade for a pixel centre rr (squared) from the centre, `k` entries
// a pixel: the same single-precision steps in every kernel, so that they agree to the bit.
inline int fadeIndex(float rr, float k) {
    const float u = std::sqrt(rr) * k + 0.5f;
    return u < float(last) ? static_cast<int>(u) : last;
}

// How much of a pixel lies on the inner side of a straight edge whose unit normal has
// components `small` ≤ `large` (in size), the pixel's centre `d` inside it: the exact area.
// Over one pixel a circle as large as the orb's parts is as good as straight.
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

// A share of a pixel as QPainter's rasteriser hands it on: 256ths, cut, at most 255.
std::uint32_t coverage(double share) {
    if (!(share > 0))
        return 0;
    return share >= 1.0 ? 255u : std::min(255u, static_cast<std::uint32_t>(share * 256));
}

// A circle's edge as QPainter fills it: four Bézier curves, each cut into straight pieces
// flat to a quarter of a pixel. Where a piece runs a little inside the true circle, so does
// the edge QPainter shades; the pixels it crosses are covered by how much of each lies within
// the piece. The outline is the same in all eight octants about the centre: its pieces are
// kept for the first (a slope from 0 to 1) and looked up by slope.
class Outline {
public:
    explicit Outline(double radius) {
        if (!(radius > 0))
            return;
        QPainterPath path;
        path.addEllipse(QPointF(0, 0), radius, radius);
        // Flattened at twice the size to half a pixel: to a quarter at this one.
        std::vector<QPointF> points;
        for (const QPolygonF &polygon : path.toSubpathPolygons(QTransform::fromScale(2, 2)))
            for (const QPointF &p : polygon) {
                const double ax = std::abs(p.x()) / 2, ay = std::abs(p.y()) / 2;
                points.emplace_back(std::max(ax, ay), std::min(ax, ay));
            }
        std::sort(points.begin(), points.end(),
                  [](QPointF a, QPointF b) { return a.y() * b.x() < b.y() * a.x(); });
        for (const QPointF &p : points)
            if (corners_.empty() ||
                std::abs(p.y() / p.x() - corners_.back().y() / corners_.back().x()) > 1e-9)
                corners_.push_back(p);
        if (corners_.size() < 2) {
            corners_.clear();
            return;
        }
        for (std::size_t i = 0; i + 1 < corners_.size(); ++i) {
            const QPointF a = corners_[i], b = corners_[i + 1];
            const double ex = b.x() - a.x(), ey = b.y() - a.y(), len = std::hypot(ex, ey);
            // The outward normal, and the distance of the piece's line from the centre.
            const double nx = ey / len, ny = -ex / len;
            const double sign = nx * a.x() + ny * a.y() >= 0 ? 1.0 : -1.0;
            pieces_.push_back(
                {sign * nx, sign * ny, sign * (nx * a.x() + ny * a.y()), b.y() / b.x()});
        }
        pieces_.back().endSlope = 2; // past every slope
        std::size_t i = 0;
        for (std::size_t k = 0; k < bySlope_.size(); ++k) {
            const double slope = double(k) / (bySlope_.size() - 1);
            while (i + 1 < pieces_.size() && pieces_[i].endSlope < slope)
                ++i;
            bySlope_[k] = static_cast<std::uint16_t>(i);
        }
    }
    bool empty() const { return pieces_.empty(); }
    // How far inside the edge the point (dx, dy) from the centre lies, and the sizes of the
    // edge's normal there, smaller first.
    struct Near {
        double inside, small, large;
    };
    Near near(double dx, double dy) const {
        const double ax = std::abs(dx), ay = std::abs(dy);
        const double u = std::max(ax, ay), v = std::min(ax, ay);
        const double slope = u > 0 ? v / u : 0.0;
        std::size_t i = bySlope_[static_cast<std::size_t>(slope * (bySlope_.size() - 1))];
        while (i + 1 < pieces_.size() && pieces_[i].endSlope < slope)
            ++i;
        const Piece &p = pieces_[i];
        return {p.distance - (p.nx * u + p.ny * v), std::min(std::abs(p.nx), std::abs(p.ny)),
                std::max(std::abs(p.nx), std::abs(p.ny))};
    }

private:
    struct Piece {
        double nx, ny, distance, endSlope;
    };
    std::vector<QPointF> corners_;
    std::vector<Piece> pieces_;
    std::array<std::uint16_t, 257> bySlope_{};
};

// What the whole of one frame needs for every pixel.
struct Frame {
    const Body &body;
    const FadeTable &halo;
    double cx, cy;
    float k; // fade entries per pixel
    // The core's edge, which is the border's outer edge too, and the border's inner edge.
    Outline core, inner;
};

Frame frameOf(const Body &body, const FadeTable &halo) {
    return {body,
            halo,
            body.centre.x(),
            body.centre.y(),
            float(1023 / body.halo),
            Outline(body.core),
            Outline(body.border > 0 ? body.core - body.border : 0.0)};
}

// The pixel at (dx, dy) from the centre with the body painted over `under` part after part.
std::uint32_t paintPixel(const Frame &f, std::uint32_t under, double dx, double dy, float dxf,
                         float dyyf) {
    std::uint32_t d =
        over(f.halo[static_cast<std::size_t>(fadeIndex(dxf * dxf + dyyf, f.k))], under);
    const Body &b = f.body;
    if (!(b.core > 0))
        return d;
    const double r = std::sqrt(dx * dx + dy * dy);
    // Wholly inside the border: the core alone, in full.
    if (r + 0.75 <= b.core - std::max(0.0, b.border))
        return over(b.coreColour, d);
    // Each edge only where it crosses the pixel: a pixel's centre lies within 0.71 of all of it.
    double core = r <= b.core - 0.75 ? 1.0 : 0.0;
    if (std::abs(r - b.core) < 0.75 && !f.core.empty()) {
        const Outline::Near e = f.core.near(dx, dy);
        core = edgeCover(e.inside, e.small, e.large);
    }
    if (const std::uint32_t c = coverage(core))
        d = over(byteMul(b.coreColour, c), d);
    if (b.border > 0) {
        const double innerRadius = b.core - b.border;
        double inside = r <= innerRadius - 0.75 ? 1.0 : 0.0;
        if (std::abs(r - innerRadius) < 0.75 && !f.inner.empty()) {
            const Outline::Near e = f.inner.near(dx, dy);
            inside = edgeCover(e.inside, e.small, e.large);
        }
        if (const std::uint32_t c = coverage(core - inside))
            d = over(byteMul(b.borderColour, c), d);
    }
    return d;
}

// The row pixels [from, to) whose centres lie within `radius` of the centre, and some more
// at the ends.
struct Span {
    int from = 0, to = 0;
    bool empty() const { return from >= to; }
};

Span within(double cx, double dy, double radius) {
    const double h2 = radius * radius - dy * dy;
    if (!(radius > 0) || !(h2 > 0))
        return {};
    const double h = std::sqrt(h2);
    return {static_cast<int>(std::floor(cx - h - 0.5)),
            static_cast<int>(std::ceil(cx + h - 0.5)) + 1};
}

// The row pixels strictly within `radius`: every pixel centre of them closer than it.
Span strictlyWithin(double cx, double dy, double radius) {
    const double h2 = radius * radius - dy * dy;
    if (!(radius > 0) || !(h2 > 0))
        return {};
    const double h = std::sqrt(h2);
    return {static_cast<int>(std::ceil(cx - h - 0.5)),
            static_cast<int>(std::floor(cx + h - 0.5)) + 1};
}

Span clipped(Span s, int from, int to) {
    return {std::max(s.from, from), std::min(s.to, to)};
}

// The parts of a row between two circles: one span or two, never overlapping.
template <class Visit>
void ring(double cx, double dy, double inner, double outer, int from, int to, const Visit &visit) {
    const Span o = clipped(within(cx, dy, outer), from, to);
    if (o.empty())
        return;
    const Span i = strictlyWithin(cx, dy, inner);
    if (i.empty() || i.from >= o.to || i.to <= o.from) {
        visit(o);
        return;
    }
    const Span left{o.from, std::min(o.to, i.from)}, right{std::max(o.from, i.to), o.to};
    if (!left.empty())
        visit(left);
    if (!right.empty())
        visit(right);
}

// ---- the kernels: fill a row with the halo's or the core's colour by distance, and lay
// one row over another.

using FillFn = void (*)(const std::uint32_t *table, float dx0, float dyy, float k, float split,
                        int n, std::uint32_t *out);
using OverFn = void (*)(std::uint32_t *dst, const std::uint32_t *src, int n);

// Entry i of `table` is the halo's, entry 1024 + i the core's over it; pixels whose centres
// lie closer than √split take the core's.
void fillPlain(const std::uint32_t *table, float dx0, float dyy, float k, float split, int n,
               std::uint32_t *out) {
    for (int i = 0; i < n; ++i) {
        const float dx = dx0 + static_cast<float>(i);
        const float rr = dx * dx + dyy;
        out[i] = table[fadeIndex(rr, k) + (rr < split ? 1024 : 0)];
    }
}

void overPlain(std::uint32_t *dst, const std::uint32_t *src, int n) {
    for (int i = 0; i < n; ++i)
        dst[i] = over(src[i], dst[i]);
}

#ifdef ORVANE_ORBPIXELS_X86
__attribute__((target("avx2"))) void fillAvx2(const std::uint32_t *table, float dx0, float dyy,
                                              float k, float split, int n, std::uint32_t *out) {
    const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 vdx0 = _mm256_set1_ps(dx0), vdyy = _mm256_set1_ps(dyy), vk = _mm256_set1_ps(k);
    const __m256 half = _mm256_set1_ps(0.5f), top = _mm256_set1_ps(float(last));
    const __m256 vsplit = _mm256_set1_ps(split);
    const __m256i coreOffset = _mm256_set1_epi32(1024);
    const auto *entries = reinterpret_cast<const int *>(table);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 dx =
            _mm256_add_ps(vdx0, _mm256_add_ps(_mm256_set1_ps(static_cast<float>(i)), lanes));
        const __m256 rr = _mm256_add_ps(_mm256_mul_ps(dx, dx), vdyy);
        const __m256 u =
            _mm256_min_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_sqrt_ps(rr), vk), half), top);
        const __m256i inCore = _mm256_castps_si256(_mm256_cmp_ps(rr, vsplit, _CMP_LT_OQ));
        const __m256i index =
            _mm256_add_epi32(_mm256_cvttps_epi32(u), _mm256_and_si256(inCore, coreOffset));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i),
                            _mm256_i32gather_epi32(entries, index, 4));
    }
    for (; i < n; ++i) {
        const float dx = dx0 + static_cast<float>(i);
        const float rr = dx * dx + dyy;
        out[i] = table[fadeIndex(rr, k) + (rr < split ? 1024 : 0)];
    }
}

__attribute__((target("avx2"))) void overAvx2(std::uint32_t *dst, const std::uint32_t *src, int n) {
    const __m256i pairs = _mm256_set1_epi32(0x00FF00FF), round = _mm256_set1_epi16(0x80);
    const __m256i ones = _mm256_set1_epi32(-1);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(dst + i));
        // 255 − the source's alpha, in both halves of each pixel's word.
        __m256i keep = _mm256_srli_epi32(_mm256_xor_si256(s, ones), 24);
        keep = _mm256_or_si256(keep, _mm256_slli_epi32(keep, 16));
        __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(d, pairs), keep);
        __m256i ag = _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(d, 8), pairs), keep);
        rb = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), round), 8);
        ag = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), round), 8);
        const __m256i kept = _mm256_or_si256(rb, _mm256_slli_epi16(ag, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(dst + i), _mm256_add_epi32(s, kept));
    }
    overPlain(dst + i, src + i, n - i);
}
#endif

struct Kernels {
    FillFn fill;
    OverFn over;
};

Kernels kernelsFor(Kernel kernel) {
#ifdef ORVANE_ORBPIXELS_X86
    if (kernel == Kernel::avx2 && hasKernel(Kernel::avx2))
        return {fillAvx2, overAvx2};
#else
    (void)kernel;
#endif
    return {fillPlain, overPlain};
}

Kernel bestKernel() {
    return hasKernel(Kernel::avx2) ? Kernel::avx2 : Kernel::plain;
}

bool usable(const QImage &image, const Body &body) {
    return !image.isNull() &&
           (image.format() == QImage::Format_ARGB32_Premultiplied ||
            image.format() == QImage::Format_RGB32) &&
           std::isfinite(body.centre.x()) && std::isfinite(body.centre.y()) &&
           std::isfinite(body.halo) && body.halo > 0 && body.halo < 1e6 &&
           std::isfinite(body.core) && body.core < 1e6 && std::isfinite(body.border);
}

std::uint32_t *lineOf(QImage &image, int y) {
    return reinterpret_cast<std::uint32_t *>(image.scanLine(y));
}

} // namespace

bool hasKernel(Kernel kernel) {
#ifdef ORVANE_ORBPIXELS_X86
    __builtin_cpu_init();
    switch (kernel) {
    case Kernel::plain:
        return true;
    case Kernel::avx2:
        return __builtin_cpu_supports("avx2");
    }
    return false;
#else
    return kernel == Kernel::plain;
#endif
}

void layOver(QImage &image, const QRegion &area, const Body &body, const FadeTable &halo,
             const QImage *arc, QPoint arcOrigin) {
    static const Kernel best = bestKernel();
    layOver(image, area, body, halo, arc, arcOrigin, best);
}

void layOver(QImage &image, const QRegion &area, const Body &body, const FadeTable &halo,
             const QImage *arc, QPoint arcOrigin, Kernel kernel) {
    if (!usable(image, body))
        return;
    if (arc && (arc->isNull() || arc->format() != QImage::Format_ARGB32_Premultiplied))
        arc = nullptr;
    const Kernels k = kernelsFor(kernel);
    const Frame f = frameOf(body, halo);
    // The halo's colours, then the core's over each of them: inside the core's border every
    // pixel is one of these.
    std::vector<std::uint32_t> table(2 * 1024);
    std::copy(halo.begin(), halo.end(), table.begin());
    for (int i = 0; i < 1024; ++i)
        table[static_cast<std::size_t>(1024 + i)] =
            body.core > 0 ? over(body.coreColour, halo[static_cast<std::size_t>(i)])
                          : halo[static_cast<std::size_t>(i)];
    const double inner = body.core > 0 ? body.core - std::max(0.0, body.border) : 0.0;
    const double split =
        body.core > 0 ? std::max(0.0, body.core - 0.5 * std::max(0.0, body.border)) : 0.0;
    const float splitSquared = body.core > 0 ? static_cast<float>(split * split) : -1.0f;
    const QRect arcRect = arc ? QRect(arcOrigin, arc->size()) : QRect();
    double reach = std::max(body.halo, body.core) + 1;
    if (arc && body.arcReach > 0)
        reach = std::max(reach, body.arcReach);
    else if (arc)
        // Its farthest corner.
        reach = std::max(reach, std::hypot(std::max(std::abs(arcRect.left() - f.cx),
                                                    std::abs(arcRect.right() + 1 - f.cx)),
                                           std::max(std::abs(arcRect.top() - f.cy),
                                                    std::abs(arcRect.bottom() + 1 - f.cy))));
    std::vector<std::uint32_t> row;
    const QRect bounds = image.rect();
    for (const QRect &part : area) {
        const QRect r = part.intersected(bounds);
        const int top = std::max(r.top(), static_cast<int>(std::floor(f.cy - reach - 1)));
        const int bottom = std::min(r.bottom(), static_cast<int>(std::ceil(f.cy + reach + 1)));
        for (int y = top; y <= bottom; ++y) {
            const double dy = y + 0.5 - f.cy;
            const Span s = clipped(within(f.cx, dy, reach + 1), r.left(), r.right() + 1);
            if (s.empty())
                continue;
            const int n = s.to - s.from;
            row.resize(static_cast<std::size_t>(n));
            const float dx0 = static_cast<float>(s.from + 0.5 - f.cx);
            const float dyy = static_cast<float>(dy * dy);
            k.fill(table.data(), dx0, dyy, f.k, splitSquared, n, row.data());
            // Where the core's edge and border cross, each pixel as painted part after part.
            if (body.core > 0)
                ring(f.cx, dy, inner - 0.75, body.core + 0.75, s.from, s.to, [&](Span e) {
                    for (int x = e.from; x < e.to; ++x)
                        row[static_cast<std::size_t>(x - s.from)] = paintPixel(
                            f, 0, x + 0.5 - f.cx, dy, dx0 + static_cast<float>(x - s.from), dyy);
                });
            if (arc && y >= arcRect.top() && y <= arcRect.bottom()) {
                const auto *line =
                    reinterpret_cast<const std::uint32_t *>(arc->constScanLine(y - arcRect.top()));
                const auto layArc = [&](Span a) {
                    a = clipped(a, arcRect.left(), arcRect.right() + 1);
                    if (!a.empty())
                        k.over(row.data() + (a.from - s.from), line + (a.from - arcRect.left()),
                               a.to - a.from);
                };
                if (body.arcInner > 0 && body.arcReach > body.arcInner)
                    ring(f.cx, dy, body.arcInner, body.arcReach, s.from, s.to, layArc);
                else
                    layArc(s);
            }
            k.over(lineOf(image, y) + s.from, row.data(), n);
        }
    }
}

void paintOnto(QImage &image, const QRegion &area, const Body &body, const FadeTable &halo) {
    if (!usable(image, body))
        return;
    const Frame f = frameOf(body, halo);
    const double reach = std::max(body.halo, body.core) + 1;
    const QRect bounds = image.rect();
    for (const QRect &part : area) {
        const QRect r = part.intersected(bounds);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const double dy = y + 0.5 - f.cy;
            const Span s = clipped(within(f.cx, dy, reach + 1), r.left(), r.right() + 1);
            if (s.empty())
                continue;
            const float dx0 = static_cast<float>(s.from + 0.5 - f.cx);
            const float dyy = static_cast<float>(dy * dy);
            std::uint32_t *line = lineOf(image, y);
            for (int x = s.from; x < s.to; ++x)
                line[x] = paintPixel(f, line[x], x + 0.5 - f.cx, dy,
                                     dx0 + static_cast<float>(x - s.from), dyy);
        }
    }
}

} // namespace orvane::app::orbpixels
