#pragma once

#include "platform/ports/adapters.h"

#include "platform/ports/timers.h"

#include <orvane/platform/movementverifier.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::app {

// Checks a movement requirement by time alone: it counts as met once a fixed number of
// seconds has passed on the wall clock since the check started. While a check runs, the
// progress (0 to 1) goes to the listener four times a second; the check ends by itself at 1.
class TimerVerifier final : public VerifierPort {
public:
    // How long a requirement takes to check, in whole seconds.
    static std::int64_t requiredSecondsFor(const MovementRequirement &requirement);

    TimerVerifier(std::shared_ptr<Timers> timers, WallClock wallClock);
    ~TimerVerifier() override;
    TimerVerifier(const TimerVerifier &) = delete;
    TimerVerifier &operator=(const TimerVerifier &) = delete;

    void setProgressListener(ProgressListener listener) override;
    // Starts a check, ending any check still running; returns at once and never fails. The
    // first value, 0, reaches the listener on the next pass of the event loop, never from
    // inside this call.
    [[nodiscard]] Result<void> start(const MovementRequirement &requirement) override;
    // Ends the running check: its listener gets no further value. Harmless when idle.
    void stop() override;

    // The length of the running (or last) check; 60 before the first.
    std::int64_t requiredSeconds() const override { return requiredSeconds_; }
    bool isRunning() const { return tick_ != nullptr || first_ != nullptr; }

private:
    void deliver(std::uint64_t check, double progress);

    std::shared_ptr<Timers> timers_;
    WallClock wallClock_;
    ProgressListener listener_;
    std::unique_ptr<TimerHandle> first_;
    std::unique_ptr<TimerHandle> tick_;
    std::int64_t requiredSeconds_ = 60;
    // Counts the checks, so a listener that stops or restarts from inside a value is not
    // undone by the tick that delivered it.
    std::uint64_t check_ = 0;
};

} // namespace orvane::app
