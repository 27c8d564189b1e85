#pragma once

#include "platform/guard/guardfactory.h"
#include "platform/panels/overlaybreakpresenter.h"
#include "platform/panelsfactory.h"
#include "platform/ports/adapters.h"
#include "platform/ports/blockednoticepresenter.h"
#include "platform/ports/compositor.h"
#include "platform/servicesfactory.h"

#include <memory>

namespace orvane::app {

class CuePanel;
class NoticePanel;
class DesktopEntryIndex;
class TimerVerifier;
struct MoodCueInfo;

// The views the panels host.
struct PanelContent {
    OverlayBreakPresenter::ContentFactory breakView;
    std::function<QWidget *(const MoodCueInfo &)> cueView;
    BlockedNoticePresenter::ViewFactory noticeView;
};

// Every adapter the session needs, with the best backend this desktop offers: the one place
// that picks backends. Owns them; build it on the GUI thread after the QApplication, and keep
// it alive longer than the controller that drives it.
struct PlatformAdapters {
    // Keeps the theme's compositor flag in step with the desktop.
    std::unique_ptr<CompositorCheck> compositor;
    std::shared_ptr<DesktopEntryIndex> installedApps;
    GuardChoice guard;
    PlatformServices services;
    PanelBackends panels;
    std::unique_ptr<OverlayBreakPresenter> overlay;
    std::unique_ptr<NoticePanel> notice;
    std::unique_ptr<CuePanel> cue;
    std::unique_ptr<RestMediaPresenter> restMedia;
    std::unique_ptr<TimerVerifier> verifier;

    // The controller's view of them.
    Adapters adapters() const;

    // Gives the panels their views. The break screen needs the controller, which needs these
    // adapters first: the composition builds both, then calls this, then starts the controller.
    void setContent(const PanelContent &content);

    PlatformAdapters();
    ~PlatformAdapters();
    PlatformAdapters(PlatformAdapters &&) noexcept;
    PlatformAdapters &operator=(PlatformAdapters &&) noexcept;
};

// `mediaFolder` holds the user's pictures, videos and sounds; `log` gets the lines of every
// adapter and backend; `settings` is the app's one settings store, the same the settings form
// writes. Both must outlive the adapters.
PlatformAdapters makePlatformAdapters(const QString &mediaFolder, const QSettings &settings,
                                      AppLog &log);

} // namespace orvane::app
