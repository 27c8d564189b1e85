/*
 * Paints the capsule that marks a drop position, over an optional glow, and works out where such a
 * bar lies at a row's top edge.
 */
#include "widgets/dropmarker.h"

#include "orvane/design/tokens.h"
#include "theme/shadow.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/theme.h"

#include <QPainter>

#include <algorithm>

namespace orvane::app {

void paintDropMarker(QPainter &p, const QRectF &rect, const Theme &theme, bool glow) {
    const QColor focus = theme.color(OVColor::focus);
    if (glow) {
        const double radius = std::min(rect.width(), rect.height()) / 2;
        ShadowCache::shared().paintRoundedRect(p, rect, radius, withOpacity(focus, 0.6), 4);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(capsulePath(rect), focus);
    p.restore();
}

// With a row top of 100, thickness 4 and lift 2 give a bar from 98 to 102.
QRectF dropMarkerAbove(const QRectF &row, double thickness, double lift) {
    return {row.left(), row.top() - lift, row.width(), thickness};
}

} // namespace orvane::app
