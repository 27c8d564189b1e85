#pragma once

namespace orvane::app {

// Registers the icon font, which lives in the static theme library's resources and would
// otherwise be dropped by the linker. Safe to call any number of times.
void ensureThemeResources();

} // namespace orvane::app
