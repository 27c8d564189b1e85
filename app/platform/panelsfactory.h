#pragma once

#include "platform/panels/overlaybreakpresenter.h"
#include "platform/ports/panelplatform.h"
#include "platform/ports/shutdowninhibitor.h"
#include "platform/ports/timers.h"

#include <functional>
#include <memory>

namespace orvane::app {

class AppLog;
class BlockedNoticePresenter;
struct BlockedNoticeContent;
class CuePanel;
class NoticePanel;
struct MoodCueInfo;
class RestMediaPresenter;
class TimerVerifier;

// Picks the backends of the break overlay, the notice, the cue, the rest-media window and the
// movement verifier: X11 where the application runs on xcb, Qt alone elsewhere; logind on the
// system bus for a strict break's hold, nothing where there is no system bus.
struct PanelBackends {
    std::shared_ptr<PanelPlatform> platform;
    std::shared_ptr<ShutdownInhibitor> inhibitor;
    std::shared_ptr<Timers> timers;
};

PanelBackends makePanelBackends(AppLog &log);

std::unique_ptr<OverlayBreakPresenter>
makeOverlayBreakPresenter(const PanelBackends &backends,
                          OverlayBreakPresenter::ContentFactory makeContent, AppLog &log);
// makeView: the view of one blocked-app notice.
std::unique_ptr<NoticePanel>
makeBlockedNoticePresenter(const PanelBackends &backends,
                           std::function<QWidget *(const BlockedNoticeContent &)> makeView);
// makeView: the view of one cue (the animated mood cue of the break, cue and mood screens).
std::unique_ptr<CuePanel> makeCuePresenter(const PanelBackends &backends,
                                           std::function<QWidget *(const MoodCueInfo &)> makeView);
// The rest-media window shows the user's files from `mediaFolder`.
std::unique_ptr<RestMediaPresenter> makeRestMediaPresenter(const PanelBackends &backends,
                                                           const QString &mediaFolder);
std::unique_ptr<TimerVerifier> makeTimerVerifier(const PanelBackends &backends);

} // namespace orvane::app
