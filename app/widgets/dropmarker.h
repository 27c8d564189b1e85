#pragma once

#include <QRectF>

class QPainter;

namespace orvane::app {

class Theme;

// The slim bar that shows where a drop lands: a capsule in the focus colour, 4 points across,
// with a glow of the focus colour around it. The glow reaches dropMarkerGlowReach points past
// the bar: a view paints the marker where nothing clips that far, over the gap or the rows it
// lies on, never inside a single row that cuts it off at its edge.
void paintDropMarker(QPainter &painter, const QRectF &rect, const Theme &theme, bool glow = true);
inline constexpr double dropMarkerGlowReach = 8;

// A horizontal marker of `thickness` laid over the top edge of `row`, moved up by `lift`
// points: lift = thickness / 2 centres it on the edge, lift = thickness puts it wholly in the
// gap above the row.
QRectF dropMarkerAbove(const QRectF &row, double thickness, double lift);

} // namespace orvane::app
