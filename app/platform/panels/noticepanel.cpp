/*
 * Shows blocked-app notices in one reused floating panel. show() counts the request against a
 * sliding window, has the factory build a view, places it at the top centre of the main screen and
 * fades it in. A one-shot timer then calls hide(), which fades the panel out and hides it. shows_
 * ties a fade-out to the notice it was started for.
 */
#include "platform/panels/noticepanel.h"

#include "platform/panels/floatingpanel.h"
#include "platform/panels/panelfade.h"

#include <QScreen>

namespace orvane::app {

NoticePanel::NoticePanel(ViewFactory makeView, std::shared_ptr<PanelPlatform> platform,
                         std::shared_ptr<Timers> timers)
    : makeView_(std::move(makeView)), platform_(platform), timers_(timers),
      slot_(PanelRole::notice, QStringLiteral("blockedNotice"), platform, timers) {}

void NoticePanel::setViewFactory(ViewFactory makeView) {
    makeView_ = std::move(makeView);
}

NoticePanel::~NoticePanel() {
    hideTask_.reset();
}

QWidget *NoticePanel::panel() const {
    return slot_.panel();
}

void NoticePanel::show(BlockedNoticeContent content) {
    // A monotonic clock: setting the wall clock back must not silence notices for an hour.
    const Seconds now = timers_->monotonicNow();
    while (!recentAttempts_.empty() && !(now - recentAttempts_.front() < rateWindowSeconds))
        recentAttempts_.pop_front();
    // Recorded before the limit is checked, so refused requests count too. With requests at 0, 10
    // and 20 seconds, one at 30 is refused; one at exactly 60 would drop the first and be shown.
    recentAttempts_.push_back(now);
    if (recentAttempts_.size() > shownPerWindow)
        return;

    QWidget *view = makeView_ ? makeView_(content) : nullptr;
    if (!view)
        return;
    view->adjustSize();
    const QSize size = view->sizeHint().expandedTo(view->minimumSizeHint()).expandedTo({1, 1});

    QScreen *screen = platform_->mainScreen();
    if (!screen) {
        delete view;
        return;
    }

    ++shows_;
    slot_.ensure().setContent(view);
    const QRect visible = screen->availableGeometry();
    const QRect frame(visible.x() + (visible.width() - size.width()) / 2, visible.y() + topGap,
                      size.width(), size.height());
    // A 300 by 100 view gives a 276 by 76 card at (12, 12). At 24 pixels or less either way the
    // card is invalid and the whole view is used.
    const QRect card =
        QRect(QPoint(0, 0), size).adjusted(cardInset, cardInset, -cardInset, -cardInset);
    slot_.present(frame, card.isValid() ? card : QRect(QPoint(0, 0), size), cardRadius, 0.0);
    slot_.fade()->run(1.0, fadeInSeconds);

    hideTask_ = timers_->once(displaySeconds, [this] {
        // Empties hideTask_ but keeps the handle alive until this callback returns.
        auto done = std::move(hideTask_);
        hide();
    });
}

void NoticePanel::hide() {
    if (!slot_.panel())
        return;
    const std::uint64_t shown = shows_;
    slot_.fade()->run(0.0, fadeOutSeconds, [this, shown] {
        // A notice shown while this one faded keeps the panel.
        if (shows_ == shown && slot_.panel())
            slot_.panel()->hide();
    });
}

} // namespace orvane::app
