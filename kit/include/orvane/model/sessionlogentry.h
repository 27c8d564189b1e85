#pragma once

#include "orvane/util/date.h"
#include "orvane/util/enumnames.h"
#include "orvane/util/uuid.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace orvane {

enum class DeviceKind { mac, iPhone };
enum class BlockKind { focus, moveBreak, freeBreak, shortBreak, longBreak };
enum class Outcome { completed, skipped, stopped, emergencyExit, interrupted };

constexpr bool isMoveBreak(BlockKind k) {
    return k == BlockKind::moveBreak || k == BlockKind::shortBreak || k == BlockKind::longBreak;
}

// The movement verified during a movement break.
struct MovementResult {
    std::optional<std::int64_t> reps;
    std::optional<std::int64_t> steps;
    std::optional<std::int64_t> seconds;

    friend bool operator==(const MovementResult &, const MovementResult &) = default;
};

// One logged step.
struct SessionLogEntry {
    Uuid id;
    Uuid profileID;
    DeviceKind device = DeviceKind::mac;
    Date startedAt;
    Date endedAt;
    BlockKind kind = BlockKind::focus;
    Outcome outcome = Outcome::completed;
    std::optional<MovementResult> movement;
    std::optional<Uuid> blockID;
    std::optional<std::string> blockName;
    std::optional<std::string> blockSymbol;

    friend bool operator==(const SessionLogEntry &, const SessionLogEntry &) = default;

    // endedAt - startedAt, or 0 when that is negative.
    Seconds duration() const;
};

// A plan naming a block, weekdays, a start time and a number of blocks. Kept for the stored
// form only: nothing creates or reads one. startTime is stored as {"hour":h,"minute":m}.
struct Schedule {
    struct TimeOfDay {
        std::optional<std::int64_t> hour;
        std::optional<std::int64_t> minute;
        friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
    };
    Uuid id;
    Uuid profileID;
    std::set<std::int64_t> weekdays;
    TimeOfDay startTime;
    std::int64_t blocks = 0;

    friend bool operator==(const Schedule &, const Schedule &) = default;
};

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::DeviceKind, "mac", "iPhone");
ORVANE_ENUM_NAMES(orvane::BlockKind, "focus", "moveBreak", "freeBreak", "shortBreak", "longBreak");
ORVANE_ENUM_NAMES(orvane::Outcome, "completed", "skipped", "stopped", "emergencyExit",
                  "interrupted");
