#pragma once

#include "platform/panels/floatingpanel.h"
#include "platform/ports/blockednoticepresenter.h"
#include "platform/ports/panelplatform.h"
#include "platform/ports/timers.h"

#include <QPointer>

#include <cstdint>
#include <deque>
#include <memory>

namespace orvane::app {

class FloatingPanel;
class PanelFade;

// The blocked-app notice as a floating panel centred at the top of the main screen. Each
// notice stays five seconds from its own appearance; the fourth request within a minute, and
// every further one, shows nothing.
class NoticePanel final : public BlockedNoticePresenter {
public:
    NoticePanel(ViewFactory makeView, std::shared_ptr<PanelPlatform> platform,
                std::shared_ptr<Timers> timers);
    ~NoticePanel() override;

    // For the composition, which can make the views only once their content's source exists;
    // notices shown from then on use it.
    void setViewFactory(ViewFactory makeView);

    void show(BlockedNoticeContent content) override;
    void hide() override;

    // The panel, once the first notice made it (for the shell and tests).
    QWidget *panel() const;

    static constexpr Seconds rateWindowSeconds = 60.0;
    static constexpr std::size_t shownPerWindow = 3;
    static constexpr Seconds displaySeconds = 5.0;
    static constexpr Seconds fadeInSeconds = 0.2;
    static constexpr Seconds fadeOutSeconds = 0.15;
    static constexpr int topGap = 12;
    // The notice's card lies this far inside its view, with this corner radius: without a
    // compositor the window is cut to it.
    static constexpr int cardInset = 12;
    static constexpr qreal cardRadius = 22;

private:
    ViewFactory makeView_;
    std::shared_ptr<PanelPlatform> platform_;
    std::shared_ptr<Timers> timers_;
    FloatingPanelSlot slot_;
    std::unique_ptr<TimerHandle> hideTask_;
    // When the recent notices were asked for (monotonic seconds), oldest first.
    std::deque<Seconds> recentAttempts_;
    // Counts the notices shown, so a fade-out that ends after a newer notice leaves it alone.
    std::uint64_t shows_ = 0;
};

} // namespace orvane::app
