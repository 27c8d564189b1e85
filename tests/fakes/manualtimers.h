#pragma once

#include "platform/ports/timers.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::app::testing {

// Timers that run only when the test advances time. Due timers fire in time order (ties in
// the order they were set); a timer set while advancing fires in the same advance when due.
// Repeating timers fire exactly on their interval, whatever tolerance they were given.
class ManualTimers final : public Timers {
public:
    using Timers::every;

    struct Repeating {
        Seconds interval = 0;
        Seconds tolerance = 0;
    };

    Seconds monotonicNow() const override { return state_->now; }

    std::unique_ptr<TimerHandle> once(Seconds delay, std::function<void()> fn) override {
        return std::make_unique<Handle>(state_, add(std::max(delay, 0.0), 0.0, 0.0, std::move(fn)));
    }
    void after(Seconds delay, std::function<void()> fn) override {
        add(std::max(delay, 0.0), 0.0, 0.0, std::move(fn));
    }
    std::unique_ptr<TimerHandle> every(Seconds interval, Seconds tolerance,
                                       std::function<void()> fn) override {
        return std::make_unique<Handle>(state_, add(interval, interval, tolerance, std::move(fn)));
    }

    // Moves the clock forward, firing every timer that falls due on the way.
    void advance(Seconds seconds) {
        const Seconds end = state_->now + seconds;
        while (auto next = nextDue(end)) {
            auto &entry = state_->entries.at(*next);
            state_->now = std::max(state_->now, entry.due);
            auto fn = entry.fn;
            if (entry.interval > 0.0)
                entry.due += entry.interval;
            else
                state_->entries.erase(*next);
            fn();
        }
        state_->now = std::max(state_->now, end);
    }

    // How many timers are pending now.
    std::size_t pending() const { return state_->entries.size(); }
    // How many one-shot timers are pending now.
    std::size_t pendingOnce() const {
        return std::size_t(std::ranges::count_if(
            state_->entries, [](const auto &e) { return e.second.interval <= 0.0; }));
    }
    // The repeating timers that still run, in the order they were set.
    std::vector<Repeating> repeating() const {
        std::vector<Repeating> out;
        for (const auto &[id, entry] : state_->entries)
            if (entry.interval > 0.0)
                out.push_back({entry.interval, entry.tolerance});
        return out;
    }

private:
    struct Entry {
        Seconds due = 0;
        Seconds interval = 0;
        Seconds tolerance = 0;
        std::function<void()> fn;
    };
    struct State {
        Seconds now = 1000.0;
        std::uint64_t nextId = 0;
        std::map<std::uint64_t, Entry> entries;
    };
    class Handle final : public TimerHandle {
    public:
        Handle(std::weak_ptr<State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
        ~Handle() override {
            if (auto s = state_.lock())
                s->entries.erase(id_);
        }

    private:
        std::weak_ptr<State> state_;
        std::uint64_t id_;
    };

    std::uint64_t add(Seconds delay, Seconds interval, Seconds tolerance,
                      std::function<void()> fn) {
        const auto id = state_->nextId++;
        state_->entries.emplace(id, Entry{state_->now + delay, interval, tolerance, std::move(fn)});
        return id;
    }

    std::optional<std::uint64_t> nextDue(Seconds end) const {
        std::optional<std::uint64_t> best;
        for (const auto &[id, entry] : state_->entries) {
            if (entry.due > end + 1e-9)
                continue;
            if (!best || entry.due < state_->entries.at(*best).due - 1e-12)
                best = id;
        }
        return best;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A wall clock the test sets by hand.
struct ManualWallClock {
    Date now = makeUTCDate(2026, 3, 2, 9, 0, 0);
    WallClock function() {
        return [this] { return now; };
    }
};

} // namespace orvane::app::testing
