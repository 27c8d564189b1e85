#pragma once

#include "platform/apps/appidentity.h"
#include "platform/ports/workspace.h"

#include <QtGlobal>

#include <vector>

namespace orvane::app {

// What one of an app's windows tells of the app, as a workspace backend reads it.
struct AppWindowFacts {
    const AppIdentity *identity = nullptr;
    bool regular = false; // an ordinary window (normal or dialog)
    bool minimised = false;
};

// The app of a process from its windows, in the desktop's order: named after its first ordinary
// window, else its first window, with every other id its windows give as an alias; hidden when
// it has ordinary windows and all of them are minimised. What is active is the backend's to say.
WorkspaceApp appOfWindows(qint32 pid, const std::vector<AppWindowFacts> &windows);

} // namespace orvane::app
