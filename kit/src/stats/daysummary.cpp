/*
 * Computes day summaries, the streak and the combined overview from a session log. Each query
 * makes one pass over the log, handing entries to accumulators along with a LocalDayCursor that
 * turns instants into local days, and reads the results once the pass is done. The public
 * overloads for spans and held logs forward to the same templates, so both kinds of log get the
 * same arithmetic.
 */
#include "orvane/stats/stats.h"

#include "stats/accumulators_p.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace orvane::Stats {

using namespace detail;

namespace {

template <class Log>
std::map<Date, DaySummary> summarizeLog(const Log &log, const Calendar &calendar) {
    // Keyed by local day number rather than by start instant, so the calendar is asked for a day's
    // start once per day, not once per entry.
    std::unordered_map<std::int64_t, DayTotals> days;
    LocalDayCursor cursor(calendar);
    // Zero is itself a valid day number (1970-01-01), so the null pointer, not this value, marks
    // that no day has been chosen yet.
    std::int64_t currentDay = 0;
    DayTotals *current = nullptr;
    forEachEntry(log, [&](const EntryView &e) {
        const std::int64_t day = dayNumber(cursor.localDay(e.startedAt));
        // A run of entries on one day costs a single map lookup. The log need not be sorted: days
        // 5, 5, 6, 5 take three lookups but still fill two totals, since the last entry finds day
        // 5 again.
        if (!current || day != currentDay) {
            current = &days[day]; // references into an unordered_map survive rehashing
            currentDay = day;
        }
        current->add(e);
    });
    // The hash map has no useful order, so the days are sorted before the output is built.
    std::vector<std::int64_t> order;
    order.reserve(days.size());
    for (const auto &entry : days)
        order.push_back(entry.first);
    std::sort(order.begin(), order.end());
    std::map<Date, DaySummary> out;
    for (std::int64_t day : order) {
        // An entry began on the day, so it has a start; only the first day of Date's range
        // can begin before that range does.
        const Date start = calendar.startOfDay(localDays(day)).value_or(Date::min());
        // Days come in ascending order, so the end is the right hint and insertion avoids a tree
        // search. The lookup in days adds nothing, as each key was taken from it.
        out.emplace_hint(out.end(), start, days[day].summary(start));
    }
    return out;
}

template <class Log> DaySummary summaryOf(Date day, const Log &log, const Calendar &calendar) {
    OneDay totals(day, calendar);
    LocalDayCursor cursor(calendar);
    forEachEntry(log, [&](const EntryView &e) { totals.add(e, cursor); });
    return totals.summary();
}

// The marks must have seen the whole log before they are counted.
template <class Log> std::int64_t streakOf(const Log &log, Date today, const Calendar &calendar) {
    StreakMarks marks(log.size(), today, calendar);
    LocalDayCursor cursor(calendar);
    forEachEntry(log, [&](const EntryView &e) { marks.add(e, cursor); });
    return marks.count(calendar);
}

template <class Log> Overview overviewOf(const Log &log, Date now, const Calendar &calendar) {
    Overview out;
    // Today, the streak and the week are all derived from the same now, so they can't disagree
    // about the current day.
    out.weekStart = calendar.startOfWeek(now);
    // Seven calendar days, not 168 hours: a week in which the clocks go forward an hour lasts 167.
    // If that day has no representable start, the end falls back to the start.
    out.weekEnd = calendar.startOfDay(out.weekStart, 7).value_or(out.weekStart);
    OneDay today(now, calendar);
    StreakMarks marks(log.size(), now, calendar);
    BlockGroups week(out.weekStart, out.weekEnd);
    // The cursor holds the bounds and offset of one zone interval, and the three accumulators
    // share it, as they look at the same entries.
    LocalDayCursor cursor(calendar);
    forEachEntry(log, [&](const EntryView &e) {
        today.add(e, cursor);
        marks.add(e, cursor);
        week.add(e, cursor);
    });
    out.today = today.summary();
    out.streak = marks.count(calendar);
    // This consumes week, so it has to follow the pass.
    out.week = std::move(week).totals(calendar);
    return out;
}

} // namespace

std::map<Date, DaySummary> summarize(std::span<const SessionLogEntry> log,
                                     const Calendar &calendar) {
    return summarizeLog(log, calendar);
}
template <HeldLog Log>
std::map<Date, DaySummary> summarize(const Log &log, const Calendar &calendar) {
    return summarizeLog(log, calendar);
}
// Instantiated here because the definition is not visible to other source files; the same goes for
// the instantiations below.
template std::map<Date, DaySummary> summarize(const SessionLog &, const Calendar &);

DaySummary summary(Date day, std::span<const SessionLogEntry> log, const Calendar &calendar) {
    return summaryOf(day, log, calendar);
}
template <HeldLog Log> DaySummary summary(Date day, const Log &log, const Calendar &calendar) {
    return summaryOf(day, log, calendar);
}
template DaySummary summary(Date, const SessionLog &, const Calendar &);

std::int64_t streak(std::span<const SessionLogEntry> log, Date today, const Calendar &calendar) {
    return streakOf(log, today, calendar);
}
template <HeldLog Log> std::int64_t streak(const Log &log, Date today, const Calendar &calendar) {
    return streakOf(log, today, calendar);
}
template std::int64_t streak(const SessionLog &, Date, const Calendar &);

// The same calendar rule that sets weekStart in the overview, so both give the same instant for
// the same date.
Date weekStart(Date of, const Calendar &calendar) {
    return calendar.startOfWeek(of);
}

Overview overview(std::span<const SessionLogEntry> log, Date now, const Calendar &calendar) {
    return overviewOf(log, now, calendar);
}
template <HeldLog Log> Overview overview(const Log &log, Date now, const Calendar &calendar) {
    return overviewOf(log, now, calendar);
}
template Overview overview(const SessionLog &, Date, const Calendar &);

} // namespace orvane::Stats
