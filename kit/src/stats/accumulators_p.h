#pragma once

// What each statistic keeps while it walks the log, one entry at a time. The functions of
// Stats each run one of these over the whole log; Stats::overview runs three of them in the
// same walk, so both give the same results by construction.

#include "orvane/stats/stats.h"

#include "stats/stats_p.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvane::detail {

inline std::int64_t dayNumber(std::chrono::local_days day) {
    return day.time_since_epoch().count();
}

inline std::chrono::local_days localDays(std::int64_t day) {
    return std::chrono::local_days{std::chrono::days{day}};
}

inline std::int64_t micros(Date date) {
    return date.time_since_epoch().count();
}

// end - start, or 0 when that is not positive.
inline Int128 lengthMicros(const EntryView &e) {
    const Int128 d = Int128{micros(e.endedAt)} - Int128{micros(e.startedAt)};
    return d > 0 ? d : 0;
}

// The instants whose local day can be `day`, whatever the offset: a cheap first test that
// spares most entries the offset lookup.
struct DayWindow {
    std::int64_t from;
    std::int64_t to; // exclusive

    DayWindow(std::int64_t day, const Calendar &calendar) {
        const auto [minOffset, maxOffset] = calendar.utcOffsetRange();
        const Int128 midnight = Int128{day} * microsPerDay;
        from = saturatedInt64(midnight - Int128{maxOffset.count()} * 1'000'000);
        to = saturatedInt64(midnight + microsPerDay - Int128{minOffset.count()} * 1'000'000);
    }
    bool mayHold(std::int64_t at) const { return at >= from && at < to; }
};

// One day's totals while they are summed.
struct DayTotals {
    Int128 focusMicros = 0;
    std::int64_t completedFocusBlocks = 0;
    std::int64_t completedBreaks = 0;
    std::int64_t skippedBreaks = 0;
    std::int64_t emergencyExits = 0;
    Int128 reps = 0;
    Int128 steps = 0;

    void addMoveBreak(const EntryView &e) {
        switch (e.outcome) {
        case Outcome::completed:
            ++completedBreaks;
            if (e.movement) {
                reps += e.movement->reps.value_or(0);
                steps += e.movement->steps.value_or(0);
            }
            break;
        case Outcome::skipped:
            ++skippedBreaks;
            break;
        case Outcome::emergencyExit:
            ++emergencyExits;
            break;
        case Outcome::stopped:
        case Outcome::interrupted:
            break;
        }
    }

    void addFocus(const EntryView &e) {
        focusMicros += lengthMicros(e);
        switch (e.outcome) {
        case Outcome::completed:
            ++completedFocusBlocks;
            break;
        case Outcome::emergencyExit:
            ++emergencyExits;
            break;
        case Outcome::skipped:
        case Outcome::stopped:
        case Outcome::interrupted:
            break;
        }
    }

    void add(const EntryView &e) {
        switch (e.kind) {
        case BlockKind::focus:
            addFocus(e);
            break;
        case BlockKind::moveBreak:
        case BlockKind::shortBreak:
        case BlockKind::longBreak:
            addMoveBreak(e);
            break;
        case BlockKind::freeBreak:
            break; // it only makes its day exist
        }
    }

    DaySummary summary(Date day) const {
        DaySummary s = DaySummary::empty(day);
        s.focusSeconds = secondsFromMicros(focusMicros);
        s.completedFocusBlocks = completedFocusBlocks;
        s.completedBreaks = completedBreaks;
        s.skippedBreaks = skippedBreaks;
        s.emergencyExits = emergencyExits;
        s.reps = saturatedInt64(reps);
        s.steps = saturatedInt64(steps);
        return s;
    }
};

// The totals of the one local day that contains a date.
class OneDay {
public:
    OneDay(Date day, const Calendar &calendar)
        : wanted_(dayNumber(calendar.localDay(day))), window_(wanted_, calendar),
          start_(calendar.startOfDay(day)) {}

    [[gnu::always_inline]] void add(const EntryView &e, LocalDayCursor &cursor) {
        if (window_.mayHold(micros(e.startedAt)) &&
            dayNumber(cursor.localDay(e.startedAt)) == wanted_)
            totals_.add(e);
    }

    DaySummary summary() const { return totals_.summary(start_); }

private:
    std::int64_t wanted_;
    DayWindow window_;
    Date start_;
    DayTotals totals_;
};

// Which days up to today had a completed and which a skipped movement break: all that
// DaySummary::keepsStreak needs to decide whether a day keeps the streak.
class StreakMarks {
public:
    StreakMarks(std::size_t logSize, Date today, const Calendar &calendar)
        : today_(dayNumber(calendar.localDay(today))), todayEnd_(DayWindow(today_, calendar).to),
          // A streak counts at most one day per entry; the days the zone skipped lie between.
          reach_(static_cast<std::int64_t>(logSize) + 2 +
                 static_cast<std::int64_t>(calendar.skippedDays().size())) {}

    [[gnu::always_inline]] void add(const EntryView &e, LocalDayCursor &cursor) {
        if (!isMoveBreak(e.kind) ||
            (e.outcome != Outcome::completed && e.outcome != Outcome::skipped) ||
            micros(e.startedAt) >= todayEnd_)
            return;
        const std::int64_t back = today_ - dayNumber(cursor.localDay(e.startedAt));
        if (back < 0 || back > reach_)
            return; // after today, or further back than any streak can reach
        const auto k = static_cast<std::size_t>(back);
        if (k >= marks_.size())
            marks_.resize(
                std::min(static_cast<std::size_t>(reach_) + 1, std::max(k + 1, marks_.size() * 2)));
        marks_[k] |= e.outcome == Outcome::completed ? done : skipped;
    }

    std::int64_t count(const Calendar &calendar) const {
        // Steps to the calendar day before, by local date, over days the zone skipped.
        const auto earlier = [&](std::int64_t back) -> std::optional<std::int64_t> {
            const auto day = calendar.addingDays(localDays(today_ - back), -1);
            if (!day)
                return std::nullopt;
            return today_ - dayNumber(*day);
        };
        std::int64_t back = 0;
        if (!keeps(back)) {
            // A day that has not kept the streak yet neither counts nor breaks it.
            const auto yesterday = earlier(back);
            if (!yesterday)
                return 0;
            back = *yesterday;
        }
        std::int64_t n = 0;
        while (keeps(back)) {
            ++n;
            const auto before = earlier(back);
            if (!before)
                return n;
            back = *before;
        }
        return n;
    }

private:
    static constexpr std::uint8_t done = 1;
    static constexpr std::uint8_t skipped = 2;

    bool keeps(std::int64_t back) const {
        const auto k = static_cast<std::size_t>(back);
        if (k >= marks_.size())
            return false;
        return DaySummary::keepsStreak(marks_[k] & done ? 1 : 0, marks_[k] & skipped ? 1 : 0);
    }

    std::int64_t today_;
    std::int64_t todayEnd_;
    std::int64_t reach_;
    std::vector<std::uint8_t> marks_; // by days before today
};

// Per-block totals of the entries that started in [from, to).
class BlockGroups {
public:
    BlockGroups(Date from, Date to) : from_(from), to_(to) {}

    [[gnu::always_inline]] void add(const EntryView &e, LocalDayCursor &cursor) {
        if (e.startedAt < from_ || e.startedAt >= to_)
            return;
        const Int128 length = Int128{micros(e.endedAt)} - Int128{micros(e.startedAt)};
        if (length <= 0)
            return;

        std::string key;
        std::optional<Uuid> blockID;
        if (e.blockID) {
            key = e.blockID->toString();
            blockID = *e.blockID;
        } else if (e.kind == BlockKind::focus) {
            key = e.profileID->toString();
            blockID = *e.profileID;
        } else if (e.blockName) {
            key = *e.blockName;
        } else {
            key = std::string(toString(e.kind));
        }

        auto [it, added] = index_.try_emplace(key, groups_.size());
        if (added) {
            Group &g = groups_.emplace_back();
            g.total.id = std::move(key);
            g.total.blockID = blockID;
            g.total.kind = e.kind;
        }
        Group &g = groups_[it->second];
        if (e.blockName)
            g.total.name = *e.blockName;
        if (e.blockSymbol)
            g.total.symbol = *e.blockSymbol;
        g.micros += length;
        ++g.total.runs;
        g.byDay[dayNumber(cursor.localDay(e.startedAt))] += length;
    }

    std::vector<BlockTotal> totals(const Calendar &calendar) && {
        std::vector<std::size_t> order(groups_.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Equal sums go by id, so the order does not depend on the order of the log.
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (groups_[a].micros != groups_[b].micros)
                return groups_[a].micros > groups_[b].micros;
            return groups_[a].total.id < groups_[b].total.id;
        });
        std::vector<BlockTotal> out;
        out.reserve(groups_.size());
        for (std::size_t i : order) {
            Group &g = groups_[i];
            g.total.seconds = secondsFromMicros(g.micros);
            for (const auto &[day, dayMicros] : g.byDay) {
                // An entry began on the day, so it has a start; only the first day of Date's
                // range can begin before that range does.
                const Date start = calendar.startOfDay(localDays(day)).value_or(Date::min());
                g.total.byDay.emplace_hint(g.total.byDay.end(), start,
                                           secondsFromMicros(dayMicros));
            }
            out.push_back(std::move(g.total));
        }
        return out;
    }

private:
    struct Group {
        BlockTotal total;
        Int128 micros = 0;
        std::map<std::int64_t, Int128> byDay; // local day number -> micros
    };

    Date from_;
    Date to_;
    std::vector<Group> groups_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace orvane::detail
