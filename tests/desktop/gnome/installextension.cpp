// Installs Orvane's GNOME Shell extension for the test session's user through the same code as
// the setup's button, before the shell starts: tools/wayland/gnome.sh runs it when asked.
//   orvane_gnome_install_extension "GNOME Shell 43.9"
#include "platform/wayland/gnome/gnomeextensioninstall.h"
#include "platform/wayland/gnome/gnomeshellextension.h"

#include <QCoreApplication>

#include <cstdio>

using namespace orvane::app;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const std::optional<int> major =
        gnomeshell::shellMajorVersion(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (!major) {
        std::fprintf(stderr, "usage: %s \"$(gnome-shell --version)\"\n", argv[0]);
        return 2;
    }
    GnomeExtensionInstall install;
    int rc = 1;
    install.start(*major, [&](orvane::Result<void> outcome) {
        if (!outcome)
            std::fprintf(stderr, "install failed: %s\n", outcome.error().message.c_str());
        rc = outcome ? 0 : 1;
        QCoreApplication::exit(rc);
    });
    app.exec();
    return rc;
}
