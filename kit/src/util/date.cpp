/*
 * Does arithmetic on microsecond dates and converts them to and from the fixed 20-character UTC
 * form, such as 2024-01-31T08:05:09Z. Sums are clamped to the storable range, and formatting
 * refuses dates outside it, while parsing checks only the form and the calendar. Fractions of a
 * second are dropped when a date is written.
 */
#include "orvane/util/date.h"

#include "orvane/util/numeric.h"

#include <algorithm>
#include <cmath>

namespace orvane {

using namespace std::chrono;

// Positive when b is the later date. The subtraction is done on whole microseconds, so small gaps
// between far-off dates keep their precision.
Seconds secondsBetween(Date a, Date b) {
    const std::int64_t ua = a.time_since_epoch().count();
    const std::int64_t ub = b.time_since_epoch().count();
    std::int64_t diff = 0;
    // Dates at the ends of the range (saturated sums) must not overflow the difference.
    if (__builtin_sub_overflow(ub, ua, &diff))
        return (static_cast<double>(ub) - static_cast<double>(ua)) / 1e6;
    return static_cast<double>(diff) / 1e6;
}

Date clampedToStorable(Date date) {
    return std::clamp(date, firstStorableDate, lastStorableDate);
}

Date addSeconds(Date date, Seconds seconds) {
    // NaN has no integer value to round to, so it counts as no shift; the date is still clamped.
    if (std::isnan(seconds))
        return clampedToStorable(date);
    // Any shift beyond the storable span lands at its end, whatever the start; saturating
    // keeps the sum itself from overflowing before it is clamped.
    const std::int64_t delta = saturatingRound(seconds * 1e6);
    const auto rep = date.time_since_epoch().count();
    return clampedToStorable(Date(microseconds(saturatingAdd(rep, delta))));
}

// floor goes to the earlier second also before 1970: -0.5 s becomes -1 s, where a plain cast would
// give 0.
Date truncatedToSeconds(Date date) {
    return time_point_cast<microseconds>(floor<seconds>(date));
}

namespace {
// Accepts ASCII digits only, so no sign or space gets through; out is left unchanged on failure.
constexpr bool digits(std::string_view s, std::size_t at, std::size_t n, int &out) {
    if (at + n > s.size())
        return false;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}
} // namespace

namespace {
// The bounds are floored like the date they are compared with, so a date within the last storable
// second can still be written.
constexpr sys_seconds firstWritable = floor<seconds>(firstStorableDate);
constexpr sys_seconds lastWritable = floor<seconds>(lastStorableDate);

void put2(char *out, unsigned v) {
    out[0] = static_cast<char>('0' + v / 10);
    out[1] = static_cast<char>('0' + v % 10);
}
} // namespace

std::optional<std::array<char, 20>> formatISO8601Chars(Date date) {
    const auto secs = floor<seconds>(date);
    if (secs < firstWritable || secs > lastWritable)
        return std::nullopt;
    // Flooring keeps the time of day non-negative before 1970: one second before the epoch is day
    // -1 with t = 86399, hence 1969-12-31T23:59:59Z.
    const auto day = floor<days>(secs);
    const year_month_day ymd{day};
    const auto y = static_cast<unsigned>(static_cast<int>(ymd.year()));
    const auto t = (secs - day).count(); // 0 ..< 86400
    std::array<char, 20> out{};
    put2(out.data(), y / 100);
    put2(out.data() + 2, y % 100);
    out[4] = '-';
    put2(out.data() + 5, static_cast<unsigned>(ymd.month()));
    out[7] = '-';
    put2(out.data() + 8, static_cast<unsigned>(ymd.day()));
    out[10] = 'T';
    put2(out.data() + 11, static_cast<unsigned>(t / 3600));
    out[13] = ':';
    put2(out.data() + 14, static_cast<unsigned>(t / 60 % 60));
    out[16] = ':';
    put2(out.data() + 17, static_cast<unsigned>(t % 60));
    out[19] = 'Z';
    return out;
}

std::string formatISO8601(Date date) {
    const auto c = formatISO8601Chars(date);
    return c ? std::string(c->data(), c->size()) : std::string();
}

std::optional<Date> parseISO8601(std::string_view s) {
    int y, mo, d, h, mi, se;
    // The length test comes first, as the index accesses after it rely on 20 characters.
    if (s.size() != 20 || !digits(s, 0, 4, y) || s[4] != '-' || !digits(s, 5, 2, mo) ||
        s[7] != '-' || !digits(s, 8, 2, d) || s[10] != 'T' || !digits(s, 11, 2, h) ||
        s[13] != ':' || !digits(s, 14, 2, mi) || s[16] != ':' || !digits(s, 17, 2, se) ||
        s[19] != 'Z')
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                             day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years, so 2023-02-29 is refused. So is a leap second
    // written as 60.
    if (!ymd.ok() || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    return time_point_cast<microseconds>(sys_days{ymd} + hours{h} + minutes{mi} + seconds{se});
}

// Nothing is checked here: an hour of 24 carries over to midnight of the next day.
Date makeUTCDate(int y, unsigned mo, unsigned d, int h, int mi, int se) {
    const auto t = sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{se};
    return time_point_cast<microseconds>(t);
}

} // namespace orvane
