/*
 * Picks the desktop backends for the panels and passes them to the presenters. makePanelBackends()
 * starts from X11 where Qt runs on xcb, lets the sway and GNOME Shell variants build on that, and
 * falls back to null objects. The make functions below then share its platform, inhibitor and
 * timers among the objects they create.
 */
#include "platform/panelsfactory.h"

#include "platform/dbus/shutdowninhibitor_dbus.h"
#include "platform/guard/guardfactory.h"
#include "platform/null/panelplatform_null.h"
#include "platform/null/shutdowninhibitor_null.h"
#include "platform/panels/cuepanel.h"
#include "platform/panels/noticepanel.h"
#include "platform/panels/restmediawindow.h"
#include "platform/services/timerverifier.h"
#include "platform/wayland/gnome/gnomeextensionoffer.h"
#include "platform/wayland/gnome/panelplatform_gnomeshell.h"
#include "platform/wayland/sway/panelplatform_sway.h"
#include "platform/x11/panelplatform_x11.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace orvane::app {

// Every path fills all three pointers, and the presenters rely on that: they call through them
// without a null check.
PanelBackends makePanelBackends(AppLog &log) {
    PanelBackends out;
    // On any other Qt platform the pointer stays empty, which skips both desktop variants below
    // and ends at the null platform.
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        out.platform = X11PanelPlatform::create();
    // On sway the XWayland covers need sway's own placement.
    if (const QString sway = qEnvironmentVariable("SWAYSOCK"); out.platform && !sway.isEmpty())
        if (auto placed = SwayPanelPlatform::create(out.platform, sway, log))
            out.platform = std::move(placed);
    // The new backend is given the one chosen so far, then takes its place.
    if (out.platform && GnomeExtensionOffer::applies(GuardEnvironment::fromProcess()))
        out.platform = std::make_shared<GnomeShellPanelPlatform>(out.platform, log);
    if (!out.platform)
        out.platform = std::make_shared<NullPanelPlatform>(log);

    // Connecting is local and quick; nothing is asked of logind until a strict break.
    QDBusConnection system = QDBusConnection::systemBus();
    if (system.isConnected())
        out.inhibitor = std::make_shared<LogindInhibitor>(system, log);
    else
        out.inhibitor = std::make_shared<NullShutdownInhibitor>(log);

    out.timers = std::make_shared<QtTimers>();
    return out;
}

std::unique_ptr<OverlayBreakPresenter>
makeOverlayBreakPresenter(const PanelBackends &backends,
                          OverlayBreakPresenter::ContentFactory makeContent, AppLog &log) {
    // The presenter shares ownership of the backends but keeps only a reference to the log, which
    // must outlive it.
    return std::make_unique<OverlayBreakPresenter>(std::move(makeContent), backends.platform,
                                                   backends.inhibitor, backends.timers, log);
}

std::unique_ptr<NoticePanel>
makeBlockedNoticePresenter(const PanelBackends &backends,
                           std::function<QWidget *(const BlockedNoticeContent &)> makeView) {
    return std::make_unique<NoticePanel>(std::move(makeView), backends.platform, backends.timers);
}

std::unique_ptr<CuePanel> makeCuePresenter(const PanelBackends &backends,
                                           std::function<QWidget *(const MoodCueInfo &)> makeView) {
    return std::make_unique<CuePanel>(std::move(makeView), backends.platform, backends.timers);
}

std::unique_ptr<RestMediaPresenter> makeRestMediaPresenter(const PanelBackends &backends,
                                                           const QString &mediaFolder) {
    return std::make_unique<RestMediaWindow>(backends.platform, mediaFolder);
}

std::unique_ptr<TimerVerifier> makeTimerVerifier(const PanelBackends &backends) {
    // Waiting runs on the shared timers, while the time of day comes from systemNow, passed as a
    // function.
    return std::make_unique<TimerVerifier>(backends.timers, &systemNow);
}

} // namespace orvane::app
