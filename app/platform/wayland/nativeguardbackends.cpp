#include "platform/guardfactory.h"
#include "platform/wayland/kwin/workspace_kwin.h"
#include "platform/wayland/sway/workspace_sway.h"

namespace orvane::app {

// Each Wayland desktop's backend, tried in this order; the first that fits the session and
// opens is used.
const std::vector<NativeGuardBackend> &nativeGuardBackends() {
    static const std::vector<NativeGuardBackend> backends = {
        kwinGuardBackend(),
        swayGuardBackend(),
    };
    return backends;
}

} // namespace orvane::app
