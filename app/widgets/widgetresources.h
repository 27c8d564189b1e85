#pragma once

namespace orvane::app {

// Registers the mascot pictures and the icon font, which live in the static app library's
// resources and would otherwise be dropped by the linker. Safe to call any number of times.
void ensureWidgetResources();

} // namespace orvane::app
