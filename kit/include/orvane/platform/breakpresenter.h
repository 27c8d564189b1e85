#pragma once

#include "orvane/model/movementrequirement.h"
#include "orvane/model/strictness.h"
#include "orvane/util/date.h"

namespace orvane {

// The break screen over every display.
class BreakPresenter {
public:
    virtual ~BreakPresenter() = default;

    // Cover every display with the break screen for this requirement, strictness and
    // planned end.
    virtual void present(const MovementRequirement &requirement, Strictness strictness,
                         Date endsAt) = 0;
    // Take the break screen down.
    virtual void dismiss() = 0;
};

} // namespace orvane
