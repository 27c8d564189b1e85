#include "widgets/statedial.h"

#include "theme/angles.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/shadow.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"

#include <orvane/util/numeric.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace orvane::app {

QPainterPath wavePath(const QRectF &rect, double level, double phase, double amplitude) {
    QPainterPath path;
    if (!rect.isValid())
        return path;
    level = clampUnit(level);
    if (!std::isfinite(phase))
        phase = 0;
    if (!std::isfinite(amplitude))
        amplitude = 0;
    const double y0 = rect.bottom() - rect.height() * level;
    path.moveTo(rect.left(), rect.bottom());
    path.lineTo(rect.left(), y0);
    const double cycles = 2.0 * std::numbers::pi * 1.5 / rect.width();
    for (int n = 0;; ++n) {
        const double x = rect.left() + 2.0 * n;
        if (x > rect.right())
            break;
        path.lineTo(x, y0 + std::sin((x - rect.left()) * cycles + phase) * amplitude);
    }
    path.lineTo(rect.right(), rect.bottom());
    path.closeSubpath();
    return path;
}

namespace {

// The dial's outlines, built around (0, 0) and kept: stroking a circle anew on every frame
// costs more than all the filling. Keys name the shape and its measures.
const QPainterPath &cachedPath(const QString &key, const std::function<QPainterPath()> &make) {
    static QHash<QString, QPainterPath> cache;
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 512)
        cache.clear(); // a long run of changing fills; start afresh
    return *cache.insert(key, make());
}

QString measure(double v) {
    return QString::number(v, 'f', 3);
}

// A full ring of diameter d stroked `width` wide, as an area to fill.
const QPainterPath &ringPath(double d, double width) {
    return cachedPath(QStringLiteral("ring %1 %2").arg(measure(d), measure(width)), [=] {
        QPainterPath p;
        p.setFillRule(Qt::OddEvenFill);
        p.addEllipse(QPointF(0, 0), d / 2 + width / 2, d / 2 + width / 2);
        if (d > width)
            p.addEllipse(QPointF(0, 0), d / 2 - width / 2, d / 2 - width / 2);
        return p;
    });
}

// The ring's arc from `from` to `to` (clockwise fractions from 12 o'clock), stroked.
const QPainterPath &arcPath(double d, double width, double from, double to, Qt::PenCapStyle cap,
                            double dashOn = 0, double dashOff = 0) {
    const QString key = QStringLiteral("arc %1 %2 %3 %4 %5 %6 %7")
                            .arg(measure(d), measure(width), measure(from), measure(to))
                            .arg(int(cap))
                            .arg(measure(dashOn), measure(dashOff));
    return cachedPath(key, [=] {
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(cap);
        if (dashOn > 0)
            stroker.setDashPattern(dashPattern({dashOn, dashOff}, width));
        return stroker.createStroke(trimmedCircle(QRectF(-d / 2, -d / 2, d, d), from, to));
    });
}

struct TickPaths {
    QPainterPath unlit, litMinor, litMajor;
};

// The 60 ticks, grouped by how they are drawn, for a number of lit ticks.
const TickPaths &tickPaths(const std::array<dial::Tick, 60> &ticks) {
    static QHash<QString, TickPaths> cache;
    int lit = 0;
    for (const dial::Tick &t : ticks)
        lit += t.lit;
    const QString key = QStringLiteral("%1 %2 %3")
                            .arg(measure(ticks[0].radius))
                            .arg(lit)
                            .arg(measure(ticks[0].height));
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 256)
        cache.clear();
    TickPaths paths;
    for (const dial::Tick &t : ticks) {
        QPainterPath tick;
        tick.addRoundedRect(QRectF(-t.width / 2, -t.radius - t.height / 2, t.width, t.height),
                            t.width / 2, t.width / 2);
        const QPainterPath placed = QTransform().rotate(t.angle).map(tick);
        (t.lit ? (t.major ? paths.litMajor : paths.litMinor) : paths.unlit).addPath(placed);
    }
    return *cache.insert(key, paths);
}

// The cup's water: below the wave line and inside the circle of `radius`, as one outline. The
// wave line is the polyline through points 2 points apart, then down to the bottom-right
// corner; clipping it to the circle here is far cheaper than a clip path on every frame.
QPainterPath waterPath(double radius, double level, double phase, double amplitude) {
    QPainterPath path;
    if (!(radius > 0))
        return path;
    const double minX = -radius, maxX = radius, maxY = radius, h = 2 * radius;
    const double y0 = maxY - h * clampUnit(level);
    const double cycles = 2.0 * std::numbers::pi * 1.5 / (2 * radius);
    auto sample = [&](double x) { return y0 + std::sin((x - minX) * cycles + phase) * amplitude; };
    const int lastStep = static_cast<int>(std::floor((maxX - minX) / 2.0));
    auto wave = [&](double x) {
        const double u = (x - minX) / 2.0;
        const int n = std::clamp(static_cast<int>(std::floor(u)), 0, lastStep);
        const double x0 = minX + 2.0 * n;
        const double ya = sample(x0);
        if (n < lastStep) {
            const double t = (x - x0) / 2.0;
            return ya + (sample(x0 + 2.0) - ya) * t;
        }
        const double span = maxX - x0;
        return span > 0 ? ya + (maxY - ya) * (x - x0) / span : ya;
    };
    std::vector<QPointF> top, bottom;
    auto flush = [&] {
        if (top.size() >= 2) {
            path.moveTo(top.front());
            for (std::size_t i = 1; i < top.size(); ++i)
                path.lineTo(top[i]);
            for (auto it = bottom.rbegin(); it != bottom.rend(); ++it)
                path.lineTo(*it);
            path.closeSubpath();
        }
        top.clear();
        bottom.clear();
    };
    const int steps = std::max(2, static_cast<int>(std::ceil(2 * radius)));
    for (int i = 0; i <= steps; ++i) {
        const double x = minX + (maxX - minX) * i / steps;
        const double half = std::sqrt(std::max(0.0, radius * radius - x * x));
        const double upper = std::max(wave(x), -half);
        if (upper < half) {
            top.emplace_back(x, upper);
            bottom.emplace_back(x, half);
        } else {
            flush();
        }
    }
    flush();
    return path;
}

// Layers of the dial that stay the same from one frame to the next, rendered once into an
// image at the painter's pixel scale and composited after that: an antialiased ring costs
// about half a millisecond to fill, the finished image a few microseconds to draw.
class DialLayers {
public:
    static const QImage &get(const QString &key, double side, double scale,
                             const std::function<void(QPainter &)> &draw) {
        static DialLayers cache;
        return cache.lookup(key, side, scale, draw);
    }

private:
    const QImage &lookup(const QString &key, double side, double scale,
                         const std::function<void(QPainter &)> &draw) {
        const QString full =
            key + QStringLiteral(" @") + measure(scale) + QLatin1Char(' ') + measure(side);
        auto it = images_.find(full);
        if (it != images_.end()) {
            order_.removeOne(full);
            order_.prepend(full);
            return *it;
        }
        while (images_.size() >= 24) {
            images_.remove(order_.takeLast());
        }
        const int pixels = std::max(1, static_cast<int>(std::ceil(side * scale)));
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            p.translate(side / 2, side / 2);
            draw(p);
        }
        order_.prepend(full);
        return *images_.insert(full, std::move(image));
    }

    QHash<QString, QImage> images_;
    QStringList order_; // most recently used first
};

QString colorKey(const QColor &c) {
    return QString::number(c.rgba(), 16);
}

// The idle highlight, a gradient that runs once round the ring and turns with the clock.
// Turning a rendered ring every frame costs a transformed blit of the whole square; instead
// each ring pixel's coverage and angle are found once, and a frame is one table lookup per
// ring pixel into an image that is then drawn untransformed.
class GlideHighlight {
public:
    static const QImage &frame(double d, double w, double side, double scale, const QColor &tint,
                               double angle, double opacity) {
        static QHash<QString, GlideHighlight> cache;
        const QString key = measure(d) + QLatin1Char(' ') + measure(w) + QLatin1Char(' ') +
                            measure(side) + QLatin1Char(' ') + measure(scale);
        auto it = cache.find(key);
        if (it == cache.end()) {
            if (cache.size() > 8)
                cache.clear();
            it = cache.insert(key, GlideHighlight(d, w, side, scale));
        }
        return it->render(tint, angle, opacity);
    }

private:
    GlideHighlight(double d, double w, double side, double scale) {
        const int pixels = std::max(1, static_cast<int>(std::ceil(side * scale)));
        QImage mask(pixels, pixels, QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            p.translate(side / 2, side / 2);
            p.fillPath(ringPath(d, w), Qt::black);
        }
        const double c = side * scale / 2.0;
        for (int y = 0; y < pixels; ++y) {
            const uchar *row = mask.constScanLine(y);
            for (int x = 0; x < pixels; ++x) {
                if (row[x] == 0)
                    continue;
                // y grows downward, so atan2 runs clockwise from 3 o'clock.
                double turn = std::atan2(y + 0.5 - c, x + 0.5 - c) / (2.0 * std::numbers::pi);
                if (turn < 0)
                    turn += 1.0;
                pixels_.push_back({y * pixels + x, row[x],
                                   static_cast<std::uint16_t>(std::min(turn, 0.99999) * 65536.0)});
            }
        }
        image_ = QImage(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        image_.setDevicePixelRatio(1.0);
    }

    const QImage &render(const QColor &tint, double angle, double opacity) {
        // The gradient from clear through 90 % back to clear, clockwise from its start, as a
        // table of alphas over 1024 steps of the turn; then one lookup per ring pixel.
        const auto shift = static_cast<std::uint16_t>(
            static_cast<std::int64_t>(std::llround(angle / 360.0 * 65536.0)) & 0xFFFF);
        const double strength = 0.9 * clampUnit(opacity) * tint.alphaF();
        if (strength != strength_) {
            strength_ = strength;
            for (int i = 0; i < 1024; ++i) {
                const double along = (i + 0.5) / 1024.0;
                table_[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(
                    std::lround(strength * (1.0 - std::abs(2.0 * along - 1.0)) * 255.0 * 257.0));
            }
        }
        const std::uint32_t r = static_cast<std::uint32_t>(tint.red());
        const std::uint32_t g = static_cast<std::uint32_t>(tint.green());
        const std::uint32_t b = static_cast<std::uint32_t>(tint.blue());
        auto *bits = reinterpret_cast<QRgb *>(image_.bits());
        for (const Pixel &px : pixels_) {
            const std::uint16_t u = static_cast<std::uint16_t>(px.turn - shift);
            // alpha in 0…255: table (0…65535) times coverage (0…255), rounded.
            const std::uint32_t a =
                (static_cast<std::uint32_t>(table_[u >> 6]) * px.coverage + (1u << 15)) >> 16;
            bits[px.index] = (a << 24) | (((r * a + 127) / 255) << 16) |
                             (((g * a + 127) / 255) << 8) | ((b * a + 127) / 255);
        }
        return image_;
    }

    struct Pixel {
        int index;
        uchar coverage;
        std::uint16_t turn; // clockwise from 3 o'clock, in 1/65536 of a turn
    };
    std::vector<Pixel> pixels_;
    QImage image_;
    std::array<std::uint16_t, 1024> table_{};
    double strength_ = -1;
};

struct DialPainter {
    QPainter &p; // translated: the dial's centre is (0, 0)
    const StateDialModel &m;
    QColor tint;
    QColor secondary;

    double d() const { return m.diameter; }
    double w() const { return m.ringWidth; }
    // The square the layers cover: the whole view.
    double side() const { return m.viewSize; }
    double scale() const {
        const double s = std::sqrt(std::abs(p.deviceTransform().determinant()));
        return std::isfinite(s) && s > 0 ? std::clamp(std::ceil(s * 4.0 - 1e-6) / 4.0, 0.25, 8.0)
                                         : 1.0;
    }

    static void fill(QPainter &painter, const QPainterPath &path, const QBrush &brush) {
        painter.fillPath(path, brush);
    }
    void fill(const QPainterPath &path, const QBrush &brush) const { p.fillPath(path, brush); }

    // Draws the cached layer `key` (drawn by `draw` around (0, 0)) with `opacity`.
    void layer(const QString &key, const std::function<void(QPainter &)> &draw,
               double opacity = 1.0) const {
        const double sc = scale();
        const QImage &image = DialLayers::get(key + QLatin1Char(' ') + measure(d()) +
                                                  QLatin1Char(' ') + colorKey(tint),
                                              side(), sc, draw);
        p.save();
        p.setOpacity(p.opacity() * opacity);
        p.drawImage(QRectF(-side() / 2, -side() / 2, image.width() / sc, image.height() / sc),
                    image);
        p.restore();
    }

    static void track(QPainter &painter, double d, double w, const QColor &tint) {
        fill(painter, ringPath(d, w), withOpacity(tint, 0.14));
    }

    void operator()(const dial::Comet &comet) const {
        // Ticks, track and arc change only with the fill.
        const double end = comet.arcEnd;
        int lit = 0;
        for (const dial::Tick &t : comet.ticks)
            lit += t.lit;
        const auto ticks = comet.ticks;
        const double dd = d(), ww = w();
        const QColor tt = tint, sec = secondary;
        // The ticks and the track change only when a tick lights; the arc with every fill.
        layer(QStringLiteral("ticks %1 %2").arg(lit).arg(colorKey(sec)), [=](QPainter &lp) {
            const TickPaths &paths = tickPaths(ticks);
            fill(lp, paths.unlit, withOpacity(sec, 0.18));
            fill(lp, paths.litMinor, withOpacity(tt, 0.5));
            fill(lp, paths.litMajor, withOpacity(tt, 0.9));
            track(lp, dd, ww, tt);
        });
        layer(QStringLiteral("comet arc %1").arg(measure(end)), [=](QPainter &lp) {
            // Faint at 12 o'clock, full at the arc's end; the round cap before 12 o'clock takes
            // the faint start colour rather than the full end colour.
            const double gapMiddle = end + (1.0 - end) / 2.0;
            const QGradientStops stops{{0.0, withOpacity(tt, 0.15)},
                                       {end / 2.0, withOpacity(tt, 0.70)},
                                       {end, tt},
                                       {gapMiddle, tt},
                                       {std::min(1.0, gapMiddle + 1e-4), withOpacity(tt, 0.15)},
                                       {1.0, withOpacity(tt, 0.15)}};
            fill(lp, arcPath(dd, ww, 0, end, Qt::RoundCap), clockwiseGradient({0, 0}, 0, stops));
        });

        const QPointF head = pointOnCircle({0, 0}, d() / 2, comet.headAngle);
        const double r = comet.headDiameter / 2;
        const QRectF headRect(head.x() - r, head.y() - r, 2 * r, 2 * r);
        ShadowCache::shared().paintEllipse(p, headRect, tint, comet.headGlowRadius);
        ShadowCache::shared().paintEllipse(p, headRect, withOpacity(tint, 0.8), 3);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(headRect);
    }

    void operator()(const dial::Cup &cup) const {
        const double dd = d(), rim = cup.rimWidth;
        const QColor tt = tint;
        layer(QStringLiteral("rim %1").arg(measure(rim)),
              [=](QPainter &lp) { fill(lp, ringPath(dd, rim), withOpacity(tt, 0.5)); });
        const double radius = cup.innerDiameter / 2;
        if (radius > 0) {
            QLinearGradient back(0, radius, 0, -radius);
            back.setColorAt(0, withOpacity(tint, 0.55));
            back.setColorAt(1, withOpacity(tint, 0.25));
            fill(waterPath(radius, cup.level, cup.backPhase, cup.backAmplitude), back);
            fill(waterPath(radius, cup.level, cup.frontPhase, cup.frontAmplitude),
                 withOpacity(tint, 0.18));
        }
        for (const dial::Wisp &wisp : cup.steam) {
            if (wisp.opacity <= 0)
                continue;
            fill(capsulePath(QRectF(wisp.x - 1.5, wisp.y - 5, 3, 10)),
                 withOpacity(tint, wisp.opacity));
        }
    }

    void operator()(const dial::Segments &segments) const {
        // Everything but the pulsing arc k, which only changes its strength.
        const auto arcs = segments.arcs;
        const int k = segments.finished;
        QString key = QStringLiteral("segments %1").arg(k);
        for (const dial::Arc &a : arcs)
            key += QLatin1Char(' ') + measure(a.width) + QLatin1Char('/') + measure(a.glowOpacity);
        const double dd = d();
        const QColor tt = tint;
        layer(key, [=](QPainter &lp) {
            for (std::size_t i = 0; i < arcs.size(); ++i) {
                if (static_cast<int>(i) == k)
                    continue;
                const dial::Arc &arc = arcs[i];
                const QPainterPath &shape = arcPath(dd, arc.width, arc.from, arc.to, Qt::FlatCap);
                if (arc.glowOpacity > 0)
                    ShadowCache::shared().paint(
                        lp, shape, QStringLiteral("dialarc%1w%2").arg(i).arg(measure(arc.width)),
                        withOpacity(tt, arc.glowOpacity), 4);
                fill(lp, shape, withOpacity(tt, arc.opacity));
            }
        });
        if (k >= 0 && k < static_cast<int>(arcs.size())) {
            const dial::Arc &arc = arcs[static_cast<std::size_t>(k)];
            const double from = arc.from, to = arc.to, width = arc.width;
            layer(
                QStringLiteral("arc %1 %2 %3").arg(measure(from), measure(to), measure(width)),
                [=](QPainter &lp) { fill(lp, arcPath(dd, width, from, to, Qt::FlatCap), tt); },
                arc.opacity);
        }
    }

    void operator()(const dial::Sparks &sparks) const {
        const double dd = d(), ww = w();
        const QColor tt = tint;
        layer(QStringLiteral("sparks"), [=](QPainter &lp) {
            const QPainterPath &ring = ringPath(dd, ww);
            ShadowCache::shared().paint(lp, ring, QStringLiteral("dialring"), withOpacity(tt, 0.6),
                                        8);
            fill(lp, ring, tt);
        });
        for (const dial::Sparkle &s : sparks.sparkles) {
            if (s.opacity <= 0)
                continue;
            paintSymbol(p, QPointF(s.x, s.y), u"sparkle", s.size, SymbolWeight::bold,
                        withOpacity(tint, s.opacity));
        }
    }

    void operator()(const dial::Breathing &b) const {
        const double dd = d(), ww = w(), end = b.arcEnd, on = b.dashOn, off = b.dashOff;
        const QColor tt = tint, sec = secondary;
        layer(QStringLiteral("track"), [=](QPainter &lp) { track(lp, dd, ww, tt); });
        // The dashed arc at full strength, breathing through its opacity.
        layer(
            QStringLiteral("breath %1 %2").arg(measure(end), colorKey(sec)),
            [=](QPainter &lp) { fill(lp, arcPath(dd, ww, 0, end, Qt::RoundCap, on, off), sec); },
            b.opacity);
    }

    void operator()(const dial::Pulse &pulse) const {
        const double dd = d(), ww = w(), echo = pulse.echoWidth;
        const QColor tt = tint;
        layer(QStringLiteral("ring"), [=](QPainter &lp) { fill(lp, ringPath(dd, ww), tt); });
        if (pulse.echoOpacity <= 0)
            return;
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(pulse.echoScale, pulse.echoScale);
        layer(
            QStringLiteral("echo %1").arg(measure(echo)),
            [=](QPainter &lp) { fill(lp, ringPath(dd, echo), tt); }, pulse.echoOpacity);
        p.restore();
    }

    void operator()(const dial::Glide &g) const {
        const double dd = d(), ww = w();
        const QColor tt = tint;
        layer(QStringLiteral("glide ring"),
              [=](QPainter &lp) { fill(lp, ringPath(dd, ww), withOpacity(tt, 0.35)); });
        if (g.highlightOpacity <= 0)
            return;
        const double sc = scale();
        const QImage &image =
            GlideHighlight::frame(d(), w(), side(), sc, tint, g.angle, g.highlightOpacity);
        p.drawImage(QRectF(-side() / 2, -side() / 2, image.width() / sc, image.height() / sc),
                    image);
    }
};

} // namespace

void paintStateDial(QPainter &painter, const QRectF &view, const StateDialModel &model,
                    const QColor &tint, const Theme &theme) {
    if (!(model.diameter > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(view.center());
    std::visit(DialPainter{painter, model, tint, secondaryStyle(theme)}, model.decoration);
    painter.restore();
}

StateDial::StateDial(double diameter, QWidget *parent)
    : QWidget(parent), diameter_(std::isfinite(diameter) && diameter > 0 ? diameter : 0) {
    tint_ = Theme::fromPalette(palette()).color(OVColor::focus);
    previousTint_ = tint_;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The dial only pictures what the centre content and the popover's texts say.
    setAccessibleName(QCoreApplication::translate("StateDial", "Session state"));
    for (AnimatedValue *v : {&arcFill_, &water_, &finished_, &kindChange_})
        connect(v, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    subscribeClock();
}

void StateDial::subscribeClock() {
    // A clip region that spares the centre costs Qt more than it saves: repaint the whole dial.
    FrameClock::shared().subscribe(this, dialFrameInterval(kind_));
}

StateDial::~StateDial() {
    FrameClock::shared().unsubscribe(this);
}

void StateDial::setState(DialKind kind, double fill, const QColor &tint) {
    const double f = dialFill(fill);
    const bool same = kind == kind_ && f == fill_ && tint == tint_;
    if (kind != kind_) {
        previousKind_ = kind_;
        previousTint_ = tint_;
        kind_ = kind;
        kindChange_.jumpTo(0);
        kindChange_.animateTo(1, 0.35, Motion::easeInOut());
        subscribeClock();
    }
    if (f != fill_) {
        // A running block moves its fill a little every second; a change that moves the arc
        // by less than a point is invisible, and animating it would repaint all the time.
        const bool visible = std::abs(f - fill_) * std::numbers::pi * diameter_ >= 1.0 ||
                             arcFill_.isAnimating() || water_.isAnimating();
        fill_ = f;
        if (visible) {
            arcFill_.animateTo(f, 1.0, Motion::linear());
            water_.animateTo(f, 1.0, Motion::easeInOut());
        } else {
            arcFill_.jumpTo(f);
            water_.jumpTo(f);
        }
        finished_.springTo<Spring{0.4, 0.6}>(static_cast<double>(dialFinishedSegments(f)));
    }
    tint_ = tint;
    // The same state again (the popover reads the session on every clock tick) paints nothing.
    if (!same)
        update();
}

void StateDial::setDiameter(double diameter) {
    diameter_ = std::isfinite(diameter) && diameter > 0 ? diameter : 0;
    updateGeometry();
    placeCenter();
    update();
}

void StateDial::setCenter(QWidget *content) {
    if (center_ == content)
        return;
    delete center_;
    center_ = content;
    if (center_) {
        center_->setParent(this);
        center_->show();
        placeCenter();
    }
}

StateDialModel StateDial::model(double t) const {
    return makeStateDialModel(kind_, fill_, diameter_, t, Motion::reduceMotion(),
                              {arcFill_.value(), water_.value(), finished_.value()});
}

QSize StateDial::sizeHint() const {
    const int side = saturatingCast<int>(std::ceil(dialViewSize(diameter_)));
    return {side, side};
}

void StateDial::placeCenter() {
    if (!center_)
        return;
    QSize hint = center_->sizeHint();
    if (!hint.isValid())
        hint = center_->size();
    hint = hint.expandedTo(center_->minimumSize()).boundedTo(center_->maximumSize());
    hint = hint.boundedTo(QSize(saturatingCast<int>(diameter_), saturatingCast<int>(diameter_)));
    QRect r(QPoint(0, 0), hint);
    r.moveCenter(rect().center());
    center_->setGeometry(r);
}

void StateDial::resizeEvent(QResizeEvent *event) {
    placeCenter();
    QWidget::resizeEvent(event);
}

void StateDial::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    else if (event->type() == QEvent::LanguageChange)
        setAccessibleName(QCoreApplication::translate("StateDial", "Session state"));
    QWidget::changeEvent(event);
}

void StateDial::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const double t = FrameClock::shared().time();
    const Theme theme = Theme::fromPalette(palette());
    const double side = dialViewSize(diameter_);
    QRectF view(0, 0, side, side);
    view.moveCenter(QRectF(rect()).center());
    const double change = clampUnit(kindChange_.value());
    if (change < 1.0 && previousKind_ != kind_) {
        StateDialModel previous =
            makeStateDialModel(previousKind_, fill_, diameter_, t, Motion::reduceMotion(),
                               {arcFill_.value(), water_.value(), finished_.value()});
        p.setOpacity(1.0 - change);
        paintStateDial(p, view, previous, previousTint_, theme);
        p.setOpacity(change);
    }
    paintStateDial(p, view, model(t), tint_, theme);
}

} // namespace orvane::app
