/*
 * Turns the ActiveChanged signals of two screen saver interfaces into locked() and unlocked(). The
 * constructor subscribes once; after that each signal reaches onActiveChanged, which keeps no
 * state and so passes repeated values on as they come.
 */
#include "platform/dbus/screensaverwatcher_dbus.h"

namespace orvane::app {

ScreenSaverWatcher::ScreenSaverWatcher(QDBusConnection bus, QObject *parent)
    : QObject(parent), bus_(std::move(bus)) {
    // Without a bus connection the object still exists but emits nothing, as no later attempt is
    // made to subscribe.
    if (!bus_.isConnected())
        return;
    const QString freedesktop = QStringLiteral("org.freedesktop.ScreenSaver");
    const QString gnome = QStringLiteral("org.gnome.ScreenSaver");
    const QString signal = QStringLiteral("ActiveChanged");
    for (const QString &path :
         {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")})
        bus_.connect(freedesktop, path, freedesktop, signal, this, SLOT(onActiveChanged(bool)));
    bus_.connect(gnome, QStringLiteral("/org/gnome/ScreenSaver"), gnome, signal, this,
                 SLOT(onActiveChanged(bool)));
}

void ScreenSaverWatcher::onActiveChanged(bool active) {
    if (active)
        emit locked();
    else
        emit unlocked();
}

} // namespace orvane::app
