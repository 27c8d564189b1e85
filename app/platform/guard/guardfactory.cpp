/*
 * Picks the workspace that an AppGuard works on from the session's environment. makeAppGuard tries
 * the native backends in a Wayland session, then the X11 side, and builds the guard over whichever
 * opened: one alone, both merged, or a null workspace given the reason. A failed side narrows what
 * can be hidden, but the caller gets a guard either way.
 */
#include "platform/guard/guardfactory.h"

#include "platform/apps/installedapps.h"
#include "platform/guard/mergedworkspace.h"
#include "platform/log/applog.h"
#include "platform/null/workspace_null.h"
#include "platform/wayland/hiddenwindowrecord.h"
#include "platform/x11/workspace_x11.h"

namespace orvane::app {

QString describe(GuardBackend backend) {
    switch (backend) {
    case GuardBackend::x11:
        return QStringLiteral("X11");
    case GuardBackend::x11OnWayland:
        return QStringLiteral("X11 (XWayland apps only)");
    case GuardBackend::kwin:
        return QStringLiteral("KWin script, and X11 for XWayland apps");
    case GuardBackend::gnomeShell:
        return QStringLiteral("GNOME Shell extension, and X11 for XWayland apps");
    case GuardBackend::sway:
        return QStringLiteral("sway IPC, for native and XWayland apps");
    case GuardBackend::wlroots:
        return QStringLiteral("wlroots foreign-toplevel protocol, and X11 for XWayland apps");
    case GuardBackend::none:
        return QStringLiteral("none");
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new backend is not named here.
    return QStringLiteral("none");
}

GuardEnvironment GuardEnvironment::fromProcess() {
    GuardEnvironment env;
    env.display = qgetenv("DISPLAY");
    env.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    // Either sign is enough: with WAYLAND_DISPLAY set, the session counts as Wayland even if
    // XDG_SESSION_TYPE says something else or is missing.
    env.wayland = qgetenv("XDG_SESSION_TYPE") == "wayland" || !env.waylandDisplay.isEmpty();
    env.currentDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    env.swaySocket = qgetenv("SWAYSOCK");
    return env;
}

bool GuardEnvironment::desktopIs(QByteArrayView name) const {
    // Compares whole names, not substrings: "ubuntu:GNOME" matches "gnome" and "Ubuntu", but not
    // "gno".
    for (const QByteArray &part : currentDesktop.split(':'))
        if (part.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

GuardChoice makeAppGuard(const GuardEnvironment &env, std::shared_ptr<DesktopEntryIndex> index,
                         AppLog &log) {
    return makeAppGuard(env, std::move(index), log, nativeGuardBackends());
}

GuardChoice makeAppGuard(const GuardEnvironment &env, std::shared_ptr<DesktopEntryIndex> index,
                         AppLog &log, const std::vector<NativeGuardBackend> &native) {
    const auto none = [&log](const QString &why) {
        return GuardChoice{
            std::make_unique<AppGuard>(std::make_unique<NullWorkspace>(why, log), log),
            GuardBackend::none};
    };

    std::unique_ptr<Workspace> nativeSide;
    GuardBackend nativeKind = GuardBackend::none;
    if (env.wayland) {
        for (const NativeGuardBackend &backend : native) {
            // Backends that do not fit are passed over silently; only one that fits but fails to
            // open is logged, and the next is then tried.
            if (!backend.fits(env))
                continue;
            auto opened = backend.open(env, index, log);
            // Returns before the X11 side is opened at all, as this backend already handles the
            // XWayland apps.
            if (opened && backend.coversXWayland)
                return GuardChoice{std::make_unique<AppGuard>(std::move(*opened), log),
                                   backend.kind};
            if (opened) {
                nativeSide = std::move(*opened);
                nativeKind = backend.kind;
                // The first backend that opens wins, so the order of the list is its priority.
                break;
            }
            log.info(LogArea::blocking, describe(backend.kind) + QStringLiteral(" not used: ") +
                                            QString::fromStdString(opened.error().message));
        }
    }

    // The checks below set either x11 or x11Failure, never both, so a null x11 further down comes
    // with a reason to log or hand to the null workspace.
    QString x11Failure;
    std::unique_ptr<X11Workspace> x11;
    if (env.display.isEmpty()) {
        x11Failure = env.wayland
                         ? QStringLiteral("this Wayland session has no X display (XWayland)")
                         : QStringLiteral("no X display (DISPLAY is not set)");
    } else if (auto opened = X11Workspace::open(env.display, index, log); !opened) {
        x11Failure = QString::fromStdString(opened.error().message);
    } else if (!(*opened)->hasWindowManager()) {
        x11Failure = QStringLiteral("no window manager is running (no _NET_SUPPORTING_WM_CHECK)");
    } else {
        // Reached only once the display has opened and a window manager was found; otherwise the
        // opened workspace is dropped at the end of the if chain.
        x11 = std::move(*opened);
        // Under Wayland nothing else shows again what the X11 side iconified, should Orvane
        // stop unexpectedly; an X11 session stays as it always was.
        if (env.wayland)
            x11->keepHiddenRecord(hiddenRecordPath(QStringLiteral("hidden-xwayland-windows.json")));
    }

    // The native kind is reported whether or not X11 joined in; without X11, only the log line
    // tells that X11 apps stay visible.
    if (nativeSide) {
        if (!x11) {
            log.info(LogArea::blocking, QStringLiteral("X11 apps cannot be hidden: ") + x11Failure);
            return GuardChoice{std::make_unique<AppGuard>(std::move(nativeSide), log), nativeKind};
        }
        return GuardChoice{
            std::make_unique<AppGuard>(
                std::make_unique<MergedWorkspace>(std::move(nativeSide), std::move(x11)), log),
            nativeKind};
    }
    if (!x11)
        return none(x11Failure);
    // Here X11 is the only side left, which covers the whole desktop in an X11 session but just
    // the XWayland apps under Wayland, hence the warning and the separate kind.
    if (env.wayland)
        log.warn(LogArea::blocking,
                 QStringLiteral("Wayland session: only X11 apps can be hidden; native Wayland apps "
                                "cannot be hidden"));
    return GuardChoice{std::make_unique<AppGuard>(std::move(x11), log),
                       env.wayland ? GuardBackend::x11OnWayland : GuardBackend::x11};
}

} // namespace orvane::app
