#pragma once

#include <cstdint>
#include <vector>

namespace orvane::app {

// The widths of the strip's segments for `width` points with `gap` between neighbours: each
// step's share of the minutes, at least 26 points (or an equal share when there is not room
// for that), any excess taken from the wider segments in proportion to how far each stands
// above the minimum. Lengths below 0 (from a damaged file) weigh nothing, a width or gap
// that is negative or not finite counts as 0, so no width is ever negative or not a number.
std::vector<double> timelineSegmentWidths(const std::vector<std::int64_t> &minutes, double width,
                                          double gap);

// Where the now marker's 10-point frame starts: the elapsed point of step `current` less half
// the frame. `progress` is clamped to 0...1 (NaN counts as 0).
double timelineMarkerX(const std::vector<double> &widths, double gap, int current, double progress);

inline constexpr double timelineMinimumSegment = 26.0;
inline constexpr double timelineMarkerWidth = 10.0;
// Segments narrower than this show their symbol only.
inline constexpr double timelineMinutesMinimumWidth = 46.0;

} // namespace orvane::app
