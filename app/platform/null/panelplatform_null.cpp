#include "platform/null/panelplatform_null.h"

#include "platform/log/applog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace orvane::app {

void NullPanelPlatform::prepare(QWidget &, PanelRole) {
    static const bool logged = [] {
        AppLog::shared().warn(LogArea::breaks,
                              QStringLiteral("Panels: not an X11 session; the break screen and "
                                             "notices may not show on every desktop"));
        return true;
    }();
    (void)logged;
}

QScreen *NullPanelPlatform::mainScreen() const {
    if (QScreen *underPointer = QGuiApplication::screenAt(QCursor::pos()))
        return underPointer;
    return QGuiApplication::primaryScreen();
}

PanelPlatform::Grab NullPanelPlatform::grabKeyboard(QWidget &) {
    static const bool logged = [] {
        AppLog::shared().warn(LogArea::breaks,
                              QStringLiteral("Strict break: the keyboard cannot be taken on this "
                                             "platform"));
        return true;
    }();
    (void)logged;
    return Grab::unsupported;
}

} // namespace orvane::app
