#pragma once

#include "orvane/util/enumnames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// A plan as the language model gave it: hints, which the assembler reads against the
// request's own words and clamps.
struct PlanIntent {
    enum class BreakStyle { rest, walk, stretch };

    struct Task {
        std::string name;
        // What the person asked for this task, 0 when unsaid; carried along, never used to
        // size blocks.
        std::int64_t minutes = 0;
        // The person follows a video, lesson or workout for it.
        bool video = false;

        friend bool operator==(const Task &, const Task &) = default;
    };

    std::string name;
    std::int64_t totalMinutes = 0;
    std::vector<Task> tasks;
    std::int64_t workMinutes = 0;
    BreakStyle breakStyle = BreakStyle::rest;
    std::int64_t breakMinutes = 0;
    // Rounds that go on with no end time.
    bool repeats = false;

    friend bool operator==(const PlanIntent &, const PlanIntent &) = default;
};

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::PlanIntent::BreakStyle, "rest", "walk", "stretch");
