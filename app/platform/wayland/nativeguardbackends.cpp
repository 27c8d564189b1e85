#include "platform/guard/guardfactory.h"

#include "platform/wayland/gnome/workspace_gnomeshell.h"
#include "platform/wayland/kwin/workspace_kwin.h"
#include "platform/wayland/sway/workspace_sway.h"
#include "platform/wayland/wlroots/workspace_wlroots.h"

#include <QDBusConnection>

namespace orvane::app {

// Each Wayland desktop's backend, tried in this order; the first that fits the session and
// opens is used.
const std::vector<NativeGuardBackend> &nativeGuardBackends() {
    static const std::vector<NativeGuardBackend> backends = {
        kwinGuardBackend(),
        swayGuardBackend(),
        {GuardBackend::gnomeShell,
         [](const GuardEnvironment &env) { return env.desktopIs("GNOME"); },
         [](const GuardEnvironment &, std::shared_ptr<DesktopEntryIndex> index,
            AppLog &log) -> orvane::Result<std::unique_ptr<Workspace>> {
             auto opened =
                 GnomeShellWorkspace::open(QDBusConnection::sessionBus(), std::move(index), log);
             if (!opened)
                 return orvane::fail(opened.error());
             return std::unique_ptr<Workspace>(std::move(*opened));
         }},
        // Last: it fits any Wayland session whose compositor offers the protocol.
        wlrootsGuardBackend(),
    };
    return backends;
}

} // namespace orvane::app
