#pragma once

#include "orvane/plan/planintent.h"
#include "orvane/util/enumnames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// The plan schema the model fills, by property name. Its guides are looser than the
// assembler's clamps; nothing is checked or clamped on the way to a PlanIntent.
enum class AIBreak { rest, walk, stretch };
enum class AITaskKind { focus, video };

struct AITask {
    std::string name;
    std::int64_t minutes = 0;
    AITaskKind kind = AITaskKind::focus;

    friend bool operator==(const AITask &, const AITask &) = default;
};

struct AIIntent {
    std::int64_t totalMinutes = 0;
    std::string name;
    std::vector<AITask> tasks;
    std::int64_t workMinutes = 0;
    AIBreak breakKind = AIBreak::rest;
    std::int64_t breakMinutes = 0;
    bool repeats = false;

    PlanIntent intent() const;

    friend bool operator==(const AIIntent &, const AIIntent &) = default;
};

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::AIBreak, "rest", "walk", "stretch");
ORVANE_ENUM_NAMES(orvane::AITaskKind, "focus", "video");
