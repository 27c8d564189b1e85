/*
 * Pins the local-time arithmetic of Calendar against real zones: which local date an instant falls
 * on, when that date starts, and how days and weeks step across changes of offset. The tables give
 * instants as UTC texts, read by at() and compared again as text through iso(), so a failure
 * prints readable dates. The last test leaves the tables and compares random instants with the
 * date library, taking LocalDayCursor along. Berlin changes its offset in the small hours, Sao
 * Paulo did so at midnight, and Apia lost a whole date, so together they cover the awkward cases.
 */
#include "orvane/stats/calendar.h"

#include <date/tz.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace orvane;
using namespace std::chrono;
using std::chrono::Friday;
using std::chrono::Monday;
using std::chrono::Saturday;
using std::chrono::Sunday;
using std::chrono::Wednesday;

namespace {

// A text that doesn't parse is recorded as a failure and the test goes on with a default Date,
// since ASSERT macros can't be used in a function that returns a value.
Date at(const char *text) {
    auto d = parseISO8601(text);
    EXPECT_TRUE(d) << text;
    return d.value_or(Date{});
}

// Turns a missing date into "none", so a table check on an optional fails with a readable text
// instead of dereferencing nothing.
std::string iso(std::optional<Date> d) {
    return d ? formatISO8601(*d) : std::string("none");
}

// Falls back to UTC after recording the failure, so the caller still gets a working Calendar with
// the weekday it asked for.
Calendar zone(const char *name, weekday first = Monday) {
    auto c = Calendar::named(name, first);
    EXPECT_TRUE(c) << name << ": " << (c ? "" : c.error().message);
    return c ? *c : Calendar::utc(first);
}

std::string ymd(year_month_day d) {
    char buf[32];
    // A chrono year has at most five digits and a sign, so the text stays well within the 32
    // bytes.
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buf;
}

} // namespace

TEST(Calendar, ReadsTheSystemZoneData) {
    const Calendar berlin = zone("Europe/Berlin");
    EXPECT_EQ(berlin.zoneName(), "Europe/Berlin");
    EXPECT_EQ(berlin.utcOffset(at("2024-01-15T12:00:00Z")), hours(1));
    EXPECT_EQ(berlin.utcOffset(at("2024-07-15T12:00:00Z")), hours(2));
    const Calendar saoPaulo = zone("America/Sao_Paulo");
    // One second apart, the two instants lie on either side of the change: 23:59:59 local time at
    // -3, then 01:00:00 at -2.
    EXPECT_EQ(saoPaulo.utcOffset(at("2018-11-04T02:59:59Z")), hours(-3));
    EXPECT_EQ(saoPaulo.utcOffset(at("2018-11-04T03:00:00Z")), hours(-2));
    // Brazil has kept standard time all year since 2019.
    EXPECT_EQ(saoPaulo.utcOffset(at("2024-01-15T12:00:00Z")), hours(-3));
    EXPECT_EQ(Calendar::utc(Monday).utcOffset(at("2024-07-15T12:00:00Z")), seconds(0));
}

TEST(Calendar, RefusesNamesOutsideTheDatabase) {
    // Leading to a real file is not enough. "Europe/../Europe/Berlin" and the absolute path both
    // point at Berlin's data, and zone.tab sits in the zone directory as a listing, yet only a
    // plain database name counts.
    for (const char *name : {"", "Nope/Nowhere", "../../../etc/passwd", "Europe/../Europe/Berlin",
                             "/usr/share/zoneinfo/Europe/Berlin", "zone.tab"}) {
        auto c = Calendar::named(name, Monday);
        ASSERT_FALSE(c) << name;
        EXPECT_EQ(c.error().kind, Error::Kind::dataCorrupted) << name;
        EXPECT_NE(c.error().message.find("Unknown time zone"), std::string::npos) << name;
    }
}

// A leading colon is dropped, a path below the zoneinfo directory is cut down to the zone's name,
// and an empty setting means UTC. A rule string such as "CET-1CEST,..." is refused rather than
// interpreted.
TEST(Calendar, TakesTheZoneFromTZ) {
    struct Case {
        std::optional<std::string_view> tz;
        std::optional<std::string> zone; // no value: an error
    } cases[] = {
        {"Europe/Berlin", "Europe/Berlin"},
        {":America/Sao_Paulo", "America/Sao_Paulo"},
        {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
        {":/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
        {"", "UTC"},
        {":", "UTC"},
        {"UTC", "UTC"},
        {"/etc/passwd", std::nullopt},
        {"/usr/share/zoneinfo/../../../etc/passwd", std::nullopt},
        {"CET-1CEST,M3.5.0,M10.5.0/3", std::nullopt},
        {"Mars/Olympus_Mons", std::nullopt},
    };
    for (const auto &c : cases) {
        auto cal = Calendar::fromTZ(c.tz, Sunday);
        // Stops here on a mismatch, because the next lines dereference c.zone whenever a calendar
        // came back. Each row sets tz, so printing *c.tz is valid too; the unset case is checked
        // after the loop.
        ASSERT_EQ(cal.has_value(), c.zone.has_value()) << *c.tz;
        if (cal) {
            EXPECT_EQ(cal->zoneName(), *c.zone) << *c.tz;
            EXPECT_EQ(cal->firstWeekday(), Sunday);
        }
    }
    // Without TZ the system's zone is used, whatever it is on this machine.
    auto system = Calendar::fromTZ(std::nullopt, Monday);
    ASSERT_TRUE(system) << system.error().message;
    EXPECT_FALSE(system->zoneName().empty());
}

TEST(Calendar, CurrentHonoursTheTZVariable) {
    // The date library's own current_zone() would ignore TZ.
    const char *old = std::getenv("TZ");
    // Copied into a string before the change, because setenv may invalidate the pointer that
    // getenv returned.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("TZ", "Pacific/Auckland", 1);
    auto cal = Calendar::current(Monday);
    // TZ is put back before the first ASSERT. A failing ASSERT leaves the function at once, and
    // later tests in this process would then run with the Auckland setting.
    if (saved)
        ::setenv("TZ", saved->c_str(), 1);
    else
        ::unsetenv("TZ");
    ASSERT_TRUE(cal) << cal.error().message;
    EXPECT_EQ(cal->zoneName(), "Pacific/Auckland");
}

// Where each day starts, including the days of a daylight-saving change in both directions
// and the Sao Paulo day whose midnight never happened.
TEST(Calendar, StartOfDay) {
    // For example, Berlin's 2024-03-31 starts at 23:00Z on the 30th, still at +1, and the next day
    // starts at 22:00Z on the 31st, at +2, so 23 hours lie between them. An instant equal to a
    // start belongs to the new day, and one second earlier belongs to the old one.
    struct Case {
        const char *zone;
        const char *date;
        const char *start;
        const char *localDate;
    } cases[] = {
        {"UTC", "2024-03-31T12:00:00Z", "2024-03-31T00:00:00Z", "2024-03-31"},
        {"UTC", "2024-03-31T00:00:00Z", "2024-03-31T00:00:00Z", "2024-03-31"},
        // Berlin springs forward at 02:00 on 2024-03-31 (a 23-hour day)...
        {"Europe/Berlin", "2024-03-31T12:00:00Z", "2024-03-30T23:00:00Z", "2024-03-31"},
        {"Europe/Berlin", "2024-03-31T21:59:59Z", "2024-03-30T23:00:00Z", "2024-03-31"},
        {"Europe/Berlin", "2024-03-31T22:00:00Z", "2024-03-31T22:00:00Z", "2024-04-01"},
        // ...and falls back at 03:00 on 2024-10-27 (a 25-hour day).
        {"Europe/Berlin", "2024-10-27T22:30:00Z", "2024-10-26T22:00:00Z", "2024-10-27"},
        {"Europe/Berlin", "2024-10-27T23:00:00Z", "2024-10-27T23:00:00Z", "2024-10-28"},
        {"Europe/Berlin", "2024-10-27T22:59:59Z", "2024-10-26T22:00:00Z", "2024-10-27"},
        // Sao Paulo skipped from 00:00 to 01:00 on 2018-11-04: the day starts at 01:00 -02.
        {"America/Sao_Paulo", "2018-11-03T12:00:00Z", "2018-11-03T03:00:00Z", "2018-11-03"},
        {"America/Sao_Paulo", "2018-11-04T02:59:59Z", "2018-11-03T03:00:00Z", "2018-11-03"},
        {"America/Sao_Paulo", "2018-11-04T03:00:00Z", "2018-11-04T03:00:00Z", "2018-11-04"},
        {"America/Sao_Paulo", "2018-11-04T12:00:00Z", "2018-11-04T03:00:00Z", "2018-11-04"},
        {"America/Sao_Paulo", "2018-11-05T12:00:00Z", "2018-11-05T02:00:00Z", "2018-11-05"},
        // It fell back at midnight on 2019-02-17: 23:00-24:00 on the 16th came twice.
        {"America/Sao_Paulo", "2019-02-17T02:30:00Z", "2019-02-16T02:00:00Z", "2019-02-16"},
        {"America/Sao_Paulo", "2019-02-17T03:00:00Z", "2019-02-17T03:00:00Z", "2019-02-17"},
        // Apia jumped from 2011-12-29 to 2011-12-31.
        {"Pacific/Apia", "2011-12-30T09:59:59Z", "2011-12-29T10:00:00Z", "2011-12-29"},
        {"Pacific/Apia", "2011-12-30T10:00:00Z", "2011-12-30T10:00:00Z", "2011-12-31"},
    };
    for (const auto &c : cases) {
        const Calendar cal = zone(c.zone);
        const Date d = at(c.date);
        EXPECT_EQ(iso(cal.startOfDay(d)), c.start) << c.zone << " " << c.date;
        // The overload that takes a local day must agree with the one that takes an instant.
        EXPECT_EQ(iso(cal.startOfDay(cal.localDay(d))), c.start) << c.zone << " " << c.date;
        EXPECT_EQ(ymd(cal.localDate(d)), c.localDate) << c.zone << " " << c.date;
    }
}

// Moving by days steps by local calendar date. Adding 24 hours instead would land on the
// same day after a 25-hour day and skip the Sao Paulo day when going back from the 5th.
TEST(Calendar, StepsByLocalCalendarDate) {
    // Berlin's 27 October starts at 2024-10-26T22:00Z. One day on is 2024-10-27T23:00Z, 25 hours
    // later, whereas adding 24 hours gives 23:00 local time on the same date. In Apia, two days
    // after the 28th names the missing 30th and moves on to the 31st, so steps of 2 and 3 give the
    // same start. Going back from the 31st passes on to the 29th.
    struct Case {
        const char *zone;
        const char *date;
        // Counts local dates: negative goes back, and 0 gives the start of the date's own day.
        std::int64_t days;
        const char *start;
    } cases[] = {
        {"Europe/Berlin", "2024-03-31T12:00:00Z", 1, "2024-03-31T22:00:00Z"},
        {"Europe/Berlin", "2024-04-01T12:00:00Z", -1, "2024-03-30T23:00:00Z"},
        {"Europe/Berlin", "2024-10-26T22:00:00Z", 1, "2024-10-27T23:00:00Z"},
        {"Europe/Berlin", "2024-10-28T12:00:00Z", -1, "2024-10-26T22:00:00Z"},
        {"Europe/Berlin", "2024-10-21T12:00:00Z", 7, "2024-10-27T23:00:00Z"},
        {"Europe/Berlin", "2024-10-28T12:00:00Z", -7, "2024-10-20T22:00:00Z"},
        {"Europe/Berlin", "2024-10-28T12:00:00Z", 0, "2024-10-27T23:00:00Z"},
        {"America/Sao_Paulo", "2018-11-03T12:00:00Z", 1, "2018-11-04T03:00:00Z"},
        {"America/Sao_Paulo", "2018-11-04T03:00:00Z", 1, "2018-11-05T02:00:00Z"},
        {"America/Sao_Paulo", "2018-11-05T02:00:00Z", -1, "2018-11-04T03:00:00Z"},
        {"America/Sao_Paulo", "2018-11-04T03:00:00Z", -1, "2018-11-03T03:00:00Z"},
        {"America/Sao_Paulo", "2019-02-17T02:30:00Z", 1, "2019-02-17T03:00:00Z"},
        {"America/Sao_Paulo", "2019-02-17T03:00:00Z", -1, "2019-02-16T02:00:00Z"},
        // The skipped Apia day is stepped over in either direction.
        {"Pacific/Apia", "2011-12-29T12:00:00Z", 1, "2011-12-30T10:00:00Z"},
        {"Pacific/Apia", "2011-12-30T12:00:00Z", -1, "2011-12-29T10:00:00Z"},
        {"Pacific/Apia", "2011-12-28T12:00:00Z", 2, "2011-12-30T10:00:00Z"},
        {"Pacific/Apia", "2011-12-28T12:00:00Z", 3, "2011-12-30T10:00:00Z"},
        {"Pacific/Apia", "2011-12-28T12:00:00Z", 4, "2011-12-31T10:00:00Z"},
        {"UTC", "2024-02-28T12:00:00Z", 1, "2024-02-29T00:00:00Z"},
    };
    for (const auto &c : cases) {
        const Calendar cal = zone(c.zone);
        EXPECT_EQ(iso(cal.startOfDay(at(c.date), c.days)), c.start)
            << c.zone << " " << c.date << " " << c.days;
    }
    const Calendar apia = zone("Pacific/Apia");
    // A local date, not an instant: in Apia no moment carried this date, although 30 December did
    // pass in UTC.
    const local_days skipped{year{2011} / December / 30};
    EXPECT_FALSE(apia.dayExists(skipped));
    EXPECT_TRUE(apia.dayExists(skipped + days{1}));
    ASSERT_EQ(apia.skippedDays().size(), 1u);
    EXPECT_EQ(apia.skippedDays()[0], skipped);
    EXPECT_TRUE(zone("Europe/Berlin").skippedDays().empty());
}

TEST(Calendar, EdgesOfTheDateRangeGiveNoValue) {
    const Calendar cal = zone("America/Sao_Paulo");
    // The following day would start beyond the last Date, so there is no value; the same holds
    // before the first one.
    EXPECT_FALSE(cal.startOfDay(Date::max(), 1));
    EXPECT_FALSE(cal.startOfDay(Date::min(), -1));
    EXPECT_FALSE(cal.addingDays(cal.localDay(Date::min()), -1));
    // A day count this large must be caught before it overflows the arithmetic.
    EXPECT_FALSE(cal.addingDays(local_days{days{0}}, std::numeric_limits<std::int64_t>::max()));
    // The start of the earliest day is held at Date::min() and doesn't run below the range.
    EXPECT_EQ(cal.startOfDay(Date::min()), Date::min());
    EXPECT_LE(cal.startOfDay(Date::max()), Date::max());
    // 2023 had no 29 February. Such a date gives no value and is not moved to 1 March.
    EXPECT_FALSE(cal.startOfDay(year_month_day{year{2023}, February, day{29}}));
    EXPECT_EQ(iso(cal.startOfDay(year_month_day{year{2018}, November, day{4}})),
              "2018-11-04T03:00:00Z");
}

// The start is found by going back from the local date to the nearest first weekday, zero to six
// days. Wednesday 17 July goes back two days with Monday first, four with Saturday first and none
// with Wednesday first. The start of that local date follows, with whatever offset holds there.
TEST(Calendar, WeekStartsOnTheFirstWeekday) {
    struct Case {
        const char *zone;
        weekday first;
        const char *date;
        const char *start;
    } cases[] = {
        // Wednesday 2024-07-17 in Berlin (summer time).
        {"Europe/Berlin", Monday, "2024-07-17T10:00:00Z", "2024-07-14T22:00:00Z"},
        {"Europe/Berlin", Sunday, "2024-07-17T10:00:00Z", "2024-07-13T22:00:00Z"},
        {"Europe/Berlin", Saturday, "2024-07-17T10:00:00Z", "2024-07-12T22:00:00Z"},
        {"Europe/Berlin", Wednesday, "2024-07-17T10:00:00Z", "2024-07-16T22:00:00Z"},
        // A week start is its own week's start; a moment earlier is the week before.
        {"Europe/Berlin", Monday, "2024-07-14T22:00:00Z", "2024-07-14T22:00:00Z"},
        {"Europe/Berlin", Monday, "2024-07-14T21:59:59Z", "2024-07-07T22:00:00Z"},
        // Weeks that hold a change of offset start at their own local midnight.
        {"Europe/Berlin", Monday, "2024-03-31T20:00:00Z", "2024-03-24T23:00:00Z"},
        {"Europe/Berlin", Monday, "2024-04-02T10:00:00Z", "2024-03-31T22:00:00Z"},
        {"Europe/Berlin", Monday, "2024-10-27T22:30:00Z", "2024-10-20T22:00:00Z"},
        // Sunday 2018-11-04 began at 01:00 in Sao Paulo.
        {"America/Sao_Paulo", Sunday, "2018-11-07T12:00:00Z", "2018-11-04T03:00:00Z"},
        {"America/Sao_Paulo", Monday, "2018-11-04T12:00:00Z", "2018-10-29T03:00:00Z"},
        {"America/Sao_Paulo", Monday, "2018-11-07T12:00:00Z", "2018-11-05T02:00:00Z"},
        {"UTC", Monday, "2024-01-01T00:00:00Z", "2024-01-01T00:00:00Z"},
        {"UTC", Sunday, "2024-01-01T00:00:00Z", "2023-12-31T00:00:00Z"},
        // Apia's week from Friday 2011-12-30 began when Saturday did.
        {"Pacific/Apia", Friday, "2011-12-30T12:00:00Z", "2011-12-30T10:00:00Z"},
    };
    for (const auto &c : cases) {
        const Calendar cal = zone(c.zone, c.first);
        EXPECT_EQ(iso(cal.startOfWeek(at(c.date))), c.start)
            << c.zone << " " << c.first.c_encoding() << " " << c.date;
    }
}

// The calendar's own lookups agree with the date library's for any instant, and the cursor
// agrees with the calendar whatever the order of the dates.
TEST(Calendar, AgreesWithTheZoneLibrary) {
    // A fixed seed repeats the same instants on each run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    for (const char *name : {"Europe/Berlin", "America/Sao_Paulo", "Pacific/Apia",
                             "Australia/Lord_Howe", "America/St_Johns", "Asia/Kathmandu"}) {
        const Calendar cal = zone(name);
        const date::time_zone *tz = date::locate_zone(name);
        std::vector<Date> dates;
        // Reaches to both sides of 1970, because negative times show up rounding toward zero where
        // rounding down is needed.
        std::uniform_int_distribution<std::int64_t> spread(-2'208'988'800, 2'145'916'800);
        for (int i = 0; i < 20'000; ++i)
            dates.push_back(Date{seconds{spread(random)}} +
                            microseconds{spread(random) % 1'000'000});
        // This cursor gets the dates in random order and has to jump back and forth in time; the
        // second one below gets them sorted and moves forward.
        LocalDayCursor cursor(cal);
        for (Date d : dates) {
            const auto local = tz->to_local(floor<seconds>(d));
            // floor matters before 1970: one second before the epoch is day -1, while a truncating
            // cast would make it day 0. Plain counts are compared because the two libraries have
            // their own local time types.
            const auto expected = floor<days>(local).time_since_epoch().count();
            ASSERT_EQ(cal.localDay(d).time_since_epoch().count(), expected)
                << name << " " << iso(d);
            ASSERT_EQ(cursor.localDay(d), cal.localDay(d)) << name << " " << iso(d);
        }
        std::sort(dates.begin(), dates.end());
        LocalDayCursor sorted(cal);
        for (Date d : dates)
            ASSERT_EQ(sorted.localDay(d), cal.localDay(d)) << name << " " << iso(d);
        // The start of a day is the earliest instant of that local date.
        for (int i = 0; i < 2'000; ++i) {
            // Takes each tenth of the 20,000 sorted dates, so the 2,000 days are spread over the
            // whole range.
            const local_days day = cal.localDay(dates[static_cast<std::size_t>(i) * 10]);
            const auto info = tz->get_info(date::local_seconds{day.time_since_epoch()});
            // If midnight was skipped, the day begins at the moment the earlier offset ends, as in
            // Sao Paulo on 2018-11-04 at 03:00Z. Otherwise midnight minus the first offset is
            // used, which is the earlier of the two instants when midnight came twice.
            const Date expected = info.result == date::local_info::nonexistent
                                      ? Date{info.first.end}
                                      : Date{seconds{day.time_since_epoch()} - info.first.offset};
            ASSERT_EQ(iso(cal.startOfDay(day)), iso(expected)) << name;
            ASSERT_EQ(cal.localDay(*cal.startOfDay(day)), day) << name;
            // One microsecond before the start must lie on the previous date. addingDays supplies
            // that date, so the 31st in Apia is paired with the 29th.
            ASSERT_EQ(cal.localDay(*cal.startOfDay(day) - microseconds{1}), cal.addingDays(day, -1))
                << name;
        }
    }
}
