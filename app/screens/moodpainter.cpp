#include "screens/moodpainter.h"

#include "screens/moodfigures.h"
#include "theme/shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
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
struct Scene {
    const MoodLook &look;
    double w, h, m, t, dim, b;
    bool breathes;
    QColor accent(double a) const { return rgb(look.accent, a); }
    QSizeF size() const { return {w, h}; }
};

// --- soft parts -------------------------------------------------------------------------------

void glows(QPainter &p, const Scene &s) {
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
        const std::uint32_t hex = look.glows[k];
        fillCircle(p, c, r,
                   radial(c, 0, r, {rgb(hex, alpha), rgb(hex, 0.35 * alpha), rgb(hex, 0)}));
    }
}

void hills(QPainter &p, const Scene &s, double T, double S) {
    for (int i = 0; i < 3; ++i) {
        double d = T / (9 * i + 26);
        if (i % 2 == 1)
            d = -d;
        const double base = (0.7 + 0.09 * i) * s.h;
        const double A = (0.05 - 0.01 * i) * s.h;
        const double f = 1.1 + 0.35 * i;
        const double p1 = 1.9 * i + d;
        const double p2 = 1.7 * p1;
        QPainterPath path(QPointF(0, s.h));
        for (double x = 0; x <= s.w + 8; x += 8) {
            const double u = 2 * pi * x / s.w;
            path.lineTo(x, base + A * (std::sin(f * u + p1) + 0.45 * std::sin(2.6 * u + p2)));
        }
        path.lineTo(s.w, s.h);
        path.closeSubpath();
        QLinearGradient g(0, base - A, 0, s.h);
        g.setColorAt(0, s.accent((0.1 + 0.04 * i) * S));
        g.setColorAt(1, s.accent(0.02));
        p.fillPath(path, g);
    }
}

void moonHalo(QPainter &p, const Scene &s) {
    const QPointF c(0.72 * s.w, 0.22 * s.h);
    const double r = 0.042 * s.m, R = 0.16 * s.m;
    fillCircle(p, c, R, radial(c, r, R, {s.accent(0.26 * s.dim), s.accent(0)}));
}

void sun(QPainter &p, const Scene &s) {
    const QPointF c(0.5 * s.w, 0.96 * s.h);
    const QBrush rayBrush(radial(c, 0, 0.9 * s.m, {s.accent(0.16 * s.dim), s.accent(0)}));
    const double reach = 1.3 * s.m;
    QPainterPath rays;
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * pi * i / 16 + s.t / 46;
        QPolygonF tri;
        tri << c << c + reach * QPointF(std::cos(a - 0.055), std::sin(a - 0.055))
            << c + reach * QPointF(std::cos(a + 0.055), std::sin(a + 0.055));
        // Each ray is its own fill: where two would meet they brighten like the rest.
        QPainterPath ray;
        ray.addPolygon(tri);
        ray.closeSubpath();
        p.fillPath(ray, rayBrush);
    }
    const double R = (0.2 + 0.012 * (0.5 + 0.5 * std::sin(2 * pi * s.t / 1.2))) * s.m;
    fillCircle(p, c, R,
               radial(c, 0, R, {s.accent(0.85 * s.dim), s.accent(0.35 * s.dim), s.accent(0)}));
}

void streaks(QPainter &p, const Scene &s) {
    for (int i = 0; i < 8; ++i) {
        const double q = noise(12.9898 * i + 704.097);
        const double pr = wrap(0.125 * i + s.t / (4.2 + 2.4 * q));
        const double cy = (1.25 - 1.5 * pr) * s.h;
        const double th = (0.018 + 0.03 * q) * s.h;
        p.save();
        p.translate(0.5 * s.w, cy);
        p.rotate(-16);
        const QRectF rect(-0.9 * s.m, -th / 2, 1.8 * s.m, th);
        QLinearGradient g(rect.left(), 0, rect.right(), 0);
        g.setColorAt(0, s.accent(0));
        g.setColorAt(0.5, s.accent(0.2 * std::sin(pi * pr) * s.dim));
        g.setColorAt(1, s.accent(0));
        p.fillPath(continuousRoundedRect(rect, th / 2), g);
        p.restore();
    }
}

// The bands are written straight into the soft layer's pixels: hundreds of narrow gradient
// fills through QPainter would cost more than the rest of the frame. Each 10-point column
// rises from clear to its strength at mid-height and falls back to clear, screened in.
void auroraBands(QImage &layer, const Scene &s) {
    const auto &glowColours = s.look.glows;
    if (glowColours.empty() || !(s.w > 0) || layer.isNull())
        return;
    const int lw = layer.width(), lh = layer.height();
    const double sx = lw / s.w, sy = lh / s.h;
    for (int k = 0; k < 3; ++k) {
        const std::uint32_t hex = glowColours[static_cast<std::size_t>(k) % glowColours.size()];
        const double cr = ((hex >> 16) & 0xFF) / 255.0, cg = ((hex >> 8) & 0xFF) / 255.0,
                     cb = (hex & 0xFF) / 255.0;
        double columnX = -1, top = 0, height = 1, a = 0;
        for (int px = 0; px < lw; ++px) {
            const double x = std::floor((px + 0.5) / sx / 10) * 10;
            if (x != columnX) {
                columnX = x;
                const double u = x / s.w;
                top = (0.1 + 0.07 * k) * s.h + 0.05 * s.h *
                                                   (std::sin(5.2 * u + 0.11 * s.t + 2.1 * k) +
                                                    0.5 * std::sin(11.7 * u - 0.07 * s.t + k));
                height = (0.3 + 0.1 * std::sin(7.3 * u + 0.09 * s.t + 1.3 * k)) * s.h;
                a = std::max((0.16 + 0.1 * std::sin(9.1 * u + 0.13 * s.t + 0.7 * k)) * s.dim, 0.0);
            }
            if (!(a > 0) || !(height > 0))
                continue;
            const int y0 = std::clamp(static_cast<int>(std::floor(top * sy)), 0, lh);
            const int y1 = std::clamp(static_cast<int>(std::ceil((top + height) * sy)), 0, lh);
            for (int py = y0; py < y1; ++py) {
                const double v = ((py + 0.5) / sy - top) / height;
                if (v <= 0 || v >= 1)
                    continue;
                const double alpha = a * (1 - std::abs(2 * v - 1));
                auto *pixel = reinterpret_cast<QRgb *>(layer.scanLine(py)) + px;
                const QRgb d = *pixel;
                // Screen on premultiplied values: s + d − s·d per channel.
                const auto screen = [](double sc, int dc) {
                    const int si = static_cast<int>(sc * 255.0 + 0.5);
                    return si + dc - (si * dc + 127) / 255;
                };
                *pixel = qRgba(screen(cr * alpha, qRed(d)), screen(cg * alpha, qGreen(d)),
                               screen(cb * alpha, qBlue(d)), screen(alpha, qAlpha(d)));
            }
        }
    }
}

void softMotif(QPainter &p, const Scene &s) {
    using M = MoodLook::Motif;
    switch (s.look.motif) {
    case M::hills:
        hills(p, s, s.t, s.dim);
        break;
    case M::dunes:
        hills(p, s, 3 * s.t, 1.5 * s.dim);
        break;
    case M::moon:
        moonHalo(p, s);
        break;
    case M::sun:
        sun(p, s);
        break;
    case M::streaks:
        streaks(p, s);
        break;
    case M::none:
    case M::aurora: // straight into the layer's pixels
    case M::stars:
    case M::ripples:
    case M::sparks:
    case M::snow:
    case M::fireflies:
        break;
    }
}

// --- sharp parts ------------------------------------------------------------------------------

void dot(QPainter &p, const Scene &s, const Dot &d) {
    fillCircle(p, d.centre, d.radius, s.accent(d.opacity));
}

void starField(QPainter &p, const Scene &s, double strength) {
    for (int i = 0; i < starCount; ++i)
        dot(p, s, star(i, s.size(), s.t, strength));
}

void particles(QPainter &p, const Scene &s, int n, double speed) {
    for (int i = 0; i < n; ++i)
        dot(p, s, particle(i, s.size(), s.t, speed, s.dim));
}

void moon(QPainter &p, const Scene &s) {
    const QPointF c(0.72 * s.w, 0.22 * s.h);
    fillCircle(p, c, 0.042 * s.m, s.accent(0.92 * s.dim));
    QPen pen;
    pen.setWidthF(3.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 16; ++i) {
        const double y = (0.74 + 0.016 * i) * s.h;
        const double half =
            (0.65 + 0.35 * std::sin(1.3 * i + 0.7 * s.t)) * (0.012 + 0.009 * i) * s.m;
        pen.setColor(s.accent((0.2 - 0.008 * i) * s.dim));
        p.setPen(pen);
        p.drawLine(QPointF(0.72 * s.w - half, y), QPointF(0.72 * s.w + half, y));
    }
    p.setPen(Qt::NoPen);
}

void ripples(QPainter &p, const Scene &s) {
    const QPointF c(0.5 * s.w, 0.58 * s.h);
    for (double k : {0.0, 1.0 / 3, 2.0 / 3}) {
        const double pr = wrap(s.t / 3.6 + k);
        const double r = (0.1 + 0.46 * pr) * s.m;
        const double half = (2 + 7 * (1 - pr)) / 2;
        // The stroke as a filled ring: Qt's stroker is slow on circles this large.
        QPainterPath ring;
        ring.addEllipse(c, r + half, r + half);
        ring.addEllipse(c, std::max(r - half, 0.0), std::max(r - half, 0.0));
        p.fillPath(ring, s.accent((1 - pr) * 0.2 * s.dim));
    }
}

void snow(QPainter &p, const Scene &s) {
    for (int i = 0; i < snowflakeCount; ++i)
        dot(p, s, snowflake(i, s.size(), s.t, s.dim));
}

void sharpMotif(QPainter &p, const Scene &s) {
    using M = MoodLook::Motif;
    switch (s.look.motif) {
    case M::none:
    case M::hills:
    case M::streaks:
        break;
    case M::dunes:
        particles(p, s, 30, 0.12);
        break;
    case M::stars:
        starField(p, s, s.dim);
        break;
    case M::moon:
        starField(p, s, 0.8 * s.dim);
        moon(p, s);
        break;
    case M::ripples:
        ripples(p, s);
        particles(p, s, 26, 0.11);
        break;
    case M::sparks:
        particles(p, s, 16, 0.045);
        break;
    case M::sun:
        particles(p, s, 18, 0.09);
        break;
    case M::snow:
        snow(p, s);
        break;
    case M::aurora:
        starField(p, s, 0.7 * s.dim);
        break;
    case M::fireflies:
        particles(p, s, 22, 0.02);
        break;
    }
}

// --- layers kept between frames ---------------------------------------------------------------

// A few images by pixel size, most recent first: the soft layer's buffer and the vignette of
// each canvas size on screen (a break covers two screens, the popover shows a wash).
class SizedImages {
public:
    // The image of `size`; `fresh` is set when it was just made.
    QImage &get(QSize size, bool &fresh) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const QImage &i) { return i.size() == size; });
        fresh = it == entries_.end();
        if (fresh) {
            if (entries_.size() >= capacity)
                entries_.pop_back();
            entries_.insert(entries_.begin(), QImage(size, QImage::Format_ARGB32_Premultiplied));
        } else if (it != entries_.begin()) {
            std::rotate(entries_.begin(), it, it + 1);
        }
        return entries_.front();
    }

private:
    static constexpr std::size_t capacity = 4;
    std::vector<QImage> entries_;
};

int pixels(double logical, double scale) {
    const double v = std::clamp(std::ceil(logical * scale - 1e-6), 1.0, maxPixelSide);
    return static_cast<int>(v);
}

double deviceScale(const QPainter &p) {
    const double s = std::sqrt(std::abs(p.deviceTransform().determinant()));
    return std::isfinite(s) && s > 0 ? std::clamp(s, 0.25, 8.0) : 1.0;
}

bool hasSoftMotif(MoodLook::Motif motif) {
    using M = MoodLook::Motif;
    switch (motif) {
    case M::hills:
    case M::dunes:
    case M::moon:
    case M::sun:
    case M::streaks:
    case M::aurora:
        return true;
    case M::none:
    case M::stars:
    case M::ripples:
    case M::sparks:
    case M::snow:
    case M::fireflies:
        return false;
    }
    return false;
}

void softLayer(QPainter &p, const Scene &s, double scale) {
    if (s.look.glows.empty() && !hasSoftMotif(s.look.motif))
        return;
    static SizedImages buffers;
    const double layerScale = scale * MoodPainter::softLayerScale;
    bool fresh = false;
    QImage &layer = buffers.get(QSize(pixels(s.w, layerScale), pixels(s.h, layerScale)), fresh);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setPen(Qt::NoPen);
        lp.scale(layer.width() / s.w, layer.height() / s.h);
        // Screen blending is commutative and associative: the layer screened over the canvas
        // gives what painting each figure over it would.
        lp.setCompositionMode(QPainter::CompositionMode_Screen);
        glows(lp, s);
        softMotif(lp, s);
    }
    if (s.look.motif == MoodLook::Motif::aurora)
        auroraBands(layer, s);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, s.w, s.h), layer);
    p.restore();
}

void vignette(QPainter &p, const Scene &s, double scale) {
    static SizedImages images;
    const QSize px(pixels(s.w, scale), pixels(s.h, scale));
    bool fresh = false;
    QImage &image = images.get(px, fresh);
    const double m = std::max(px.width(), px.height());
    const double clearRadius = 0.32 * m;
    if (fresh) {
        image.fill(Qt::transparent);
        QPainter ip(&image);
        const QPointF c(px.width() / 2.0, px.height() / 2.0);
        ip.fillRect(QRectF(0, 0, px.width(), px.height()),
                    radial(c, clearRadius, 0.78 * m, {QColor(0, 0, 0, 0), QColor(0, 0, 0, 107)}));
    }
    // The middle is clear: draw only the frame around the largest clear rectangle.
    const double ax = std::min(px.width() / 2.0, clearRadius * std::numbers::sqrt2 / 2);
    const double ay = std::min(px.height() / 2.0, std::sqrt(clearRadius * clearRadius - ax * ax));
    const int x0 = static_cast<int>(std::ceil(px.width() / 2.0 - ax));
    const int x1 = static_cast<int>(std::floor(px.width() / 2.0 + ax));
    const int y0 = static_cast<int>(std::ceil(px.height() / 2.0 - ay));
    const int y1 = static_cast<int>(std::floor(px.height() / 2.0 + ay));
    const QRect pieces[] = {{0, 0, px.width(), y0},
                            {0, y1, px.width(), px.height() - y1},
                            {0, y0, x0, y1 - y0},
                            {x1, y0, px.width() - x1, y1 - y0}};
    const double kx = s.w / px.width(), ky = s.h / px.height();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QRect &r : pieces) {
        if (r.isEmpty())
            continue;
        p.drawImage(QRectF(r.x() * kx, r.y() * ky, r.width() * kx, r.height() * ky), image, r);
    }
    p.restore();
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
    const Scene s{look, w, h, std::max(w, h), t, dim, breathLevel(breathes, t), breathes};
    const double scale = deviceScale(painter);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    softLayer(painter, s, scale);
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    sharpMotif(painter, s);
    vignette(painter, s, scale);
    painter.restore();
}

} // namespace orvane::app
