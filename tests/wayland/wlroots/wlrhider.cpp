// Plays an Orvane that dies while it hides a window: minimises the windows of the app id given
// through the foreign-toplevel protocol, says "hidden" once the compositor took it, and waits
// to be killed.
//
//   orvane_wlr_hider APP_ID
#include "platform/log/applog.h"
#include "platform/wayland/wlroots/workspace_wlroots.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv) {
    using namespace orvane::app;
    QCoreApplication app(argc, argv);
    const QString appId = app.arguments().value(1);
    QTemporaryDir logs;
    AppLog log(logs.path(), false);
    auto ws = WlrootsWorkspace::open({}, nullptr, log);
    if (!ws)
        return 1;
    std::optional<WorkspaceApp> target;
    for (const WorkspaceApp &a : (*ws)->runningApps())
        if (a.hasId(appId))
            target = a;
    if (!target) {
        std::fprintf(stderr, "orvane_wlr_hider: no app %s among:", qPrintable(appId));
        for (const auto &[id, t] : (*ws)->toplevels().toplevels())
            std::fprintf(stderr, " \"%s\"", qPrintable(t.appId));
        std::fputs("\n", stderr);
        return 1;
    }
    (*ws)->hide(target->pid);
    while (!(*ws)->app(target->pid) || !(*ws)->app(target->pid)->hidden)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::fputs("hidden\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
