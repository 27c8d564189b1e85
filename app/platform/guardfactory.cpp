/*
 * Turns the process environment into an app guard that fits the session. Each check needs the one
 * before it: a display name, a connection to that display, then a window manager on it. The first
 * that fails ends in a guard over a desktop without apps, built with the reason as text, so the
 * caller receives a guard on every path.
 */
#include "platform/guardfactory.h"

#include "platform/apps/installedapps.h"
#include "platform/log/applog.h"
#include "platform/null/workspace_null.h"
#include "platform/x11/workspace_x11.h"

namespace orvane::app {

GuardEnvironment GuardEnvironment::fromProcess() {
    GuardEnvironment env;
    env.display = qgetenv("DISPLAY");
    env.wayland = qgetenv("XDG_SESSION_TYPE") == "wayland" || !qgetenv("WAYLAND_DISPLAY").isEmpty();
    return env;
}

GuardChoice makeAppGuard(const GuardEnvironment &env, std::shared_ptr<DesktopEntryIndex> index,
                         AppLog &log) {
    const auto none = [&log](const QString &why) {
        return GuardChoice{
            std::make_unique<AppGuard>(std::make_unique<NullWorkspace>(why, log), log),
            GuardBackend::none};
    };
    // The Wayland flag changes only the wording here: without an X display both kinds of session
    // end with GuardBackend::none.
    if (env.display.isEmpty())
        return none(env.wayland ? QStringLiteral("this Wayland session has no X display (XWayland)")
                                : QStringLiteral("no X display (DISPLAY is not set)"));

    auto opened = X11Workspace::open(env.display, std::move(index), log);
    if (!opened)
        return none(QString::fromStdString(opened.error().message));
    std::unique_ptr<X11Workspace> x11 = std::move(*opened);
    if (!x11->hasWindowManager())
        return none(QStringLiteral("no window manager is running (no _NET_SUPPORTING_WM_CHECK)"));

    if (env.wayland)
        log.warn(LogArea::blocking,
                 QStringLiteral("Wayland session: only X11 apps can be hidden; native Wayland apps "
                                "cannot be hidden"));
    return GuardChoice{std::make_unique<AppGuard>(std::move(x11), log),
                       env.wayland ? GuardBackend::x11OnWayland : GuardBackend::x11};
}

} // namespace orvane::app
