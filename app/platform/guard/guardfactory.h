#pragma once

#include "platform/guard/appguard.h"

#include "orvane/util/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

namespace orvane::app {

class AppLog;
class DesktopEntryIndex;
class Workspace;

// Which desktop the guard works on.
enum class GuardBackend {
    x11,          // an X11 session with a window manager
    x11OnWayland, // a Wayland session: X11 (XWayland) apps are hidden, native Wayland apps not
    kwin,         // KDE Plasma on Wayland: a KWin script, and X11 for XWayland apps
    gnomeShell,   // GNOME on Wayland: Orvane's GNOME Shell extension, and X11 for XWayland apps
    sway,         // sway: its IPC socket, for native and XWayland apps alike
    wlroots,      // another compositor with the wlr-foreign-toplevel protocol, and X11
    none,         // nothing can be hidden (no display, no window manager)
};

// How the launch log names the backend: "X11", "KWin script and X11 (XWayland)", ...
QString describe(GuardBackend backend);

// What the factory looks at, read from the process environment by fromProcess().
struct GuardEnvironment {
    QByteArray display;        // $DISPLAY
    bool wayland = false;      // $XDG_SESSION_TYPE is "wayland" or $WAYLAND_DISPLAY is set
    QByteArray waylandDisplay; // $WAYLAND_DISPLAY
    // $XDG_CURRENT_DESKTOP: colon-separated names, e.g. "KDE", "ubuntu:GNOME", "sway"
    QByteArray currentDesktop;
    QByteArray swaySocket; // $SWAYSOCK
    static GuardEnvironment fromProcess();

    // One of the names in currentDesktop, without case.
    bool desktopIs(QByteArrayView name) const;
};

// A compositor's own way to list, watch and minimise native Wayland windows. `fits` says from
// the environment alone whether the session may be that desktop; `open` then connects and
// answers with the reason when the desktop does not offer it after all.
struct NativeGuardBackend {
    GuardBackend kind = GuardBackend::none;
    bool (*fits)(const GuardEnvironment &) = nullptr;
    orvane::Result<std::unique_ptr<Workspace>> (*open)(const GuardEnvironment &,
                                                       std::shared_ptr<DesktopEntryIndex>,
                                                       AppLog &) = nullptr;
    // The backend sees and hides the XWayland apps itself, so no X11 view is merged in: on a
    // compositor that does not honour X11 minimising, the X11 view would call windows hidden
    // that stay on screen.
    bool coversXWayland = false;
};

// The native backends, in the order they are tried (nativeguardbackends.cpp).
const std::vector<NativeGuardBackend> &nativeGuardBackends();

struct GuardChoice {
    std::unique_ptr<AppGuard> guard;
    GuardBackend backend = GuardBackend::none;
};

// The X11 guard when an X display with a window manager answers, else a guard over a desktop
// with no apps, which says once in the log why nothing can be hidden. In a Wayland session the
// first native backend that fits and opens sees the native windows, merged with the X11 one
// for the XWayland apps; where none does, it says once that native Wayland apps cannot be
// hidden.
GuardChoice makeAppGuard(const GuardEnvironment &env, std::shared_ptr<DesktopEntryIndex> index,
                         AppLog &log);
// The same, with the native backends given (tests).
GuardChoice makeAppGuard(const GuardEnvironment &env, std::shared_ptr<DesktopEntryIndex> index,
                         AppLog &log, const std::vector<NativeGuardBackend> &native);

} // namespace orvane::app
