#include "widgets/statedial.h"

#include "theme/angles.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/paintlayer.h"
#include "theme/shadow.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"

#include <orvane/util/numeric.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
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

// A full ring of diameter d stroked `width` wide, as an area to fill.
QPainterPath ringPath(double d, double width) {
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    p.addEllipse(QPointF(0, 0), d / 2 + width / 2, d / 2 + width / 2);
    if (d > width)
        p.addEllipse(QPointF(0, 0), d / 2 - width / 2, d / 2 - width / 2);
    return p;
}

struct TickPaths {
    QPainterPath unlit, litMinor, litMajor;
};

// The 60 ticks, grouped by how they are drawn.
TickPaths tickPaths(const std::array<dial::Tick, 60> &ticks) {
    TickPaths paths;
    for (const dial::Tick &t : ticks) {
        QPainterPath tick;
        tick.addRoundedRect(QRectF(-t.width / 2, -t.radius - t.height / 2, t.width, t.height),
                            t.width / 2, t.width / 2);
        const QPainterPath placed = QTransform().rotate(t.angle).map(tick);
        (t.lit ? (t.major ? paths.litMajor : paths.litMinor) : paths.unlit).addPath(placed);
    }
    return paths;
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

// The idle highlight, a gradient that runs once round the ring and turns with the clock.
// Turning a rendered ring every frame costs a transformed blit of the whole square; instead
// each ring pixel's coverage and angle are found once, and a frame is one table lookup per
// ring pixel into an image that is then drawn untransformed.
class GlideHighlight {
public:
    // The ring's measures and the picture's pixel scale the table is made for.
    struct Key {
        double diameter = 0;
        double width = 0;
        double side = 0;
        double scale = 0;
        friend bool operator==(const Key &, const Key &) = default;
    };

    explicit GlideHighlight(const Key &key) : key_(key) {
        const double d = key.diameter, w = key.width, side = key.side, scale = key.scale;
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

    const Key &key() const { return key_; }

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

private:
    struct Pixel {
        int index;
        uchar coverage;
        std::uint16_t turn; // clockwise from 3 o'clock, in 1/65536 of a turn
    };
    Key key_;
    std::vector<Pixel> pixels_;
    QImage image_;
    std::array<std::uint16_t, 1024> table_{};
    double strength_ = -1;
};

// What one of the dial's pictures shows besides its part: the dial's size, its colours and
// the measures the part is drawn with.
struct LayerKey {
    double diameter = 0;
    QRgb tint = 0;
    QRgb secondary = 0;
    std::array<double, 3> measures{};
    friend bool operator==(const LayerKey &, const LayerKey &) = default;
};

// The move kind's finished segments: the count and each arc's width and glow.
struct SegmentsKey {
    double diameter = 0;
    QRgb tint = 0;
    int finished = 0;
    std::array<std::array<double, 2>, 12> arcs{};
    friend bool operator==(const SegmentsKey &, const SegmentsKey &) = default;
};

} // namespace

// A comet arc's picture for `end`: the layer key (the end its shading is laid out for, then
// the end itself) and, when the kept picture can be amended, the area to draw again. The
// arc's outline is a circle cut at `end`: only its last quarter, from the quarter mark before
// the end, is laid out again when the end moves within that quarter, and the rest keeps its
// pixels exactly. Amended while the end stays in its quarter and the shading's end is within
// a level of the exact one: a colour along the arc moves by 0.6 of its strength times the
// relative change of the end.
struct CometArcStep {
    LayerKey key;
    std::optional<QRectF> amend;
};

constexpr double oneLevel = 1.0 / 255.0;

// Around the dial's centre: what the arc covers from its last quarter mark to the farther of
// two ends in that quarter, its round cap and a point for antialiasing; none when the ends lie
// in different quarters.
std::optional<QRectF> cometArcChange(double d, double w, double before, double end) {
    const double quarter = std::floor(end * 4.0);
    if (std::floor(before * 4.0) != quarter || !(end > 0) || !(end < 1))
        return std::nullopt;
    // Within a quarter the ring runs one way in x and in y: its corners bound it.
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    const auto take = [&](QPointF p, double reach) {
        left = std::min(left, p.x() - reach);
        right = std::max(right, p.x() + reach);
        top = std::min(top, p.y() - reach);
        bottom = std::max(bottom, p.y() + reach);
    };
    for (double at : {quarter / 4.0, std::max(before, end)})
        for (double r : {d / 2 - w / 2, d / 2 + w / 2})
            take(pointOnCircle({0, 0}, r, at * 360.0), 0);
    for (double at : {before, end})
        take(pointOnCircle({0, 0}, d / 2, at * 360.0), w / 2);
    return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-2, -2, 2, 2);
}

CometArcStep cometArcStep(const std::optional<LayerKey> &kept, LayerKey exact, double d, double w,
                          double end) {
    exact.measures = {end, end, 0};
    if (!kept)
        return {exact, std::nullopt};
    LayerKey same = *kept;
    same.measures = {end, end, 0};
    const double shade = kept->measures[0], before = kept->measures[1];
    if (!(same == exact && shade > 0 &&
          0.6 * std::abs(end - shade) <= oneLevel * std::min(shade, end)))
        return {exact, std::nullopt};
    if (before == end)
        return {*kept, std::nullopt};
    const std::optional<QRectF> change = cometArcChange(d, w, before, end);
    if (!change)
        return {exact, std::nullopt};
    LayerKey amended = exact;
    amended.measures = {shade, end, 0};
    return {amended, change};
}

// One picture per part a decoration keeps, so a frame copies them instead of filling rings.
struct StateDialLayers::Parts {
    PaintLayer<LayerKey> ticks, cometArc, rim, segmentArc, sparks, track, breath, ring, echo,
        glideRing;
    PaintLayer<SegmentsKey> segments;
    std::optional<GlideHighlight> glide;
};

StateDialLayers::StateDialLayers() : parts_(std::make_unique<Parts>()) {}
StateDialLayers::~StateDialLayers() = default;

namespace {

struct DialPainter {
    QPainter &p;    // translated: the dial's centre is (0, 0)
    QPointF centre; // where (0, 0) is in the view's coordinates
    const StateDialModel &m;
    QColor tint;
    QColor secondary;
    StateDialLayers::Parts &parts;

    double d() const { return m.diameter; }
    double w() const { return m.ringWidth; }
    // The square the layers cover: the whole view.
    double side() const { return m.viewSize; }
    double scale() const {
        const double s = std::sqrt(std::abs(p.deviceTransform().determinant()));
        return std::isfinite(s) && s > 0 ? std::clamp(std::ceil(s * 4.0 - 1e-6) / 4.0, 0.25, 8.0)
                                         : 1.0;
    }
    LayerKey key(double a = 0, double b = 0, double c = 0) const {
        return {d(), tint.rgba(), secondary.rgba(), {a, b, c}};
    }

    static void fill(QPainter &painter, const QPainterPath &path, const QBrush &brush) {
        painter.fillPath(path, brush);
    }
    void fill(const QPainterPath &path, const QBrush &brush) const { p.fillPath(path, brush); }

    // Draws `layer` (drawn by `draw` around (0, 0)) with `opacity`, drawing it again only
    // when `k` changes. The picture's corner sits on a whole pixel, the dial's centre where
    // it falls from there.
    // `amendArea` (around (0, 0), as `draw` paints): where alone the kept picture is drawn
    // again for `k`, when it holds one to amend.
    template <class Key>
    void layer(PaintLayer<Key> &layer, const Key &k, const std::function<void(QPainter &)> &draw,
               double opacity = 1.0, std::optional<QRectF> amendArea = std::nullopt) const {
        p.save();
        p.translate(-centre);
        p.setOpacity(p.opacity() * opacity);
        const double half = side() / 2;
        const QTransform &device = p.deviceTransform();
        const QPointF corner = device.map(centre - QPointF(half, half));
        const QPointF origin =
            device.inverted().map(QPointF(std::round(corner.x()), std::round(corner.y())));
        const QRect bounds = QRectF(origin, QSizeF(side(), side())).toAlignedRect();
        const auto drawn = [&](QPainter &lp) {
            lp.translate(origin + QPointF(half, half));
            draw(lp);
        };
        if (amendArea)
            layer.amend(p, bounds, k, amendArea->translated(origin + QPointF(half, half)), drawn);
        layer.paint(p, bounds, k, drawn);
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
        const auto &ticks = comet.ticks;
        const double dd = d(), ww = w();
        const QColor tt = tint, sec = secondary;
        // The ticks and the track change only when a tick lights; the arc with every fill.
        layer(parts.ticks, key(lit, ticks[0].radius, ticks[0].height), [&](QPainter &lp) {
            const TickPaths paths = tickPaths(ticks);
            fill(lp, paths.unlit, withOpacity(sec, 0.18));
            fill(lp, paths.litMinor, withOpacity(tt, 0.5));
            fill(lp, paths.litMajor, withOpacity(tt, 0.9));
            track(lp, dd, ww, tt);
        });
        // A block's arc creeps a fraction of a point a second. Its shading stays laid out for
        // the end it was last drawn whole for while that is within a level of the exact one,
        // and the picture is drawn again round the moving cap alone.
        const CometArcStep step = cometArcStep(parts.cometArc.kept(), key(end), dd, ww, end);
        const double shade = step.key.measures[0];
        layer(
            parts.cometArc, step.key,
            [&](QPainter &lp) {
                // Faint at 12 o'clock, full at the arc's end; the round cap before 12 o'clock
                // takes the faint start colour rather than the full end colour.
                const double gapMiddle = shade + (1.0 - shade) / 2.0;
                const QGradientStops stops{{0.0, withOpacity(tt, 0.15)},
                                           {shade / 2.0, withOpacity(tt, 0.70)},
                                           {shade, tt},
                                           {gapMiddle, tt},
                                           {std::min(1.0, gapMiddle + 1e-4), withOpacity(tt, 0.15)},
                                           {1.0, withOpacity(tt, 0.15)}};
                fill(lp, gaugeArcArea(dd, ww, 0, end, Qt::RoundCap),
                     clockwiseGradient({0, 0}, 0, stops));
            },
            1.0, step.amend);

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
        layer(parts.rim, key(rim),
              [&](QPainter &lp) { fill(lp, ringPath(dd, rim), withOpacity(tt, 0.5)); });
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
        const auto &arcs = segments.arcs;
        const int k = segments.finished;
        SegmentsKey drawn{d(), tint.rgba(), k, {}};
        for (std::size_t i = 0; i < arcs.size(); ++i)
            drawn.arcs[i] = {arcs[i].width, arcs[i].glowOpacity};
        const double dd = d();
        const QColor tt = tint;
        layer(parts.segments, drawn, [&](QPainter &lp) {
            for (std::size_t i = 0; i < arcs.size(); ++i) {
                if (static_cast<int>(i) == k)
                    continue;
                const dial::Arc &arc = arcs[i];
                const QPainterPath shape =
                    gaugeArcArea(dd, arc.width, arc.from, arc.to, Qt::FlatCap);
                if (arc.glowOpacity > 0)
                    ShadowCache::shared().paint(
                        lp, shape, QStringLiteral("dialarc%1w%2").arg(i).arg(arc.width, 0, 'f', 3),
                        withOpacity(tt, arc.glowOpacity), 4);
                fill(lp, shape, withOpacity(tt, arc.opacity));
            }
        });
        if (k >= 0 && k < static_cast<int>(arcs.size())) {
            const dial::Arc &arc = arcs[static_cast<std::size_t>(k)];
            const double from = arc.from, to = arc.to, width = arc.width;
            layer(
                parts.segmentArc, key(from, to, width),
                [&](QPainter &lp) { fill(lp, gaugeArcArea(dd, width, from, to, Qt::FlatCap), tt); },
                arc.opacity);
        }
    }

    void operator()(const dial::Sparks &sparks) const {
        const double dd = d(), ww = w();
        const QColor tt = tint;
        layer(parts.sparks, key(), [&](QPainter &lp) {
            const QPainterPath ring = ringPath(dd, ww);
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
        layer(parts.track, key(), [&](QPainter &lp) { track(lp, dd, ww, tt); });
        // The dashed arc at full strength, breathing through its opacity.
        layer(
            parts.breath, key(end, on, off),
            [&](QPainter &lp) {
                fill(lp, gaugeArcArea(dd, ww, 0, end, Qt::RoundCap, on, off), sec);
            },
            b.opacity);
    }

    void operator()(const dial::Pulse &pulse) const {
        const double dd = d(), ww = w(), echo = pulse.echoWidth;
        const QColor tt = tint;
        layer(parts.ring, key(), [&](QPainter &lp) { fill(lp, ringPath(dd, ww), tt); });
        if (pulse.echoOpacity <= 0)
            return;
        // The echo grows as it fades: its picture at rest, copied scaled.
        const double half = side() / 2;
        const QRect bounds =
            QRectF(centre - QPointF(half, half), QSizeF(side(), side())).toAlignedRect();
        p.save();
        p.translate(-centre);
        const QImage &image = parts.echo.picture(p, bounds, key(echo), [&](QPainter &lp) {
            lp.translate(centre);
            fill(lp, ringPath(dd, echo), tt);
        });
        p.restore();
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setOpacity(p.opacity() * pulse.echoOpacity);
        p.scale(pulse.echoScale, pulse.echoScale);
        p.drawImage(QRectF(bounds).translated(-centre), image);
        p.restore();
    }

    void operator()(const dial::Glide &g) const {
        const double dd = d(), ww = w();
        const QColor tt = tint;
        layer(parts.glideRing, key(),
              [&](QPainter &lp) { fill(lp, ringPath(dd, ww), withOpacity(tt, 0.35)); });
        if (g.highlightOpacity <= 0)
            return;
        const double sc = scale();
        const GlideHighlight::Key table{d(), w(), side(), sc};
        if (!parts.glide || !(parts.glide->key() == table))
            parts.glide.emplace(table);
        const QImage &image = parts.glide->render(tint, g.angle, g.highlightOpacity);
        p.drawImage(QRectF(-side() / 2, -side() / 2, image.width() / sc, image.height() / sc),
                    image);
    }
};

} // namespace

void paintStateDial(QPainter &painter, const QRectF &view, const StateDialModel &model,
                    const QColor &tint, const Theme &theme, StateDialLayers &layers) {
    if (!(model.diameter > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(view.center());
    std::visit(
        DialPainter{painter, view.center(), model, tint, secondaryStyle(theme), layers.parts()},
        model.decoration);
    painter.restore();
}

StateDial::StateDial(double diameter, QWidget *parent)
    : QWidget(parent), diameter_(std::isfinite(diameter) && diameter > 0 ? diameter : 0) {
    tint_ = Theme::fromPalette(palette()).color(OVColor::focus);
    previousTint_ = tint_;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The dial only pictures what the centre content and the popover's texts say.
    setAccessibleName(QCoreApplication::translate("StateDial", "Session state"));
    // The eases step on the frame clock's frames while it ticks for the dial, so that one
    // repaint a frame covers them and the decoration; they repaint on their own only where it
    // holds (reduce motion) or for a dial not on screen.
    for (AnimatedValue *v : {&arcFill_, &water_, &finished_, &kindChange_})
        connect(v, &AnimatedValue::changed, this, [this] {
            if (!FrameClock::shared().isTicking() || !isVisible())
                update();
        });
    for (AnimatedValue *v : {&finished_, &kindChange_})
        connect(v, &AnimatedValue::settled, this, [this] {
            subscribeClock();
            update();
        });
    subscribeClock();
}

void StateDial::subscribeClock() {
    // A clip region that spares the centre costs Qt more than it saves: repaint the whole dial.
    // A change of kind and the finished count move quickly, and take every frame while they
    // do; the arc and the water creep, and the kind's own cadence serves them.
    const bool quick = kindChange_.isAnimating() || finished_.isAnimating();
    FrameClock::shared().subscribe(this, quick ? 1.0 / 60 : dialFrameInterval(kind_),
                                   [this] { update(frameRect()); });
}

QRect StateDial::frameRect() const {
    // While a block runs and nothing eases, only the glow of the head at the arc's end pulses
    // with time: a frame repaints that corner, and the popover's layers under it, alone.
    const bool easing = kindChange_.isAnimating() || finished_.isAnimating() ||
                        arcFill_.isAnimating() || water_.isAnimating();
    if (kind_ != DialKind::focus || easing)
        return rect();
    const StateDialModel m = model(0);
    const auto *comet = std::get_if<dial::Comet>(&m.decoration);
    if (!comet)
        return rect();
    const QPointF head =
        QRectF(rect()).center() + pointOnCircle({0, 0}, m.diameter / 2, comet->headAngle);
    // The head, and its glow at its widest (a blur of 8 points reaches 1.5 times as far), with
    // a point to spare for antialiasing.
    constexpr double widestGlow = 8.0;
    const double reach = comet->headDiameter / 2 + 1.5 * widestGlow + 2.0;
    return QRectF(head.x() - reach, head.y() - reach, 2 * reach, 2 * reach)
        .toAlignedRect()
        .intersected(rect());
}

StateDial::~StateDial() {
    FrameClock::shared().unsubscribe(this);
}

int StateDial::litTicks() const {
    const StateDialModel m = model(0);
    const auto *comet = std::get_if<dial::Comet>(&m.decoration);
    if (!comet)
        return -1;
    return static_cast<int>(std::count_if(comet->ticks.begin(), comet->ticks.end(),
                                          [](const dial::Tick &t) { return t.lit; }));
}

std::optional<QRect> StateDial::arcCreep() const {
    const StateDialModel m = model(0);
    const auto *comet = std::get_if<dial::Comet>(&m.decoration);
    if (!comet)
        return std::nullopt;
    const LayerKey exact{
        m.diameter, tint_.rgba(), secondaryStyle(Theme::fromPalette(palette())).rgba(), {}};
    const StateDialLayers::Parts &parts = layers_[currentLayers_].parts();
    const CometArcStep step =
        cometArcStep(parts.cometArc.kept(), exact, m.diameter, m.ringWidth, comet->arcEnd);
    if (parts.cometArc.kept() && step.key == *parts.cometArc.kept())
        return QRect();
    if (!step.amend)
        return std::nullopt;
    // The picture's corner sits on a whole pixel, which moves the area by less than one.
    return step.amend->translated(QRectF(rect()).center())
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1)
        .intersected(rect());
}

void StateDial::setState(DialKind kind, double fill, const QColor &tint) {
    const double f = dialFill(fill);
    const bool same = kind == kind_ && f == fill_ && tint == tint_;
    // A running block's fill creeps: what it moves is the head's corner, unless a tick lights
    // or the arc's picture is drawn whole again.
    const bool mayCreep = kind == kind_ && tint == tint_ && kind_ == DialKind::focus;
    const QRect headBefore = mayCreep ? frameRect() : rect();
    const int litBefore = mayCreep ? litTicks() : -1;
    if (kind != kind_) {
        previousKind_ = kind_;
        previousTint_ = tint_;
        kind_ = kind;
        currentLayers_ = 1 - currentLayers_;
        kindChange_.jumpTo(0);
        kindChange_.animateTo(1, 0.35, Motion::easeInOut());
        subscribeClock();
    }
    if (f != fill_) {
        // A running block moves its fill a little every second; a change that moves the arc
        // by less than a point is invisible, and animating it would repaint all the time. An
        // ease under way is left to finish: started again by each second's small change (the
        // clock's second may come before the one-second ease ends), it never would.
        const bool visible = std::abs(f - fill_) * std::numbers::pi * diameter_ >= 1.0;
        const bool easing = isEasingFill();
        fill_ = f;
        if (visible) {
            arcFill_.animateTo(f, 1.0, Motion::linear());
            water_.animateTo(f, 1.0, Motion::easeInOut());
        } else if (!easing) {
            arcFill_.jumpTo(f);
            water_.jumpTo(f);
        }
        finished_.springTo<Spring{0.4, 0.6}>(static_cast<double>(dialFinishedSegments(f)));
        if (finished_.isAnimating())
            subscribeClock();
    }
    tint_ = tint;
    // The same state again (the popover reads the session on every clock tick) paints nothing.
    if (same)
        return;
    const std::optional<QRect> arc =
        mayCreep && headBefore != rect() && litTicks() == litBefore ? arcCreep() : std::nullopt;
    if (arc)
        update(QRegion(headBefore) + frameRect() + *arc);
    else
        update();
}

void StateDial::setDiameter(double diameter) {
    diameter_ = std::isfinite(diameter) && diameter > 0 ? diameter : 0;
    updateGeometry();
    centre_.centre(diameter_);
    update();
}

void StateDial::setCenter(QWidget *content) {
    if (centre_.hold(content))
        centre_.centre(diameter_);
}

StateDialModel StateDial::model(double t) const {
    return makeStateDialModel(kind_, fill_, diameter_, t, Motion::reduceMotion(),
                              {arcFill_.value(), water_.value(), finished_.value()});
}

QSize StateDial::sizeHint() const {
    const int side = saturatingCast<int>(std::ceil(dialViewSize(diameter_)));
    return {side, side};
}

void StateDial::resizeEvent(QResizeEvent *event) {
    centre_.centre(diameter_);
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
        paintStateDial(p, view, previous, previousTint_, theme, layers_[1 - currentLayers_]);
        p.setOpacity(change);
    }
    paintStateDial(p, view, model(t), tint_, theme, layers_[currentLayers_]);
}

} // namespace orvane::app
