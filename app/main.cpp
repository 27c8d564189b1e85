#include "shell/appinfo.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(orvane::app::AppInfo::applicationName());
    QApplication::setApplicationVersion(orvane::app::AppInfo::version());
    // The tray shell is not built yet; say so instead of showing nothing.
    QTextStream(stdout) << "Orvane " << orvane::app::AppInfo::version()
                        << ": the model and storage are built; the tray app is not yet.\n";
    return 0;
}
