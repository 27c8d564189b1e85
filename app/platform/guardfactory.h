#pragma once

#include "platform/appguard.h"

#include <QByteArray>

#include <memory>

namespace orvane::app {

class AppLog;
class DesktopEntryIndex;

// Which desktop the guard works on.
enum class GuardBackend {
    x11,          // an X11 session with a window manager
    x11OnWayland, // a Wayland session: X11 (XWayland) apps are hidden, native Wayland apps not
    none,         // nothing can be hidden (no display, no window manager)
};

// What the factory looks at, read from the process environment by fromProcess().
struct GuardEnvironment {
    QByteArray display;   // $DISPLAY
    bool wayland = false; // $XDG_SESSION_TYPE is "wayland" or $WAYLAND_DISPLAY is set
    static GuardEnvironment fromProcess();
};

struct GuardChoice {
    std::unique_ptr<AppGuard> guard;
    GuardBackend backend = GuardBackend::none;
};

// The X11 guard when an X display with a window manager answers, else a guard over a desktop
// with no apps, which says once in the log why nothing can be hidden. In a Wayland session it
// also says once that native Wayland apps cannot be hidden.
GuardChoice makeAppGuard(const GuardEnvironment &env, std::shared_ptr<DesktopEntryIndex> index,
                         AppLog &log);

} // namespace orvane::app
