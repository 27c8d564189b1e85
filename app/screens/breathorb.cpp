#include "screens/breathorb.h"

#include "screens/gaugeprogress.h"
#include "theme/angles.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/pixelsteps.h"
#include "theme/style.h"
#include "theme/theme.h"

#include <orvane/util/numeric.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::app {

namespace {

constexpr double inhaleSeconds = 4;
constexpr double breathSeconds = 10;
constexpr double steadyLevel = 0.6;

double validDiameter(double d) {
    return std::isfinite(d) && d > 0 ? std::min(d, 100000.0) : 0.0;
}

QFont labelFont(double diameter) {
    return Theme::font(
        FontSpec{std::max(1.0, 0.075 * diameter), FontWeight::medium, FontDesign::rounded, false});
}

} // namespace

double breathCycleSeconds(double t) {
    if (!std::isfinite(t))
        return 0;
    double x = std::fmod(t, breathSeconds);
    if (x < 0)
        x += breathSeconds;
    return x < breathSeconds ? x : 0.0;
}

BreathOrbModel makeBreathOrbModel(double t, double progress, bool reduceMotion) {
    BreathOrbModel m;
    const double x = breathCycleSeconds(t);
    m.inhaling = x < inhaleSeconds;
    if (reduceMotion) {
        m.level = steadyLevel;
        m.label = BreathOrbModel::Label::steady;
    } else {
        const double u = m.inhaling ? x / inhaleSeconds
                                    : 1.0 - (x - inhaleSeconds) / (breathSeconds - inhaleSeconds);
        m.level = 0.5 - 0.5 * std::cos(std::numbers::pi * u);
        m.label = m.inhaling ? BreathOrbModel::Label::breatheIn : BreathOrbModel::Label::breatheOut;
    }
    m.haloScale = 0.8 + 0.2 * m.level;
    m.coreScale = 0.84 + 0.16 * m.level;
    m.coreOpacity = 0.1 + 0.08 * m.level;
    m.arc = gaugeArc(progress);
    return m;
}

QString breathLabelText(BreathOrbModel::Label label) {
    switch (label) {
    case BreathOrbModel::Label::breatheIn:
        return QCoreApplication::translate("BreathOrb", "Breathe in");
    case BreathOrbModel::Label::breatheOut:
        return QCoreApplication::translate("BreathOrb", "Breathe out");
    case BreathOrbModel::Label::steady:
        return QCoreApplication::translate("BreathOrb", "In for 4, out for 6");
    }
    return {};
}

double breathOrbReach(double diameter) {
    // The halo at full size (0.62 of the diameter as radius), or the arc and half its stroke.
    const double d = validDiameter(diameter);
    return std::max(0.12 * d, 0.07 * d + 1.5) + 1;
}

double breathOrbDrawnArc(double arc, double diameter, double pixelRatio) {
    const double length = 2 * std::numbers::pi * (0.5 + 0.07) * validDiameter(diameter) *
                          usablePixelRatio(pixelRatio);
    return quarterPixelShare(gaugeArc(arc), length, 0.0001);
}

void paintBreathOrb(QPainter &p, QPointF c, double diameter, const BreathOrbModel &m,
                    const QColor &tint) {
    const double d = validDiameter(diameter);
    if (d <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Halo: a soft radial glow that overflows the gauge.
    const double haloR = 0.62 * d * clampUnit(m.haloScale);
    if (haloR > 0) {
        QRadialGradient halo(c, haloR);
        halo.setColorAt(0.0, withOpacity(tint, 0.34));
        halo.setColorAt(0.5, withOpacity(tint, 0.1));
        halo.setColorAt(1.0, withOpacity(tint, 0.0));
        p.setBrush(halo);
        p.drawEllipse(c, haloR, haloR);
    }

    // Core, with its border inside the edge; the border scales with the core.
    const double s = std::max(0.0, m.coreScale);
    const double coreR = 0.5 * d * s;
    p.setBrush(withOpacity(tint, m.coreOpacity));
    p.drawEllipse(c, coreR, coreR);
    const double border = 1.5 * s;
    if (coreR > border) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withOpacity(tint, 0.55), border));
        p.drawEllipse(c, coreR - border / 2, coreR - border / 2);
    }

    // The progress arc, just outside the gauge's square, clockwise from the top.
    const double arcR = 0.5 * d + 0.07 * d;
    QPen arcPen(withOpacity(tint, 0.9), 3);
    arcPen.setCapStyle(Qt::RoundCap);
    strokeGaugeArc(p, QRectF(c.x() - arcR, c.y() - arcR, 2 * arcR, 2 * arcR), gaugeArc(m.arc),
                   arcPen);
    p.restore();
}

BreathOrb::BreathOrb(double diameter, QWidget *parent)
    : QWidget(parent), diameter_(validDiameter(diameter)),
      // The halo and the arc reach past the gauge's square onto what lies around it.
      glow_(
          *this, [this] { return breathOrbReach(diameter_); }, [this] { return drawn(); },
          [this](QPainter &p, const Drawn &d) {
              paintBreathOrb(p, QRectF(rect()).center(), diameter_, d.model, d.tint);
          }) {
    tint_ = Theme::fromPalette(palette()).color(OVColor::focus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    arc_.jumpTo(gaugeArc(0));
    label_ = previousLabel_ = model(FrameClock::shared().time()).label;
    setAccessibleName(breathLabelText(label_));
    connect(&arc_, &AnimatedValue::changed, this, [this] {
        // Only a step the eye can see: a hair's progress eases over a quarter second.
        const double drawn = breathOrbDrawnArc(arc_.value(), diameter_, devicePixelRatioF());
        if (requestedArc_ == drawn)
            return;
        requestedArc_ = drawn;
        if (framesFollow())
            return;
        glow_.update();
        update();
    });
    connect(&labelFade_, &AnimatedValue::changed, this, [this] {
        if (!framesFollow())
            update();
    });
    FrameClock::shared().subscribe(this, 1.0 / 30, [this] { frame(); });
    glow_.follow();
}

BreathOrb::~BreathOrb() {
    FrameClock::shared().unsubscribe(this);
}

void BreathOrb::setDiameter(double diameter) {
    diameter_ = validDiameter(diameter);
    glow_.rebuild();
    updateGeometry();
    layOut();
    update();
}

void BreathOrb::setTint(const QColor &tint) {
    if (tint == tint_)
        return;
    tint_ = tint;
    glow_.update();
    update();
}

void BreathOrb::setProgress(double progress) {
    progress_ = progress;
    const double target = gaugeArc(progress);
    if (target != arc_.target())
        arc_.animateTo(target, 0.25, Motion::linear());
}

void BreathOrb::setCenter(QWidget *content) {
    if (centre_.hold(content))
        layOut();
}

BreathOrbModel BreathOrb::model(double t) const {
    BreathOrbModel m = makeBreathOrbModel(t, progress_, Motion::reduceMotion());
    m.arc = gaugeArc(arc_.value());
    return m;
}

bool BreathOrb::framesFollow() const {
    // The arc's ease and the label's fade run on Qt's animation timer, twice as often as the
    // orb's frames and out of step with them: were each of their steps to repaint, the scene
    // under the orb would be composed again between its own frames. While the clock ticks,
    // the orb's next frame shows them as they stand then.
    return FrameClock::shared().isTicking() && isVisible();
}

void BreathOrb::frame() {
    const BreathOrbModel::Label now = model(FrameClock::shared().time()).label;
    if (now != label_) {
        previousLabel_ = label_;
        label_ = now;
        labelFade_.jumpTo(0);
        labelFade_.animateTo(1, 0.8, Motion::easeInOut());
        setAccessibleName(breathLabelText(label_));
    }
    if (glow_.shows()) {
        // The orb's own widget holds the label and lies over the underlay: it repaints with it.
        glow_.update();
        if (labelFade_.value() >= 1.0)
            return;
    }
    update();
}

QSize BreathOrb::sizeHint() const {
    const int side = saturatingCeil<int>(diameter_);
    return {side, side};
}

QRectF BreathOrb::labelRect() const {
    const QFontMetricsF fm(labelFont(diameter_));
    QWidget *content = centre_.content();
    const QSizeF centre = content ? QSizeF(content->size()) : QSizeF();
    const double spacing = content ? 0.02 * diameter_ : 0.0;
    const double total = centre.height() + spacing + fm.height();
    const QPointF c = QRectF(rect()).center();
    const double top = c.y() - total / 2 + centre.height() + spacing;
    return {c.x() - diameter_ / 2, top, diameter_, fm.height()};
}

void BreathOrb::layOut() {
    QWidget *content = centre_.content();
    if (!content)
        return;
    // The content stands above the label, the two together centred in the orb.
    const QSize hint = centre_.size(diameter_);
    const QFontMetricsF fm(labelFont(diameter_));
    const double total = hint.height() + 0.02 * diameter_ + fm.height();
    const QPointF c = QRectF(rect()).center();
    QRect r(QPoint(0, 0), hint);
    r.moveTopLeft(QPoint(saturatingRound<int>(c.x() - hint.width() / 2.0),
                         saturatingRound<int>(c.y() - total / 2)));
    content->setGeometry(r);
}

BreathOrb::Drawn BreathOrb::drawn() const {
    Drawn drawn{model(FrameClock::shared().time()), tint_};
    drawn.model.arc = breathOrbDrawnArc(drawn.model.arc, diameter_, devicePixelRatioF());
    return drawn;
}

void BreathOrb::resizeEvent(QResizeEvent *event) {
    layOut();
    QWidget::resizeEvent(event);
}

void BreathOrb::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(breathLabelText(label_));
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

bool BreathOrb::event(QEvent *event) {
    if (event->type() == QEvent::ParentChange)
        glow_.follow();
    return QWidget::event(event);
}

void BreathOrb::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    glow_.paintWithout(p);
    p.setFont(labelFont(diameter_));
    const QColor fg = palette().color(QPalette::WindowText);
    const QRectF r = labelRect();
    const double fade = clampUnit(labelFade_.value());
    if (fade < 1.0 && previousLabel_ != label_) {
        p.setPen(withOpacity(fg, 0.85 * (1.0 - fade)));
        p.drawText(r, Qt::AlignCenter, breathLabelText(previousLabel_));
    }
    p.setPen(withOpacity(fg, 0.85 * fade));
    p.drawText(r, Qt::AlignCenter, breathLabelText(label_));
}

} // namespace orvane::app
