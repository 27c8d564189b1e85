#include "screens/orbpixels.h"

#include "screens/cpufeatures.h"
#include "screens/outlinecover.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRadialGradient>
#include <QRgba64>

#include <algorithm>
#include <cmath>
#include <limits>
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

// Corners of outlines, in order.
struct Corners {
    std::vector<double> x, y;
    bool add(double px, double py) {
        x.push_back(px);
        y.push_back(py);
        return true;
    }
};

// The cells of a frame's outlines, kept from frame to frame and cleared where they were used:
// a large orb's box holds a few megabytes.
struct OrbCells : outlinecover::Cells<OrbCells> {
    std::vector<double> *area = nullptr;

    double *row(int r) { return area->data() + static_cast<std::size_t>(r) * (columns + 1); }
};

// How much of each pixel the core and its border cover, as QPainter's raster engine finds it:
// the core a filled circle, the border a pen's stroke along the circle through its middle,
// both outlines cut into the same pieces, on the same 1/64 pixel grid, and each pixel covered
// by the share of its area inside them. Only pixels whose centres lie between `inner` and
// `outer` from the centre can be crossed by an edge; those within `inner` the core covers in
// full, the border not at all.
class EdgeCover {
public:
    EdgeCover(const Body &body, const QRect &box) : cx_(body.centre.x()), cy_(body.centre.y()) {
        if (!(body.core > 0))
            return;
        Corners core;
        outlinecover::flattenCircle(0, 0, body.core, core);
        if (core.x.size() < 4)
            return;
        addOutline(core, 0, core.x.size() - 1);
        // The sum of the cells within the core: its sign is the way round the outline runs.
        double twiceArea = 0;
        for (std::size_t i = 0; i < core.x.size(); ++i) {
            const std::size_t j = i + 1 < core.x.size() ? i + 1 : 0;
            twiceArea += core.x[i] * core.y[j] - core.x[j] * core.y[i];
        }
        coreInside_ = twiceArea > 0 ? -1 : 1;
        if (body.border > 0) {
            // The pen strokes the circle through the border's middle, the border's width wide.
            QPainterPath middle;
            middle.addEllipse(QPointF(0, 0), body.core - body.border / 2,
                              body.core - body.border / 2);
            QPen pen(Qt::black, body.border);
            QPainterPathStroker stroker(pen);
            const QPainterPath stroke = stroker.createStroke(middle);
            Corners ring;
            std::size_t start = 0;
            for (int i = 0; i < stroke.elementCount(); ++i) {
                const QPainterPath::Element e = stroke.elementAt(i);
                if (e.isMoveTo()) {
                    if (ring.x.size() > start)
                        borderOutlines_.emplace_back(start, ring.x.size());
                    start = ring.x.size();
                    ring.add(e.x, e.y);
                } else if (e.isLineTo()) {
                    ring.add(e.x, e.y);
                } else if (e.isCurveTo() && i + 2 < stroke.elementCount()) {
                    const QPainterPath::Element b = stroke.elementAt(i + 1),
                                                c = stroke.elementAt(i + 2);
                    outlinecover::flatten(outlinecover::Cubic{ring.x.back(), ring.y.back(), e.x,
                                                              e.y, b.x, b.y, c.x, c.y},
                                          ring);
                    i += 2;
                }
            }
            if (ring.x.size() > start)
                borderOutlines_.emplace_back(start, ring.x.size());
            border_ = std::move(ring);
            for (auto [from, to] : borderOutlines_)
                reach(border_, from, to);
        }
        inner_ = std::max(0.0, nearest_ - 0.75);
        outer_ = farthest_ + 0.75;
        // The box of cells: the band's, within the pixels asked for and two more each side,
        // whose first and last columns gather what lies beyond them.
        const QRect band(static_cast<int>(std::floor(cx_ - outer_)) - 2,
                         static_cast<int>(std::floor(cy_ - outer_)) - 2,
                         static_cast<int>(std::ceil(2 * outer_)) + 5,
                         static_cast<int>(std::ceil(2 * outer_)) + 5);
        box_ = band & box.adjusted(-2, -2, 2, 2);
        if (box_.isEmpty())
            return;
        coreCells_ = cellsFor(coreArea());
        coreCells_.outline(core.x.data(), core.y.data(), static_cast<int>(core.x.size()));
        if (!borderOutlines_.empty()) {
            borderCells_ = cellsFor(borderArea());
            for (auto [from, to] : borderOutlines_)
                borderCells_.outline(border_.x.data() + from, border_.y.data() + from,
                                     static_cast<int>(to - from));
        }
        built_ = true;
    }
    EdgeCover(const EdgeCover &) = delete;
    EdgeCover &operator=(const EdgeCover &) = delete;
    ~EdgeCover() {
        if (!built_)
            return;
        // Every cell an edge wrote lies in its row's band or just after it, or where the band
        // runs beyond the box, in the two columns at that side that gather it.
        const int columns = box_.width();
        for (int y = box_.top(); y <= box_.bottom(); ++y)
            band(y, [&](Span s) {
                const int from = std::clamp(s.from - box_.left(), 0, columns - 1);
                const int to = std::clamp(s.to - box_.left(), 1, columns);
                for (OrbCells *cells : {&coreCells_, &borderCells_})
                    if (cells->area) {
                        double *row = cells->row(y - box_.top());
                        std::fill(row + from, row + to + 1, 0.0);
                    }
            });
    }

    bool empty() const { return !built_; }
    double inner() const { return inner_; }
    double outer() const { return outer_; }

    // The pixels x of row y within [from, to) that an edge may cross, each with the levels the
    // core and the border cover it by: visit(x, core, border).
    template <class Visit> void row(int y, int from, int to, const Visit &visit) const {
        if (!built_ || y < box_.top() || y > box_.bottom())
            return;
        const double dy = y + 0.5 - cy_;
        const double *core = coreCells_.area ? rowOf(coreCells_, y) : nullptr;
        const double *border = borderCells_.area ? rowOf(borderCells_, y) : nullptr;
        band(y, [&](Span s) {
            if (s.from >= to || s.to <= from)
                return;
            // Left of the span no edge crosses a pixel: it lies wholly within the core or
            // wholly outside it. Where the span begins left of the box, the box's first column
            // holds all that lies beyond it.
            int x = s.from;
            double sumCore = 0, sumBorder = 0;
            if (x <= box_.left()) {
                x = box_.left();
            } else {
                const double before = x - 0.5 - cx_;
                if (before * before + dy * dy < inner_ * inner_)
                    sumCore = coreInside_;
            }
            const int end = std::min({s.to, to, box_.right() + 1});
            for (; x < end; ++x) {
                const int c = x - box_.left();
                sumCore += core[c];
                if (border)
                    sumBorder += border[c];
                if (x >= from)
                    visit(x, outlinecover::levelOf(sumCore),
                          border ? outlinecover::levelOf(sumBorder) : 0);
            }
        });
    }

private:
    template <class Visit> void band(int y, const Visit &visit) const {
        constexpr int far = 1 << 30;
        ring(cx_, y + 0.5 - cy_, inner_, outer_, -far, far, visit);
    }

    static const double *rowOf(const OrbCells &cells, int y) {
        return cells.area->data() + static_cast<std::size_t>(y - cells.y0) * (cells.columns + 1);
    }

    // The corners [from, to) of an outline about the centre, put on the grid where they lie;
    // the band takes in their edges.
    void addOutline(Corners &o, std::size_t from, std::size_t to) {
        // The last corner of a flattened circle is the first again.
        o.x.resize(to);
        o.y.resize(to);
        reach(o, from, to);
    }

    void reach(Corners &o, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            o.x[i] = outlinecover::onGrid(o.x[i], cx_);
            o.y[i] = outlinecover::onGrid(o.y[i], cy_);
        }
        for (std::size_t i = from; i < to; ++i) {
            const std::size_t j = i + 1 < to ? i + 1 : from;
            const double ax = o.x[i] - cx_, ay = o.y[i] - cy_, bx = o.x[j] - cx_, by = o.y[j] - cy_;
            farthest_ = std::max(farthest_, std::hypot(ax, ay));
            // The nearest point of the edge to the centre.
            const double ex = bx - ax, ey = by - ay, ll = ex * ex + ey * ey;
            const double t = ll > 0 ? std::clamp(-(ax * ex + ay * ey) / ll, 0.0, 1.0) : 0.0;
            nearest_ = std::min(nearest_, std::hypot(ax + t * ex, ay + t * ey));
        }
    }

    static std::vector<double> &coreArea() {
        thread_local std::vector<double> area;
        return area;
    }
    static std::vector<double> &borderArea() {
        thread_local std::vector<double> area;
        return area;
    }

    OrbCells cellsFor(std::vector<double> &area) const {
        OrbCells cells;
        cells.x0 = box_.left();
        cells.y0 = box_.top();
        cells.columns = box_.width();
        cells.rows = box_.height();
        const std::size_t size = static_cast<std::size_t>(cells.rows) * (cells.columns + 1);
        if (area.size() < size)
            area.resize(size, 0.0);
        cells.area = &area;
        return cells;
    }

    double cx_, cy_;
    double nearest_ = std::numeric_limits<double>::infinity(), farthest_ = 0;
    double inner_ = 0, outer_ = 0;
    double coreInside_ = 1;
    QRect box_;
    Corners border_;
    std::vector<std::pair<std::size_t, std::size_t>> borderOutlines_;
    OrbCells coreCells_, borderCells_;
    bool built_ = false;
};

// What the whole of one frame needs for every pixel.
struct Frame {
    const Body &body;
    const FadeTable &halo;
    double cx, cy;
    float k; // fade entries per pixel
    EdgeCover edges;
};

Frame frameOf(const Body &body, const FadeTable &halo, const QRect &box) {
    return {body,
            halo,
            body.centre.x(),
            body.centre.y(),
            float(1023 / body.halo),
            EdgeCover(body, box)};
}

// The pixel at (dxf, dyyf) from the centre with the body painted over `under` part after part,
// `core` and `border` the 255ths of it those cover.
std::uint32_t paintPixel(const Frame &f, std::uint32_t under, float dxf, float dyyf, int core,
                         int border) {
    std::uint32_t d =
        over(f.halo[static_cast<std::size_t>(fadeIndex(dxf * dxf + dyyf, f.k))], under);
    if (core)
        d = over(byteMul(f.body.coreColour, static_cast<std::uint32_t>(core)), d);
    if (border)
        d = over(byteMul(f.body.borderColour, static_cast<std::uint32_t>(border)), d);
    return d;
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
    switch (kernel) {
    case Kernel::plain:
        return true;
    case Kernel::avx2:
        return cpu::hasAvx2();
    }
    return false;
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
    const Frame f = frameOf(body, halo, area.boundingRect() & image.rect());
    // The halo's colours, then the core's over each of them: inside the core's border every
    // pixel is one of these.
    std::vector<std::uint32_t> table(2 * 1024);
    std::copy(halo.begin(), halo.end(), table.begin());
    for (int i = 0; i < 1024; ++i)
        table[static_cast<std::size_t>(1024 + i)] =
            body.core > 0 ? over(body.coreColour, halo[static_cast<std::size_t>(i)])
                          : halo[static_cast<std::size_t>(i)];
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
            f.edges.row(y, s.from, s.to, [&](int x, int core, int border) {
                row[static_cast<std::size_t>(x - s.from)] =
                    paintPixel(f, 0, dx0 + static_cast<float>(x - s.from), dyy, core, border);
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
    const Frame f = frameOf(body, halo, area.boundingRect() & image.rect());
    const double reach = std::max(body.halo, body.core) + 1;
    const QRect bounds = image.rect();
    // The levels the core and the border cover each pixel of a row by.
    std::vector<std::pair<std::uint8_t, std::uint8_t>> levels;
    for (const QRect &part : area) {
        const QRect r = part.intersected(bounds);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const double dy = y + 0.5 - f.cy;
            const Span s = clipped(within(f.cx, dy, reach + 1), r.left(), r.right() + 1);
            if (s.empty())
                continue;
            const float dx0 = static_cast<float>(s.from + 0.5 - f.cx);
            const float dyy = static_cast<float>(dy * dy);
            levels.resize(static_cast<std::size_t>(s.to - s.from));
            for (int x = s.from; x < s.to; ++x) {
                const double dx = x + 0.5 - f.cx;
                const bool inside = body.core > 0 && dx * dx + dy * dy < body.core * body.core;
                levels[static_cast<std::size_t>(x - s.from)] = {inside ? 255 : 0, 0};
            }
            f.edges.row(y, s.from, s.to, [&](int x, int core, int border) {
                levels[static_cast<std::size_t>(x - s.from)] = {static_cast<std::uint8_t>(core),
                                                                static_cast<std::uint8_t>(border)};
            });
            std::uint32_t *line = lineOf(image, y);
            for (int x = s.from; x < s.to; ++x) {
                const auto [core, border] = levels[static_cast<std::size_t>(x - s.from)];
                line[x] =
                    paintPixel(f, line[x], dx0 + static_cast<float>(x - s.from), dyy, core, border);
            }
        }
    }
}

} // namespace orvane::app::orbpixels
