#include "content/appinfo.h"
#include "platform/desktopmotion.h"
#include "theme/motion.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(orvane::app::AppInfo::applicationName());
    QCoreApplication::setApplicationVersion(orvane::app::AppInfo::version());
    // Read once, off the way of the first paint: views move until the desktop says otherwise.
    orvane::app::readDesktopReducesMotion(&app, [](std::optional<bool> reduce) {
        orvane::app::Motion::setDesktopReducesMotion(reduce);
    });
    // The tray shell is not built yet; say so instead of showing nothing.
    QTextStream(stdout) << "Orvane " << orvane::app::AppInfo::version()
                        << ": the session runtime and its desktop adapters are built; the tray "
                           "icon and the windows are not yet. scripts/test shows them at work "
                           "on a private headless desktop.\n";
    return 0;
}
