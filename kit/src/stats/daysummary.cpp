#include "orvane/stats/stats.h"

#include "stats/accumulators_p.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace orvane::Stats {

using namespace detail;

std::map<Date, DaySummary> summarize(std::span<const SessionLogEntry> log,
                                     const Calendar &calendar) {
    std::unordered_map<std::int64_t, DayTotals> days;
    LocalDayCursor cursor(calendar);
    std::int64_t currentDay = 0;
    DayTotals *current = nullptr;
    for (std::size_t i = 0; i < log.size(); ++i) {
        prefetchAhead(log, i);
        const SessionLogEntry &e = log[i];
        const std::int64_t day = dayNumber(cursor.localDay(e.startedAt));
        if (!current || day != currentDay) {
            current = &days[day]; // references into an unordered_map survive rehashing
            currentDay = day;
        }
        current->add(e);
    }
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
        out.emplace_hint(out.end(), start, days[day].summary(start));
    }
    return out;
}

DaySummary summary(Date day, std::span<const SessionLogEntry> log, const Calendar &calendar) {
    OneDay totals(day, calendar);
    LocalDayCursor cursor(calendar);
    for (std::size_t i = 0; i < log.size(); ++i) {
        prefetchAhead(log, i);
        totals.add(log[i], cursor);
    }
    return totals.summary();
}

std::int64_t streak(std::span<const SessionLogEntry> log, Date today, const Calendar &calendar) {
    StreakMarks marks(log.size(), today, calendar);
    LocalDayCursor cursor(calendar);
    for (std::size_t i = 0; i < log.size(); ++i) {
        prefetchAhead(log, i);
        marks.add(log[i], cursor);
    }
    return marks.count(calendar);
}

Date weekStart(Date of, const Calendar &calendar) {
    return calendar.startOfWeek(of);
}

Overview overview(std::span<const SessionLogEntry> log, Date now, const Calendar &calendar) {
    Overview out;
    out.weekStart = calendar.startOfWeek(now);
    out.weekEnd = calendar.startOfDay(out.weekStart, 7).value_or(out.weekStart);
    OneDay today(now, calendar);
    StreakMarks marks(log.size(), now, calendar);
    BlockGroups week(out.weekStart, out.weekEnd);
    LocalDayCursor cursor(calendar);
    for (std::size_t i = 0; i < log.size(); ++i) {
        prefetchAhead(log, i);
        const SessionLogEntry &e = log[i];
        today.add(e, cursor);
        marks.add(e, cursor);
        week.add(e, cursor);
    }
    out.today = today.summary();
    out.streak = marks.count(calendar);
    out.week = std::move(week).totals(calendar);
    return out;
}

} // namespace orvane::Stats
