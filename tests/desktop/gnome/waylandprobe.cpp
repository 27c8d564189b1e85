// A native Wayland client for the GNOME tests: one window under the app id given, and one
// more for each line "open" on its input. It says "ready" once it has started.
#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString id =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("org.orvane.Probe");
    QGuiApplication::setDesktopFileName(id);
    // Qt's Wayland client asks the compositor to activate its window again whenever its focus
    // object changes, through a token the compositor hands back later; the window can then take
    // the focus back a while after the test (as a user) brought another app to the front. Most
    // apps do not do that: this one asks for the focus only as it maps a window.
    QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
    std::vector<std::unique_ptr<QWidget>> windows;
    const auto open = [&] {
        auto w = std::make_unique<QWidget>();
        w->setWindowTitle(id + QLatin1Char(' ') + QString::number(windows.size() + 1));
        w->resize(200, 150);
        w->show();
        windows.push_back(std::move(w));
    };
    open();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[256];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(chunk, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            if (pending.left(end).trimmed() == "open")
                open();
    });
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}
