// Orvane's KWin side in a process of its own, for the test of what a crash leaves behind:
// opens the KWin workspace, hides the app with the id given, prints "hidden" once KWin has
// minimised it, and then waits to be killed.
//
//   orvane_kwin_guard_probe RUNTIME_FOLDER APP_ID
#include "platform/apps/installedapps.h"
#include "platform/log/applog.h"
#include "platform/wayland/kwin/workspace_kwin.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTemporaryDir>

#include <cstdio>

using namespace orvane::app;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: orvane_kwin_guard_probe RUNTIME_FOLDER APP_ID\n", stderr);
        return 2;
    }
    QTemporaryDir logs;
    AppLog log(logs.path(), false);
    auto opened = KWinWorkspace::open(QDBusConnection::sessionBus(), args.at(1),
                                      std::make_shared<DesktopEntryIndex>(QStringList{}), log);
    if (!opened) {
        std::fprintf(stderr, "probe: %s\n", opened.error().message.c_str());
        return 1;
    }
    KWinWorkspace &ws = **opened;
    const QString id = args.at(2);
    bool asked = false, told = false;
    const auto look = [&] {
        for (const WorkspaceApp &a : ws.runningApps()) {
            if (!a.hasId(id))
                continue;
            if (!asked) {
                ws.hide(a.pid);
                asked = true;
            } else if (a.hidden && !told) {
                std::puts("hidden");
                std::fflush(stdout);
                told = true;
            }
        }
    };
    QObject::connect(&ws, &KWinWorkspace::reported, &app, look);
    return app.exec();
}
