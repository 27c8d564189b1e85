#pragma once

#include "content/wallclock.h"

#include <orvane/util/date.h>

#include <functional>
#include <memory>

namespace orvane::app {

// A pending timer; destroying the handle cancels it, also from inside its own callback.
class TimerHandle {
public:
    virtual ~TimerHandle() = default;
};

// The timers and the monotonic clock the guard, the panels and the verifier run on. Behind an
// interface so tests can run time by hand instead of waiting for it.
class Timers {
public:
    virtual ~Timers() = default;

    // Seconds on a clock that never goes back; only differences mean anything.
    virtual Seconds monotonicNow() const = 0;
    // Calls fn once, delay seconds from now (0: on the next pass of the event loop).
    virtual std::unique_ptr<TimerHandle> once(Seconds delay, std::function<void()> fn) = 0;
    // Like once(), for a caller that never cancels: fn itself must check that what it touches
    // still exists when it runs.
    virtual void after(Seconds delay, std::function<void()> fn) = 0;
    // Calls fn every interval seconds until the handle is destroyed. A tick may come up to
    // `tolerance` seconds early or late, which lets a long timer ride on coarse wake-ups.
    virtual std::unique_ptr<TimerHandle> every(Seconds interval, Seconds tolerance,
                                               std::function<void()> fn) = 0;
    std::unique_ptr<TimerHandle> every(Seconds interval, std::function<void()> fn) {
        return every(interval, 0.0, std::move(fn));
    }
};

// Qt's timers on the thread that asks for them, and the steady clock.
class QtTimers final : public Timers {
public:
    using Timers::every;
    Seconds monotonicNow() const override;
    std::unique_ptr<TimerHandle> once(Seconds delay, std::function<void()> fn) override;
    void after(Seconds delay, std::function<void()> fn) override;
    std::unique_ptr<TimerHandle> every(Seconds interval, Seconds tolerance,
                                       std::function<void()> fn) override;
};

} // namespace orvane::app
