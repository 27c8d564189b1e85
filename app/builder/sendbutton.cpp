/*
 * Draws a tool button as a single symbol whose shape and opacity follow the working state, the
 * shared frame clock and the press feedback. setWorking() changes the state and refreshPulse()
 * brings the clock subscription in line with it. The button keeps no phase of its own: a paint
 * works out the pulse from the clock's time.
 */
#include "builder/sendbutton.h"

#include "orvane/design/tokens.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "widgets/pointerfeedback.h"

#include <QEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace orvane::app {

// The cosine is first brought to 0…1 and then to 0.4…1: t = 0 gives 1, 0.25 gives 0.7, 0.5 gives
// 0.4. A time that is not finite draws the symbol whole.
double sendPulseOpacity(double t) {
    if (!std::isfinite(t))
        return 1;
    return 0.4 + 0.6 * (0.5 + 0.5 * std::cos(2 * std::numbers::pi * t));
}

SendButton::SendButton(QWidget *parent) : QToolButton(parent) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    feedback_ = new PointerFeedback(this);
}

SendButton::~SendButton() {
    FrameClock::shared().unsubscribe(this);
}

void SendButton::setWorking(bool working) {
    if (working == working_)
        return;
    working_ = working;
    refreshPulse();
    update();
}

void SendButton::refreshPulse() {
    // Subscribed only while it pulses: a still button costs no frame.
    const bool pulse = working_ && !Motion::reduceMotion();
    // pulsing_ mirrors the subscription, so here subscribe and unsubscribe take turns.
    if (pulse == pulsing_)
        return;
    pulsing_ = pulse;
    if (pulse)
        FrameClock::shared().subscribe(this, FrameClock::softMotionInterval);
    else
        FrameClock::shared().unsubscribe(this);
}

QString SendButton::symbolName() const {
    return working_ ? QStringLiteral("ellipsis.circle.fill")
                    : QStringLiteral("arrow.up.circle.fill");
}

double SendButton::symbolOpacity() const {
    // Work comes first: while it lasts, neither the press nor the disabled state changes the
    // opacity. Otherwise a press() of 1 dims an enabled symbol to 0.75.
    if (working_)
        return pulsing_ ? sendPulseOpacity(FrameClock::shared().time()) : 1.0;
    return isEnabled() ? 1.0 - 0.25 * feedback_->press() : disabledOpacity;
}

void SendButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::current();
    p.setOpacity(symbolOpacity());
    paintSymbol(p, QRectF(rect()).center(), symbolName(), 26, SymbolWeight::regular,
                theme.color(OVColor::focus));
    // The focus ring keeps its full strength however faint the symbol is.
    p.setOpacity(1);
    if (feedback_->showsFocus())
        paintFocusRing(p, QRectF(rect()), height() / 2.0, theme.color(OVColor::focus));
}

void SendButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        update();
    QToolButton::changeEvent(event);
}

} // namespace orvane::app
