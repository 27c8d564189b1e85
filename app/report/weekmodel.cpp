/*
 * Turns one week's block rows into the finished texts, numbers and colours of the weekly report.
 * The caller first gets the week from weekBounds, then passes it with the rows to makeWeekModel,
 * which has the other functions build the title, sentence, cards and list. The rows must arrive
 * largest first, because the sentence names the first three and the list scales its bars by the
 * first. Nothing is kept between calls, so equal facts give equal models that can be compared.
 */
#include "report/weekmodel.h"

#include "content/countnumber.h"
#include "content/timeformat.h"
#include "report/localetext.h"
#include "theme/outsidename.h"

#include "orvane/design/tokens.h"
#include "orvane/stats/stats.h"
#include "orvane/util/numeric.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

// The sentence, the cards and the list all take their lengths from here, so the same seconds read
// the same in each: 90 s is 1.5 minutes and shows as 2.
QString lengthText(Seconds seconds) {
    return durationText(shownMinutes(seconds));
}

constexpr Rgb white = rgbHex(0xFFFFFF);

} // namespace

WeekBounds weekBounds(Date now, std::int64_t offset, const Calendar &calendar) {
    const Date current = Stats::weekStart(now, calendar);
    WeekBounds b;
    // An offset of -2 asks for the day 14 days before the current week's start. The multiplication
    // saturates because a huge offset would otherwise overflow, which is undefined for signed
    // integers.
    b.start = calendar.startOfDay(current, saturatingMul(offset, 7)).value_or(current);
    b.end = calendar.startOfDay(b.start, 7).value_or(b.start);
    // The days come from the moved start, so they describe the week really chosen, also after a
    // fallback. A week that starts on the 3rd ends at the start of the 10th, and its last day is
    // the 9th.
    b.firstDay = calendar.localDay(b.start);
    b.lastDay = calendar.addingDays(b.firstDay, 6).value_or(b.firstDay);
    return b;
}

QString weekTitle(std::int64_t offset, const WeekBounds &bounds, const QLocale &locale) {
    if (offset == -1)
        return QCoreApplication::translate("StatsPane", "Last week");
    if (offset == 0)
        return QCoreApplication::translate("StatsPane", "This week");
    // The dates are read from the bounds and not worked out from the offset, so if weekBounds fell
    // back to the current week, the title names the week whose rows are shown.
    return dayAndMonth(std::chrono::year_month_day{bounds.firstDay}, locale) +
           QStringLiteral(" – ") + dayAndMonth(std::chrono::year_month_day{bounds.lastDay}, locale);
}

std::int64_t shownMinutes(Seconds seconds) {
    // 20 s rounds to 0 minutes and is raised to 1, so a block that ran briefly does not read as
    // nothing.
    return std::max<std::int64_t>(1, saturatingRound(seconds / 60.0));
}

std::int64_t share(double part, double total) {
    // Written as negated comparisons so that a NaN, which fails every comparison, also ends here
    // and not in the rounding.
    if (!(part > 0) || !(total > 0))
        return 0;
    // 1 of 1000 is 0.1 percent, rounds to 0 and is raised to 1. Because of this and the rounding,
    // the shares of a week need not add up to 100.
    return std::max<std::int64_t>(1, saturatingRound(part / total * 100.0));
}

QString weekSentence(std::span<const BlockReportRow> rows, const QLocale &locale) {
    if (rows.empty())
        return QCoreApplication::translate("StatsPane", "No blocks run yet.");
    QStringList parts;
    for (std::size_t i = 0; i < rows.size() && i < 3; ++i)
        parts << lengthText(rows[i].total.seconds) + QLatin1Char(' ') + rows[i].name;
    QString sentence = andList(parts, locale);
    if (rows.size() > 3) {
        // Five rows name three and leave "and 2 more". The count is made an int because that is
        // what the translation's %n takes to choose the plural form.
        const int more = shownCount(static_cast<std::int64_t>(rows.size()) - 3);
        sentence += QCoreApplication::translate("StatsPane", " and %n more", nullptr, more);
    }
    return sentence + QLatin1Char('.');
}

std::vector<ReportCard> weekCards(std::span<const BlockReportRow> rows, std::int64_t blockedTries) {
    double all = 0, working = 0, free = 0;
    for (const BlockReportRow &r : rows) {
        all += r.total.seconds;
        if (r.total.kind == BlockKind::focus)
            working += r.total.seconds;
        else if (r.total.kind == BlockKind::freeBreak)
            free += r.total.seconds;
    }
    // The closed time is the remainder, so a row of any kind other than focus and freeBreak counts
    // here. With 6000 s in all, 3600 s focus and 600 s free, 1800 s are left and the card's
    // progress is 0.3.
    const double closed = all - working - free;
    // Guards against dividing by zero when the rows hold no seconds. The total and the tries are
    // not parts of that sum, so their cards carry no progress.
    const auto part = [all](double p) { return all > 0 ? p / all : 0.0; };
    return {
        {QCoreApplication::translate("StatsPane", "In blocks"), lengthText(all),
         QStringLiteral("clock.fill"),
         QCoreApplication::translate("StatsPane", "Time spent in any block this week"),
         OVColor::focus, OVColor::focusFill, white, std::nullopt},
        {QCoreApplication::translate("StatsPane", "Working"), lengthText(working),
         QStringLiteral("laptopcomputer"),
         QCoreApplication::translate("StatsPane", "Blocks that limit your apps"), OVColor::focus,
         OVColor::focusFill, white, part(working)},
        {QCoreApplication::translate("StatsPane", "Screen closed"), lengthText(closed),
         QStringLiteral("figure.walk"),
         QCoreApplication::translate("StatsPane",
                                     "Blocks that close the screen: exercise, walks, videos"),
         OVColor::move, OVColor::moveFill, OVColor::onMove, part(closed)},
        {QCoreApplication::translate("StatsPane", "Free rest"), lengthText(free),
         QStringLiteral("cup.and.saucer.fill"),
         QCoreApplication::translate("StatsPane", "Blocks with all apps open"), OVColor::success,
         OVColor::successFill, OVColor::onMove, part(free)},
        {QCoreApplication::translate("StatsPane", "Blocked tries"), QString::number(blockedTries),
         QStringLiteral("hand.raised.fill"),
         QCoreApplication::translate("StatsPane", "Times a blocked app was opened this week"),
         OVColor::warning, OVColor::warningFill, OVColor::onMove, std::nullopt},
    };
}

std::vector<ReportEntry> weekEntries(std::span<const BlockReportRow> rows) {
    std::vector<ReportEntry> out;
    if (rows.empty())
        return out;
    // The first row is the scale for all bars, which is why the empty case has to return before
    // this line.
    const double largest = rows.front().total.seconds;
    double total = 0;
    for (const BlockReportRow &r : rows)
        total += r.total.seconds;
    for (const BlockReportRow &r : rows) {
        ReportEntry e;
        e.id = QString::fromStdString(r.total.id);
        e.name = r.name;
        e.symbol = r.symbol;
        e.fill = r.swatch.fill;
        e.onFill = r.swatch.onFill;
        e.minutes = lengthText(r.total.seconds);
        // The bar compares with the largest row while the percentage compares with the whole week:
        // 1500 s beside a largest row of 6000 s fills a quarter, whatever its share.
        e.bar = largest > 0 ? std::clamp(r.total.seconds / largest, 0.0, 1.0) : 0.0;
        e.detail =
            QCoreApplication::translate("StatsPane", "%1× · %2% of the week")
                .arg(QString::number(r.total.runs), QString::number(share(r.total.seconds, total)));
        // All three values go into one arg call, which replaces the places in a single pass.
        // Chained calls would also replace a "%2" that stands in a block's own name.
        e.accessible = QCoreApplication::translate("StatsPane", "%1: %2, %3×")
                           .arg(nameInSentence(r.name), e.minutes, QString::number(r.total.runs));
        out.push_back(std::move(e));
    }
    return out;
}

WeekModel makeWeekModel(const WeekFacts &f, const Calendar &calendar, const QLocale &locale) {
    WeekModel m;
    m.bounds = f.bounds;
    m.offset = f.offset;
    m.title = weekTitle(f.offset, f.bounds, locale);
    m.sentence = weekSentence(f.rows, locale);
    m.thisWeekEnabled = f.offset != 0;
    // Only a past week has a next one to go to; from the current week the report does not move
    // into the future.
    m.nextEnabled = f.offset < 0;
    m.empty = f.rows.empty();
    if (m.empty) {
        // The return below leaves cards, entries and chart at their defaults, so blocked tries
        // counted in a week without rows are not shown.
        m.showsStart = f.offset == 0 && f.sessionIdle && f.hasSelectedRoutine;
        return m;
    }
    m.cards = weekCards(f.rows, f.blockedTries);
    m.entries = weekEntries(f.rows);
    m.chart = makeWeekChart(f.rows, f.bounds.firstDay, calendar, locale);
    return m;
}

} // namespace orvane::app
