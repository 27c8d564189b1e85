// A native Wayland client for the guard's tests: one plain window under the app id given, so
// the compositor lists it as that app. Runs until it is killed.
//
//   orvane_wayland_client APP_ID [TITLE]
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class Plain final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0x33, 0x66, 0x99));
    }
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "wayland");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    QGuiApplication::setDesktopFileName(args[1]);
    Plain window;
    window.setTitle(args.value(2, args[1]));
    window.resize(160, 120);
    window.show();
    return app.exec();
}
