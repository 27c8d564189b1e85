/*
 * Works out where the popover's rectangle goes from plain sizes, points and screens, without
 * touching a window. It first picks a screen and a wished corner from the tray icon, the cursor or
 * the primary screen, in that order. Whatever the source, the corner is then clamped to that
 * screen's area, so the earlier steps may give a corner that lies outside it.
 */
#include "shell/popover/popoverplacement.h"

#include <algorithm>
#include <climits>

namespace orvane::app {

namespace {

// The screen holding `p`, else the one nearest to it, else the primary.
std::size_t screenFor(QPoint p, const std::vector<PlacementScreen> &screens, std::size_t primary) {
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i].geometry.contains(p))
            return i;
    std::size_t best = primary;
    long long bestDistance = LLONG_MAX;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const QRect &g = screens[i].geometry;
        // QRect's right edge is its last pixel. On a screen spanning x 0 to 1919, a point at 1930
        // gives dx 11, and a point within the span gives 0. The long long terms keep the
        // differences and their squares from overflowing int.
        const long long dx = std::max({0LL, static_cast<long long>(g.left()) - p.x(),
                                       static_cast<long long>(p.x()) - g.right()});
        const long long dy = std::max({0LL, static_cast<long long>(g.top()) - p.y(),
                                       static_cast<long long>(p.y()) - g.bottom()});
        const long long d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

int clampInto(int start, int length, int areaStart, int areaLength) {
    // A popover longer than the area keeps its start inside it.
    const int last = areaStart + std::max(0, areaLength - length);
    return std::clamp(start, areaStart, last);
}

} // namespace

QRect popoverPlacement(QSize size, std::optional<QRect> anchor, std::optional<QPoint> cursor,
                       const std::vector<PlacementScreen> &screens, std::size_t primary) {
    const QSize s(std::max(0, size.width()), std::max(0, size.height()));
    if (screens.empty())
        return QRect(QPoint(0, 0), s);
    // An index past the end becomes the last screen, so the lookups below stay in range.
    primary = std::min(primary, screens.size() - 1);

    std::size_t screen = primary;
    QPoint topLeft;
    if (anchor && anchor->isValid()) {
        // QRect's centre rounds down across an even width; the icon's middle is at half its size.
        const QPoint middle(anchor->x() + anchor->width() / 2, anchor->y() + anchor->height() / 2);
        screen = screenFor(middle, screens, primary);
        const QRect &g = screens[screen].geometry;
        const bool lowerHalf = middle.y() > g.y() + g.height() / 2;
        topLeft.setX(middle.x() - s.width() / 2);
        // Below an icon with y 0 and height 24, bottom() is 23, so the popover starts at 28.
        topLeft.setY(lowerHalf ? anchor->top() - popoverAnchorGap - s.height()
                               : anchor->bottom() + 1 + popoverAnchorGap);
    } else if (cursor) {
        screen = screenFor(*cursor, screens, primary);
        topLeft.setX(cursor->x() - s.width() / 2);
        topLeft.setY(screens[screen].available.top() + popoverAnchorGap);
    } else {
        const QRect &a = screens[primary].available;
        topLeft.setX(a.right() + 1 - popoverEdgeMargin - s.width());
        topLeft.setY(a.top() + popoverEdgeMargin);
    }
    const QRect area =
        screens[screen].available.isValid() ? screens[screen].available : screens[screen].geometry;
    topLeft.setX(clampInto(topLeft.x(), s.width(), area.left(), area.width()));
    topLeft.setY(clampInto(topLeft.y(), s.height(), area.top(), area.height()));
    return QRect(topLeft, s);
}

} // namespace orvane::app
