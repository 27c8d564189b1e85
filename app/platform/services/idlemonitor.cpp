/*
 * Merges two inputs, the polled idle time and the desktop's signals, into one away-or-back state.
 * Polls go through checkInput() to decide(), signals through away() and back(), and both meet in
 * wentAway() and cameBack(), which change isAway_ and pass the event on. Events wait in a queue
 * while no listener is set.
 */
#include "platform/services/idlemonitor.h"

#include "orvane/util/numeric.h"

#include <cmath>

namespace orvane::app {

QString toString(AwayReason reason) {
    switch (reason) {
    case AwayReason::computerSleeps:
        return QStringLiteral("computer sleeps");
    case AwayReason::screenSleeps:
        return QStringLiteral("screen sleeps");
    case AwayReason::screenLocked:
        return QStringLiteral("screen locked");
    }
    return {};
}

QString toString(BackReason reason) {
    switch (reason) {
    case BackReason::computerWoke:
        return QStringLiteral("computer woke");
    case BackReason::screenUnlocked:
        return QStringLiteral("screen unlocked");
    }
    return {};
}

IdleMonitor::IdleMonitor(std::unique_ptr<IdleTimeSource> source, WallClock clock, AppLog &log,
                         QObject *parent)
    : QObject(parent), source_(std::move(source)), clock_(std::move(clock)), log_(log) {
    poll_.setInterval(pollInterval);
    connect(&poll_, &QTimer::timeout, this, &IdleMonitor::checkInput);
    poll_.start();
}

IdleMonitor::~IdleMonitor() = default;

void IdleMonitor::setEventListener(EventListener listener) {
    listener_ = std::move(listener);
    while (listener_ && !undelivered_.empty()) {
        // Copied and taken off the queue before the call, so that a nested call cannot deliver the
        // same event twice.
        const orvane::SessionEvent event = undelivered_.front();
        undelivered_.pop_front();
        listener_(event);
    }
}

void IdleMonitor::checkInput() {
    if (reading_)
        return;
    // Set before read(), since a source that answers at once clears it from inside that call; set
    // afterwards, it would stay true and block every later poll.
    reading_ = true;
    std::weak_ptr<bool> alive = alive_;
    source_->read([this, alive](std::optional<double> seconds) {
        // The answer may arrive after the monitor is gone, so the token is checked before any
        // member is touched.
        if (alive.expired())
            return;
        reading_ = false;
        decide(seconds);
    });
}

void IdleMonitor::decide(std::optional<double> seconds) {
    // A time that cannot be read says nothing about the user: it neither starts an absence
    // nor ends one (a lock or a sleep stays away until input is seen again, or wake/unlock).
    const bool readable = seconds && std::isfinite(*seconds) && *seconds >= 0;
    // Logs only changes. Before the first reading the optional is empty and differs from both
    // values, so a first failure is warned about, while a first success is stored silently.
    if (lastReadable_ != readable) {
        if (!readable)
            log_.warn(LogArea::idle,
                      QStringLiteral("Idle time cannot be read (%1): time without input does "
                                     "not count as away")
                          .arg(source_->name()));
        else if (lastReadable_.has_value())
            log_.info(LogArea::idle,
                      QStringLiteral("Idle time can be read again (%1)").arg(source_->name()));
        lastReadable_ = readable;
    }
    if (!readable)
        return;

    const double idle = *seconds;
    if (!isAway_) {
        // With 427 seconds idle at 12:07:07, the absence is reported as starting at 12:00:00.
        if (detectsInputIdle_ && idle >= idleThreshold) {
            // Away from the last input on, not from the poll that noticed it.
            const orvane::Date since = orvane::addSeconds(clock_(), -idle);
            wentAway(
                since,
                QStringLiteral("no input for %1s").arg(orvane::saturatingCast<std::int64_t>(idle)));
        }
        return;
    }
    // Input ends an absence whatever began it: a reading of 4 brings the user back, one of 15 or
    // more does not.
    if (idle < returnThreshold)
        cameBack(QStringLiteral("input again"));
}

void IdleMonitor::away(AwayReason reason) {
    wentAway(clock_(), toString(reason));
}

void IdleMonitor::back(BackReason reason) {
    if (isAway_)
        cameBack(toString(reason));
}

// Further causes during an absence are dropped, so the first start time stands: a lock at 12:10
// does not move an absence that began at 12:00.
void IdleMonitor::wentAway(orvane::Date since, const QString &reason) {
    if (isAway_)
        return;
    log_.info(LogArea::idle, QStringLiteral("Away: ") + reason);
    isAway_ = true;
    deliver(orvane::ev::UserIdle{since});
}

// Does not check isAway_ itself; callers must do so, or two returns could follow each other.
void IdleMonitor::cameBack(const QString &reason) {
    log_.info(LogArea::idle, QStringLiteral("Back: ") + reason);
    isAway_ = false;
    deliver(orvane::ev::UserReturned{});
}

void IdleMonitor::deliver(const orvane::SessionEvent &event) {
    if (listener_)
        listener_(event);
    else
        undelivered_.push_back(event);
}

} // namespace orvane::app
