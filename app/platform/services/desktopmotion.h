#pragma once

#include <functional>
#include <optional>

class QObject;

namespace orvane::app {

// Asks whether the desktop wants applications to keep animations off: KDE's animation speed
// at 0, GNOME's enable-animations, or GTK's gtk-enable-animations; no answer when none of
// them says. Never blocks: `gsettings` runs as a child process and `done` is called later
// from the event loop of the calling thread, at most about a second on. When `context` goes
// first, `done` is never called.
void readDesktopReducesMotion(QObject *context, std::function<void(std::optional<bool>)> done);

} // namespace orvane::app
