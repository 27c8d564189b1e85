/*
 * Shows a mood cue in a floating panel at the top centre of the main screen and fades it out after
 * a time that depends on the mood. One panel is reused until the compositor state changes. Each
 * showing raises a counter and replaces the hide timer; the end of a fade compares that counter
 * before it clears anything, so an old fade cannot remove a newer cue.
 */
#include "platform/cuepanel.h"

#include "platform/floatingpanel.h"
#include "platform/panelfade.h"

#include <QScreen>

namespace orvane::app {

Seconds cueDisplaySeconds(Mood mood) {
    switch (mood) {
    case Mood::focus:
        return 3.2;
    case Mood::rest:
    case Mood::away:
        return 4.5;
    case Mood::idle:
    case Mood::move:
    case Mood::media:
    case Mood::done:
    case Mood::paused:
        return 4.0;
    }
    return 4.0;
}

CuePanel::CuePanel(ViewFactory makeView, std::shared_ptr<PanelPlatform> platform,
                   std::shared_ptr<Timers> timers, std::optional<qreal> cornerRadius)
    : makeView_(std::move(makeView)), platform_(std::move(platform)), timers_(std::move(timers)),
      cornerRadius_(cornerRadius) {}

CuePanel::~CuePanel() {
    // The timer's callback uses this object and the fade was given the panel, so both go before
    // the panel is deleted.
    hideTask_.reset();
    fade_.reset();
    delete panel_;
}

QWidget *CuePanel::panel() const {
    return panel_;
}

void CuePanel::makePanel() {
    const bool translucent = platform_->hasCompositor();
    // A panel is built for one kind of drawing, so a compositor that starts or stops between two
    // cues calls for a new one.
    if (panel_ && panel_->isTranslucent() == translucent)
        return;
    fade_.reset();
    if (panel_) {
        panel_->hide();
        panel_->deleteLater();
    }
    panel_ = new FloatingPanel(PanelRole::cue, translucent);
    panel_->setObjectName(QStringLiteral("cue"));
    fade_ = std::make_unique<PanelFade>(*panel_, *platform_, *timers_);
}

void CuePanel::show(const MoodCueInfo &info) {
    QScreen *screen = platform_->mainScreen();
    if (!screen)
        return;
    // The view is made before the panel is touched: if there is none, the cue on screen stays as
    // it is.
    QWidget *view = makeView_ ? makeView_(info) : nullptr;
    if (!view)
        return;
    view->adjustSize();
    // A widget without a layout can report a size hint of -1 by -1; the last step keeps the island
    // at least one pixel each way.
    const QSize island = view->sizeHint().expandedTo(view->minimumSizeHint()).expandedTo({1, 1});
    const QSize size(island.width() + padding.left() + padding.right(),
                     island.height() + padding.top() + padding.bottom());

    makePanel();
    ++shows_;
    fade_->stop();
    panel_->setContent(view, padding);

    // Qt's y axis points down: the panel hangs from the top of the free area.
    const QRect visible = screen->availableGeometry();
    // Centred in the free area: 400 wide on 1920 starts 760 from its left edge.
    const QRect frame(visible.x() + (visible.width() - size.width()) / 2, visible.y(), size.width(),
                      size.height());
    panel_->setGeometry(frame);
    panel_->setShape(QRect(QPoint(padding.left(), padding.top()), island),
                     cornerRadius_.value_or(island.height() / 2.0));
    panel_->setWindowOpacity(1.0);
    if (!panel_->isVisible()) {
        // winId() forces the native window into being, so prepare() can work on it before it is
        // first shown.
        panel_->winId();
        platform_->prepare(*panel_, PanelRole::cue);
    }
    panel_->show();
    panel_->setGeometry(frame);
    panel_->raise();

    hideTask_ = timers_->once(cueDisplaySeconds(info.mood), [this] {
        // hide() resets hideTask_, which would destroy the task while its callback is still
        // running; moving it out keeps it alive until the end of this block.
        auto done = std::move(hideTask_);
        hide();
    });
}

void CuePanel::hide() {
    if (!panel_)
        return;
    hideTask_.reset();
    // Remembers which showing this fade belongs to, for the test when it ends.
    const std::uint64_t shown = shows_;
    fade_->run(0.0, fadeOutSeconds, [this, shown] {
        if (shows_ != shown || !panel_)
            return;
        panel_->hide();
        panel_->clearContent();
    });
}

} // namespace orvane::app
