/*
 * Paints an animated scene that follows a shared frame clock, with an optional cross-fade between
 * looks and an optional alpha mask. The clock's callback stores the tick's time and asks for a
 * repaint; painting turns that time into a frame and draws one scene, or two during a fade. While
 * a fade runs, the old look is kept beside the new one and takes part in the cadence, the painting
 * and the mask's cache key. When the fade ends it is dropped and the clock is subscribed anew.
 */
#include "screens/moodcanvas.h"

#include "content/wallclock.h"
#include "screens/daylight.h"
#include "screens/moodpainter.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "widgets/accessiblehidden.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace orvane::app {

double moodFrameInterval(MoodLook::Motif motif) {
    return motif == MoodLook::Motif::none ? 1.0 / 8 : 1.0 / 30;
}

Date dateOfReferenceSeconds(double seconds) {
    using namespace std::chrono;
    constexpr auto reference = sys_days{year{2001} / January / 1};
    const Date origin = time_point_cast<microseconds>(reference);
    return addSeconds(origin, seconds);
}

// A clock time that is not finite is handled like a still canvas, so the painter gets t = 0 rather
// than NaN.
MoodFrame moodFrame(double clockTime, Date now, bool still, const Calendar &calendar) {
    if (still || !std::isfinite(clockTime))
        return {0.0, Daylight::dim(now, calendar)};
    return {clockTime, Daylight::dim(dateOfReferenceSeconds(clockTime), calendar)};
}

void paintMoodScene(QPainter &p, const QRectF &rect, const MoodLook &look, bool breathes, double t,
                    double dim) {
    // Written as a negation because comparisons with NaN are false: a NaN width or height returns
    // here too.
    if (!(rect.width() > 0 && rect.height() > 0) || !rect.isValid())
        return;
    p.save();
    p.translate(rect.topLeft());
    MoodPainter::draw(p, rect.size(), look, breathes, t, dim);
    p.restore();
}

MoodCanvas::MoodCanvas(const MoodLook &look, bool breathes, QWidget *parent)
    : QWidget(parent), look_(look), breathes_(breathes), calendar_(Daylight::userCalendar()),
      now_(&systemNow) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    hideFromAccessibility(this);
    connect(&fade_, &AnimatedValue::changed, this, [this] {
        // At 1 the new look covers the old one completely. Dropping the old may slow the cadence,
        // for example from 1/30 to 1/8 when only it moved, hence the new subscription.
        if (fade_.value() >= 1.0 && previous_) {
            previous_.reset();
            subscribeClock();
        }
        update();
    });
    subscribeClock();
}

MoodCanvas::~MoodCanvas() {
    FrameClock::shared().unsubscribe(this);
}

void MoodCanvas::setLook(const MoodLook &look, bool breathes, double fadeSeconds) {
    if (look == look_ && breathes == breathes_)
        return;
    const int ms = Motion::durationMs(fadeSeconds);
    if (ms > 0) {
        // Must copy look_ before it is overwritten below. A change in the middle of a fade starts
        // again from the look that was fading in; the one before it vanishes at once.
        previous_ = Previous{look_, breathes_};
        fade_.jumpTo(0.0);
        fade_.animateTo(1.0, fadeSeconds, Motion::easeInOut());
    } else {
        previous_.reset();
        fade_.jumpTo(1.0);
    }
    look_ = look;
    breathes_ = breathes;
    // Part of the masked picture's key: a still canvas keeps the same t, so without this count the
    // old look's picture would still match.
    ++lookCount_;
    subscribeClock();
    update();
}

void MoodCanvas::setNow(WallClock now) {
    now_ = now ? std::move(now) : WallClock(&systemNow);
}

void MoodCanvas::setFadeMask(QGradientStops stops) {
    mask_ = std::move(stops);
    ++lookCount_;
    // Under a mask the canvas lets its background show through, so Qt has to paint what lies
    // behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent, mask_.isEmpty());
    update();
}

double MoodCanvas::frameInterval() const {
    double interval = moodFrameInterval(look_.motif);
    if (previous_)
        interval = std::min(interval, moodFrameInterval(previous_->look.motif));
    return interval;
}

void MoodCanvas::subscribeClock() {
    FrameClock::shared().subscribe(this, frameInterval(), [this] {
        tickTime_ = FrameClock::shared().lastTickTime();
        update();
    });
}

MoodFrame MoodCanvas::currentFrame() const {
    const double t = tickTime_ ? *tickTime_ : FrameClock::shared().time();
    return moodFrame(t, now_(), Motion::reduceMotion(), calendar_);
}

void MoodCanvas::showEvent(QShowEvent *event) {
    // The clock does not tick a hidden canvas: its last tick is stale.
    tickTime_.reset();
    QWidget::showEvent(event);
}

void MoodCanvas::paintScenes(QPainter &p, const QRectF &rect, const MoodFrame &frame) const {
    if (previous_) {
        paintMoodScene(p, rect, previous_->look, previous_->breathes, frame.t, frame.dim);
        // The old scene stays at full strength beneath: at 0.25 an opaque new scene gives a
        // quarter new and three quarters old.
        p.setOpacity(std::clamp(fade_.value(), 0.0, 1.0));
    }
    paintMoodScene(p, rect, look_, breathes_, frame.t, frame.dim);
    p.setOpacity(1.0);
}

void MoodCanvas::paintEvent(QPaintEvent *) {
    const QRectF rect(0, 0, width(), height());
    if (rect.isEmpty())
        return;
    const MoodFrame frame = currentFrame();
    QPainter p(this);
    if (mask_.isEmpty()) {
        paintScenes(p, rect, frame);
        return;
    }
    // The wash: the scene through an alpha mask that fades downwards.
    const Masked key{frame, previous_ ? fade_.value() : 1.0, lookCount_};
    masked_.paint(p, this->rect(), key, [&](QPainter &ip) {
        paintScenes(ip, rect, frame);
        QLinearGradient alpha(rect.topLeft(), rect.bottomLeft());
        alpha.setStops(mask_);
        // Keeps the scene already drawn, scaled by the gradient's alpha; the colours of the stops
        // do not matter.
        ip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        ip.fillRect(rect, alpha);
    });
}

} // namespace orvane::app
