/*
 * Asks one of two desktop services over D-Bus how long the user has been idle and reports the
 * result in seconds. read() sends one asynchronous call and returns; the answer callback runs
 * later from the event loop, or before read() returns when the bus is not connected. A timeout, an
 * error reply and a value of an unexpected type all reach the callback as an empty optional.
 */
#include "platform/dbus/idletimesource_dbus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaType>

namespace orvane::app {

DBusIdleTimeSource::DBusIdleTimeSource(QDBusConnection bus, Service service, QObject *parent)
    : QObject(parent), bus_(std::move(bus)), service_(service) {}

QString DBusIdleTimeSource::name() const {
    switch (service_) {
    case Service::mutterIdleMonitor:
        return QStringLiteral("org.gnome.Mutter.IdleMonitor");
    case Service::freedesktopScreenSaver:
        return QStringLiteral("org.freedesktop.ScreenSaver");
    }
    return {};
}

void DBusIdleTimeSource::read(Answer answer) {
    if (!bus_.isConnected()) {
        answer(std::nullopt);
        return;
    }
    QDBusMessage call;
    switch (service_) {
    case Service::mutterIdleMonitor:
        call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                              QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                              QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                              QStringLiteral("GetIdletime"));
        break;
    case Service::freedesktopScreenSaver:
        call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                              QStringLiteral("/org/freedesktop/ScreenSaver"),
                                              QStringLiteral("org.freedesktop.ScreenSaver"),
                                              QStringLiteral("GetSessionIdleTime"));
        break;
    }
    // Asking must not start a service that is not running.
    call.setAutoStartService(false);
    // The watcher is a child of this object, which is also the context of the connection, so
    // destroying the source while a call is pending means its answer is never called.
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [answer](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusMessage reply = w->reply();
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                    answer(std::nullopt);
                    return;
                }
                const QVariant value = reply.arguments().constFirst();
                const int type = value.metaType().id();
                if (type != QMetaType::ULongLong && type != QMetaType::UInt &&
                    type != QMetaType::LongLong && type != QMetaType::Int) {
                    answer(std::nullopt);
                    return;
                }
                const double ms = value.toDouble();
                // A reply of 90500 becomes 90.5 seconds; a negative one, possible with the signed
                // types, counts as no answer.
                answer(ms >= 0 ? std::optional<double>(ms / 1000.0) : std::nullopt);
            });
}

} // namespace orvane::app
