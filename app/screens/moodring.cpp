#include "screens/moodring.h"

#include "screens/gaugeprogress.h"
#include "theme/angles.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/paintlayer.h"
#include "theme/pixelsteps.h"
#include "theme/shadow.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"

#include <orvane/util/numeric.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::app {

namespace {

constexpr Spring doneSpring{0.45, 0.65};
constexpr double bloomGrowth = 0.35;

double validDiameter(double d) {
    return std::isfinite(d) && d > 0 ? std::min(d, 100000.0) : 0.0;
}

QColor mix(const QColor &a, const QColor &b, double f) {
    f = clampUnit(f);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * f),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * f),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * f),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * f));
}

QString ringName() {
    return QCoreApplication::translate("MoodRing", "Movement progress");
}

} // namespace

bool RingBloom::update(bool done, bool reduceMotion) {
    const bool starts = last_.has_value() && !*last_ && done && !reduceMotion;
    last_ = done;
    return starts;
}

MoodRingModel makeMoodRingModel(double diameter, const QColor &tint, double arc, double done,
                                double bloom, bool reduceMotion) {
    MoodRingModel m;
    const double d = validDiameter(diameter);
    const QColor good = Theme::color(OVColor::successFill);
    m.diameter = d;
    m.strokeWidth = 0.08 * d;
    m.arc = gaugeArc(arc);
    m.arcColor = mix(tint, good, std::isfinite(done) ? done : 0.0);
    m.glowColor = withOpacity(m.arcColor, 0.65);
    m.glowRadius = 0.072 * d;
    m.bloomWidth = 0.04 * d;
    const double b = clampUnit(bloom);
    m.bloomOpacity = 0.7 * (1.0 - b);
    m.bloomScale = 1.0 + bloomGrowth * b;
    m.bloomLayerOpacity = reduceMotion ? 0.0 : clampUnit(done);
    // The checkmark scales in from half its size; the spring may carry it a little past.
    const double shown = std::isfinite(done) ? std::clamp(done, 0.0, 1.5) : 0.0;
    m.checkScale = 0.5 + 0.5 * shown;
    m.checkOpacity = clampUnit(shown);
    m.checkSize = 0.3 * d;
    return m;
}

MoodRingModel moodRingDrawnModel(MoodRingModel m, double pixelRatio) {
    const double outer =
        std::numbers::pi * (m.diameter + m.strokeWidth) * usablePixelRatio(pixelRatio);
    m.arc = quarterPixelShare(m.arc, outer, 0.0001);
    return m;
}

double moodRingReach(double diameter) {
    const double d = validDiameter(diameter);
    // The bloom ring at its largest, or the arc's glow around the stroke.
    const double bloom = (0.5 * d) * (1 + bloomGrowth) + 0.02 * d * (1 + bloomGrowth) - 0.5 * d;
    const double glow = 0.04 * d + 2 * 0.072 * d;
    return std::max(bloom, glow) + 2;
}

void paintMoodRingTrack(QPainter &p, QPointF c, const MoodRingModel &m) {
    const double d = m.diameter;
    if (!(d > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double r = d / 2;
    QPen track(QColor(255, 255, 255, 33), m.strokeWidth);
    track.setCapStyle(Qt::FlatCap);
    p.setPen(track);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(c.x() - r, c.y() - r, d, d));
    p.restore();
}

void paintMoodRingArc(QPainter &p, QPointF c, const MoodRingModel &m) {
    const double d = m.diameter;
    if (!(d > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double r = d / 2;
    const QRectF circle(c.x() - r, c.y() - r, d, d);

    // Arc with its glow. The glow is blurred once per length step of the arc: a quarter of a
    // percent is below what a blur of this size shows.
    const double arc = gaugeArc(m.arc);
    const double glowArc = std::max(0.0001, std::round(arc * 400.0) / 400.0);
    const QPainterPath glowShape =
        gaugeArcArea(d, m.strokeWidth, 0.0, glowArc, Qt::RoundCap).translated(c);
    ShadowCache::shared().paint(
        p, glowShape, QStringLiteral("moodring %1 %2").arg(d, 0, 'f', 2).arg(glowArc, 0, 'f', 4),
        m.glowColor, m.glowRadius);
    QPen arcPen(m.arcColor, m.strokeWidth);
    arcPen.setCapStyle(Qt::RoundCap);
    strokeGaugeArc(p, circle, arc, arcPen);

    // Bloom ring.
    if (m.bloomLayerOpacity > 0 && m.bloomOpacity > 0) {
        p.setOpacity(m.bloomLayerOpacity);
        const double br = r * m.bloomScale;
        p.setPen(QPen(withOpacity(Theme::color(OVColor::successFill), m.bloomOpacity),
                      m.bloomWidth * m.bloomScale));
        p.drawEllipse(c, br, br);
    }
    p.restore();
}

void paintMoodRing(QPainter &p, QPointF c, const MoodRingModel &m) {
    paintMoodRingTrack(p, c, m);
    paintMoodRingArc(p, c, m);
}

void paintMoodRingCheck(QPainter &p, QPointF c, const MoodRingModel &m, const QColor &fg) {
    if (!(m.checkOpacity > 0) || !(m.checkSize > 0))
        return;
    p.save();
    p.setOpacity(m.checkOpacity);
    p.translate(c);
    p.scale(m.checkScale, m.checkScale);
    paintSymbol(p, QPointF(0, 0), u"checkmark", m.checkSize, SymbolWeight::bold, fg);
    p.restore();
}

MoodRing::MoodRing(double diameter, QWidget *parent)
    : QWidget(parent), diameter_(validDiameter(diameter)),
      // The glow and the bloom reach past the ring's square.
      glow_(
          *this, [this] { return moodRingReach(diameter_); },
          [this] { return moodRingDrawnModel(model(), devicePixelRatioF()); },
          [this](QPainter &p, const MoodRingModel &m) { paintRing(p, m); }) {
    tint_ = Theme::fromPalette(palette()).color(OVColor::move);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(ringName());
    arc_.jumpTo(gaugeArc(0));
    for (AnimatedValue *v : {&arc_, &doneAmount_, &bloom_})
        connect(v, &AnimatedValue::changed, this, &MoodRing::repaintAll);
    bloomRule_.update(false, Motion::reduceMotion());
    glow_.follow();
    connect(&FrameClock::shared(), &FrameClock::ticked, this, [this] {
        if (repaintDue_)
            repaintNow();
    });
    lateRepaint_.setSingleShot(true);
    lateRepaint_.setInterval(4 * FrameClock::frameIntervalMs);
    connect(&lateRepaint_, &QTimer::timeout, this, [this] {
        if (repaintDue_)
            repaintNow();
    });
}

MoodRing::~MoodRing() = default;

void MoodRing::paintRing(QPainter &p, const MoodRingModel &m) {
    const QPointF c = QRectF(rect()).center();
    if (!copiesPixelForPixel(p)) {
        paintMoodRing(p, c, m);
        return;
    }
    // The arc's picture is drawn again whenever the arc grows by a quarter pixel, and the
    // full circle of the track cost most of it: the track comes from a picture of its own,
    // copied pixel for pixel where it would have been drawn (over nothing, or over what the
    // painter holds, as drawing it would).
    const int reach = saturatingCeil<int>(moodRingReach(diameter_));
    const QRect bounds = rect().adjusted(-reach, -reach, reach, reach);
    const QImage &track = track_.picture(p, bounds, TrackKey{m.diameter, m.strokeWidth, c},
                                         [&](QPainter &tp) { paintMoodRingTrack(tp, c, m); });
    p.drawImage(bounds.topLeft(), track);
    paintMoodRingArc(p, c, m);
}

void MoodRing::repaintAll() {
    // A frame that would draw the same picture is left out: the quarter second's ease of a
    // progress that moved by a hair would repaint the ring, its glow and everything between
    // them and the scene sixty times a second.
    const MoodRingModel drawn = moodRingDrawnModel(model(), devicePixelRatioF());
    if (requested_ == drawn)
        return;
    requested_ = drawn;
    // While the frame clock ticks, a scene animates beneath the ring: a frame of the ease
    // between the scene's frames would repaint the scene under the ring and its glow once
    // more. The ease's frame waits for the clock's next tick, when the scene repaints anyway,
    // and shows the value of that moment; a clock that stops first is not waited for.
    if (FrameClock::shared().isTicking() && isVisible()) {
        repaintDue_ = true;
        if (!lateRepaint_.isActive())
            lateRepaint_.start();
        return;
    }
    repaintNow();
}

void MoodRing::repaintNow() {
    repaintDue_ = false;
    lateRepaint_.stop();
    glow_.update();
    update();
}

void MoodRing::setDiameter(double diameter) {
    diameter_ = validDiameter(diameter);
    glow_.rebuild();
    updateGeometry();
    centre_.centre(diameter_);
    repaintAll();
}

void MoodRing::setTint(const QColor &tint) {
    tint_ = tint;
    repaintAll();
}

void MoodRing::setProgress(double progress) {
    progress_ = progress;
    // Until the ring is first on screen every value lands at once: a ring that opens already
    // done shows the green arc and the checkmark, and no bloom.
    const bool seen = isVisible();
    const double target = gaugeArc(progress);
    if (target != arc_.target()) {
        if (seen)
            arc_.animateTo(target, 0.25, Motion::linear());
        else
            arc_.jumpTo(target);
    }
    const bool done = gaugeDone(progress);
    if (!seen)
        bloomRule_ = RingBloom{};
    const bool blooms = bloomRule_.update(done, Motion::reduceMotion());
    if (done != done_) {
        done_ = done;
        applyDone(seen);
    }
    if (blooms) {
        ++blooms_;
        bloom_.jumpTo(0);
        bloom_.animateTo(1, 1.0, Motion::easeOut());
    }
}

void MoodRing::applyDone(bool animate) {
    const double target = done_ ? 1.0 : 0.0;
    if (!animate)
        doneAmount_.jumpTo(target);
    else if (Motion::reduceMotion())
        doneAmount_.animateTo(target, 0.2, Motion::easeOut());
    else
        doneAmount_.springTo<doneSpring>(target);
    if (QWidget *content = centre_.content())
        content->setVisible(!done_);
    setAccessibleDescription(done_ ? QCoreApplication::translate("MoodRing", "Done") : QString());
    repaintAll();
}

void MoodRing::setCenter(QWidget *content) {
    if (centre_.hold(content, !done_))
        centre_.centre(diameter_);
}

MoodRingModel MoodRing::model() const {
    return makeMoodRingModel(diameter_, tint_, arc_.value(), doneAmount_.value(), bloom_.value(),
                             Motion::reduceMotion());
}

QSize MoodRing::sizeHint() const {
    const int side = saturatingCeil<int>(diameter_);
    return {side, side};
}

void MoodRing::resizeEvent(QResizeEvent *event) {
    centre_.centre(diameter_);
    QWidget::resizeEvent(event);
}

void MoodRing::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(ringName());
        setAccessibleDescription(done_ ? QCoreApplication::translate("MoodRing", "Done")
                                       : QString());
    }
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

bool MoodRing::event(QEvent *event) {
    if (event->type() == QEvent::ParentChange)
        glow_.follow();
    return QWidget::event(event);
}

void MoodRing::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    glow_.paintWithout(p);
    paintMoodRingCheck(p, QRectF(rect()).center(), moodRingDrawnModel(model(), devicePixelRatioF()),
                       palette().color(QPalette::WindowText));
}

} // namespace orvane::app
