#pragma once

#include "controller/blockreport.h"

#include "orvane/design/color.h"
#include "orvane/stats/calendar.h"

#include <QLocale>
#include <QString>

#include <chrono>
#include <span>
#include <vector>

namespace orvane::app {

// One block's minutes on one day. Rows that share a name are one segment, in the colour of the
// first row of that name.
struct ChartSegment {
    QString name;
    double minutes = 0; // fractional, not rounded
    Rgb color;

    friend bool operator==(const ChartSegment &, const ChartSegment &) = default;
};

// One of the week's seven day slots, stacked from the bottom in legend order.
struct ChartDay {
    std::chrono::local_days day;
    QString label; // the abbreviated weekday name
    std::vector<ChartSegment> segments;
    double minutes = 0;

    friend bool operator==(const ChartDay &, const ChartDay &) = default;
};

struct ChartSeries {
    QString name;
    Rgb color;

    friend bool operator==(const ChartSeries &, const ChartSeries &) = default;
};

struct ChartTick {
    double minutes = 0;
    QString label; // durationText of the whole minutes

    friend bool operator==(const ChartTick &, const ChartTick &) = default;
};

// The "By day" chart: seven slots, the legend in row order and the y axis's ticks, the last of
// which is the top of the scale.
struct WeekChartModel {
    std::vector<ChartDay> days;
    std::vector<ChartSeries> legend;
    std::vector<ChartTick> ticks;
    double top = 1;

    friend bool operator==(const WeekChartModel &, const WeekChartModel &) = default;
};

// Each row's minutes go to the slot of the calendar day they were counted on: the day of a
// `byDay` key, never its distance in seconds from the week's start. Days outside the seven
// slots are left out.
WeekChartModel makeWeekChart(std::span<const BlockReportRow> rows, std::chrono::local_days firstDay,
                             const Calendar &calendar, const QLocale &locale);

// Evenly spaced ticks from 0 that reach at least `maxMinutes`, at a step a clock reads well
// (1, 2, 5, 10, 15, 20, 30 minutes, 1, 2, 3, 4, 6, 8, 12 hours, then whole days of hours):
// at most six ticks above zero.
std::vector<ChartTick> chartTicks(double maxMinutes);

} // namespace orvane::app
