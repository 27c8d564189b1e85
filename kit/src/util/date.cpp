#include "orvane/util/date.h"

#include "orvane/util/numeric.h"

#include <cmath>
#include <cstdio>

namespace orvane {

using namespace std::chrono;

Seconds secondsBetween(Date a, Date b) {
    return duration<double>(b - a).count();
}

Date addSeconds(Date date, Seconds seconds) {
    const double us = seconds * 1e6;
    const auto rep = date.time_since_epoch().count();
    if (std::isnan(us))
        return date;
    const std::int64_t delta = saturatingCast<std::int64_t>(us);
    return Date(microseconds(saturatingAdd(rep, delta)));
}

Date truncatedToSeconds(Date date) {
    return time_point_cast<microseconds>(floor<seconds>(date));
}

namespace {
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

std::string formatISO8601(Date date) {
    const auto secs = floor<seconds>(date);
    const auto day = floor<days>(secs);
    const year_month_day ymd{day};
    const int y = static_cast<int>(ymd.year());
    if (y < 0 || y > 9999)
        return {};
    const hh_mm_ss<seconds> t{secs - day};
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", y,
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(t.hours().count()), static_cast<int>(t.minutes().count()),
                  static_cast<int>(t.seconds().count()));
    return buf;
}

std::optional<Date> parseISO8601(std::string_view s) {
    int y, mo, d, h, mi, se;
    if (s.size() < 20 || !digits(s, 0, 4, y) || s[4] != '-' || !digits(s, 5, 2, mo) ||
        s[7] != '-' || !digits(s, 8, 2, d) || (s[10] != 'T' && s[10] != 't') ||
        !digits(s, 11, 2, h) || s[13] != ':' || !digits(s, 14, 2, mi) || s[16] != ':' ||
        !digits(s, 17, 2, se))
        return std::nullopt;
    int offsetMinutes = 0;
    std::string_view zone = s.substr(19);
    if (zone == "Z" || zone == "z") {
        offsetMinutes = 0;
    } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
        int oh, om;
        if (!digits(zone, 1, 2, oh) || !digits(zone, 4, 2, om) || oh > 23 || om > 59)
            return std::nullopt;
        offsetMinutes = (oh * 60 + om) * (zone[0] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                             day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    const auto t = sys_days{ymd} + hours{h} + minutes{mi} + seconds{se} - minutes{offsetMinutes};
    return time_point_cast<microseconds>(t);
}

Date makeUTCDate(int y, unsigned mo, unsigned d, int h, int mi, int se) {
    const auto t = sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{se};
    return time_point_cast<microseconds>(t);
}

} // namespace orvane
