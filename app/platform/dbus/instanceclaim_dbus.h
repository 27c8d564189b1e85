#pragma once

#include "platform/instanceclaim.h"

#include <QDBusConnection>
#include <QObject>

namespace orvane::app {

// The object a later launch calls to bring this instance forward. The app's full D-Bus
// service serves the same interface; until it is exported this object answers ShowPopover.
class ShowPopoverObject final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvane.Orvane1")

public:
    using QObject::QObject;
    void setOnShow(std::function<void()> show);

public slots:
    void ShowPopover();

private:
    std::function<void()> show_;
    int waiting_ = 0;
};

// Owns the well-known name on the session bus. The object is exported before the name is
// taken, so a call that follows the name at once finds it.
class DBusInstanceClaim final : public InstanceClaim {
public:
    // Empty when the bus refused the request itself (not merely because the name is taken).
    static std::unique_ptr<DBusInstanceClaim> claim(QDBusConnection bus, const QString &name,
                                                    std::chrono::milliseconds waitForName);
    ~DBusInstanceClaim() override;

    Outcome outcome() const override { return outcome_; }
    QString means() const override { return QStringLiteral("session bus"); }
    bool askOwnerToShow() override;
    void setOnShowRequested(std::function<void()> show) override;

    static QString objectPath() { return QStringLiteral("/org/orvane/Orvane"); }
    static QString interfaceName() { return QStringLiteral("org.orvane.Orvane1"); }

private:
    DBusInstanceClaim(QDBusConnection bus, QString name);

    QDBusConnection bus_;
    QString name_;
    Outcome outcome_ = Outcome::taken;
    ShowPopoverObject object_;
};

} // namespace orvane::app
