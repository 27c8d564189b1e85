#pragma once

#include "content/palette.h"
#include "orvane/model/profile.h"
#include "orvane/model/routine.h"

#include <QString>

#include <vector>

namespace orvane::app {

// The title and colour of one timeline step, given all blocks.
struct StepText {
    StepText() = delete;

    // The step's own title trimmed of blanks and tabs when that is not empty; else "Health"
    // for a movement break, "Rest" for a free break, and for a focus step the name of the block
    // its kind names (as stored) or "Deleted Work block". Never uses the step's blockID.
    static QString title(const RoutineStep &step, const std::vector<Profile> &profiles);
    // The colour of the step's block (blockID first, then the block its focus kind names),
    // else the colour of its kind: focus indigo, movement break coral, free break green.
    static OVPalette::Swatch swatch(const RoutineStep &step, const std::vector<Profile> &profiles);
};

} // namespace orvane::app
