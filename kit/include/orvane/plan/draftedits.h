#pragma once

#include "orvane/plan/drafttimeline.h"
#include "orvane/plan/planassembler.h"

#include <cstdint>
#include <string>
#include <variant>

namespace orvane {

// The default look and length of a new block of a mode.
struct ModeLook {
    std::string name;
    std::string symbol;
    std::string color;
    std::int64_t minutes = 0;

    friend bool operator==(const ModeLook &, const ModeLook &) = default;
};
ModeLook look(BlockMode mode, const PlanNames &names);

// The builder's hand edits of a draft. Positions are row positions; one outside the draft
// changes nothing.
namespace edit {
// Appends a block of the mode with its default look.
struct Insert {
    BlockMode mode = BlockMode::blockApps;
    friend bool operator==(const Insert &, const Insert &) = default;
};
struct Remove {
    std::int64_t at = 0;
    friend bool operator==(const Remove &, const Remove &) = default;
};
// The block lands before the one that stood at `to`; `to` past the end puts it last.
struct Move {
    std::int64_t from = 0;
    std::int64_t to = 0;
    friend bool operator==(const Move &, const Move &) = default;
};
// A work block turned into another work kind keeps its own name and look; every other change
// takes the mode's default look. Minutes stay.
struct SetMode {
    BlockMode mode = BlockMode::blockApps;
    std::int64_t at = 0;
    friend bool operator==(const SetMode &, const SetMode &) = default;
};
// Minutes + by, held to 5…180.
struct Adjust {
    std::int64_t at = 0;
    std::int64_t by = 0;
    friend bool operator==(const Adjust &, const Adjust &) = default;
};
// Every break (free or moving) + by, held to 5…30.
struct ChangeBreaks {
    std::int64_t by = 0;
    friend bool operator==(const ChangeBreaks &, const ChangeBreaks &) = default;
};
// Every free break becomes a walk of the same length; walks and stretches stay.
struct BreaksToWalks {
    friend bool operator==(const BreaksToWalks &, const BreaksToWalks &) = default;
};
// The Repeat switch.
struct SetLoops {
    bool loops = false;
    friend bool operator==(const SetLoops &, const SetLoops &) = default;
};
} // namespace edit

using DraftEdit = std::variant<edit::Insert, edit::Remove, edit::Move, edit::SetMode, edit::Adjust,
                               edit::ChangeBreaks, edit::BreaksToWalks, edit::SetLoops>;

// Applies one edit in place; new blocks take their names from `names` and ids from `makeId`.
void apply(DraftTimeline &draft, const DraftEdit &e, const PlanNames &names, const MakeId &makeId);

} // namespace orvane
