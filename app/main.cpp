#include "shell/appinfo.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(orvane::app::AppInfo::applicationName());
    QCoreApplication::setApplicationVersion(orvane::app::AppInfo::version());
    // The tray shell is not built yet; say so instead of showing nothing.
    QTextStream(stdout) << "Orvane " << orvane::app::AppInfo::version()
                        << ": the session runtime and its desktop adapters are built; the tray "
                           "icon and the windows are not yet. scripts/test shows them at work "
                           "on a private headless desktop.\n";
    return 0;
}
