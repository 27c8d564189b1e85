/*
 * Shows a brief notice near the top of the main screen, fades it in and takes it away after a set
 * time. show passes a rate limit, builds the view, lets makePanel keep or replace the window, then
 * starts the fade and a one-shot timer that calls hide.
 */
#include "platform/noticepanel.h"

#include "platform/floatingpanel.h"
#include "platform/panelfade.h"

#include <QScreen>

namespace orvane::app {

NoticePanel::NoticePanel(std::shared_ptr<PanelPlatform> platform, std::shared_ptr<Timers> timers,
                         qreal cornerRadius)
    : platform_(std::move(platform)), timers_(std::move(timers)), cornerRadius_(cornerRadius) {}

// The timer's callback and the fade both use the panel, so they go before it.
NoticePanel::~NoticePanel() {
    hideTask_.reset();
    fade_.reset();
    delete panel_;
}

QWidget *NoticePanel::panel() const {
    return panel_;
}

void NoticePanel::makePanel() {
    const bool translucent = platform_->hasCompositor();
    if (panel_ && panel_->isTranslucent() == translucent)
        return;
    // A compositor that came or went since: translucency is fixed when a window is made.
    fade_.reset();
    if (panel_) {
        panel_->hide();
        panel_->deleteLater();
    }
    panel_ = new FloatingPanel(PanelRole::notice, translucent);
    panel_->setObjectName(QStringLiteral("blockedNotice"));
    fade_ = std::make_unique<PanelFade>(*panel_, *platform_, *timers_);
}

void NoticePanel::show(ViewFactory makeView) {
    // A monotonic clock: setting the wall clock back must not silence notices for an hour.
    const Seconds now = timers_->monotonicNow();
    // The oldest attempt is in front; one exactly as old as the window is already dropped.
    while (!recentAttempts_.empty() && !(now - recentAttempts_.front() < rateWindowSeconds))
        recentAttempts_.pop_front();
    // Refused attempts are recorded too, so a steady stream of them keeps further notices away.
    recentAttempts_.push_back(now);
    if (recentAttempts_.size() > shownPerWindow)
        return;

    QWidget *view = makeView ? makeView() : nullptr;
    if (!view)
        return;
    view->adjustSize();
    const QSize size = view->sizeHint().expandedTo(view->minimumSizeHint()).expandedTo({1, 1});

    QScreen *screen = platform_->mainScreen();
    if (!screen) {
        // The view has no parent until setContent, so it must be deleted here.
        delete view;
        return;
    }

    makePanel();
    ++shows_;
    panel_->setContent(view);
    const QRect visible = screen->availableGeometry();
    // Centred across the free area: a 400 wide notice on a 1920 wide area starts 760 from its left
    // edge.
    const QRect frame(visible.x() + (visible.width() - size.width()) / 2, visible.y() + topGap,
                      size.width(), size.height());
    panel_->setGeometry(frame);
    panel_->setShape(QRect(QPoint(0, 0), size), cornerRadius_);
    panel_->setWindowOpacity(0.0);
    if (!panel_->isVisible()) {
        // winId forces the native window into being, so prepare can work on it before it is first
        // shown.
        panel_->winId();
        platform_->prepare(*panel_, PanelRole::notice);
    }
    panel_->show();
    panel_->setGeometry(frame);
    panel_->raise();
    fade_->run(1.0, fadeInSeconds);

    hideTask_ = timers_->once(displaySeconds, [this] {
        // Moved out so that the handle lives until this callback returns and the member is left
        // empty.
        auto done = std::move(hideTask_);
        hide();
    });
}

void NoticePanel::hide() {
    if (!panel_)
        return;
    // Remembers which notice this fade belongs to; a later show raises shows_, and the fade's end
    // then does nothing.
    const std::uint64_t shown = shows_;
    fade_->run(0.0, fadeOutSeconds, [this, shown] {
        // A notice shown while this one faded keeps the panel.
        if (shows_ == shown && panel_)
            panel_->hide();
    });
}

} // namespace orvane::app
