// Orvane's guard on GNOME in a process of its own, so a test can end it as a quit or a crash
// would: it holds Orvane's bus name, guards a block that allows nothing but the system apps,
// says "guarding" and runs until it is stopped.
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/log/applog.h"
#include "platform/wayland/gnome/workspace_gnomeshell.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTemporaryDir>

#include <cstdio>

using namespace orvane::app;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerService(QStringLiteral("org.orvane.Orvane"))) {
        std::fprintf(stderr, "guardrunner: cannot own org.orvane.Orvane\n");
        return 1;
    }
    QTemporaryDir logs;
    AppLog log(logs.path(), false);
    auto opened = GnomeShellWorkspace::open(bus, nullptr, log);
    if (!opened) {
        std::fprintf(stderr, "guardrunner: %s\n", opened.error().message.c_str());
        return 1;
    }
    AppGuard guard(std::move(*opened), log);
    orvane::Profile block;
    block.id = orvane::Uuid::random();
    block.name = "Runner";
    block.mode = orvane::BlockMode::onlyApps;
    guard.apply(block);
    std::puts("guarding");
    std::fflush(stdout);
    return app.exec();
}
