#pragma once

#include "orvane/plan/planassembler.h"

namespace orvane::app {

// The names the plan assembler and the draft edits give blocks, in the current language.
// Translated in the starter library's context, so "Rest", "Walk" or "Coffee break" read the
// same in a built timeline as in the starter library.
PlanNames localisedPlanNames();

} // namespace orvane::app
