#pragma once

#include "orvane/util/enumnames.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace orvane {

enum class Exercise { standUpSitDown, armsUp, sideBend, neckStretch };

// The cases of MovementRequirement. Every requirement is checked by elapsed time. Each case
// carries its name, which the stored form and every printer use.
namespace movement {
struct TimerOnly {
    static constexpr std::string_view name = "timerOnly";
    std::int64_t seconds = 0;
    friend bool operator==(const TimerOnly &, const TimerOnly &) = default;
};
struct PoseReps {
    static constexpr std::string_view name = "poseReps";
    Exercise exercise = Exercise::standUpSitDown;
    std::int64_t count = 0;
    friend bool operator==(const PoseReps &, const PoseReps &) = default;
};
struct Steps {
    static constexpr std::string_view name = "steps";
    std::int64_t count = 0;
    friend bool operator==(const Steps &, const Steps &) = default;
};
struct LeaveFrame {
    static constexpr std::string_view name = "leaveFrame";
    std::int64_t seconds = 0;
    friend bool operator==(const LeaveFrame &, const LeaveFrame &) = default;
};
} // namespace movement

// What a movement break asks for.
using MovementRequirement =
    std::variant<movement::TimerOnly, movement::PoseReps, movement::Steps, movement::LeaveFrame>;

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::Exercise, "standUpSitDown", "armsUp", "sideBend", "neckStretch");
