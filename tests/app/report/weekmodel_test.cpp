// The weekly report's pure model: the week's bounds across daylight-saving changes, its title,
// sentence, shown minutes and shares, the cards, the list and the chart's data.
#include "report/weekchartmodel.h"
#include "report/weekmodel.h"
#include "theme/outsidename.h"

#include "content/palette.h"
#include "orvane/design/tokens.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::app;
using namespace std::chrono;

namespace {

// Qt strings from UTF-8 literals.
QStringList strings(std::initializer_list<const char *> items) {
    QStringList out;
    for (const char *s : items)
        out << QString::fromUtf8(s);
    return out;
}

inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

// The two locales differ in what the tests look at: American English writes "Mar 9" and a comma
// before the last "and", British English "9 Mar" and no comma.
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale uk(QLocale::English, QLocale::UnitedKingdom);

Calendar berlin() {
    return *Calendar::named("Europe/Berlin", Monday);
}
// Weeks begin on Sunday; summer time began on Sunday 8 March 2026 at 02:00.
Calendar newYork() {
    return *Calendar::named("America/New_York", Sunday);
}

// Builds a row directly, without a log. `seconds` and `byDay` are independent here, so a chart
// test must pass days that add up if it wants them to agree. The random id keeps two rows of the
// same name apart.
BlockReportRow row(const char *name, BlockKind kind, Seconds seconds, std::int64_t runs = 1,
                   const char *swatch = "indigo", std::map<Date, Seconds> byDay = {}) {
    BlockReportRow r;
    r.total.id = Uuid::random().toString();
    r.total.kind = kind;
    r.total.seconds = seconds;
    r.total.runs = runs;
    r.total.byDay = std::move(byDay);
    r.name = QString::fromUtf8(name);
    r.symbol = QStringLiteral("star.fill");
    r.swatch = OVPalette::swatch(std::string(swatch));
    return r;
}

} // namespace

TEST(WeekModel, ShownMinutesRoundHalvesAwayAndAreAtLeastOne) {
    // The first cases fall below one minute and are raised to 1, as are a negative time and NaN.
    // 89 s is 1.48 minutes and gives 1, 90 s is 1.5 and gives 2. 150 s is 2.5 and must give 3;
    // rounding halves to the even number would give 2.
    const struct {
        Seconds seconds;
        std::int64_t minutes;
    } cases[] = {{0, 1},   {29, 1},    {30, 1},   {89, 1},           {90, 2},
                 {150, 3}, {3600, 60}, {-600, 1}, {std::nan(""), 1}, {6000, 100}};
    for (const auto &c : cases)
        EXPECT_EQ(shownMinutes(c.seconds), c.minutes) << c.seconds;
}

TEST(WeekModel, ShareIsWholePercentAtLeastOneAndZeroWithoutTime) {
    // A part or total that is zero, a negative part and NaN give 0. Any other part shows at least
    // 1: 30 of 36,000 is 0.08 percent, and 5 of infinity is 0. Halves go up, so 1 of 8 is 12.5 and
    // reads 13, 3 of 8 is 37.5 and reads 38.
    const struct {
        double part, total;
        std::int64_t share;
    } cases[] = {{0, 100, 0},          {5, 0, 0},
                 {-1, 5, 0},           {30, 36000, 1},
                 {36000, 36000, 100},  {1, 3, 33},
                 {1, 8, 13},           {3, 8, 38},
                 {std::nan(""), 5, 0}, {5, std::numeric_limits<double>::infinity(), 1}};
    for (const auto &c : cases)
        EXPECT_EQ(share(c.part, c.total), c.share) << c.part << " of " << c.total;
}

TEST(WeekModel, BoundsMoveByCalendarDaysAcrossDaylightSaving) {
    const Calendar cal = berlin();
    // Wednesday 25 March 2026; summer time begins on Sunday the 29th.
    const Date now = makeUTCDate(2026, 3, 25, 10);
    // `end` is the first instant after the week, so the end of one case is the start of the next
    // week's, while `last` names the Sunday before it. Offset 30 is 210 days after 23 March, which
    // is 19 October; that week lasts 169 hours. Adding multiples of 168 hours would miss these
    // midnights by an hour.
    const struct {
        std::int64_t offset;
        Date start, end;
        year_month_day first, last;
    } cases[] = {
        // 23 March 00:00 CET to 30 March 00:00 CEST: 167 hours.
        {0, makeUTCDate(2026, 3, 22, 23), makeUTCDate(2026, 3, 29, 22), 2026y / March / 23,
         2026y / March / 29},
        {-1, makeUTCDate(2026, 3, 15, 23), makeUTCDate(2026, 3, 22, 23), 2026y / March / 16,
         2026y / March / 22},
        {1, makeUTCDate(2026, 3, 29, 22), makeUTCDate(2026, 4, 5, 22), 2026y / March / 30,
         2026y / April / 5},
        // Back to winter time: Sunday 25 October is a day of 25 hours.
        {30, makeUTCDate(2026, 10, 18, 22), makeUTCDate(2026, 10, 25, 23), 2026y / October / 19,
         2026y / October / 25},
    };
    for (const auto &c : cases) {
        // Names the offset in a failure message, since all cases share the same lines.
        SCOPED_TRACE(c.offset);
        const WeekBounds b = weekBounds(now, c.offset, cal);
        EXPECT_EQ(b.start, c.start);
        EXPECT_EQ(b.end, c.end);
        EXPECT_EQ(year_month_day{b.firstDay}, c.first);
        EXPECT_EQ(year_month_day{b.lastDay}, c.last);
    }
    // The first weekday decides where a week begins.
    const WeekBounds sunday = weekBounds(makeUTCDate(2026, 3, 11, 12), 0, newYork());
    // Sunday's midnight is still winter time, five hours behind UTC, and the next one is summer
    // time, four hours behind. This week also has 167 hours.
    EXPECT_EQ(sunday.start, makeUTCDate(2026, 3, 8, 5));
    EXPECT_EQ(sunday.end, makeUTCDate(2026, 3, 15, 4));
    // An offset beyond every date keeps the current week.
    EXPECT_EQ(weekBounds(now, std::numeric_limits<std::int64_t>::min(), cal).start,
              makeUTCDate(2026, 3, 22, 23));
}

TEST(WeekModel, TitleNamesTheWeekOrItsFirstAndLastLocalDay) {
    const Calendar cal = berlin();
    const Date now = makeUTCDate(2026, 3, 25, 10);
    // The bounds are worked out from the same offset that is passed to the title, as the two must
    // describe the same week.
    const auto title = [&](std::int64_t offset, const QLocale &l) {
        return weekTitle(offset, weekBounds(now, offset, cal), l);
    };
    EXPECT_EQ(title(0, uk), QStringLiteral("This week"));
    EXPECT_EQ(title(-1, uk), QStringLiteral("Last week"));
    // The week begins at 23:00 UTC on the Sunday: the title shows Berlin's Monday.
    EXPECT_EQ(title(-2, uk), QStringLiteral("9 Mar – 15 Mar"));
    EXPECT_EQ(title(-2, us), QStringLiteral("Mar 9 – Mar 15"));
    // Twelve weeks are 84 days, which leads from 23 March 2026 back to 29 December 2025. The title
    // shows no year even when the week spans two.
    EXPECT_EQ(title(-12, uk), QStringLiteral("29 Dec – 4 Jan"));
    // The locale's own order and month names.
    EXPECT_EQ(title(-2, QLocale(QLocale::German, QLocale::Germany)),
              QString::fromUtf8("9. März – 15. März"));
    EXPECT_EQ(title(-2, QLocale(QLocale::Japanese, QLocale::Japan)),
              QString::fromUtf8("3月9日 – 3月15日"));
}

TEST(WeekModel, SentenceJoinsTheThreeLargestAsTheLocalesList) {
    // Listed from the largest to the smallest time, so that first(n) holds the n largest rows.
    std::vector<BlockReportRow> rows{
        row("Deep work", BlockKind::focus, 6000), row("Walk", BlockKind::moveBreak, 1500),
        row("Rest", BlockKind::freeBreak, 600), row("Read", BlockKind::focus, 300),
        row("Stretch", BlockKind::moveBreak, 120)};
    // A view into `rows`, not a copy: the name changed near the end of the test is seen by the
    // next call of first(1).
    const auto first = [&](std::size_t n) {
        return std::span<const BlockReportRow>(rows.data(), n);
    };
    EXPECT_EQ(weekSentence({}, us), QStringLiteral("No blocks run yet."));
    EXPECT_EQ(weekSentence(first(1), us), QStringLiteral("1 h 40 min Deep work."));
    EXPECT_EQ(weekSentence(first(2), us), QStringLiteral("1 h 40 min Deep work and 25 min Walk."));
    EXPECT_EQ(weekSentence(first(3), us),
              QStringLiteral("1 h 40 min Deep work, 25 min Walk, and 10 min Rest."));
    // The fourth row is not named, only counted. "and 1 more" follows the finished list and is not
    // an item of it, hence the second "and".
    EXPECT_EQ(weekSentence(first(4), us),
              QStringLiteral("1 h 40 min Deep work, 25 min Walk, and 10 min Rest and 1 more."));
    EXPECT_EQ(weekSentence(rows, us),
              QStringLiteral("1 h 40 min Deep work, 25 min Walk, and 10 min Rest and 2 more."));
    EXPECT_EQ(weekSentence(first(3), uk),
              QStringLiteral("1 h 40 min Deep work, 25 min Walk and 10 min Rest."));
    // A name is shown as typed, placeholders and all.
    rows[0].name = QStringLiteral("%1 <b>50%</b>");
    // The name contains %1 itself. Filling the sentence in several passes could take it for a
    // placeholder and replace it with a later value.
    EXPECT_EQ(weekSentence(first(1), us), QStringLiteral("1 h 40 min %1 <b>50%</b>."));
}

TEST(WeekModel, CardsSplitTheWeekByKind) {
    const auto values = [](const std::vector<ReportCard> &cards) {
        QStringList v;
        for (const ReportCard &c : cards)
            v << c.caption + QLatin1Char('=') + c.value;
        return v.join(QStringLiteral(", "));
    };
    // Only free breaks: the other kinds read 1 min with empty bars.
    const std::vector<BlockReportRow> free{row("Tea", BlockKind::freeBreak, 1200)};
    const std::vector<ReportCard> f = weekCards(free, 0);
    ASSERT_EQ(f.size(), 5u);
    // The kinds without time still read 1 min, because shown minutes never go below one; only the
    // bar at 0 tells them apart from a short run. Blocked tries are a count and can read 0.
    EXPECT_EQ(values(f), QStringLiteral("In blocks=20 min, Working=1 min, Screen closed=1 min, "
                                        "Free rest=20 min, Blocked tries=0"));
    // The total and the tries have no bar at all, which is nullopt and not 0. The bars of the
    // three kinds are shares of the total: here 1,200 of 1,200 s for free rest.
    EXPECT_EQ(f[0].progress, std::nullopt);
    EXPECT_EQ(f[1].progress, 0.0);
    EXPECT_EQ(f[2].progress, 0.0);
    EXPECT_EQ(f[3].progress, 1.0);
    EXPECT_EQ(f[4].progress, std::nullopt);

    // 7,200 s in all. Screen closed gathers three kinds, the move, short and long breaks: 1,200 +
    // 600 + 600 = 2,400 s, which is 40 minutes and a third of the week.
    const std::vector<BlockReportRow> mixed{
        row("Deep", BlockKind::focus, 3600), row("Walk", BlockKind::moveBreak, 1200),
        row("Short", BlockKind::shortBreak, 600), row("Long", BlockKind::longBreak, 600),
        row("Tea", BlockKind::freeBreak, 1200)};
    const std::vector<ReportCard> m = weekCards(mixed, 12);
    EXPECT_EQ(values(m), QStringLiteral("In blocks=2 h, Working=1 h, Screen closed=40 min, "
                                        "Free rest=20 min, Blocked tries=12"));
    EXPECT_DOUBLE_EQ(*m[1].progress, 0.5);
    EXPECT_DOUBLE_EQ(*m[2].progress, 2400.0 / 7200.0);
    EXPECT_EQ(m[0].tint, OVColor::focus);
    EXPECT_EQ(m[2].onDisc, OVColor::onMove);
    EXPECT_EQ(m[4].help, QStringLiteral("Times a blocked app was opened this week"));
}

TEST(WeekModel, EntriesMeasureAgainstTheLargestAndShareOfTheWeek) {
    // The times are chosen to add up to 36,000 s. The first is 599.5 minutes and rounds to 10 h,
    // with a share of 99.9 percent shown as 100. The second is raised to 1 min and 1 percent, so
    // the shown shares add up to 101, which is accepted.
    const std::vector<BlockReportRow> rows{row("Deep work", BlockKind::focus, 35970, 12, "teal"),
                                           row("Blip", BlockKind::focus, 30, 1, "amber")};
    const std::vector<ReportEntry> e = weekEntries(rows);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].id, QString::fromStdString(rows[0].total.id));
    EXPECT_EQ(e[0].minutes, QStringLiteral("10 h"));
    // The bar is measured against the largest row, so the first is always full whatever its share.
    // The second is 30 of 35,970 and not of 36,000.
    EXPECT_EQ(e[0].bar, 1.0);
    EXPECT_EQ(e[0].detail, QStringLiteral("12× · 100% of the week"));
    EXPECT_EQ(e[0].accessible, nameInSentence(u"Deep work"_qs) + u": 10 h, 12×"_qs);
    EXPECT_EQ(e[0].fill, OVPalette::swatch(std::string("teal")).fill);
    EXPECT_EQ(e[1].minutes, QStringLiteral("1 min"));
    EXPECT_DOUBLE_EQ(e[1].bar, 30.0 / 35970.0);
    EXPECT_EQ(e[1].detail, QStringLiteral("1× · 1% of the week"));

    // A name with placeholders fills in one pass.
    const std::vector<BlockReportRow> odd{row("%2 and %3", BlockKind::focus, 60, 4)};
    // Replacing one placeholder after another would put the minutes and the run count into this
    // name.
    EXPECT_EQ(weekEntries(odd)[0].accessible, nameInSentence(u"%2 and %3"_qs) + u": 1 min, 4×"_qs);
}

TEST(WeekChart, BarsGoToTheirCalendarDayAcrossDaylightSaving) {
    const Calendar cal = newYork();
    const WeekBounds b = weekBounds(makeUTCDate(2026, 3, 11, 12), 0, cal);
    // Monday begins 23 hours after the week: counted in steps of 86,400 s it would land on
    // Sunday.
    std::map<Date, Seconds> byDay;
    // The keys are local midnights taken from the calendar, the form the chart has to match.
    // Monday's is 82,800 s after the start of the week, less than one step of 86,400, and so would
    // count as day 0. Every day gets a different time, so a swapped or doubled bar changes a
    // number; together they make the row's 16,800 s.
    for (int i = 0; i < 7; ++i)
        byDay[*cal.startOfDay(b.start, i)] = 600.0 * (i + 1);
    const std::vector<BlockReportRow> rows{
        row("Deep work", BlockKind::focus, 16800, 7, "indigo", byDay)};
    const WeekChartModel m = makeWeekChart(rows, b.firstDay, cal, us);
    ASSERT_EQ(m.days.size(), 7u);
    const QStringList names = strings({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // The labels begin with the calendar's first weekday, here Sunday, in the locale's short
        // form.
        EXPECT_EQ(m.days[i].label, names[i]);
        ASSERT_EQ(m.days[i].segments.size(), 1u);
        EXPECT_DOUBLE_EQ(m.days[i].minutes, 10.0 * (i + 1));
    }
}

TEST(WeekChart, OneSegmentPerNameInTheFirstRowsColour) {
    const Calendar cal = berlin();
    const WeekBounds b = weekBounds(makeUTCDate(2026, 3, 25, 10), 0, cal);
    const Date mon = b.start;
    const Date wed = *cal.startOfDay(b.start, 2);
    // Two rows share a name but have different ids and colours, and both have time on Wednesday,
    // where they must end up in one segment.
    const std::vector<BlockReportRow> rows{
        row("Deep work", BlockKind::focus, 5400, 3, "indigo", {{mon, 3600}, {wed, 1800}}),
        row("Walk", BlockKind::moveBreak, 1230, 2, "coral", {{wed, 1230}}),
        // A deleted block of the same name: its own row, styled by the name.
        row("Deep work", BlockKind::focus, 900, 1, "slate", {{wed, 900}}),
    };
    const WeekChartModel m = makeWeekChart(rows, b.firstDay, cal, uk);
    // Three rows give two series, as the legend goes by name. The deleted block's slate is dropped
    // for the indigo of the first row with that name.
    ASSERT_EQ(m.legend.size(), 2u);
    EXPECT_EQ(m.legend[0].name, QStringLiteral("Deep work"));
    EXPECT_EQ(m.legend[0].color, OVPalette::swatch(std::string("indigo")).fill);
    EXPECT_EQ(m.legend[1].name, QStringLiteral("Walk"));
    EXPECT_EQ(m.days[0].segments,
              (std::vector<ChartSegment>{{QStringLiteral("Deep work"), 60, m.legend[0].color}}));
    // Deep work has 1,800 + 900 = 2,700 s from its two rows, which is 45 minutes. Walk's 1,230 s
    // stay 20.5: the chart keeps fractions where the list shows whole minutes.
    EXPECT_EQ(m.days[2].segments,
              (std::vector<ChartSegment>{{QStringLiteral("Deep work"), 45, m.legend[0].color},
                                         {QStringLiteral("Walk"), 20.5, m.legend[1].color}}));
    EXPECT_TRUE(m.days[1].segments.empty());
    EXPECT_DOUBLE_EQ(m.days[2].minutes, 65.5);
    // 65.5 minutes: steps of 15 up to 75.
    EXPECT_EQ(m.top, 75);
    // The axis starts at zero and ends on its top value, and the labels change to hours and
    // minutes from 60 on.
    EXPECT_EQ(m.ticks.front().label, QStringLiteral("0 min"));
    EXPECT_EQ(m.ticks.back().label, QStringLiteral("1 h 15 min"));
    EXPECT_EQ(m.days[0].label, QStringLiteral("Mon"));
}

TEST(WeekChart, TicksStepAsAClockReads) {
    const auto labels = [](double max) {
        QStringList l;
        for (const ChartTick &t : chartTicks(max))
            l << t.label;
        return l.join(QStringLiteral(", "));
    };
    // A chart without time still needs an axis with some height, so the top is 1 minute and not 0.
    // NaN further down is treated the same way.
    EXPECT_EQ(labels(0), QStringLiteral("0 min, 1 min"));
    // The top is the first step at or above the maximum: steps of 2 carry 7 up to 8, while 25 is
    // itself a multiple of 5 and gets no further tick. For 400 the step is two hours, which ends
    // at 480 minutes.
    EXPECT_EQ(labels(7), QStringLiteral("0 min, 2 min, 4 min, 6 min, 8 min"));
    EXPECT_EQ(labels(25), QStringLiteral("0 min, 5 min, 10 min, 15 min, 20 min, 25 min"));
    EXPECT_EQ(labels(100), QStringLiteral("0 min, 20 min, 40 min, 1 h, 1 h 20 min, 1 h 40 min"));
    EXPECT_EQ(labels(400), QStringLiteral("0 min, 2 h, 4 h, 6 h, 8 h"));
    EXPECT_EQ(labels(std::nan("")), QStringLiteral("0 min, 1 min"));
    for (double max : {1.0, 59.0, 61.0, 1000.0, 20000.0}) {
        const std::vector<ChartTick> t = chartTicks(max);
        // Holds for every maximum tried here: the tallest bar fits below the last tick, and there
        // are never more than seven ticks, so large values must lead to wider steps and not to
        // more of them.
        EXPECT_GE(t.back().minutes, max);
        EXPECT_LE(t.size(), 7u);
    }
}

TEST(WeekModel, EmptyWeekOffersStartOnlyThisWeekWhileIdleWithATimeline) {
    const Calendar cal = berlin();
    const Date now = makeUTCDate(2026, 3, 25, 10);
    // Starting needs all three conditions at once: the current week, an idle session and a
    // selected timeline. The cases take one away at a time, and an earlier week stays without the
    // button even when the other two hold.
    const struct {
        std::int64_t offset;
        bool idle, selected, shows;
    } cases[] = {{0, true, true, true},
                 {0, false, true, false},
                 {0, true, false, false},
                 {-1, true, true, false},
                 {-5, true, true, false}};
    for (const auto &c : cases) {
        // No rows are put into the facts, which is what makes each week empty; only the fields set
        // below differ between the cases.
        WeekFacts f;
        f.offset = c.offset;
        f.bounds = weekBounds(now, c.offset, cal);
        f.sessionIdle = c.idle;
        f.hasSelectedRoutine = c.selected;
        const WeekModel m = makeWeekModel(f, cal, us);
        EXPECT_TRUE(m.empty);
        EXPECT_EQ(m.showsStart, c.shows) << c.offset << c.idle << c.selected;
        EXPECT_EQ(m.sentence, QStringLiteral("No blocks run yet."));
        // The buttons depend on the offset alone and not on the week being empty, so the user can
        // still step out of an empty week.
        EXPECT_EQ(m.thisWeekEnabled, c.offset != 0);
        EXPECT_EQ(m.nextEnabled, c.offset < 0);
        EXPECT_TRUE(m.cards.empty());
    }
}
