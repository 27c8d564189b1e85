#pragma once

#include "orvane/util/enumnames.h"

#include <cstdint>
#include <variant>

namespace orvane {

enum class Exercise { standUpSitDown, armsUp, sideBend, neckStretch };

// The cases of MovementRequirement. Every requirement is checked by elapsed time.
namespace movement {
struct TimerOnly {
    std::int64_t seconds = 0;
    friend bool operator==(const TimerOnly &, const TimerOnly &) = default;
};
struct PoseReps {
    Exercise exercise = Exercise::standUpSitDown;
    std::int64_t count = 0;
    friend bool operator==(const PoseReps &, const PoseReps &) = default;
};
struct Steps {
    std::int64_t count = 0;
    friend bool operator==(const Steps &, const Steps &) = default;
};
struct LeaveFrame {
    std::int64_t seconds = 0;
    friend bool operator==(const LeaveFrame &, const LeaveFrame &) = default;
};
} // namespace movement

// What a movement break asks for.
using MovementRequirement =
    std::variant<movement::TimerOnly, movement::PoseReps, movement::Steps, movement::LeaveFrame>;

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::Exercise, "standUpSitDown", "armsUp", "sideBend", "neckStretch");
