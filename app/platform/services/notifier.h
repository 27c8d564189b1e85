#pragma once

#include "content/wallclock.h"
#include "platform/ports/adapters.h"

#include "orvane/session/effect.h"
#include "orvane/util/date.h"
#include "platform/log/applog.h"
#include "platform/ports/notificationsink.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::app {

// The notifications that tell the user a block has ended. At most one per kind is pending:
// scheduling a kind replaces the pending one of that kind. Pending ones are kept here, by
// identifier, and shown when their time comes by the wall clock: a timer alone would come late
// after the computer slept, since it does not count suspended time, so the wait is cut into
// stretches of at most `longestWait` and checked again after each, and on wake.
class Notifier final : public QObject, public NotifierPort {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds longestWait{30};
    static constexpr double shortestDelay = 1.0;

    struct Pending {
        QString identifier;
        orvane::Date due;
        QString title;
        QString body;
        friend bool operator==(const Pending &, const Pending &) = default;
    };

    Notifier(std::unique_ptr<NotificationSink> sink, WallClock clock, AppLog &log,
             QObject *parent = nullptr);
    ~Notifier() override;

    // Whether notifications can be shown: granted when a notification server answers, denied
    // when none does. There is no question to ask on this desktop, so the answer is only
    // logged. Returns at once.
    void requestPermissionIfNeeded() override;
    // Shows the notification of `kind` at `at`, at least a second from now. Returns at once.
    void schedule(orvane::Date at, orvane::NotificationKind kind) override;
    // Forgets every pending notification; ones already shown stay.
    void removeAllPending() override;

    // Shows every pending notification whose time has come and waits for the next. Runs by
    // itself; call it too when the computer wakes or the clock was set.
    void checkDue();

    // In the order they are due.
    std::vector<Pending> pending() const;

    static QString title(orvane::NotificationKind kind);
    static QString body(orvane::NotificationKind kind);
    static QString identifier(orvane::NotificationKind kind);

private:
    void arm();

    std::unique_ptr<NotificationSink> sink_;
    WallClock clock_;
    AppLog &log_;
    QTimer timer_;
    std::vector<Pending> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace orvane::app
