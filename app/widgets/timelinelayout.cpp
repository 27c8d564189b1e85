/*
 * Divides a strip among steps by their minutes and finds the marker's place on it. timelineMarkerX
 * adds up the widths timelineSegmentWidths returned, so both need the same gap to agree.
 */
#include "widgets/timelinelayout.h"

#include <orvane/util/numeric.h>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {
double finiteNonNegative(double v) {
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}
} // namespace

std::vector<double> timelineSegmentWidths(const std::vector<std::int64_t> &minutes, double width,
                                          double gap) {
    const std::size_t n = minutes.size();
    if (n == 0)
        return {};
    width = finiteNonNegative(width);
    gap = finiteNonNegative(gap);
    std::vector<double> weights(n);
    double total = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        weights[i] = minutes[i] > 0 ? static_cast<double>(minutes[i]) : 0.0;
        total += weights[i];
    }
    const double available = std::max(width - gap * static_cast<double>(n - 1), 0.0);
    const double minimum = std::min(available / static_cast<double>(n), timelineMinimumSegment);

    std::vector<double> widths(n);
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double share = weights[i] * available / total; // NaN when total is 0
        // NaN compares false, so with no minutes at all each segment gets the minimum and the
        // strip may stay partly empty.
        widths[i] = share > minimum ? share : minimum;
        sum += widths[i];
    }
    const double overflow = sum - available;
    if (!(overflow > 0.0))
        return widths;
    // Minutes 10 and 90 in width 104 with gap 4 share 100: the first is raised to 26, the sum is
    // 116 and the overflow 16. The second stands 64 above the minimum and gives up all 16, ending
    // at 74.
    double room = 0.0;
    for (double w : widths)
        if (w > minimum)
            room += w - minimum;
    if (room > 0.0) {
        for (double &w : widths)
            if (w > minimum)
                w = std::max(minimum, w - (w - minimum) * overflow / room);
    }
    return widths;
}

double timelineMarkerX(const std::vector<double> &widths, double gap, int current,
                       double progress) {
    if (current < 0 || static_cast<std::size_t>(current) >= widths.size())
        return 0.0;
    double x = 0.0;
    for (int i = 0; i < current; ++i)
        x += widths[static_cast<std::size_t>(i)];
    // Widths 26 and 74, gap 4, halfway through step 1: 26 + 4 + 37 - 5 = 62. At the very start of
    // step 0 the result is -5, as the frame is centred on the point.
    return x + finiteNonNegative(gap) * current +
           clampUnit(progress) * widths[static_cast<std::size_t>(current)] -
           timelineMarkerWidth / 2.0;
}

} // namespace orvane::app
