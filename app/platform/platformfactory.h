#pragma once

#include "platform/adapters.h"
#include "platform/compositor.h"
#include "platform/guardfactory.h"
#include "platform/overlaybreakpresenter.h"
#include "platform/panelsfactory.h"
#include "platform/servicesfactory.h"

#include <memory>

namespace orvane::app {

class DesktopEntryIndex;
class TimerVerifier;
struct MoodCueInfo;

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
    std::unique_ptr<BlockedNoticePresenter> notice;
    std::unique_ptr<CuePresenter> cue;
    std::unique_ptr<RestMediaPresenter> restMedia;
    std::unique_ptr<TimerVerifier> verifier;

    // The controller's view of them.
    Adapters adapters() const;

    PlatformAdapters();
    ~PlatformAdapters();
    PlatformAdapters(PlatformAdapters &&) noexcept;
    PlatformAdapters &operator=(PlatformAdapters &&) noexcept;
};

// The views the panels host.
struct PanelContent {
    OverlayBreakPresenter::ContentFactory breakView;
    std::function<QWidget *(const MoodCueInfo &)> cueView;
};

PlatformAdapters makePlatformAdapters(const QString &mediaFolder, PanelContent content,
                                      AppLog &log = AppLog::shared());

} // namespace orvane::app
