#pragma once

#include <QEasingCurve>

namespace orvane::app {

// The one change of the popover's column, when the phase or the shown step changes: the
// popup's height and the fading rows. A spring (response 0.42, damping 0.85), or a 0.15 s
// ease-out under reduce motion; 0 milliseconds when animations end at once.
struct PopoverChange {
    int milliseconds = 0;
    QEasingCurve curve;
};
PopoverChange popoverChange();

} // namespace orvane::app
