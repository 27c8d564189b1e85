#pragma once

#include "widgets/cardtransition.h"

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

// The action row of a new phase at `progress` of that change: it fades in and grows from 0.94
// about its centre; under reduce motion it only fades.
TransitionLook actionRowLook(double progress, bool reduceMotion);

} // namespace orvane::app
