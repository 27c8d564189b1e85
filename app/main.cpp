#include "content/appinfo.h"
#include "platform/dbus/orvaneservice_dbus.h"
#include "platform/log/applog.h"
#include "platform/ports/instanceclaim.h"
#include "platform/services/desktopmotion.h"
#include "platform/services/startupmemory.h"
#include "shell/appshell.h"
#include "theme/motion.h"

#include <QApplication>
#include <QTextStream>

#include <chrono>

int main(int argc, char *argv[]) {
    using namespace orvane::app;
    // Our windows run on X11, also under Wayland (through XWayland), where the guard can see
    // other apps' windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::applicationName());
    QApplication::setApplicationVersion(AppInfo::version());
    QApplication::setDesktopFileName(AppInfo::appId());
    // The tray app has no main window: closing the last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    // The command service's object first, holding its calls until the shell is ready: a
    // second launch's ShowPopover may follow the name at once.
    OrvaneServiceBus service;
    const orvane::Result<void> exported = service.exportObject();
    // Before any file is read: a second copy must never open the same stores. A relaunch
    // waits for the copy it replaces to let go.
    const bool relaunched = QApplication::arguments().contains(QStringLiteral("--relaunched"));
    const std::unique_ptr<InstanceClaim> claim = claimInstance(
        AppInfo::appId(), relaunched ? std::chrono::seconds(10) : std::chrono::seconds(0));
    if (claim->outcome() == InstanceClaim::Outcome::taken) {
        if (!claim->askOwnerToShow())
            QTextStream(stderr) << "Orvane is already running.\n";
        return 0;
    }

    AppShell shell(*claim, &service);
    // Read once, off the way of the tray icon and the first paint: views move until the
    // desktop says otherwise.
    readDesktopReducesMotion(
        &app, [](std::optional<bool> reduce) { Motion::setDesktopReducesMotion(reduce); });
    // What the start freed, and the program's pages only the start ran, go back once its
    // deferred work is done too.
    releaseStartupMemoryAfter(&app, std::chrono::seconds(5));
    if (!exported)
        shell.log().warn(LogArea::app,
                         QStringLiteral("The command service is not on the session bus; "
                                        "orvanectl cannot reach this copy"));
    return QApplication::exec();
}
