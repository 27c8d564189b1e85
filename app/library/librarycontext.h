#pragma once

#include "platform/apps/installedapps.h"

#include <functional>
#include <vector>

namespace orvane::app {

// What the library window's panes need from the shell that opens it. Every member may be
// empty: a pane then does without (an apps grid shows no installed apps).
struct LibraryContext {
    // A fresh scan of the apps a block can choose, on the GUI thread.
    std::function<std::vector<InstalledApp>()> installedApps;
};

} // namespace orvane::app
