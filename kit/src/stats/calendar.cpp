#include "orvane/stats/calendar.h"

#include "stats/stats_p.h"

#include <date/tz.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <vector>

namespace orvane {

using detail::Int128;
using detail::microsPerDay;

namespace detail {

// A zone's whole history as flat arrays: interval i runs from begins[i] to begins[i + 1]
// (the first from the beginning of time, the last to its end) with offsets[i]. Built once
// from the date library's sys_info intervals; lookups are binary searches over a few hundred
// numbers instead of the library's per-call work.
struct ZoneTable {
    std::string name;
    std::vector<std::int64_t> begins;  // micros since 1970 UTC; begins[0] is INT64_MIN
    std::vector<std::int64_t> offsets; // micros
    // For each interval, the latest local wall time reached by its end (a running maximum,
    // since the wall clock can go back): the first interval whose value passes a local
    // midnight is the one in which that midnight first arrives.
    std::vector<std::int64_t> wallReached;
    std::vector<std::chrono::local_days> skippedDays; // the wall clock jumped over these
    std::int64_t minOffset = 0;
    std::int64_t maxOffset = 0;
    // Days whose start certainly lies inside the range of Date.
    std::int64_t safeFirstDay = 0;
    std::int64_t safeLastDay = 0;

    // Where each stretch of 2^40 microseconds (about 12.7 days) between the first and the last
    // change begins in the intervals, so that most lookups need no search.
    static constexpr int bucketShift = 40;
    std::int64_t bucketsFrom = 0;
    std::vector<std::uint32_t> buckets;

    std::size_t indexAt(std::int64_t micros) const {
        if (micros >= bucketsFrom && !buckets.empty()) {
            const auto b =
                (static_cast<std::uint64_t>(micros) - static_cast<std::uint64_t>(bucketsFrom)) >>
                bucketShift;
            if (b < buckets.size()) {
                std::size_t i = buckets[b];
                while (i + 1 < begins.size() && begins[i + 1] <= micros)
                    ++i;
                return i;
            }
        }
        const auto it = std::upper_bound(begins.begin() + 1, begins.end(), micros);
        return static_cast<std::size_t>(it - begins.begin()) - 1;
    }

    std::int64_t offsetAt(std::int64_t micros) const { return offsets[indexAt(micros)]; }

    std::int64_t dayOf(std::int64_t micros) const {
        return localDayAt(micros, offsetAt(micros)).time_since_epoch().count();
    }

    // The first instant whose local wall time is at or after the day's midnight.
    std::optional<std::int64_t> firstInstantOf(std::int64_t day) const {
        const Int128 midnight = Int128{day} * microsPerDay;
        const auto it = std::partition_point(wallReached.begin(), wallReached.end(),
                                             [&](std::int64_t w) { return Int128{w} <= midnight; });
        if (it == wallReached.end())
            return std::nullopt;
        const auto i = static_cast<std::size_t>(it - wallReached.begin());
        // The first interval reaches back past any begin it could name.
        const Int128 wallStart = midnight - offsets[i];
        const Int128 start = i == 0 ? wallStart : std::max(Int128{begins[i]}, wallStart);
        if (start < std::numeric_limits<std::int64_t>::min() ||
            start > std::numeric_limits<std::int64_t>::max())
            return std::nullopt;
        return static_cast<std::int64_t>(start);
    }

    bool skipped(std::int64_t day) const {
        return !skippedDays.empty() &&
               std::binary_search(skippedDays.begin(), skippedDays.end(),
                                  std::chrono::local_days{std::chrono::days{day}});
    }

    void add(std::int64_t begin, std::int64_t offset) {
        if (!offsets.empty() && offsets.back() == offset)
            return; // a change of abbreviation or of the DST flag alone moves no day
        begins.push_back(begins.empty() ? std::numeric_limits<std::int64_t>::min() : begin);
        offsets.push_back(offset);
    }

    void finish() {
        const auto span =
            begins.size() > 1 ? static_cast<std::uint64_t>(begins.back() - begins[1]) : 0;
        if (begins.size() > 1 && (span >> bucketShift) < (1u << 16)) {
            bucketsFrom = begins[1];
            buckets.resize(static_cast<std::size_t>(span >> bucketShift) + 1);
            std::size_t i = 1;
            for (std::size_t b = 0; b < buckets.size(); ++b) {
                const std::int64_t from =
                    bucketsFrom +
                    static_cast<std::int64_t>(static_cast<std::uint64_t>(b) << bucketShift);
                while (i + 1 < begins.size() && begins[i + 1] <= from)
                    ++i;
                buckets[b] = static_cast<std::uint32_t>(i);
            }
        }
        wallReached.resize(begins.size());
        std::int64_t reached = std::numeric_limits<std::int64_t>::min();
        for (std::size_t i = 0; i < begins.size(); ++i) {
            const std::int64_t w = i + 1 < begins.size() ? begins[i + 1] + offsets[i]
                                                         : std::numeric_limits<std::int64_t>::max();
            reached = std::max(reached, w);
            wallReached[i] = reached;
        }
        minOffset = *std::min_element(offsets.begin(), offsets.end());
        maxOffset = *std::max_element(offsets.begin(), offsets.end());
        safeFirstDay = dayOf(std::numeric_limits<std::int64_t>::min()) + 2;
        safeLastDay = dayOf(std::numeric_limits<std::int64_t>::max()) - 2;
        // A day is skipped when the clock jumped forward over all of it (Pacific/Apia went from
        // 2011-12-29 straight to 2011-12-31). Only jumps of a day or more can do that.
        for (std::size_t i = 0; i + 1 < begins.size(); ++i) {
            if (offsets[i + 1] - offsets[i] < microsPerDay)
                continue;
            const std::int64_t from = dayOf(begins[i + 1] - 1);
            const std::int64_t to = dayOf(begins[i + 1]);
            for (std::int64_t d = from + 1; d < to; ++d)
                if (auto s = firstInstantOf(d); s && dayOf(*s) != d)
                    skippedDays.push_back(std::chrono::local_days{std::chrono::days{d}});
        }
        std::sort(skippedDays.begin(), skippedDays.end());
    }
};

} // namespace detail

namespace {

using detail::ZoneTable;

constexpr std::int64_t microsPerSecond = 1'000'000;

std::shared_ptr<const ZoneTable> utcTable() {
    static const std::shared_ptr<const ZoneTable> table = [] {
        auto t = std::make_shared<ZoneTable>();
        t->name = "UTC";
        t->add(0, 0);
        t->finish();
        return t;
    }();
    return table;
}

Error zoneError(Error::Kind kind, std::string message) {
    Error e;
    e.kind = kind;
    e.message = std::move(message);
    return e;
}

[[nodiscard]] Result<std::shared_ptr<const ZoneTable>> tableFor(const date::time_zone &zone) {
    auto table = std::make_shared<ZoneTable>();
    table->name = zone.name();
    try {
        using namespace std::chrono;
        // The library covers the years -32767 to 32767; its first and last intervals are
        // taken to reach to either end of time.
        const date::sys_seconds last{date::sys_days{date::year::max() / date::December / 31}};
        date::sys_seconds at{date::sys_days{date::year::min() / date::January / 1}};
        for (int guard = 0; guard < 1'000'000; ++guard) {
            const date::sys_info info = zone.get_info(at);
            table->add(info.begin.time_since_epoch().count() * microsPerSecond,
                       info.offset.count() * microsPerSecond);
            if (info.end >= last || info.end <= at)
                break;
            at = info.end;
        }
    } catch (const std::exception &ex) {
        return fail(zoneError(Error::Kind::readFailed,
                              "Cannot read the time zone " + zone.name() + ": " + ex.what()));
    }
    table->finish();
    return std::shared_ptr<const ZoneTable>(std::move(table));
}

// 1970-01-01 was a Thursday.
std::chrono::weekday weekdayOf(std::int64_t day) {
    std::int64_t w = (day + 4) % 7;
    if (w < 0)
        w += 7;
    return std::chrono::weekday{static_cast<unsigned>(w)};
}

std::int64_t dayNumber(std::chrono::local_days day) {
    return day.time_since_epoch().count();
}

std::chrono::local_days localDays(std::int64_t day) {
    return std::chrono::local_days{std::chrono::days{day}};
}

Date dateFromMicros(std::int64_t micros) {
    return Date{std::chrono::microseconds{micros}};
}

constexpr std::string_view zoneInfoDir = "/usr/share/zoneinfo/";

} // namespace

Result<Calendar> Calendar::named(std::string_view zoneName, std::chrono::weekday firstWeekday) {
    const date::time_zone *zone = nullptr;
    try {
        (void)date::get_tzdb();
    } catch (const std::exception &ex) {
        return fail(zoneError(Error::Kind::readFailed,
                              std::string("Cannot read the time zone database: ") + ex.what()));
    }
    try {
        zone = date::locate_zone(std::string(zoneName));
    } catch (const std::exception &) {
        return fail(zoneError(Error::Kind::dataCorrupted,
                              "Unknown time zone \"" + std::string(zoneName) + "\""));
    }
    auto table = tableFor(*zone);
    if (!table)
        return fail(table.error());
    return Calendar(std::move(*table), firstWeekday);
}

Calendar Calendar::utc(std::chrono::weekday firstWeekday) {
    return Calendar(utcTable(), firstWeekday);
}

Result<Calendar> Calendar::current(std::chrono::weekday firstWeekday) {
    const char *tz = std::getenv("TZ");
    return fromTZ(tz ? std::optional<std::string_view>(tz) : std::nullopt, firstWeekday);
}

Result<Calendar> Calendar::fromTZ(std::optional<std::string_view> tz,
                                  std::chrono::weekday firstWeekday) {
    if (!tz) {
        // The library reads /etc/localtime (or /etc/timezone) here and ignores TZ.
        const date::time_zone *zone = nullptr;
        try {
            zone = date::current_zone();
        } catch (const std::exception &ex) {
            return fail(zoneError(Error::Kind::readFailed,
                                  std::string("Cannot find the system's time zone: ") + ex.what()));
        }
        auto table = tableFor(*zone);
        if (!table)
            return fail(table.error());
        return Calendar(std::move(*table), firstWeekday);
    }
    std::string_view name = *tz;
    if (name.starts_with(':'))
        name.remove_prefix(1);
    if (name.empty())
        return utc(firstWeekday);
    if (name.starts_with('/')) {
        if (!name.starts_with(zoneInfoDir))
            return fail(zoneError(Error::Kind::dataCorrupted,
                                  "TZ names a file outside the zone database: \"" +
                                      std::string(*tz) + "\""));
        name.remove_prefix(zoneInfoDir.size());
    }
    return named(name, firstWeekday);
}

const std::string &Calendar::zoneName() const {
    return table_->name;
}

std::chrono::seconds Calendar::utcOffset(Date date) const {
    return std::chrono::seconds{table_->offsetAt(date.time_since_epoch().count()) /
                                microsPerSecond};
}

std::pair<std::chrono::seconds, std::chrono::seconds> Calendar::utcOffsetRange() const {
    return {std::chrono::seconds{table_->minOffset / microsPerSecond},
            std::chrono::seconds{table_->maxOffset / microsPerSecond}};
}

std::chrono::local_days Calendar::localDay(Date date) const {
    return localDays(table_->dayOf(date.time_since_epoch().count()));
}

std::chrono::year_month_day Calendar::localDate(Date date) const {
    using namespace std::chrono;
    constexpr std::int64_t first = sys_days{year{-32767} / January / 1}.time_since_epoch().count();
    constexpr std::int64_t last = sys_days{year{32767} / December / 31}.time_since_epoch().count();
    const std::int64_t day =
        std::clamp(table_->dayOf(date.time_since_epoch().count()), first, last);
    return year_month_day{sys_days{days{day}}};
}

Date Calendar::startOfDay(Date date) const {
    const std::int64_t micros = date.time_since_epoch().count();
    if (auto start = table_->firstInstantOf(table_->dayOf(micros)))
        return dateFromMicros(std::min(*start, micros));
    return Date::min(); // only a day that began before the start of Date's range
}

std::optional<Date> Calendar::startOfDay(std::chrono::local_days day) const {
    if (auto start = table_->firstInstantOf(dayNumber(day)))
        return dateFromMicros(*start);
    return std::nullopt;
}

std::optional<Date> Calendar::startOfDay(std::chrono::year_month_day date) const {
    if (!date.ok())
        return std::nullopt;
    return startOfDay(std::chrono::local_days{date});
}

std::optional<Date> Calendar::startOfDay(Date date, std::int64_t days) const {
    if (auto day = addingDays(localDay(date), days))
        return startOfDay(*day);
    return std::nullopt;
}

std::optional<std::chrono::local_days> Calendar::addingDays(std::chrono::local_days day,
                                                            std::int64_t days) const {
    std::int64_t target = 0;
    if (__builtin_add_overflow(dayNumber(day), days, &target))
        return std::nullopt;
    const std::int64_t step = days < 0 ? -1 : 1;
    while (table_->skipped(target))
        target += step; // skipped days are few and far inside the range
    if ((target < table_->safeFirstDay || target > table_->safeLastDay) &&
        !table_->firstInstantOf(target))
        return std::nullopt;
    return localDays(target);
}

bool Calendar::dayExists(std::chrono::local_days day) const {
    return !table_->skipped(dayNumber(day));
}

Date Calendar::startOfWeek(Date date) const {
    const std::int64_t day = table_->dayOf(date.time_since_epoch().count());
    const unsigned back = (weekdayOf(day).c_encoding() + 7 - firstWeekday_.c_encoding()) % 7;
    // A skipped first day of the week leaves the week to begin with the next day that exists,
    // which is what the start of the skipped day already is.
    if (auto start = table_->firstInstantOf(day - back))
        return dateFromMicros(*start);
    return startOfDay(date);
}

std::span<const std::chrono::local_days> Calendar::skippedDays() const {
    return table_->skippedDays;
}

void LocalDayCursor::move(std::int64_t micros) {
    const std::size_t i = table_->indexAt(micros);
    begin_ = table_->begins[i];
    end_ = i + 1 < table_->begins.size() ? table_->begins[i + 1]
                                         : std::numeric_limits<std::int64_t>::max();
    offset_ = table_->offsets[i];
}

} // namespace orvane
