/*
 * Turns report rows into seven stacked days and a scale that fits the tallest. Minutes are first
 * summed per slot and legend index, so rows sharing a name merge, and then become segments in
 * legend order. The tallest day's total picks the ticks, and the last tick becomes the top.
 */
#include "report/weekchartmodel.h"

#include "content/timeformat.h"

#include "orvane/util/numeric.h"

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr int slotCount = 7;
constexpr int maxTicks = 6;

// The legend's index of a name, added at the end when it is new.
std::size_t seriesIndex(std::vector<ChartSeries> &legend, const BlockReportRow &row) {
    for (std::size_t i = 0; i < legend.size(); ++i)
        if (legend[i].name == row.name)
            return i;
    legend.push_back(ChartSeries{row.name, row.swatch.fill});
    return legend.size() - 1;
}

} // namespace

std::vector<ChartTick> chartTicks(double maxMinutes) {
    // NaN, infinite and negative input count as 0, which gives step 1 and the ticks 0 and 1.
    if (!std::isfinite(maxMinutes) || maxMinutes < 0)
        maxMinutes = 0;
    static constexpr double steps[] = {1,   2,   5,   10,  15,  20,  30,  60,
                                       120, 180, 240, 360, 480, 720, 1440};
    double step = 0;
    // Takes the smallest step that gets there in six: for 100 minutes 15 reaches just 90, so 20 is
    // chosen and the ticks run from 0 to 100.
    for (double s : steps)
        if (maxMinutes <= s * maxTicks) {
            step = s;
            break;
        }
    if (step == 0) // beyond six days of minutes: whole days
        step = std::ceil(maxMinutes / maxTicks / 1440) * 1440;
    const double count = std::max(1.0, std::ceil(maxMinutes / step));
    std::vector<ChartTick> ticks;
    for (double i = 0; i <= count; ++i) {
        const double m = i * step;
        ticks.push_back(ChartTick{m, durationText(saturatingCast<std::int64_t>(m))});
    }
    return ticks;
}

WeekChartModel makeWeekChart(std::span<const BlockReportRow> rows, std::chrono::local_days firstDay,
                             const Calendar &calendar, const QLocale &locale) {
    WeekChartModel m;
    for (int i = 0; i < slotCount; ++i) {
        ChartDay d;
        d.day = firstDay + std::chrono::days{i};
        // The ISO numbering from Monday as 1 to Sunday as 7 is the one QLocale::dayName() expects.
        const std::chrono::weekday wd{d.day};
        d.label = locale.dayName(static_cast<int>(wd.iso_encoding()), QLocale::ShortFormat);
        m.days.push_back(std::move(d));
    }
    // Each slot's minutes by legend index, filled in row order.
    std::vector<std::vector<double>> minutes(slotCount);
    LocalDayCursor cursor(calendar);
    for (const BlockReportRow &row : rows) {
        // Done before the days are looked at, so a row with no time in these slots still gets its
        // legend entry.
        const std::size_t series = seriesIndex(m.legend, row);
        for (const auto &[dayStart, seconds] : row.total.byDay) {
            const auto slot = (cursor.localDay(dayStart) - firstDay).count();
            // A day before the first gives a negative slot, which must be caught before the cast
            // to an unsigned index. The negated comparison also drops NaN.
            if (slot < 0 || slot >= slotCount || !(seconds > 0))
                continue;
            std::vector<double> &v = minutes[static_cast<std::size_t>(slot)];
            // Grown on demand: if the third series is a slot's first, the two before it are filled
            // with 0 and skipped later.
            if (v.size() <= series)
                v.resize(series + 1, 0);
            v[series] += seconds / 60.0;
        }
    }
    double highest = 0;
    for (int i = 0; i < slotCount; ++i) {
        ChartDay &d = m.days[static_cast<std::size_t>(i)];
        const std::vector<double> &v = minutes[static_cast<std::size_t>(i)];
        for (std::size_t s = 0; s < v.size(); ++s)
            if (v[s] > 0) {
                d.segments.push_back(ChartSegment{m.legend[s].name, v[s], m.legend[s].color});
                d.minutes += v[s];
            }
        highest = std::max(highest, d.minutes);
    }
    m.ticks = chartTicks(highest);
    // chartTicks() returns at least two ticks and the last is not below the highest day, so bars
    // stay within the plot.
    m.top = m.ticks.back().minutes;
    return m;
}

} // namespace orvane::app
