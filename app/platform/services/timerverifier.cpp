#include "platform/services/timerverifier.h"

#include <algorithm>

namespace orvane::app {

namespace {
constexpr Seconds tickInterval = 0.25;
constexpr std::int64_t counted = 60;

struct RequiredSeconds {
    std::int64_t operator()(const movement::TimerOnly &r) const {
        return std::max<std::int64_t>(r.seconds, 1);
    }
    std::int64_t operator()(const movement::PoseReps &) const { return counted; }
    std::int64_t operator()(const movement::Steps &) const { return counted; }
    std::int64_t operator()(const movement::LeaveFrame &r) const {
        return std::max<std::int64_t>(r.seconds, 1);
    }
};
} // namespace

std::int64_t TimerVerifier::requiredSecondsFor(const MovementRequirement &requirement) {
    return std::visit(RequiredSeconds{}, requirement);
}

TimerVerifier::TimerVerifier(std::shared_ptr<Timers> timers, WallClock wallClock)
    : timers_(std::move(timers)), wallClock_(std::move(wallClock)) {}

TimerVerifier::~TimerVerifier() = default;

void TimerVerifier::setProgressListener(ProgressListener listener) {
    listener_ = std::move(listener);
}

Result<void> TimerVerifier::start(const MovementRequirement &requirement) {
    stop();
    const std::uint64_t check = ++check_;
    requiredSeconds_ = requiredSecondsFor(requirement);
    const Date startedAt = wallClock_();
    const auto required = static_cast<double>(requiredSeconds_);

    first_ = timers_->once(0, [this, check] {
        first_.reset();
        deliver(check, 0.0);
    });
    tick_ = timers_->every(tickInterval, [this, check, startedAt, required] {
        // Set the wall clock back past the start and the values fall below 0, as they should:
        // the check follows the clock, and only a value of 1 ends it.
        const double progress = std::min(secondsBetween(startedAt, wallClock_()) / required, 1.0);
        deliver(check, progress);
        if (progress >= 1.0 && check == check_)
            stop();
    });
    return {};
}

void TimerVerifier::stop() {
    first_.reset();
    tick_.reset();
}

void TimerVerifier::deliver(std::uint64_t check, double progress) {
    if (check != check_ || !listener_)
        return;
    // A copy: the listener may replace itself while it runs.
    auto listener = listener_;
    listener(progress);
}

} // namespace orvane::app
