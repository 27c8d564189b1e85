/*
 * Picks dark below a window lightness of 0.5; exactly 0.5 and NaN both give light.
 */
#include "orvane/design/color.h"

namespace orvane {

Appearance appearanceForLightness(double windowLightness) {
    return windowLightness < 0.5 ? Appearance::dark : Appearance::light;
}

} // namespace orvane
