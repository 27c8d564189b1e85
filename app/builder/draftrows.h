#pragma once

#include "orvane/model/profile.h"
#include "orvane/util/uuid.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane::app {

// The widths of the colour strip's segments in a bar `width` wide: a dealt block (index below
// `revealed`) takes its share of the room left after the 3-point gaps, at least 8 points; a
// block not dealt yet takes none.
std::vector<double> draftStripWidths(const std::vector<std::int64_t> &minutes, int revealed,
                                     double width);
inline constexpr double draftStripGap = 3;

// One segment of the strip as it shows: where it starts, how wide it is and how opaque.
struct StripSegment {
    Uuid id;
    std::string color;
    double x = 0;
    double width = 0;
    double opacity = 0;
    friend bool operator==(const StripSegment &, const StripSegment &) = default;
};
struct StripBlock {
    Uuid id;
    std::string color;
    std::int64_t minutes = 0;
};
// The strip at rest: the segments of draftStripWidths side by side from the left; a block not
// dealt yet is there with no width and no opacity where the next segment would start.
std::vector<StripSegment> draftStripLayout(const std::vector<StripBlock> &blocks, int revealed,
                                           double width);
// The strip on its way from `from` to `to` at `progress` (a spring's, so it may pass 1): each
// block moves and resizes from where it was; a new one grows from nothing at its place, one
// that is gone shrinks to nothing where it stood. The new order first, then those leaving.
std::vector<StripSegment> draftStripBlend(const std::vector<StripSegment> &from,
                                          const std::vector<StripSegment> &to, double progress);

// The text a row offers to a drag, and the row it names: "orvane-ai:" and a whole number in
// base 10 (an optional sign, digits), nothing else.
QString draftRowDragText(int index);
std::optional<std::int64_t> readDraftRowDrag(const QString &text);

// The four kinds a block can be made into, in the order of the mode and "Add block" menus.
struct DraftModeItem {
    BlockMode mode;
    QString symbol;
    QString title;
};
// Their titles are the names such blocks get, so they share the names' translations.
std::vector<DraftModeItem> draftModeItems();

} // namespace orvane::app
