#pragma once

#include <optional>

namespace orvane::app {

// Whether the desktop asks applications to keep animations off: GNOME's enable-animations,
// KDE's animation speed at 0, or GTK's gtk-enable-animations. No answer when none of them
// says. Reads once per call and may run `gsettings`; callers cache the result.
std::optional<bool> desktopReducesMotion();

} // namespace orvane::app
