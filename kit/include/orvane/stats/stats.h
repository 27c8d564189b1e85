#pragma once

#include "orvane/model/blockedattempt.h"
#include "orvane/model/sessionlog.h"
#include "orvane/model/sessionlogentry.h"
#include "orvane/stats/calendar.h"
#include "orvane/util/date.h"
#include "orvane/util/uuid.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane {

// The totals of one calendar day; `day` is the day's start.
struct DaySummary {
    Date day;
    Seconds focusSeconds = 0;
    std::int64_t completedFocusBlocks = 0;
    std::int64_t completedBreaks = 0; // movement breaks that ended completed
    std::int64_t skippedBreaks = 0;   // movement breaks that ended skipped
    std::int64_t emergencyExits = 0;  // focus blocks and movement breaks
    std::int64_t reps = 0;            // of completed movement breaks
    std::int64_t steps = 0;           // of completed movement breaks

    // The given start of a day, every count 0.
    static DaySummary empty(Date day) {
        DaySummary s;
        s.day = day;
        return s;
    }

    // At least one movement break done and none skipped; focus time and emergency exits play
    // no part. Stats::streak counts days by this same rule.
    static constexpr bool keepsStreak(std::int64_t completedBreaks, std::int64_t skippedBreaks) {
        return completedBreaks > 0 && skippedBreaks == 0;
    }
    bool keepsStreak() const { return keepsStreak(completedBreaks, skippedBreaks); }

    friend bool operator==(const DaySummary &, const DaySummary &) = default;
};

// The totals of one block over a range of dates.
struct BlockTotal {
    std::string id; // the grouping key: block id, profile id, block name or kind name
    std::optional<Uuid> blockID;
    std::optional<std::string> name;   // the last name the log gave the block
    std::optional<std::string> symbol; // the last symbol the log gave the block
    BlockKind kind = BlockKind::focus; // the kind of the first entry grouped here
    Seconds seconds = 0;
    std::int64_t runs = 0;
    std::map<Date, Seconds> byDay; // start of the day an entry began -> its seconds

    friend bool operator==(const BlockTotal &, const BlockTotal &) = default;
};

// Pure functions from the session log and the blocked attempts to the numbers the user sees.
// Nothing is cached: every call reads the whole list it is given. The log need not be in
// time order (the clock can be set back); every result is the same for any order, except
// where a rule below names "log order". Sums are kept in whole microseconds, so the seconds
// do not depend on the order of the entries either. Each function that reads the log takes
// it as a list of entries or as the SessionLog the app holds, with the same results (the
// second form is a template only so that `{}` still names an empty list of entries).
namespace Stats {

template <class T>
concept HeldLog = std::same_as<T, SessionLog>;

// Every day on which an entry started, by the day's start, with that day's totals. An entry
// counts wholly on the day it started, also when it runs past midnight.
std::map<Date, DaySummary> summarize(std::span<const SessionLogEntry> log,
                                     const Calendar &calendar);
template <HeldLog Log>
std::map<Date, DaySummary> summarize(const Log &log, const Calendar &calendar);

// The totals of the calendar day that contains `day`; an empty summary of that day's start
// when nothing started on it.
DaySummary summary(Date day, std::span<const SessionLogEntry> log, const Calendar &calendar);
template <HeldLog Log> DaySummary summary(Date day, const Log &log, const Calendar &calendar);

// The number of consecutive days that keep the streak, counted back from today when today
// keeps it, otherwise from yesterday: a day that has not kept it yet neither counts nor
// breaks it. Days the zone skipped altogether are stepped over.
std::int64_t streak(std::span<const SessionLogEntry> log, Date today, const Calendar &calendar);
template <HeldLog Log> std::int64_t streak(const Log &log, Date today, const Calendar &calendar);

// The entries that started at or after `from` and before `to` and last longer than zero,
// grouped by block, most seconds first (equal seconds by id). An entry groups by its block
// id; without one, a focus entry by its profile id, any other by its block name, else by its
// kind's name. A total keeps the kind of the first entry grouped in log order, and the name
// and symbol of the last entry in log order that has one.
std::vector<BlockTotal> byBlock(std::span<const SessionLogEntry> log, Date from, Date to,
                                const Calendar &calendar);
template <HeldLog Log>
std::vector<BlockTotal> byBlock(const Log &log, Date from, Date to, const Calendar &calendar);

// The start of the week (beginning on the calendar's first weekday) that contains the date.
Date weekStart(Date of, const Calendar &calendar);

// Today's summary, the streak and this week's per-block totals, for views that show them
// together and refresh every second: one walk over the log instead of three. Each field is
// what summary(now), streak(now) and byBlock(weekStart, weekEnd) give.
struct Overview {
    DaySummary today;
    std::int64_t streak = 0;
    Date weekStart; // weekStart(now)
    Date weekEnd;   // the start of the day seven calendar days later
    std::vector<BlockTotal> week;

    friend bool operator==(const Overview &, const Overview &) = default;
};
Overview overview(std::span<const SessionLogEntry> log, Date now, const Calendar &calendar);
template <HeldLog Log> Overview overview(const Log &log, Date now, const Calendar &calendar);

// The attempts at or after `from` and, when given, before `to`, in the order given.
std::vector<BlockedAttempt> attempts(std::span<const BlockedAttempt> attempts, Date from,
                                     std::optional<Date> to);

// Tries per app, most first. An app is named as in its first attempt in list order. Equal
// counts go by name, compared by Unicode scalar values after canonical composition (NFC),
// so upper-case letters come before lower-case; equal names by bundle id.
std::vector<AppAttemptCount> topApps(std::span<const BlockedAttempt> attempts);

} // namespace Stats

} // namespace orvane
