/*
 * Builds the guard, services and panels into one movable owner, then lends them out as plain
 * pointers. The overlay, notice and cue start with empty view factories, which setContent()
 * replaces once the views can be made.
 */
#include "platform/platformfactory.h"

#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/panels/cuepanel.h"
#include "platform/panels/noticepanel.h"
#include "platform/services/idlemonitor.h"
#include "platform/services/notifier.h"
#include "platform/services/timerverifier.h"
#include "platform/sound/soundplayer.h"

namespace orvane::app {

// Defaulted here because the header only declares some of the held classes, and unique_ptr needs
// the complete type to delete its object.
PlatformAdapters::PlatformAdapters() = default;
PlatformAdapters::~PlatformAdapters() = default;
PlatformAdapters::PlatformAdapters(PlatformAdapters &&) noexcept = default;
PlatformAdapters &PlatformAdapters::operator=(PlatformAdapters &&) noexcept = default;

// The result owns nothing, so it must not be used after this value is destroyed.
Adapters PlatformAdapters::adapters() const {
    Adapters a;
    a.guard = guard.guard.get();
    a.overlay = overlay.get();
    a.notice = notice.get();
    a.verifier = verifier.get();
    a.idle = services.idleMonitor.get();
    a.sounds = services.soundPlayer.get();
    a.notifier = services.notifier.get();
    a.cue = cue.get();
    a.restMedia = restMedia.get();
    return a;
}

void PlatformAdapters::setContent(const PanelContent &content) {
    overlay->setContentFactory(content.breakView);
    cue->setViewFactory(content.cueView);
    notice->setViewFactory(content.noticeView);
}

PlatformAdapters makePlatformAdapters(const QString &mediaFolder, const QSettings &settings,
                                      AppLog &log) {
    PlatformAdapters p;
    p.compositor = followCompositor();
    p.installedApps = std::make_shared<DesktopEntryIndex>();
    // The guard shares the index kept in this value, so the index has to exist first.
    p.guard = makeAppGuard(GuardEnvironment::fromProcess(), p.installedApps, log);
    p.services = makePlatformServices(mediaFolder, settings, log);
    // The presenters and the verifier below share this one set of backends.
    p.panels = makePanelBackends(log);
    p.overlay = makeOverlayBreakPresenter(p.panels, {}, log);
    p.notice = makeBlockedNoticePresenter(p.panels, {});
    p.cue = makeCuePresenter(p.panels, {});
    p.restMedia = makeRestMediaPresenter(p.panels, mediaFolder);
    p.verifier = makeTimerVerifier(p.panels);
    return p;
}

} // namespace orvane::app
