#pragma once

#include "content/wallclock.h"
#include "platform/ports/adapters.h"

#include "orvane/platform/interruptionmonitor.h"
#include "orvane/util/date.h"
#include "platform/log/applog.h"
#include "platform/ports/idletimesource.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

namespace orvane::app {

// Why the user counts as away without any reading of the idle time.
enum class AwayReason { computerSleeps, screenSleeps, screenLocked };
// Why the user counts as back without any reading of the idle time.
enum class BackReason { computerWoke, screenUnlocked };

// Tells the session when the user is away and back: a long stretch without keyboard or mouse
// input (when detectsInputIdle), the computer or the screen going to sleep, the screen being
// locked; and back on input, wake or unlock. Reports only ev::UserIdle and ev::UserReturned,
// always alternating, starting with ev::UserIdle.
//
// The idle time comes from an injected source, read every 15 seconds; the desktop's sleep and
// lock signals reach away() and back() through the watchers the factory connects.
class IdleMonitor final : public QObject, public IdlePort {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds pollInterval{15};
    // No input for this long counts as away.
    static constexpr double idleThreshold = 420;
    // While away, input more recent than this brings the user back.
    static constexpr double returnThreshold = 15;

    // Starts polling at once; there is no stop: the monitor lives as long as the session.
    IdleMonitor(std::unique_ptr<IdleTimeSource> source, WallClock clock, AppLog &log,
                QObject *parent = nullptr);
    ~IdleMonitor() override;

    // Events that happened before a listener was set are delivered to it, in order, at once.
    void setEventListener(EventListener listener) override;

    bool detectsInputIdle() const { return detectsInputIdle_; }
    // Takes effect at the next poll.
    void setDetectsInputIdle(bool on) override { detectsInputIdle_ = on; }
    bool isAway() const { return isAway_; }

    // What each poll runs: reads the idle time and decides. A reading still on its way when
    // the next poll comes makes that poll do nothing.
    void checkInput();

    // The desktop's signals. Sleep, screen sleep and lock count whatever detectsInputIdle says.
    void away(AwayReason reason);
    void back(BackReason reason);

private:
    void decide(std::optional<double> seconds);
    void wentAway(orvane::Date since, const QString &reason);
    void cameBack(const QString &reason);
    void deliver(const orvane::SessionEvent &event);

    std::unique_ptr<IdleTimeSource> source_;
    WallClock clock_;
    AppLog &log_;
    QTimer poll_;
    EventListener listener_;
    std::deque<orvane::SessionEvent> undelivered_;
    bool isAway_ = false;
    bool detectsInputIdle_ = true;
    bool reading_ = false;
    // Whether the last reading had a value; none before the first reading.
    std::optional<bool> lastReadable_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

QString toString(AwayReason reason);
QString toString(BackReason reason);

} // namespace orvane::app
