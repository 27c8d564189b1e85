#pragma once

#include "controller/blockreport.h"
#include "report/weekchartmodel.h"

#include "orvane/design/color.h"
#include "orvane/stats/calendar.h"
#include "orvane/util/date.h"

#include <QLocale>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvane::app {

// The week on screen: its first moment, the first moment after it, and its first and last
// calendar days. Every bound moves by local calendar days, so a week with a daylight-saving
// change is still seven days long.
struct WeekBounds {
    Date start;
    Date end; // the start of the day seven calendar days on; `start` when that cannot be formed
    std::chrono::local_days firstDay;
    std::chrono::local_days lastDay; // the sixth day after the first (the title's second date)

    friend bool operator==(const WeekBounds &, const WeekBounds &) = default;
};

// The week that holds `now`, moved by `offset` weeks (0 this week, -1 the one before). When the
// calendar cannot move the start so far, the current week is shown.
WeekBounds weekBounds(Date now, std::int64_t offset, const Calendar &calendar);

// "This week", "Last week", else the first and last day ("3 Mar – 9 Mar" in British English).
QString weekTitle(std::int64_t offset, const WeekBounds &bounds, const QLocale &locale);

// A length in seconds as the report shows it: whole minutes, halves away from zero, at least 1.
std::int64_t shownMinutes(Seconds seconds);

// A part's share of a total in whole percent, halves away from zero, at least 1; 0 unless both
// are greater than 0.
std::int64_t share(double part, double total);

// "1 h 40 min Deep work, 25 min Walk, and 10 min Rest and 2 more." — the three largest rows.
QString weekSentence(std::span<const BlockReportRow> rows, const QLocale &locale);

// One number card: the colours as tokens, resolved in the appearance the card is drawn in.
struct ReportCard {
    QString caption;
    QString value;
    QString symbol;
    QString help;
    AppearanceColor tint;
    Rgb disc;
    Rgb onDisc;
    std::optional<double> progress;

    friend bool operator==(const ReportCard &, const ReportCard &) = default;
};

// In blocks, Working, Screen closed, Free rest, Blocked tries.
std::vector<ReportCard> weekCards(std::span<const BlockReportRow> rows, std::int64_t blockedTries);

// One entry of the "By block" list.
struct ReportEntry {
    QString id; // the row's identity
    QString name;
    QString symbol;
    Rgb fill;
    Rgb onFill;
    QString minutes;    // the shown minutes as a length
    double bar = 0;     // the row's seconds over the largest row's, 0…1
    QString detail;     // "3× · 40% of the week"
    QString accessible; // "Deep work: 1 h 40 min, 3×"

    friend bool operator==(const ReportEntry &, const ReportEntry &) = default;
};

std::vector<ReportEntry> weekEntries(std::span<const BlockReportRow> rows);

// Everything the weekly report shows for one week, so the pane rebuilds only what changed.
struct WeekModel {
    WeekBounds bounds;
    std::int64_t offset = 0;
    QString title;
    QString sentence;
    bool thisWeekEnabled = false;
    bool nextEnabled = false;
    // No rows: the empty state instead of cards, list and chart.
    bool empty = true;
    // The empty state's "Start timeline": this week, nothing running, a timeline selected.
    bool showsStart = false;
    std::vector<ReportCard> cards;
    std::vector<ReportEntry> entries;
    WeekChartModel chart;

    friend bool operator==(const WeekModel &, const WeekModel &) = default;
};

struct WeekFacts {
    std::int64_t offset = 0;
    WeekBounds bounds;
    // blockReport of the bounds, largest first.
    std::span<const BlockReportRow> rows;
    // The blocked tries inside the bounds.
    std::int64_t blockedTries = 0;
    bool sessionIdle = true;
    bool hasSelectedRoutine = false;
};

WeekModel makeWeekModel(const WeekFacts &facts, const Calendar &calendar, const QLocale &locale);

} // namespace orvane::app
