#pragma once

#include "orvane/util/date.h"
#include "orvane/util/result.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

namespace detail {
struct ZoneTable;

constexpr std::int64_t microsPerDay = std::int64_t{86'400} * 1'000'000;

// The local day of an instant, given the UTC offset in effect then. Split so that
// no sum can overflow, whatever the instant.
constexpr std::chrono::local_days localDayAt(std::int64_t micros, std::int64_t offsetMicros) {
    std::int64_t day = micros / microsPerDay;
    std::int64_t rest = micros % microsPerDay;
    if (rest < 0) {
        rest += microsPerDay;
        --day;
    }
    rest += offsetMicros; // both are far inside the range of int64
    day += rest / microsPerDay - (rest % microsPerDay < 0 ? 1 : 0);
    return std::chrono::local_days{std::chrono::days{day}};
}
} // namespace detail

// A time zone and the weekday on which weeks begin: what decides where the user's days and
// weeks start. Day arithmetic steps by local calendar date and then takes that date's start
// of day again, so days stay right across daylight-saving changes, also in zones where a day
// begins at 01:00 because midnight was skipped (America/Sao_Paulo on 2018-11-04).
//
// The zone data come from the system's zone database (/usr/share/zoneinfo) through the date
// library; its transitions are read once when the calendar is built and shared by copies.
// A calendar is immutable and may be used from several threads.
class Calendar {
public:
    // A zone of the system's zone database, e.g. "Europe/Berlin". An unknown name gives
    // dataCorrupted, a zone file that cannot be read readFailed. Only names the database
    // lists are looked up: a name is never used as a path.
    [[nodiscard]] static Result<Calendar> named(std::string_view zoneName,
                                                std::chrono::weekday firstWeekday);
    // Coordinated universal time; needs no zone data, so it cannot fail.
    static Calendar utc(std::chrono::weekday firstWeekday);
    // The user's zone: the one the TZ environment variable names when it is set, otherwise
    // the system's zone (/etc/localtime).
    [[nodiscard]] static Result<Calendar> current(std::chrono::weekday firstWeekday);
    // current() with the value of TZ given (no value: TZ is not set). A leading ':' is
    // dropped; an empty value is UTC, as for the C library; an absolute path must lie in
    // /usr/share/zoneinfo. Rule strings such as "CET-1CEST,M3.5.0,M10.5.0/3" name no zone of
    // the database and give an error, so the caller can fall back and say so.
    [[nodiscard]] static Result<Calendar> fromTZ(std::optional<std::string_view> tz,
                                                 std::chrono::weekday firstWeekday);

    const std::string &zoneName() const;
    std::chrono::weekday firstWeekday() const { return firstWeekday_; }

    // The UTC offset in effect at a date (local time minus UTC).
    std::chrono::seconds utcOffset(Date date) const;
    // The smallest and the largest offset the zone ever uses.
    std::pair<std::chrono::seconds, std::chrono::seconds> utcOffsetRange() const;

    // The local calendar day that contains a date.
    std::chrono::local_days localDay(Date date) const;
    // The same as year-month-day; years beyond ±32767 are clamped to those.
    std::chrono::year_month_day localDate(Date date) const;

    // The first moment of the local day that contains the date. Normally local midnight;
    // when midnight was skipped, the first moment after the gap; when the day's first hour
    // repeats, its first occurrence.
    Date startOfDay(Date date) const;
    // The first moment of a local day. A day the zone skipped altogether (Pacific/Apia,
    // 2011-12-30) has none: its start is the start of the next day. No value when the start
    // lies outside the range of Date.
    std::optional<Date> startOfDay(std::chrono::local_days day) const;
    // No value for an invalid date.
    std::optional<Date> startOfDay(std::chrono::year_month_day date) const;
    // The start of the local day `days` calendar days after the day of `date` (before it when
    // negative), e.g. -1 for yesterday's start. No value when that day cannot be formed.
    std::optional<Date> startOfDay(Date date, std::int64_t days) const;

    // The local calendar date `days` after `day`. When the zone skipped that date, the next
    // date it did not skip, moving on in the same direction. No value when the result's start
    // of day would lie outside the range of Date.
    std::optional<std::chrono::local_days> addingDays(std::chrono::local_days day,
                                                      std::int64_t days) const;
    // False only for a date the zone skipped altogether.
    bool dayExists(std::chrono::local_days day) const;
    // Every date the zone skipped altogether, in order; empty for almost every zone.
    std::span<const std::chrono::local_days> skippedDays() const;

    // The start of the week (beginning on firstWeekday) that contains the date.
    Date startOfWeek(Date date) const;

    friend bool operator==(const Calendar &a, const Calendar &b) {
        return a.firstWeekday_ == b.firstWeekday_ && a.zoneName() == b.zoneName();
    }

private:
    friend class LocalDayCursor;
    Calendar(std::shared_ptr<const detail::ZoneTable> table, std::chrono::weekday firstWeekday)
        : table_(std::move(table)), firstWeekday_(firstWeekday) {}

    std::shared_ptr<const detail::ZoneTable> table_;
    std::chrono::weekday firstWeekday_;
};

// Finds the local day of many dates in a row. It remembers the span of time over which the
// last offset held, so dates that come roughly in order cost one comparison each; any order
// gives the same answers. The calendar must outlive the cursor.
class LocalDayCursor {
public:
    explicit LocalDayCursor(const Calendar &calendar) : table_(calendar.table_.get()) {}

    std::chrono::local_days localDay(Date date) {
        const std::int64_t micros = date.time_since_epoch().count();
        if (micros < begin_ || micros >= end_)
            move(micros);
        return detail::localDayAt(micros, offset_);
    }

private:
    void move(std::int64_t micros);

    const detail::ZoneTable *table_;
    std::int64_t begin_ = 0;
    std::int64_t end_ = 0; // empty span: the first date looks the offset up
    std::int64_t offset_ = 0;
};

} // namespace orvane
