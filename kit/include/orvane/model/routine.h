#pragma once

#include "orvane/model/profile.h"
#include "orvane/model/sessionlogentry.h"
#include "orvane/util/date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvane {

// The cases of RoutineStep's kind, each with the name its stored form uses.
namespace stepkind {
struct Focus {
    static constexpr std::string_view name = "focus";
    Uuid profileID;
    friend bool operator==(const Focus &, const Focus &) = default;
};
struct FreeBreak {
    static constexpr std::string_view name = "freeBreak";
    friend bool operator==(const FreeBreak &, const FreeBreak &) = default;
};
struct MoveBreak {
    static constexpr std::string_view name = "moveBreak";
    MovementRequirement requirement; // stored unlabelled, as "_0"
    friend bool operator==(const MoveBreak &, const MoveBreak &) = default;
};
} // namespace stepkind

using StepKind = std::variant<stepkind::Focus, stepkind::FreeBreak, stepkind::MoveBreak>;

// One step of a timeline.
struct RoutineStep {
    Uuid id;
    StepKind kind = stepkind::FreeBreak{};
    std::int64_t minutes = 1;
    std::optional<std::string> title;
    std::optional<std::string> symbol;
    std::optional<StepMedia> media;
    std::optional<Uuid> blockID;

    friend bool operator==(const RoutineStep &, const RoutineStep &) = default;

    // minutes raised to at least 1; no blockID.
    static RoutineStep make(Uuid id, StepKind kind, std::int64_t minutes,
                            std::optional<std::string> title, std::optional<std::string> symbol,
                            std::optional<StepMedia> media);
    // A new step made from a block (its minutes exactly the block's, even below 1).
    static RoutineStep fromBlock(const Profile &block);
    // A duplicate with a new id and at least 1 minute.
    RoutineStep copy() const;
    // Follows the block: id kept, everything else from the block's effective mode.
    void sync(const Profile &block);

    BlockRole role() const;
    bool isFocus() const { return std::holds_alternative<stepkind::Focus>(kind); }
    std::optional<Uuid> profileID() const;
    BlockKind logKind() const;
    // minutes × 60; negative minutes count as 0 and the product saturates.
    Seconds duration() const;
};

// One timeline.
struct Routine {
    Uuid id;
    std::string name;
    std::string symbol;
    std::vector<RoutineStep> steps;
    bool loops = false;
    Strictness strictness = Strictness::gentle;
    std::optional<std::string> color;

    friend bool operator==(const Routine &, const Routine &) = default;

    static Routine make(Uuid id, std::string name, std::string symbol,
                        std::vector<RoutineStep> steps, bool loops, Strictness strictness);

    // Sum of the steps' minutes (negative ones count as 0), saturating.
    std::int64_t totalMinutes() const;

    // The most rounds the two factories build. A stored block can hold any count; a timeline
    // of billions of steps would only exhaust memory.
    static constexpr std::int64_t maxRounds = 1000;

    // The looping timeline that plays one block with breaks between its runs (at most
    // maxRounds rounds; the long break ends the last of them).
    static Routine classic(const Profile &block);
    // Focus and free breaks for `rounds` rounds (at least one), then focus and a movement
    // break. The name comes from `nameFormat`, the caller's translation of
    // "%@ → Rest ×%lld → Health": "%@" (or "%1$@") takes the block's name and "%lld" (or
    // "%2$lld") the rounds as passed, in one pass.
    static Routine focusThenMove(const Profile &profile, std::int64_t rounds,
                                 std::int64_t focusMinutes, std::int64_t freeMinutes,
                                 std::int64_t moveMinutes,
                                 std::string_view nameFormat = "%@ → Rest ×%lld → Health");
};

} // namespace orvane
