/*
 * Turns the login manager's D-Bus signals into Qt signals for sleep, wake and the session lock.
 * The constructor subscribes to the sleep signal, then findSession() asks for the session's object
 * path and followSession() subscribes to that object, so lock changes are reported only from then
 * on. A lock may be announced both by the Lock signal and by the LockedHint property, so receivers
 * must cope with the same state being emitted twice.
 */
#include "platform/dbus/logindwatcher_dbus.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace orvane::app {

namespace {
const QString managerPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
} // namespace

LogindWatcher::LogindWatcher(QDBusConnection bus, AppLog &log, QObject *parent)
    : QObject(parent), bus_(std::move(bus)), log_(log) {
    if (!bus_.isConnected()) {
        log_.warn(LogArea::idle,
                  QStringLiteral("No system bus: sleep, wake and the session lock go unseen"));
        return;
    }
    // Does not depend on the session lookup: if that fails, sleep and wake are still reported.
    bus_.connect(service, managerPath, managerInterface, QStringLiteral("PrepareForSleep"), this,
                 SLOT(onPrepareForSleep(bool)));
    findSession();
}

void LogindWatcher::findSession() {
    // The session this process runs in; "auto" lets the login manager pick the user's
    // graphical session when the process itself is not part of one.
    QString id = qEnvironmentVariable("XDG_SESSION_ID");
    if (id.isEmpty())
        id = QStringLiteral("auto");
    QDBusMessage call = QDBusMessage::createMethodCall(service, managerPath, managerInterface,
                                                       QStringLiteral("GetSession"));
    call << id;
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        // The typed reply is also an error when the answer does not carry an object path, so
        // isError() covers a reply of the wrong type as well.
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            log_.warn(LogArea::idle, QStringLiteral("No login session found, its lock goes "
                                                    "unseen: ") +
                                         reply.error().name() + QStringLiteral(": ") +
                                         reply.error().message());
            return;
        }
        followSession(reply.value().path());
    });
}

void LogindWatcher::followSession(const QString &path) {
    if (path.isEmpty())
        return;
    // Stored before sessionFound() is emitted, so a receiver can already read sessionPath().
    sessionPath_ = path;
    bus_.connect(service, path, sessionInterface, QStringLiteral("Lock"), this, SLOT(onLock()));
    bus_.connect(service, path, sessionInterface, QStringLiteral("Unlock"), this, SLOT(onUnlock()));
    // Property changes are announced on the standard properties interface, not on the session's
    // own, though on the same object path.
    bus_.connect(service, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                 SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    emit sessionFound();
}

// The same bus signal comes twice around a sleep: with true before it and with false after it.
void LogindWatcher::onPrepareForSleep(bool start) {
    if (start)
        emit goingToSleep();
    else
        emit wokeUp();
}

void LogindWatcher::onLock() {
    emit locked();
}

void LogindWatcher::onUnlock() {
    emit unlocked();
}

void LogindWatcher::onPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                        const QStringList &) {
    // The signal serves every interface of the object and names the one that changed in its first
    // argument.
    if (interface != sessionInterface)
        return;
    const auto it = changed.constFind(QStringLiteral("LockedHint"));
    // A change of some other property arrives without LockedHint. It has to end here, because
    // reading the missing value as false would report an unlock that did not happen.
    if (it == changed.constEnd() || it->metaType().id() != QMetaType::Bool)
        return;
    if (it->toBool())
        emit locked();
    else
        emit unlocked();
}

} // namespace orvane::app
