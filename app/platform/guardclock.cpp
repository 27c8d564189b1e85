#include "platform/guardclock.h"

#include <orvane/util/numeric.h>

#include <QTimer>

#include <chrono>

namespace orvane::app {

namespace {

int milliseconds(double seconds) {
    return orvane::saturatingRound<int>(seconds * 1000.0);
}

class QtTicker final : public GuardTicker {
public:
    QtTicker(double interval, double tolerance, std::function<void()> fn) {
        // A coarse timer may fire up to 5 % early or late, which the sweep's tolerance allows;
        // anything looser needs no precise timer either.
        timer.setTimerType(tolerance >= interval * 0.05 ? Qt::CoarseTimer : Qt::PreciseTimer);
        timer.setInterval(milliseconds(interval));
        QObject::connect(&timer, &QTimer::timeout, &timer, std::move(fn));
        timer.start();
    }

private:
    QTimer timer;
};

} // namespace

double SteadyGuardClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SteadyGuardClock::after(double seconds, std::function<void()> fn) {
    QTimer::singleShot(milliseconds(seconds), Qt::PreciseTimer, std::move(fn));
}

std::unique_ptr<GuardTicker> SteadyGuardClock::every(double interval, double tolerance,
                                                     std::function<void()> fn) {
    return std::make_unique<QtTicker>(interval, tolerance, std::move(fn));
}

} // namespace orvane::app
