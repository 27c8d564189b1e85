#include "screens/moodpainter.h"

#include "screens/moodbands.h"
#include "screens/mooddots.h"
#include "screens/moodfigures.h"
#include "screens/moodradial.h"
#include "screens/noise.h"
#include "screens/softlayer.h"
#include "theme/paintlayer.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace orvane::app {

namespace {

using namespace moodfig;
constexpr double pi = std::numbers::pi;

// Pixel sides beyond this are drawn at this size and scaled: a size from a broken layout
// must not ask for gigabytes.
constexpr double maxPixelSide = 8192;

QColor rgb(std::uint32_t hex, double opacity) {
    QColor c(static_cast<int>((hex >> 16) & 0xFF), static_cast<int>((hex >> 8) & 0xFF),
             static_cast<int>(hex & 0xFF));
    c.setAlphaF(std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 0.0);
    return c;
}

// Colours spaced evenly from radius r0 to r1 around `centre`; inside r0 the first colour.
QRadialGradient radial(QPointF centre, double r0, double r1,
                       std::initializer_list<QColor> colours) {
    QRadialGradient g(centre, std::max(r1, 1e-6));
    const double start = r1 > 0 ? std::clamp(r0 / r1, 0.0, 1.0) : 0.0;
    const auto n = static_cast<double>(colours.size() - 1);
    int k = 0;
    for (const QColor &c : colours) {
        g.setColorAt(start + (1.0 - start) * k / n, c);
        ++k;
    }
    if (start > 0)
        g.setColorAt(0, *colours.begin());
    return g;
}

void fillCircle(QPainter &p, QPointF centre, double r, const QBrush &brush) {
    if (!(r > 0))
        return;
    p.setBrush(brush);
    p.drawEllipse(centre, r, r);
}

// One frame's measures, shared by every figure.
// The dark vignette: clear within 0.32 of the longer side from the middle, then darkening
// evenly to 107/255 black at 0.78 of it.
struct Vignette {
    double cx, cy, r0, r1;
    static constexpr double strongest = 107.0 / 255.0;

    // What is left of a colour under the vignette at (x, y): 1 in the middle.
    double keep(double x, double y) const {
        const double d = std::hypot(x - cx, y - cy);
        return 1.0 - strongest * std::clamp((d - r0) / (r1 - r0), 0.0, 1.0);
    }
    double keep(QPointF p) const { return keep(p.x(), p.y()); }
};

// One frame's measures, shared by every figure.
struct Scene {
    const MoodLook &look;
    double w, h, m, t, dim, b;
    bool breathes;
    Vignette vignette;
    QColor accent(double a) const { return rgb(look.accent, a); }
    // The accent of a sharp figure at `at`: the vignette lies over the figures too, and over
    // one this small it is even.
    QColor accentAt(double a, QPointF at) const { return rgb(look.accent, a * vignette.keep(at)); }
    QSizeF size() const { return {w, h}; }
};

// --- soft parts -------------------------------------------------------------------------------

// Written straight into the layer's pixels, `pixelsPerPoint` to a point, as are the halo and
// the sun below: each fill visits only the pixels it colours.
void glows(QImage &layer, const Scene &s, double pixelsPerPoint) {
    const MoodLook &look = s.look;
    const double phase = look.drift > 0 ? 2 * pi * s.t / look.drift : 0.0;
    double alpha = look.glowOpacity * s.dim;
    if (s.breathes)
        alpha *= 0.82 + 0.18 * s.b;
    for (std::size_t k = 0; k < look.glows.size(); ++k) {
        const double i = static_cast<double>(k);
        const QPointF c((0.5 + 0.34 * std::cos(2.1 * i + phase)) * s.w,
                        (look.anchorY + look.spreadY * std::sin(1.7 * i + 0.8 * phase)) * s.h);
        double r = (0.44 + 0.07 * std::sin(i + 0.6 * phase)) * s.m;
        if (s.breathes)
            r *= 0.9 + 0.14 * s.b;
        const moodradial::Stop stops[] = {{0, alpha}, {0.5, 0.35 * alpha}, {1, 0}};
        moodradial::screenFade(layer, c * pixelsPerPoint, r * pixelsPerPoint, look.glows[k], stops);
    }
}

// The hills and the streaks are written straight into the soft layer's pixels (see moodbands.h).
void hills(QImage &layer, const Scene &s, double layerScale, double T, double S) {
    const auto premultiplied = [&](double a) { return qPremultiply(s.accent(a).rgba64()); };
    // Only as far right as the layer shows: a broken width must not make millions of points.
    const double shown = layer.width() / layerScale;
    std::vector<QPointF> top;
    for (int i = 0; i < 3; ++i) {
        double d = T / (9 * i + 26);
        if (i % 2 == 1)
            d = -d;
        const double base = (0.7 + 0.09 * i) * s.h;
        const double A = (0.05 - 0.01 * i) * s.h;
        const double f = 1.1 + 0.35 * i;
        const double p1 = 1.9 * i + d;
        const double p2 = 1.7 * p1;
        top.clear();
        double x = 0;
        for (; x <= s.w + 8 && x <= shown + 16; x += 8) {
            const double u = 2 * pi * x / s.w;
            const double y = base + A * (std::sin(f * u + p1) + 0.45 * std::sin(2.6 * u + p2));
            top.emplace_back(x * layerScale, y * layerScale);
        }
        // Closed down to the bottom right corner, or cut off past what the layer shows.
        const double bottomY = s.h * layerScale;
        std::vector<QPointF> bottom{{0, bottomY}};
        if (x <= s.w + 8) {
            bottom.emplace_back(top.back().x(), bottomY);
        } else {
            bottom.emplace_back(s.w * layerScale, bottomY);
            bottom.push_back(top.back());
        }
        screenHill(layer, {.top = top,
                           .bottom = bottom,
                           .y0 = (base - A) * layerScale,
                           .y1 = bottomY,
                           .from = premultiplied((0.1 + 0.04 * i) * S),
                           .to = premultiplied(0.02)});
    }
}

void moonHalo(QImage &layer, const Scene &s, double pixelsPerPoint) {
    const QPointF c(0.72 * s.w, 0.22 * s.h);
    const double r = 0.042 * s.m, R = 0.16 * s.m;
    const double a = 0.26 * s.dim;
    const moodradial::Stop stops[] = {{0, a}, {r / R, a}, {1, 0}};
    moodradial::screenFade(layer, c * pixelsPerPoint, R * pixelsPerPoint, s.look.accent, stops);
}

void sun(QImage &layer, const Scene &s, double pixelsPerPoint) {
    const QPointF c(0.5 * s.w, 0.96 * s.h);
    // Each ray fades to clear at 0.9 of the longer side, well before its tip: only that far is
    // visited. Each is its own fill: where two would meet they brighten like the rest.
    const double fade = 0.9 * s.m;
    double angles[16];
    for (int i = 0; i < 16; ++i)
        angles[i] = 2 * pi * i / 16 + s.t / 46;
    moodradial::screenRays(layer, c * pixelsPerPoint, angles, 0.055, fade * pixelsPerPoint,
                           s.look.accent, 0.16 * s.dim);
    const double R = (0.2 + 0.012 * (0.5 + 0.5 * std::sin(2 * pi * s.t / 1.2))) * s.m;
    const moodradial::Stop stops[] = {{0, 0.85 * s.dim}, {0.5, 0.35 * s.dim}, {1, 0}};
    moodradial::screenFade(layer, c * pixelsPerPoint, R * pixelsPerPoint, s.look.accent, stops);
}

void streaks(QImage &layer, const Scene &s, double layerScale) {
    for (int i = 0; i < 8; ++i) {
        const double q = noise(12.9898 * i + 704.097);
        const double pr = wrap(0.125 * i + s.t / (4.2 + 2.4 * q));
        const double cy = (1.25 - 1.5 * pr) * s.h;
        const double th = (0.018 + 0.03 * q) * s.h;
        const double a = 0.2 * std::sin(pi * pr) * s.dim;
        screenStreak(layer, {.centre = QPointF(0.5 * s.w, cy) * layerScale,
                             .angle = -16 * pi / 180,
                             .length = 1.8 * s.m * layerScale,
                             .thickness = th * layerScale,
                             .middle = qPremultiply(s.accent(a).rgba64())});
    }
}

// One 10-point column of an aurora band over the soft pixels [x0, x1) of each row from y0 to
// y1: every pixel of a row gets the same colour, worked out once, four rows at a time (the
// same operations on each, so the same values as one by one), and is screened in on
// premultiplied values, s + d − s·d per channel.
__attribute__((target_clones("avx2", "default"))) void
auroraColumn(uchar *bits, qsizetype stride, int x0, int x1, int y0, int y1, double sy, double top,
             double height, double a, double cr, double cg, double cb) {
    using Doubles = double __attribute__((vector_size(32)));
    using Ints = std::int32_t __attribute__((vector_size(16)));
    using Mask = std::int64_t __attribute__((vector_size(32)));
    // One pixel's channels in the order of its bytes, 16 bits each: s·d + 127 stays below
    // 65,536, and (y + 1 + y / 256) / 256 is y / 255 for every such y.
    using Pixel8 = std::uint8_t __attribute__((vector_size(4)));
    using Pixel16 = std::uint16_t __attribute__((vector_size(8)));
    using Pixels8 = std::uint8_t __attribute__((vector_size(8)));
    using Pixels16 = std::uint16_t __attribute__((vector_size(16)));
    // By reference: how a 32-byte vector is passed by value depends on whether AVX is on, so
    // the default clone's calls would not match the AVX2 clone's.
    const auto level = [](const Doubles &sc) {
        return __builtin_convertvector(sc * 255.0 + 0.5, Ints);
    };
    for (int py0 = y0; py0 < y1; py0 += 4) {
        const Doubles py = Doubles{0.5, 1.5, 2.5, 3.5} + static_cast<double>(py0);
        const Doubles v = (py / sy - top) / height;
        const Mask inside = (v > 0) & (v < 1);
        const Doubles centred = 2 * v - 1;
        const Doubles alpha = a * (1 - (centred < 0 ? -centred : centred));
        const Ints sr = level(cr * alpha), sg = level(cg * alpha), sb = level(cb * alpha),
                   sa = level(alpha);
        for (int r = 0; r < 4 && py0 + r < y1; ++r) {
            if (!inside[r])
                continue;
            const Pixel16 src{static_cast<std::uint16_t>(sb[r]), static_cast<std::uint16_t>(sg[r]),
                              static_cast<std::uint16_t>(sr[r]), static_cast<std::uint16_t>(sa[r])};
            auto *line = reinterpret_cast<QRgb *>(bits + (py0 + r) * stride);
            // Two pixels at a time, then the odd one: a column is two or three pixels wide.
            const Pixels16 src2 = __builtin_shufflevector(src, src, 0, 1, 2, 3, 0, 1, 2, 3);
            int px = x0;
            for (; px + 2 <= x1; px += 2) {
                Pixels8 d8;
                std::memcpy(&d8, line + px, sizeof d8);
                const Pixels16 d = __builtin_convertvector(d8, Pixels16);
                const Pixels16 y = src2 * d + 127;
                const Pixels16 out = src2 + d - ((y + 1 + (y >> 8)) >> 8);
                const Pixels8 o8 = __builtin_convertvector(out, Pixels8);
                std::memcpy(line + px, &o8, sizeof o8);
            }
            for (; px < x1; ++px) {
                Pixel8 d8;
                std::memcpy(&d8, line + px, sizeof d8);
                const Pixel16 d = __builtin_convertvector(d8, Pixel16);
                const Pixel16 y = src * d + 127;
                const Pixel16 out = src + d - ((y + 1 + (y >> 8)) >> 8);
                const Pixel8 o8 = __builtin_convertvector(out, Pixel8);
                std::memcpy(line + px, &o8, sizeof o8);
            }
        }
    }
}

// The bands are written straight into the soft layer's pixels: hundreds of narrow gradient
// fills through QPainter would cost more than the rest of the frame. Each 10-point column
// rises from clear to its strength at mid-height and falls back to clear, screened in.
void auroraBands(QImage &layer, const Scene &s, double layerScale) {
    const auto &glowColours = s.look.glows;
    if (glowColours.empty() || !(s.w > 0) || layer.isNull())
        return;
    const int lw = layer.width(), lh = layer.height();
    const double sx = layerScale, sy = layerScale;
    uchar *bits = layer.bits();
    const qsizetype stride = layer.bytesPerLine();
    for (int k = 0; k < 3; ++k) {
        const std::uint32_t hex = glowColours[static_cast<std::size_t>(k) % glowColours.size()];
        const double cr = ((hex >> 16) & 0xFF) / 255.0, cg = ((hex >> 8) & 0xFF) / 255.0,
                     cb = (hex & 0xFF) / 255.0;
        for (int px = 0; px < lw;) {
            // The soft pixels of one column share its measures.
            const double x = std::floor((px + 0.5) / sx / 10) * 10;
            int end = px + 1;
            while (end < lw && std::floor((end + 0.5) / sx / 10) * 10 == x)
                ++end;
            const double u = x / s.w;
            const double top =
                (0.1 + 0.07 * k) * s.h + 0.05 * s.h *
                                             (std::sin(5.2 * u + 0.11 * s.t + 2.1 * k) +
                                              0.5 * std::sin(11.7 * u - 0.07 * s.t + k));
            const double height = (0.3 + 0.1 * std::sin(7.3 * u + 0.09 * s.t + 1.3 * k)) * s.h;
            const double a =
                std::max((0.16 + 0.1 * std::sin(9.1 * u + 0.13 * s.t + 0.7 * k)) * s.dim, 0.0);
            if (a > 0 && height > 0) {
                const int y0 = std::clamp(static_cast<int>(std::floor(top * sy)), 0, lh);
                const int y1 = std::clamp(static_cast<int>(std::ceil((top + height) * sy)), 0, lh);
                auroraColumn(bits, stride, px, end, y0, y1, sy, top, height, a, cr, cg, cb);
            }
            px = end;
        }
    }
}

// The soft motifs written straight into the layer's pixels.
void pixelMotif(QImage &layer, const Scene &s, double layerScale) {
    using M = MoodLook::Motif;
    switch (s.look.motif) {
    case M::aurora:
        auroraBands(layer, s, layerScale);
        break;
    case M::hills:
        hills(layer, s, layerScale, s.t, s.dim);
        break;
    case M::dunes:
        hills(layer, s, layerScale, 3 * s.t, 1.5 * s.dim);
        break;
    case M::streaks:
        streaks(layer, s, layerScale);
        break;
    case M::moon:
        moonHalo(layer, s, layerScale);
        break;
    case M::sun:
        sun(layer, s, layerScale);
        break;
    case M::none:
    case M::stars:
    case M::ripples:
    case M::sparks:
    case M::snow:
    case M::fireflies:
        break;
    }
}

// --- sharp parts ------------------------------------------------------------------------------

// The image a painter draws on and where its coordinates fall in it, when it moves by whole
// pixels onto an opaque image of one pixel per point, and what it may draw into.
struct Pixels {
    QImage *image = nullptr;
    QPoint origin;
    QRegion region;
};

std::optional<Pixels> pixelsOf(QPainter &p);

// The sharp figures of one frame, worked out once and then drawn: a frame drawn in bands (see
// composeInBands) draws each band's share of the same list, with no figure worked out again.
struct DotFigure {
    QPointF centre;
    double radius;
    QColor colour;
};
struct DiscFigure {
    QPointF centre;
    double radius;
    QColor colour;
};
struct LineFigure {
    QPointF from, till;
    double width;
    QColor colour;
};
struct RingFigure {
    QPointF centre;
    double outer, inner, alpha;
};
using Figure = std::variant<DotFigure, DiscFigure, LineFigure, RingFigure>;
using Figures = std::vector<Figure>;

void dot(Figures &to, const Scene &s, const Dot &d) {
    if (d.radius > 0)
        to.push_back(DotFigure{d.centre, d.radius, s.accentAt(d.opacity, d.centre)});
}

void starField(Figures &to, const Scene &s, double strength) {
    for (int i = 0; i < starCount; ++i)
        dot(to, s, star(i, s.size(), s.t, strength));
}

void particles(Figures &to, const Scene &s, int n, double speed) {
    for (int i = 0; i < n; ++i)
        dot(to, s, particle(i, s.size(), s.t, speed, s.dim));
}

// The disc and the reflection's lines below it.
void moon(Figures &to, const Scene &s) {
    const QPointF c(0.72 * s.w, 0.22 * s.h);
    const double r = 0.042 * s.m;
    if (r > 0)
        to.push_back(DiscFigure{c, r, s.accentAt(0.92 * s.dim, c)});
    for (int i = 0; i < 16; ++i) {
        const double y = (0.74 + 0.016 * i) * s.h;
        const double half =
            (0.65 + 0.35 * std::sin(1.3 * i + 0.7 * s.t)) * (0.012 + 0.009 * i) * s.m;
        const QColor colour = s.accentAt((0.2 - 0.008 * i) * s.dim, QPointF(0.72 * s.w, y));
        to.push_back(
            LineFigure{QPointF(0.72 * s.w - half, y), QPointF(0.72 * s.w + half, y), 3.5, colour});
    }
}

void ripples(Figures &to, const Scene &s) {
    const QPointF c(0.5 * s.w, 0.58 * s.h);
    for (double k : {0.0, 1.0 / 3, 2.0 / 3}) {
        const double pr = wrap(s.t / 3.6 + k);
        const double r = (0.1 + 0.46 * pr) * s.m;
        const double half = (2 + 7 * (1 - pr)) / 2;
        to.push_back(RingFigure{c, r + half, std::max(r - half, 0.0), (1 - pr) * 0.2 * s.dim});
    }
}

void snow(Figures &to, const Scene &s) {
    for (int i = 0; i < snowflakeCount; ++i)
        dot(to, s, snowflake(i, s.size(), s.t, s.dim));
}

Figures sharpFigures(const Scene &s) {
    using M = MoodLook::Motif;
    Figures to;
    // As many as the most a motif has (the snow's flakes): one allocation a frame.
    to.reserve(snowflakeCount);
    switch (s.look.motif) {
    case M::none:
    case M::hills:
    case M::streaks:
        break;
    case M::dunes:
        particles(to, s, 30, 0.12);
        break;
    case M::stars:
        starField(to, s, s.dim);
        break;
    case M::moon:
        starField(to, s, 0.8 * s.dim);
        moon(to, s);
        break;
    case M::ripples:
        ripples(to, s);
        particles(to, s, 26, 0.11);
        break;
    case M::sparks:
        particles(to, s, 16, 0.045);
        break;
    case M::sun:
        particles(to, s, 18, 0.09);
        break;
    case M::snow:
        snow(to, s);
        break;
    case M::aurora:
        starField(to, s, 0.7 * s.dim);
        break;
    case M::fireflies:
        particles(to, s, 22, 0.02);
        break;
    }
    return to;
}

// An opaque image of one pixel per point under a paint device, and where a painter moved by
// whole pixels puts its origin in it; nothing for any other device or move.
struct OpaqueImage {
    const QImage *image = nullptr;
    QPoint origin;
};

std::optional<OpaqueImage> opaqueImageOf(const QPaintDevice *device, const QTransform &t) {
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    const auto *image = static_cast<const QImage *>(device);
    if (image->devicePixelRatio() != 1.0 ||
        (image->format() != QImage::Format_RGB32 &&
         image->format() != QImage::Format_ARGB32_Premultiplied))
        return std::nullopt;
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    if (t.type() > QTransform::TxTranslate || !whole(t.dx()) || !whole(t.dy()))
        return std::nullopt;
    return OpaqueImage{
        image, QPoint(static_cast<int>(std::round(t.dx())), static_cast<int>(std::round(t.dy())))};
}

std::optional<Pixels> pixelsOf(QPainter &p) {
    if (p.opacity() < 1.0)
        return std::nullopt;
    const std::optional<OpaqueImage> target = opaqueImageOf(p.device(), p.deviceTransform());
    if (!target)
        return std::nullopt;
    // The painter's own device: the image it was opened on, not a copy.
    Pixels px{const_cast<QImage *>(target->image), target->origin,
              QRect(QPoint(0, 0), target->image->size())};
    if (p.hasClipping())
        px.region &= p.clipRegion().translated(px.origin);
    return px;
}

// What screenRing needs along one pixel row: the ring's centre and the row's squared distance
// from it, its edges, the vignette's likewise and its measures, the colour at the vignette's
// middle and how far it falls to the edge.
struct RingShade {
    double cx, dyy, outer, inner, vx, gyy, invR1, start, invSpan, fr, fg, fb, tr, tg, tb;
};

// Pixels x0 … x1 of a row screened with a ring's colour as far as they lie within its edges.
// Per pixel only what changes along the row: no rounding call (every sum is positive, so
// adding a half and cutting rounds it alike) and no division.
void shadeRingSpan(QRgb *line, int x0, int x1, const RingShade &r) {
    for (int x = x0; x <= x1; ++x) {
        const double dx = x + 0.5 - r.cx, d = std::sqrt(dx * dx + r.dyy);
        double cover = std::clamp(r.outer - d + 0.5, 0.0, 1.0);
        if (r.inner > 0)
            cover -= std::clamp(r.inner - d + 0.5, 0.0, 1.0);
        if (!(cover > 0))
            continue;
        const double gx = x + 0.5 - r.vx;
        const double g = std::sqrt(gx * gx + r.gyy) * r.invR1;
        const double u = g <= r.start ? 0.0 : std::min((g - r.start) * r.invSpan, 1.0);
        const double k = cover * (1.0 / 255.0);
        const QRgb dst = line[x];
        const auto channel = [&](double f, double df, int dc) {
            return static_cast<int>(dc + k * (f + df * u) * (255 - dc) + 0.5);
        };
        line[x] = qRgba(channel(r.fr, r.tr, qRed(dst)), channel(r.fg, r.tg, qGreen(dst)),
                        channel(r.fb, r.tb, qBlue(dst)), qAlpha(dst));
    }
}

using RingSpanFn = void (*)(QRgb *, int, int, const RingShade &);

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"), always_inline)) inline __m256 ringClamp01(__m256 v) {
    return _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
}

__attribute__((target("avx2"), always_inline)) inline __m256i
ringChannel(float f, float df, __m256 u, __m256 k, __m256i dc) {
    const __m256 d = _mm256_cvtepi32_ps(dc);
    const __m256 part =
        _mm256_mul_ps(k, _mm256_add_ps(_mm256_set1_ps(f), _mm256_mul_ps(_mm256_set1_ps(df), u)));
    return _mm256_cvttps_epi32(_mm256_add_ps(
        _mm256_add_ps(d, _mm256_mul_ps(part, _mm256_sub_ps(_mm256_set1_ps(255.0f), d))),
        _mm256_set1_ps(0.5f)));
}

// The same eight pixels at a time in single precision, whose square roots cost a fraction
// of the double ones': a pixel moves by a level at most, where a sum falls on a half. Every
// step loads and stores eight whole pixels, those outside the ring stored as they were; the
// last few of a span go through a copy of eight. Masked loads and stores would save that
// copy, but some processors (AMD's among them) take dozens of cycles over each masked store,
// which made the rings dearer than all the rest of the frame.
__attribute__((target("avx2"))) void shadeRingSpanAvx2(QRgb *line, int x0, int x1,
                                                       const RingShade &r) {
    const __m256 half = _mm256_set1_ps(0.5f), zero = _mm256_setzero_ps(),
                 one = _mm256_set1_ps(1.0f);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const auto single = [](double v) { return static_cast<float>(v); };
    const __m256 cx = _mm256_set1_ps(single(r.cx)), dyy = _mm256_set1_ps(single(r.dyy));
    const __m256 vx = _mm256_set1_ps(single(r.vx)), gyy = _mm256_set1_ps(single(r.gyy));
    const __m256 outer = _mm256_set1_ps(single(r.outer)), inner = _mm256_set1_ps(single(r.inner));
    const __m256 invR1 = _mm256_set1_ps(single(r.invR1)), start = _mm256_set1_ps(single(r.start));
    const __m256 invSpan = _mm256_set1_ps(single(r.invSpan));
    const __m256 perLevel = _mm256_set1_ps(1.0f / 255.0f);
    alignas(32) int tail[8] = {};
    for (int x = x0; x <= x1; x += 8) {
        const int n = std::min(8, x1 - x + 1);
        const __m256i inSpan = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), lanes);
        const __m256 X =
            _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), lanes)), half);
        const __m256 dx = _mm256_sub_ps(X, cx);
        const __m256 d = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), dyy));
        __m256 cover = ringClamp01(_mm256_add_ps(_mm256_sub_ps(outer, d), half));
        if (r.inner > 0)
            cover = _mm256_sub_ps(cover, ringClamp01(_mm256_add_ps(_mm256_sub_ps(inner, d), half)));
        const __m256i write =
            _mm256_and_si256(inSpan, _mm256_castps_si256(_mm256_cmp_ps(cover, zero, _CMP_GT_OQ)));
        if (_mm256_testz_si256(write, write))
            continue;
        const __m256 gx = _mm256_sub_ps(X, vx);
        const __m256 g =
            _mm256_mul_ps(_mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(gx, gx), gyy)), invR1);
        const __m256 u =
            _mm256_blendv_ps(_mm256_min_ps(_mm256_mul_ps(_mm256_sub_ps(g, start), invSpan), one),
                             zero, _mm256_cmp_ps(g, start, _CMP_LE_OQ));
        const __m256 k = _mm256_mul_ps(cover, perLevel);
        int *at = reinterpret_cast<int *>(line + x);
        if (n < 8)
            at = static_cast<int *>(std::memcpy(tail, at, static_cast<std::size_t>(n) * 4));
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
        const __m256i red = ringChannel(single(r.fr), single(r.tr), u, k,
                                        _mm256_and_si256(_mm256_srli_epi32(dst, 16), byte));
        const __m256i green = ringChannel(single(r.fg), single(r.tg), u, k,
                                          _mm256_and_si256(_mm256_srli_epi32(dst, 8), byte));
        const __m256i blue =
            ringChannel(single(r.fb), single(r.tb), u, k, _mm256_and_si256(dst, byte));
        const __m256i px = _mm256_or_si256(
            _mm256_and_si256(dst, _mm256_set1_epi32(static_cast<int>(0xFF000000u))),
            _mm256_or_si256(_mm256_slli_epi32(_mm256_and_si256(red, byte), 16),
                            _mm256_or_si256(_mm256_slli_epi32(_mm256_and_si256(green, byte), 8),
                                            _mm256_and_si256(blue, byte))));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i *>(at),
            _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(dst), _mm256_castsi256_ps(px),
                                                 _mm256_castsi256_ps(write))));
        if (n < 8)
            std::memcpy(line + x, tail, static_cast<std::size_t>(n) * 4);
    }
}

RingSpanFn ringSpanFn() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &shadeRingSpanAvx2 : &shadeRingSpan;
}
#else
RingSpanFn ringSpanFn() {
    return &shadeRingSpan;
}
#endif

// One ring screened straight into opaque pixels: each pixel covered by how far it lies within
// the ring's edges, coloured by the vignette's share at its centre as the gradient would be.
// Qt's path filler covers the whole height of a ring this large row by row, which cost more
// than all the rest of the frame; this visits only the pixels along the ring, and differs
// from it by a few levels on the antialiased edges.
void screenRing(const Pixels &px, const Scene &s, QPointF c, double outer, double inner,
                double alpha) {
    const Vignette &v = s.vignette;
    // The gradient's two ends, as its table holds them: premultiplied 8-bit colours.
    const auto premultiplied = [&](double a) { return qPremultiply(s.accent(a).rgba()); };
    const QRgb from = premultiplied(alpha), to = premultiplied(alpha * (1 - Vignette::strongest));
    const double start = v.r1 > 0 ? std::clamp(v.r0 / v.r1, 0.0, 1.0) : 0.0;
    const double cx = c.x() + px.origin.x(), cy = c.y() + px.origin.y();
    const double vx = v.cx + px.origin.x(), vy = v.cy + px.origin.y();
    const double reach = outer + 0.5, hole = inner - 0.5;
    uchar *bits = const_cast<uchar *>(px.image->constBits());
    const qsizetype stride = px.image->bytesPerLine();
    const double invR1 = v.r1 > 0 ? 1.0 / v.r1 : 0.0;
    const double invSpan = start < 1 ? 1.0 / (1 - start) : std::numeric_limits<double>::infinity();
    const double fr = qRed(from), fg = qGreen(from), fb = qBlue(from);
    const double tr = qRed(to) - fr, tg = qGreen(to) - fg, tb = qBlue(to) - fb;
    static const RingSpanFn shadeSpan = ringSpanFn();
    const auto visit = [&](int y, int x0, int x1) {
        const double py = y + 0.5;
        const RingShade shade{cx,      (py - cy) * (py - cy),
                              outer,   inner,
                              vx,      (py - vy) * (py - vy),
                              invR1,   start,
                              invSpan, fr,
                              fg,      fb,
                              tr,      tg,
                              tb};
        shadeSpan(reinterpret_cast<QRgb *>(bits + y * stride), x0, x1, shade);
    };
    for (const QRect &r : px.region) {
        const int y0 = std::max(r.top(), static_cast<int>(std::floor(cy - reach)));
        const int y1 = std::min(r.bottom(), static_cast<int>(std::ceil(cy + reach)));
        for (int y = y0; y <= y1; ++y) {
            const double dy = std::abs(y + 0.5 - cy);
            if (dy > reach)
                continue;
            const double xo = std::sqrt(reach * reach - dy * dy);
            const double xi = hole > dy ? std::sqrt(hole * hole - dy * dy) : -1.0;
            const auto span = [&](double a, double b) {
                const int x0 = std::max(r.left(), static_cast<int>(std::floor(a - 0.5)));
                const int x1 = std::min(r.right(), static_cast<int>(std::ceil(b - 0.5)));
                if (x0 <= x1)
                    visit(y, x0, x1);
            };
            if (xi < 0) {
                span(cx - xo, cx + xo);
            } else {
                span(cx - xo, cx - xi);
                span(cx + xi, cx + xo);
            }
        }
    }
}

// Where a painter's figures go: straight into its pixels when it has them (see pixelsOf), a
// dot there costing a few hundred operations instead of QPainter's tens of thousands, and
// the moon's disc and lines and the rings likewise, which through QPainter cost more than
// all the rest of the frame.
struct DrawFigure {
    QPainter &p;
    const Scene &s;
    std::optional<Pixels> pixels;
    std::vector<QRect> clip; // the pixels' region, listed once for every figure
    QRectF reach;            // its bounds, for a quick look past the figures of other bands

    static QRgb premultiplied(const QColor &colour) {
        return qPremultiply(colour.rgba64()).toArgb32();
    }
    // Whether the figure within `r` of the segment from `a` to `b` (and its antialiased
    // fringe) misses the pixels drawn into: working out its outline first cost more than all
    // the bands' figures together.
    bool misses(QPointF a, QPointF b, double r) const {
        if (!pixels)
            return false;
        const QRectF box = QRectF(a, b).normalized().adjusted(-r - 2, -r - 2, r + 2, r + 2);
        return !box.translated(pixels->origin).intersects(reach);
    }
    // A dot and the moon's disc differ only in how their pixels are covered.
    using Screen = bool (*)(QImage &, QPointF, double, QRgb, std::span<const QRect>);
    void round(QPointF centre, double radius, const QColor &colour, Screen screen) {
        if (misses(centre, centre, radius))
            return;
        if (pixels &&
            screen(*pixels->image, centre + pixels->origin, radius, premultiplied(colour), clip))
            return;
        fillCircle(p, centre, radius, colour);
    }
    void operator()(const DotFigure &f) {
        round(f.centre, f.radius, f.colour, &mooddots::screenDot);
    }
    void operator()(const DiscFigure &f) {
        round(f.centre, f.radius, f.colour, &mooddots::screenDisc);
    }
    void operator()(const LineFigure &f) {
        if (misses(f.from, f.till, f.width / 2))
            return;
        if (pixels &&
            mooddots::screenLine(*pixels->image, f.from + pixels->origin, f.till + pixels->origin,
                                 f.width, premultiplied(f.colour), clip))
            return;
        QPen pen(f.colour);
        pen.setWidthF(f.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setMiterLimit(10);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen);
        p.drawLine(f.from, f.till);
        p.setPen(Qt::NoPen);
    }
    void operator()(const RingFigure &f) {
        if (pixels) {
            screenRing(*pixels, s, f.centre, f.outer, f.inner, f.alpha);
            return;
        }
        // The stroke as a filled ring: Qt's stroker is slow on circles this large.
        QPainterPath ring;
        ring.addEllipse(f.centre, f.outer, f.outer);
        ring.addEllipse(f.centre, f.inner, f.inner);
        // The vignette over a ring this large is not even: a gradient around the vignette's
        // middle gives each pixel its share.
        const Vignette &v = s.vignette;
        p.fillPath(ring,
                   radial(QPointF(v.cx, v.cy), v.r0, v.r1,
                          {s.accent(f.alpha), s.accent(f.alpha * (1 - Vignette::strongest))}));
    }
};

void drawFigures(QPainter &p, const Scene &s, const Figures &figures) {
    DrawFigure draw{p, s, pixelsOf(p), {}, {}};
    if (draw.pixels) {
        draw.clip.assign(draw.pixels->region.begin(), draw.pixels->region.end());
        draw.reach = draw.pixels->region.boundingRect();
    }
    for (const Figure &f : figures)
        std::visit(draw, f);
}

// --- layers kept between frames ---------------------------------------------------------------

// Device pixels per side of one soft-layer pixel.
constexpr int softStep = softlayer::step;
static_assert(MoodPainter::softLayerScale * softStep == 1.0);
// Soft-layer pixels per side of one pixel of the glows' layer: 4 on a screen-sized frame,
// where a glow spans dozens of that layer's pixels even so and the picture stays within three
// levels of the finer one, for a quarter of the cost; 2 on a smaller one (the cue, the
// washes), where it would not.
int glowStepFor(QSize frameSize) {
    return std::max(frameSize.width(), frameSize.height()) >= 1280 ? 4 : 2;
}

// The buffers of one pixel size: the soft layer, the frame scaled up from it and the sharp
// figures drawn over, and the vignette's share per soft-layer pixel. A few sizes are kept, most
// recent first: a break covers two screens, the popover shows a wash, the island its own.
// The frame is made only for painters the scene cannot be written straight into (see draw).
struct Buffers {
    QSize frameSize;
    double scale = 0;
    QImage soft;
    QImage glow; // the gradient and the glows, at 1 / glowStep of the soft layer's resolution
    int glowStep = 2;
    QImage frame;
    std::vector<std::uint16_t> keep; // vignette's share × 256, per soft pixel
    // What the soft layer holds, and what the frame holds: a repaint of the same frame (a
    // widget over the scene moved, the other screen showed it first) does not compose the
    // soft layer again.
    struct Painted {
        MoodLook look;
        QSizeF size;
        double t, dim;
        bool breathes;
        friend bool operator==(const Painted &, const Painted &) = default;
    };
    std::optional<Painted> composed;
    std::optional<Painted> painted;
};

class BufferCache {
public:
    Buffers &get(QSize frameSize, double scale, const Vignette &v) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Buffers &b) {
            return b.frameSize == frameSize && b.scale == scale;
        });
        if (it == entries_.end()) {
            if (entries_.size() >= capacity)
                entries_.pop_back();
            entries_.insert(entries_.begin(), make(frameSize, scale, v));
        } else if (it != entries_.begin()) {
            std::rotate(entries_.begin(), it, it + 1);
        }
        return entries_.front();
    }

private:
    static Buffers make(QSize frameSize, double scale, const Vignette &v) {
        Buffers b;
        b.frameSize = frameSize;
        b.scale = scale;
        const QSize soft((frameSize.width() + softStep - 1) / softStep,
                         (frameSize.height() + softStep - 1) / softStep);
        b.soft = QImage(soft, QImage::Format_ARGB32_Premultiplied);
        b.glowStep = glowStepFor(frameSize);
        b.glow = QImage((soft.width() + b.glowStep - 1) / b.glowStep,
                        (soft.height() + b.glowStep - 1) / b.glowStep,
                        QImage::Format_ARGB32_Premultiplied);
        b.keep.resize(static_cast<std::size_t>(soft.width()) * soft.height());
        for (int j = 0; j < soft.height(); ++j)
            for (int i = 0; i < soft.width(); ++i) {
                const double k = v.keep((softStep * i + softStep / 2.0) / scale,
                                        (softStep * j + softStep / 2.0) / scale);
                b.keep[static_cast<std::size_t>(j) * soft.width() + i] =
                    static_cast<std::uint16_t>(std::lround(k * 256));
            }
        return b;
    }

    static constexpr std::size_t capacity = 4;
    std::vector<Buffers> entries_;
};

int pixels(double logical, double scale) {
    const double v = std::clamp(std::ceil(logical * scale - 1e-6), 1.0, maxPixelSide);
    return static_cast<int>(v);
}

double deviceScale(const QPainter &p) {
    const double s = std::sqrt(std::abs(p.deviceTransform().determinant()));
    return std::isfinite(s) && s > 0 ? std::clamp(s, 0.25, 8.0) : 1.0;
}

QRgb mix(QColor a, QColor b, double u) {
    const auto lerp = [u](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * u)); };
    return qRgb(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

// Rows of the look's gradient, each pixel row at its centre's height.
void fillGradient(QImage &image, const Scene &s, double pixelsPerPoint) {
    const QColor top = rgb(s.look.top, 1), bottom = rgb(s.look.bottom, 1);
    for (int j = 0; j < image.height(); ++j) {
        const double y = (j + 0.5) / pixelsPerPoint;
        const QRgb c = mix(top, bottom, std::clamp(y / s.h, 0.0, 1.0));
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(j));
        std::fill(line, line + image.width(), c);
    }
}

// The soft layer's pixels: the look's gradient, the glows and the soft motif screened over it,
// then the vignette. The gradient and the glows, the softest of all (each glow a radial fade
// across most of the screen), are painted at a lower resolution again (see glowStepFor) and
// scaled up into it: a glow there costs a quarter or a sixteenth, and differs by a few levels
// at most.
void paintSoftLayer(Buffers &b, const Scene &s) {
    QImage &layer = b.soft;
    const double layerScale = b.scale / softStep;
    if (s.look.glows.empty() || b.glow.isNull()) {
        fillGradient(layer, s, layerScale);
    } else {
        const double glowStep = b.glowStep;
        fillGradient(b.glow, s, layerScale / glowStep);
        glows(b.glow, s, layerScale / glowStep);
        moodradial::scaleUp(b.glow, layer, b.glowStep);
    }
    pixelMotif(layer, s, layerScale);
    softlayer::applyKeep(layer, b.keep.data());
}

// Where the scene can be written straight into the pixels the painter draws on: a raster
// painter on an opaque image at one pixel per point, moved by whole pixels, drawing opaquely.
// The backing store of a widget is such an image; the frame then need not be copied into it,
// which was as costly as making it.
struct Direct {
    uchar *bits = nullptr;
    QSize size;
    qsizetype bytesPerLine = 0;
    QImage::Format format = QImage::Format_Invalid;
    QPoint origin;  // where the frame's top left falls in the image
    QRegion region; // what the painter may draw into, in the image's pixels
};

std::optional<Direct> directTarget(QPainter &painter, QSize frameSize) {
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping() ||
        painter.opacity() < 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const std::optional<OpaqueImage> target =
        opaqueImageOf(engine->paintDevice(), painter.deviceTransform());
    if (!target)
        return std::nullopt;
    const QImage *image = target->image;
    Direct d;
    d.origin = target->origin;
    d.size = image->size();
    d.bytesPerLine = image->bytesPerLine();
    d.format = image->format();
    // The engine paints into these very pixels: they are not shared with another image.
    d.bits = const_cast<uchar *>(image->constBits());
    QRegion clip = engine->systemClip();
    if (clip.isEmpty())
        clip = QRect(QPoint(0, 0), d.size);
    d.region =
        clip.intersected(QRect(QPoint(0, 0), d.size)).intersected(QRect(d.origin, frameSize));
    return d;
}

// The soft layer scaled up into `target` (the frame's top left at `origin`) within `region`,
// and the figures drawn over it, a band of rows at a time: a band stays in the processor's
// cache from the scaling up to the figures, which read back the pixels they cover. Drawn over
// the whole frame at once, they found it gone to memory, and the rings cost as much as the
// scaling. Under a painter that scales QPainter draws the figures, and would go over each one
// again for every band: there the frame goes in one.
void composeInBands(const QImage &soft, QImage &target, QPoint origin, const QRegion &region,
                    double scale, const Scene &s, const Figures &figures) {
    constexpr int bandRows = 32;
    const QRect bounds = region.boundingRect();
    const int rows = scale == 1.0 ? bandRows : std::max(bounds.height(), 1);
    QPainter fp(&target);
    fp.setPen(Qt::NoPen);
    fp.setRenderHint(QPainter::Antialiasing);
    fp.setCompositionMode(QPainter::CompositionMode_Screen);
    for (int y = bounds.top(); y <= bounds.bottom(); y += rows) {
        const QRegion band = region & QRect(bounds.left(), y, bounds.width(), rows);
        if (band.isEmpty())
            continue;
        for (const QRect &r : band)
            softlayer::scaleUp(soft, target, origin, r.translated(-origin));
        fp.resetTransform();
        fp.setClipRegion(band);
        fp.translate(origin);
        fp.scale(scale, scale);
        drawFigures(fp, s, figures);
    }
}

} // namespace

void MoodPainter::draw(QPainter &painter, QSizeF size, const MoodLook &look, bool breathes,
                       double t, double dim) {
    const double w = size.width(), h = size.height();
    if (!(std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0))
        return;
    if (!std::isfinite(t))
        t = 0;
    dim = std::isfinite(dim) ? std::clamp(dim, 0.0, 1.0) : 1.0;
    const double scale = deviceScale(painter);
    const QSize frameSize(pixels(w, scale), pixels(h, scale));
    // The vignette's measures follow the pixels, as the soft layer's do.
    const double m = std::max(frameSize.width(), frameSize.height()) / scale;
    const Vignette vignette{frameSize.width() / scale / 2, frameSize.height() / scale / 2, 0.32 * m,
                            0.78 * m};
    const Scene s{look, w, h, std::max(w, h), t, dim, breathLevel(breathes, t), breathes, vignette};

    static BufferCache cache;
    Buffers &b = cache.get(frameSize, scale, vignette);
    Buffers::Painted painted{look, size, t, dim, breathes};
    const bool composed = b.composed == painted;
    if (scale == 1.0) {
        if (const std::optional<Direct> d = directTarget(painter, frameSize)) {
            // The painter has nothing pending: the raster engine writes at once.
            if (d->region.isEmpty())
                return;
            // On this thread, not handed to the pool: the widgets over the scene then blend
            // into lines this core has just written, where another thread's frame would first
            // have to be fetched from its core, and no thread wakes for it. The bands keep
            // each figure's fill short enough that the raster engine does not split it.
            if (!composed)
                paintSoftLayer(b, s);
            QImage target(d->bits, d->size.width(), d->size.height(), d->bytesPerLine, d->format);
            composeInBands(b.soft, target, d->origin, d->region, 1.0, s, sharpFigures(s));
            b.composed = std::move(painted);
            return;
        }
    }
    if (b.painted != painted) {
        if (b.frame.isNull())
            b.frame = QImage(b.soft.size() * softStep, QImage::Format_RGB32);
        inPaintPool([&] {
            if (!composed)
                paintSoftLayer(b, s);
            composeInBands(b.soft, b.frame, QPoint(0, 0), b.frame.rect(), scale, s,
                           sharpFigures(s));
        });
        // Only here: a frame kept from before says nothing of what the soft layer holds now.
        b.composed = painted;
    }
    b.painted = std::move(painted);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (scale == 1.0 && painter.deviceTransform().isAffine()) {
        // In bands: a taller copy goes to the pool in pieces (see inPaintPool).
        constexpr int band = 64;
        for (int y = 0; y < frameSize.height(); y += band) {
            const int rows = std::min(band, frameSize.height() - y);
            painter.drawImage(QRectF(0, y, w, rows), b.frame,
                              QRectF(0, y, frameSize.width(), rows));
        }
    } else {
        painter.drawImage(QRectF(0, 0, w, h), b.frame,
                          QRectF(0, 0, frameSize.width(), frameSize.height()));
    }
    painter.restore();
}

} // namespace orvane::app
