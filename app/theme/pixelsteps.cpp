/*
 * Rounds animated shares and coordinates to quarter device pixels, with a ratio of 1 in place of
 * an unusable one.
 */
#include "theme/pixelsteps.h"

#include <algorithm>
#include <cmath>

namespace orvane::app {

double usablePixelRatio(double pixelRatio) {
    return std::isfinite(pixelRatio) && pixelRatio > 0 ? pixelRatio : 1.0;
}

double quarterPixelShare(double share, double lengthPx, double least) {
    if (!(share > least && share < 1) || !(lengthPx > 0))
        return share;
    // On a 50-pixel line a step is 0.005, so 0.333 becomes 0.335.
    const double step = 0.25 / lengthPx;
    return std::clamp(std::round(share / step) * step, least, 1.0);
}

double quarterPixel(double points, double pixelRatio) {
    const double ratio = usablePixelRatio(pixelRatio);
    return std::isfinite(points) ? std::round(points * 4 * ratio) / (4 * ratio) : points;
}

} // namespace orvane::app
