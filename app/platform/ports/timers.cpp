#include "platform/ports/timers.h"

#include <orvane/util/numeric.h>

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cmath>

namespace orvane::app {

namespace {

int milliseconds(Seconds seconds) {
    // Negative, NaN and absurd delays become "now" or the longest timer Qt accepts.
    const double ms = std::ceil(seconds * 1000.0);
    if (!(ms > 0.0))
        return 0;
    return saturatingCast<int>(ms);
}

class QtTimerHandle final : public TimerHandle {
public:
    QtTimerHandle(Seconds interval, Seconds tolerance, bool repeating, std::function<void()> fn) {
        timer_ = new QTimer;
        // A coarse timer may fire up to 5 % early or late; use one only where that is allowed.
        timer_->setTimerType(tolerance >= interval * 0.05 && interval > 0.0 ? Qt::CoarseTimer
                                                                            : Qt::PreciseTimer);
        timer_->setSingleShot(!repeating);
        timer_->setInterval(milliseconds(interval));
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(fn));
        timer_->start();
    }
    ~QtTimerHandle() override {
        if (timer_) {
            timer_->stop();
            // The handle may be dropped from inside the timer's own timeout.
            timer_->deleteLater();
        }
    }

private:
    QPointer<QTimer> timer_;
};

} // namespace

Seconds QtTimers::monotonicNow() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<TimerHandle> QtTimers::once(Seconds delay, std::function<void()> fn) {
    return std::make_unique<QtTimerHandle>(delay, 0.0, false, std::move(fn));
}

void QtTimers::after(Seconds delay, std::function<void()> fn) {
    QTimer::singleShot(milliseconds(delay), Qt::PreciseTimer, std::move(fn));
}

std::unique_ptr<TimerHandle> QtTimers::every(Seconds interval, Seconds tolerance,
                                             std::function<void()> fn) {
    return std::make_unique<QtTimerHandle>(interval, tolerance, true, std::move(fn));
}

} // namespace orvane::app
