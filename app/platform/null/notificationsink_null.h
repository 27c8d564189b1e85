#pragma once

#include "platform/log/applog.h"
#include "platform/ports/notificationsink.h"

namespace orvane::app {

// Without a session bus: no server, and every notification is dropped with one line in the log.
class NullNotificationSink final : public NotificationSink {
public:
    explicit NullNotificationSink(AppLog &log) : log_(log) {}

    void checkServer(ServerAnswer answer) override { answer(false); }
    void post(const QString &, const QString &, PostAnswer) override {
        if (said_)
            return;
        said_ = true;
        log_.warn(LogArea::notify, QStringLiteral("No session bus: notifications are not shown"));
    }

private:
    AppLog &log_;
    bool said_ = false;
};

} // namespace orvane::app
