// Plays an Orvane on Wayland that dies while its X11 side hides an XWayland window: iconifies
// the windows of the process given, with the record the guard keeps under Wayland, says
// "hidden" once the window manager took it, and waits to be killed.
//
//   orvane_x11_hider RECORD PID
#include "platform/log/applog.h"
#include "platform/x11/workspace_x11.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv) {
    using namespace orvane::app;
    QCoreApplication app(argc, argv);
    const QString record = app.arguments().value(1);
    const qint32 pid = app.arguments().value(2).toInt();
    QTemporaryDir logs;
    AppLog log(logs.path(), false);
    auto ws = X11Workspace::open({}, nullptr, log);
    if (!ws || !(*ws)->app(pid))
        return 1;
    (*ws)->keepHiddenRecord(record);
    (*ws)->hide(pid);
    while (!(*ws)->app(pid) || !(*ws)->app(pid)->hidden)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::fputs("hidden\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
