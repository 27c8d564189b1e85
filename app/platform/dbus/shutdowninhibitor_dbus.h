#pragma once

#include "platform/ports/shutdowninhibitor.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

namespace orvane::app {

class AppLog;

// logind's Inhibit("shutdown:sleep", …, "block") on the system bus: the hold lasts as long as
// we keep the file descriptor it returns. Calls are asynchronous only: on a machine without
// logind the bus may try to start it, and the break must not wait for that.
class LogindInhibitor final : public QObject, public ShutdownInhibitor {
    Q_OBJECT
public:
    LogindInhibitor(QDBusConnection bus, AppLog &log, QObject *parent = nullptr);
    ~LogindInhibitor() override;

    void acquire() override;
    void release() override;
    bool isHeld() const override { return held_.isValid(); }

private:
    QDBusConnection bus_;
    AppLog &log_;
    QDBusUnixFileDescriptor held_;
    bool wanted_ = false;
    bool waiting_ = false;
};

} // namespace orvane::app
