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
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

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

QColor clearOf(const QColor &c) {
    return withOpacity(c, 0.0);
}

QRectF ringRect(QPointF c, double d) {
    return {c.x() - d / 2, c.y() - d / 2, d, d};
}

void strokeRing(QPainter &p, QPointF c, double d, const QBrush &brush, double width,
                Qt::PenCapStyle cap = Qt::FlatCap) {
    if (!(width > 0))
        return;
    p.setPen(QPen(brush, width, Qt::SolidLine, cap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, d / 2, d / 2);
}

// The outline a stroke covers, for glows.
QPainterPath strokeShape(const QPainterPath &path, double width, Qt::PenCapStyle cap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    return stroker.createStroke(path);
}

QPainterPath ringShape(QPointF c, double d, double width) {
    QPainterPath ring;
    ring.addEllipse(c, d / 2 + width / 2, d / 2 + width / 2);
    QPainterPath hole;
    hole.addEllipse(c, d / 2 - width / 2, d / 2 - width / 2);
    return ring.subtracted(hole);
}

struct DialPainter {
    QPainter &p;
    QPointF c;
    const StateDialModel &m;
    QColor tint;
    QColor secondary;

    double d() const { return m.diameter; }
    double w() const { return m.ringWidth; }

    void track() const { strokeRing(p, c, d(), withOpacity(tint, 0.14), w()); }

    void operator()(const dial::Comet &comet) const {
        // Ticks, in three fills so each colour is drawn once.
        QPainterPath litMajor, litMinor, unlit;
        for (const dial::Tick &t : comet.ticks) {
            QPainterPath tick;
            tick.addRoundedRect(QRectF(-t.width / 2, -t.radius - t.height / 2, t.width, t.height),
                                t.width / 2, t.width / 2);
            const QPainterPath placed =
                QTransform().translate(c.x(), c.y()).rotate(t.angle).map(tick);
            (t.lit ? (t.major ? litMajor : litMinor) : unlit).addPath(placed);
        }
        p.setPen(Qt::NoPen);
        p.fillPath(unlit, withOpacity(secondary, 0.18));
        p.fillPath(litMinor, withOpacity(tint, 0.5));
        p.fillPath(litMajor, withOpacity(tint, 0.9));

        track();

        const double end = comet.arcEnd;
        // Faint at 12 o'clock, full at the arc's end; the round cap before 12 o'clock takes
        // the faint start colour rather than the full end colour.
        const double gapMiddle = end + (1.0 - end) / 2.0;
        QGradientStops stops{{0.0, withOpacity(tint, 0.15)},
                             {end / 2.0, withOpacity(tint, 0.70)},
                             {end, tint},
                             {gapMiddle, tint},
                             {std::min(1.0, gapMiddle + 1e-4), withOpacity(tint, 0.15)},
                             {1.0, withOpacity(tint, 0.15)}};
        const QConicalGradient gradient = clockwiseGradient(c, 0, stops);
        p.setPen(QPen(QBrush(gradient), w(), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(trimmedCircle(ringRect(c, d()), 0, end));

        const QPointF head = pointOnCircle(c, d() / 2, comet.headAngle);
        const double r = comet.headDiameter / 2;
        const QRectF headRect(head.x() - r, head.y() - r, 2 * r, 2 * r);
        ShadowCache::shared().paintEllipse(p, headRect, tint, comet.headGlowRadius);
        ShadowCache::shared().paintEllipse(p, headRect, withOpacity(tint, 0.8), 3);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(headRect);
    }

    void operator()(const dial::Cup &cup) const {
        strokeRing(p, c, d(), withOpacity(tint, 0.5), cup.rimWidth);
        const QRectF inner = ringRect(c, cup.innerDiameter);
        if (inner.isValid()) {
            p.save();
            QPainterPath clip;
            clip.addEllipse(inner);
            p.setClipPath(clip, Qt::IntersectClip);
            QLinearGradient back(inner.bottomLeft(), inner.topLeft());
            back.setColorAt(0, withOpacity(tint, 0.55));
            back.setColorAt(1, withOpacity(tint, 0.25));
            p.setPen(Qt::NoPen);
            p.fillPath(wavePath(inner, cup.level, cup.backPhase, cup.backAmplitude), back);
            p.fillPath(wavePath(inner, cup.level, cup.frontPhase, cup.frontAmplitude),
                       withOpacity(tint, 0.18));
            p.restore();
        }
        for (const dial::Wisp &wisp : cup.steam) {
            if (wisp.opacity <= 0)
                continue;
            const QRectF r(c.x() + wisp.x - 1.5, c.y() + wisp.y - 5, 3, 10);
            p.fillPath(capsulePath(r), withOpacity(tint, wisp.opacity));
        }
    }

    void operator()(const dial::Segments &segments) const {
        const QRectF ring = ringRect(c, d());
        for (std::size_t i = 0; i < segments.arcs.size(); ++i) {
            const dial::Arc &arc = segments.arcs[i];
            const QPainterPath path = trimmedCircle(ring, arc.from, arc.to);
            if (arc.glowOpacity > 0) {
                const QString key =
                    QStringLiteral("dialarc%1w%2").arg(i).arg(saturatingRound<int>(arc.width * 16));
                ShadowCache::shared().paint(p, strokeShape(path, arc.width, Qt::FlatCap), key,
                                            withOpacity(tint, arc.glowOpacity), 4);
            }
            p.setPen(QPen(withOpacity(tint, arc.opacity), arc.width, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
    }

    void operator()(const dial::Sparks &sparks) const {
        ShadowCache::shared().paint(p, ringShape(c, d(), w()), QStringLiteral("dialring"),
                                    withOpacity(tint, 0.6), 8);
        strokeRing(p, c, d(), tint, w());
        for (const dial::Sparkle &s : sparks.sparkles) {
            if (s.opacity <= 0)
                continue;
            paintSymbol(p, c + QPointF(s.x, s.y), u"sparkle", s.size, SymbolWeight::bold,
                        withOpacity(tint, s.opacity));
        }
    }

    void operator()(const dial::Breathing &b) const {
        track();
        QPen pen(withOpacity(secondary, b.opacity), w(), Qt::CustomDashLine, Qt::RoundCap);
        pen.setDashPattern(dashPattern({b.dashOn, b.dashOff}, w()));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(trimmedCircle(ringRect(c, d()), 0, b.arcEnd));
    }

    void operator()(const dial::Pulse &pulse) const {
        strokeRing(p, c, d(), tint, w());
        if (pulse.echoOpacity <= 0)
            return;
        p.save();
        p.translate(c);
        p.scale(pulse.echoScale, pulse.echoScale);
        p.translate(-c);
        strokeRing(p, c, d(), withOpacity(tint, pulse.echoOpacity), pulse.echoWidth);
        p.restore();
    }

    void operator()(const dial::Glide &g) const {
        strokeRing(p, c, d(), withOpacity(tint, 0.35), w());
        if (g.highlightOpacity <= 0)
            return;
        // Angle 0 of the highlight is 3 o'clock; it turns clockwise with the clock.
        const QConicalGradient gradient = clockwiseGradient(
            c, 90.0 + g.angle,
            {{0.0, clearOf(tint)}, {0.5, withOpacity(tint, 0.9)}, {1.0, clearOf(tint)}});
        p.save();
        p.setOpacity(p.opacity() * g.highlightOpacity);
        strokeRing(p, c, d(), QBrush(gradient), w(), Qt::RoundCap);
        p.restore();
    }
};

} // namespace

void paintStateDial(QPainter &painter, const QRectF &view, const StateDialModel &model,
                    const QColor &tint, const Theme &theme) {
    if (!(model.diameter > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    std::visit(DialPainter{painter, view.center(), model, tint, secondaryStyle(theme)},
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
    for (AnimatedValue *v : {&arcFill_, &water_, &finished_, &kindChange_})
        connect(v, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    FrameClock::shared().subscribe(this);
}

StateDial::~StateDial() {
    FrameClock::shared().unsubscribe(this);
}

void StateDial::setState(DialKind kind, double fill, const QColor &tint) {
    const double f = dialFill(fill);
    if (kind != kind_) {
        previousKind_ = kind_;
        previousTint_ = tint_;
        kind_ = kind;
        kindChange_.jumpTo(0);
        kindChange_.animateTo(1, 0.35, Motion::easeInOut());
    }
    if (f != fill_) {
        fill_ = f;
        arcFill_.animateTo(f, 1.0, Motion::linear());
        water_.animateTo(f, 1.0, Motion::easeInOut());
        finished_.springTo<Spring{0.4, 0.6}>(static_cast<double>(dialFinishedSegments(f)));
    }
    tint_ = tint;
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
