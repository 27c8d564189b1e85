#pragma once

#include "orvane/model/profile.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::app {

// The widths of the colour strip's segments in a bar `width` wide: a dealt block (index below
// `revealed`) takes its share of the room left after the 3-point gaps, at least 8 points; a
// block not dealt yet takes none.
std::vector<double> draftStripWidths(const std::vector<std::int64_t> &minutes, int revealed,
                                     double width);
inline constexpr double draftStripGap = 3;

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
