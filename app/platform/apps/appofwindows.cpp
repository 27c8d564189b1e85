/*
 * Folds the facts of one process's windows into a single app record: one pass picks the window
 * that names the app, a second gathers aliases and flags. The identity pointer of each window must
 * be set, as it is read without a check.
 */
#include "platform/apps/appofwindows.h"

namespace orvane::app {

WorkspaceApp appOfWindows(qint32 pid, const std::vector<AppWindowFacts> &windows) {
    WorkspaceApp app;
    app.pid = pid;
    if (windows.empty())
        return app;
    const AppWindowFacts *named = &windows.front();
    for (const AppWindowFacts &w : windows)
        if (w.regular) {
            named = &w;
            break;
        }
    app.appId = named->identity->appId;
    app.name = named->identity->name;
    bool allMinimised = true;
    for (const AppWindowFacts &w : windows) {
        for (const QString &id : QStringList{w.identity->appId} + w.identity->aliases)
            if (!id.isEmpty() && id != app.appId && !app.aliases.contains(id))
                app.aliases << id;
        if (w.regular) {
            app.regular = true;
            allMinimised = allMinimised && w.minimised;
        }
    }
    // allMinimised starts out true, so without the regular test an app with no ordinary window
    // would count as hidden.
    app.hidden = app.regular && allMinimised;
    return app;
}

} // namespace orvane::app
