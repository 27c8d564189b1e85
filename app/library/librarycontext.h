#pragma once

#include "platform/apps/installedapps.h"

#include <QString>

#include <functional>
#include <vector>

namespace orvane::app {

// What the library window's panes need from the shell that opens it. Every member may be
// empty: a pane then does without (an apps grid shows no installed apps, a block's media is
// not found and nothing can be imported).
struct LibraryContext {
    // A fresh scan of the apps a block can choose, on the GUI thread.
    std::function<std::vector<InstalledApp>()> installedApps;
    // Where a block's pictures, videos and sounds are copied to and shown from.
    QString mediaFolder;
};

} // namespace orvane::app
