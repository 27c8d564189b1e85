#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace orvane::app {

// One screen as the placement sees it: its whole area and the part that panels leave free.
struct PlacementScreen {
    QRect geometry;
    QRect available;
    friend bool operator==(const PlacementScreen &, const PlacementScreen &) = default;
};

// Points between the popover and the tray icon it hangs from, and between it and the edge
// of the free area.
inline constexpr int popoverAnchorGap = 4;
inline constexpr int popoverEdgeMargin = 8;

// Where a popover of `size` goes: under (or over, on a lower-half tray) the tray icon's
// `anchor` when the tray gives one, centred on it; else at the top edge of the screen under
// the `cursor`, centred on it; else at the top right of the main screen's free area. Always
// inside the free area of the screen it belongs to (its top-left corner when it is larger).
// `primary` indexes `screens`; no screens give the size at the origin.
QRect popoverPlacement(QSize size, std::optional<QRect> anchor, std::optional<QPoint> cursor,
                       const std::vector<PlacementScreen> &screens, std::size_t primary);

} // namespace orvane::app
