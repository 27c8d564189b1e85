// A native Wayland client for the guard's tests and benchmarks: one ordinary window under the
// app id given, drawn in one colour. Run with QT_QPA_PLATFORM=wayland.
//
//   orvane_qt_wayland_client APP_ID [TITLE]
//
// Prints "shown" once the compositor has exposed the window, and quits on end of input or on
// TERM, so a test that dies takes its clients with it.
#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

class Window final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0x4a, 0x7d, 0xb8));
    }
    void exposeEvent(QExposeEvent *event) override {
        QRasterWindow::exposeEvent(event);
        if (isExposed() && !announced) {
            announced = true;
            std::puts("shown");
            std::fflush(stdout);
        }
    }

private:
    bool announced = false;
};

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: orvane_qt_wayland_client APP_ID [TITLE]\n", stderr);
        return 2;
    }
    QGuiApplication::setDesktopFileName(args.at(1));
    // Qt's Wayland client asks the compositor to activate its window again whenever its focus
    // object changes, through a token the compositor hands back later; the window can then take
    // the focus back a while after the test (as a user or a taskbar) brought another window to
    // the front. Most apps do not do that: this one takes the focus only as the compositor
    // gives it.
    QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
    Window window;
    window.setTitle(args.value(2, args.at(1)));
    window.resize(240, 160);
    window.show();

    // The parent closing our input means it is gone.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    return app.exec();
}
