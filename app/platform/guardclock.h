#pragma once

#include <functional>
#include <memory>

namespace orvane::app {

// A running repeating timer; destroying it stops it.
class GuardTicker {
public:
    virtual ~GuardTicker() = default;
};

// The app guard's sense of time: a steady clock for its report limit, one-shot delays for its
// re-checks and a repeating timer for its sweep. Tests pass a manual one, so nothing sleeps.
class GuardClock {
public:
    virtual ~GuardClock() = default;

    // Seconds on a clock that never jumps (not the wall clock).
    virtual double now() const = 0;
    // Calls fn once, about `seconds` from now, on the main thread.
    virtual void after(double seconds, std::function<void()> fn) = 0;
    // Calls fn every `interval` seconds, allowed to drift by `tolerance`, until the ticker is
    // destroyed.
    virtual std::unique_ptr<GuardTicker> every(double interval, double tolerance,
                                               std::function<void()> fn) = 0;
};

// Qt timers on the main thread and std::chrono::steady_clock.
class SteadyGuardClock final : public GuardClock {
public:
    double now() const override;
    void after(double seconds, std::function<void()> fn) override;
    std::unique_ptr<GuardTicker> every(double interval, double tolerance,
                                       std::function<void()> fn) override;
};

} // namespace orvane::app
