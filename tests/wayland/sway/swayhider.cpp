// Plays an Orvane that dies while it hides a window: hides the windows of the process given
// through sway's IPC socket, says "hidden" once sway took it, and waits to be killed.
//
//   orvane_sway_hider PID
#include "platform/log/applog.h"
#include "platform/wayland/sway/workspace_sway.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv) {
    using namespace orvane::app;
    QCoreApplication app(argc, argv);
    const qint32 pid = app.arguments().value(1).toInt();
    QTemporaryDir logs;
    AppLog log(logs.path(), false);
    auto ws = SwayWorkspace::open(qEnvironmentVariable("SWAYSOCK"), nullptr, log);
    if (!ws || !(*ws)->app(pid))
        return 1;
    (*ws)->hide(pid);
    while (!(*ws)->app(pid) || !(*ws)->app(pid)->hidden)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::fputs("hidden\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
