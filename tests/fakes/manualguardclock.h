/*
 * Simulates time for code that takes a GuardClock, so that delays and repeating timers run on the
 * caller's own stack. after() and every() only record work against the current time. advance()
 * then picks the earliest due callback, sets the clock to its due time, runs it, and looks again
 * until nothing is due. Repeating timers are held weakly here: the ticker returned by every() owns
 * the state, and dropping it ends the timer.
 */
#pragma once

#include "platform/guardclock.h"

#include <memory>
#include <optional>
#include <vector>

namespace orvane::app::testing {

// Time that moves only when the test says so; delays and repeating timers fire inside advance(),
// in time order (one-shots in the order they were asked for).
class ManualGuardClock final : public GuardClock {
public:
    struct Repeating {
        double interval, tolerance, next;
        std::function<void()> fn;
    };

    double now() const override { return t; }

    void after(double seconds, std::function<void()> fn) override {
        shots.push_back({t + seconds, std::move(fn)});
    }

    // The interval must be above zero, or advance() would find the same timer due again without
    // end.
    std::unique_ptr<GuardTicker> every(double interval, double tolerance,
                                       std::function<void()> fn) override {
        auto state = std::make_shared<Repeating>(
            Repeating{interval, tolerance, t + interval, std::move(fn)});
        repeating.push_back(state);
        return std::make_unique<Ticker>(state);
    }

    void advance(double seconds) {
        const double end = t + seconds;
        // Searching afresh after each callback lets work it adds run in the same advance. From
        // 1000, a 3 s timer advanced by 10 fires at 1003, 1006 and 1009, then the clock rests at
        // 1010.
        while (fireNextUntil(end)) {
        }
        t = end;
    }

    // The repeating timers that still run.
    std::vector<std::shared_ptr<Repeating>> timers() const {
        std::vector<std::shared_ptr<Repeating>> out;
        for (const auto &w : repeating)
            if (auto s = w.lock())
                out.push_back(s);
        return out;
    }
    size_t pendingShots() const { return shots.size(); }

private:
    struct Shot {
        double due;
        std::function<void()> fn;
    };
    struct Ticker final : GuardTicker {
        explicit Ticker(std::shared_ptr<Repeating> s) : state(std::move(s)) {}
        std::shared_ptr<Repeating> state;
    };

    bool fireNextUntil(double end) {
        std::optional<size_t> shot;
        for (size_t i = 0; i < shots.size(); ++i)
            if (shots[i].due <= end && (!shot || shots[i].due < shots[*shot].due))
                shot = i;
        std::shared_ptr<Repeating> tick;
        // timers() hands out owning pointers, so the chosen state outlives a callback that
        // destroys its own ticker.
        for (const auto &r : timers())
            if (r->next <= end && (!tick || r->next < tick->next))
                tick = r;
        // On equal due times the one-shot goes before the repeating timer.
        if (shot && (!tick || shots[*shot].due <= tick->next)) {
            t = shots[*shot].due;
            // Moved out and erased before the call, because the callback may call after() and
            // reallocate the vector.
            std::function<void()> fn = std::move(shots[*shot].fn);
            shots.erase(shots.begin() + std::ptrdiff_t(*shot));
            fn();
            return true;
        }
        if (tick) {
            t = tick->next;
            tick->next += tick->interval;
            tick->fn();
            return true;
        }
        return false;
    }

    double t = 1000.0;
    std::vector<Shot> shots;
    std::vector<std::weak_ptr<Repeating>> repeating;
};

} // namespace orvane::app::testing
