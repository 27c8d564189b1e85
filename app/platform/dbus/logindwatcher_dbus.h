#pragma once

#include "platform/log/applog.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace orvane::app {

// The login manager's word on sleep and on this session's lock, from org.freedesktop.login1
// on the system bus: PrepareForSleep(true/false), and the session's Lock / Unlock requests and
// LockedHint. Every call to the login manager is asynchronous: on a machine without it the bus
// may try to start it, and that must never hold up the app.
class LogindWatcher final : public QObject {
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.login1");

    // Pass QDBusConnection::systemBus(), which honours DBUS_SYSTEM_BUS_ADDRESS.
    explicit LogindWatcher(QDBusConnection bus, AppLog &log, QObject *parent = nullptr);

    // The session object whose lock is followed, once the login manager named it.
    QString sessionPath() const { return sessionPath_; }

signals:
    void goingToSleep();
    void wokeUp();
    void locked();
    void unlocked();
    // The session was found and its lock signals are followed.
    void sessionFound();

private slots:
    // Targets of D-Bus signals: Qt 6.4 matches bus signals to slots by signature only.
    void onPrepareForSleep(bool start);
    void onLock();
    void onUnlock();
    void onPropertiesChanged(const QString &interface, const QVariantMap &changed,
                             const QStringList &invalidated);

private:
    void findSession();
    void followSession(const QString &path);

    QDBusConnection bus_;
    AppLog &log_;
    QString sessionPath_;
};

} // namespace orvane::app
