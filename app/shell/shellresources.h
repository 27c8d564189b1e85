#pragma once

namespace orvane::app {

// Registers the tray's and the app's icons, which live in the static shell library's
// resources and would otherwise be dropped by the linker. Safe to call any number of times.
void ensureShellResources();

} // namespace orvane::app
