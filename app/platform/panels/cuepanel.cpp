/*
 * Shows a mood cue at the top of the main screen and fades it out after a time that depends on the
 * mood. show builds the view, puts it in the slot's panel, presents it at full opacity and starts
 * the timer that calls hide. shows_ links each fade-out to its cue, so an old fade cannot take
 * down a newer one.
 */
#include "platform/panels/cuepanel.h"

#include "platform/panels/floatingpanel.h"
#include "platform/panels/panelfade.h"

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
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new mood is not handled.
    return 4.0;
}

CuePanel::CuePanel(ViewFactory makeView, std::shared_ptr<PanelPlatform> platform,
                   std::shared_ptr<Timers> timers, qreal cornerRadius)
    : makeView_(std::move(makeView)), platform_(platform), timers_(timers),
      cornerRadius_(cornerRadius), slot_(PanelRole::cue, QStringLiteral("cue"), platform, timers) {}

void CuePanel::setViewFactory(ViewFactory makeView) {
    makeView_ = std::move(makeView);
}

CuePanel::~CuePanel() {
    // The callback captures this, so it is cancelled before anything else goes.
    hideTask_.reset();
}

QWidget *CuePanel::panel() const {
    return slot_.panel();
}

void CuePanel::show(const MoodCueInfo &info) {
    QScreen *screen = platform_->mainScreen();
    if (!screen)
        return;
    QWidget *view = makeView_ ? makeView_(info) : nullptr;
    if (!view)
        return;
    view->adjustSize();
    // The view fills the panel; a view smaller than the padding still keeps a one-point island.
    const QSize size = view->sizeHint()
                           .expandedTo(view->minimumSizeHint())
                           .expandedTo(QSize(padding.left() + padding.right() + 1,
                                             padding.top() + padding.bottom() + 1));
    // A 576 by 126 view leaves a 356 by 72 island, starting at (110, 10).
    const QRect island = QRect(QPoint(0, 0), size).marginsRemoved(padding);

    ++shows_;
    slot_.ensure().setContent(view);
    // A fade-out left over from the previous cue would otherwise go on dimming this one.
    slot_.fade()->stop();

    // Qt's y axis points down: the panel hangs from the top of the free area.
    const QRect visible = screen->availableGeometry();
    const QRect frame(visible.x() + (visible.width() - size.width()) / 2, visible.y(), size.width(),
                      size.height());
    slot_.present(frame, island, cornerRadius_, 1.0);

    hideTask_ = timers_->once(cueDisplaySeconds(info.mood), [this] {
        auto done = std::move(hideTask_);
        hide();
    });
}

void CuePanel::hide() {
    if (!slot_.panel())
        return;
    // When hide is called early, the pending timer must not start a second fade.
    hideTask_.reset();
    const std::uint64_t shown = shows_;
    slot_.fade()->run(0.0, fadeOutSeconds, [this, shown] {
        FloatingPanel *panel = slot_.panel();
        if (shows_ != shown || !panel)
            return;
        panel->hide();
        // Drops the view once it is out of sight, so a finished cue does not live on in the hidden
        // panel.
        panel->clearContent();
    });
}

} // namespace orvane::app
