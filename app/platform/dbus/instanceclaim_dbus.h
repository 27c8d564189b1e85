#pragma once

#include "platform/ports/instanceclaim.h"

#include <QDBusConnection>

namespace orvane::app {

// Owns the well-known name on the session bus; the app's service object is on the bus before.
class DBusInstanceClaim final : public InstanceClaim {
public:
    // Empty when the bus refused the request itself (not merely because the name is taken).
    static std::unique_ptr<DBusInstanceClaim> claim(QDBusConnection bus, const QString &name,
                                                    std::chrono::milliseconds waitForName);
    ~DBusInstanceClaim() override;

    Outcome outcome() const override { return outcome_; }
    QString means() const override { return QStringLiteral("session bus"); }
    bool askOwnerToShow() override;

    static QString objectPath() { return QStringLiteral("/org/orvane/Orvane"); }
    static QString interfaceName() { return QStringLiteral("org.orvane.Orvane1"); }

private:
    DBusInstanceClaim(QDBusConnection bus, QString name);

    QDBusConnection bus_;
    QString name_;
    Outcome outcome_ = Outcome::taken;
};

} // namespace orvane::app
