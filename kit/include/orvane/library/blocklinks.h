#pragma once

#include "orvane/library/blocklookup.h"

#include <vector>

namespace orvane {

// A timeline whose every step is linked to a block, and the blocks made for it.
struct LinkedRoutine {
    Routine routine;
    std::vector<Profile> newBlocks;

    friend bool operator==(const LinkedRoutine &, const LinkedRoutine &) = default;
};

// Links each step that has no block yet: a focus step to the block it names; a break step to
// the first block of its role with the step's title (any of that role when the title is empty),
// else to a new block made from the step, which later steps can then link to as well. A linked
// break step takes up its block's name, length and rule. Steps already linked are left alone.
LinkedRoutine linkToBlocks(Routine routine, const std::vector<Profile> &blocks,
                           const MakeId &makeId);

// Brings every step linked to `block` up to date with it; whether any step changed.
bool followBlock(std::vector<Routine> &timelines, const Profile &block);
// Brings every step up to date with the block it follows (blockOf), where that block exists.
void followBlocks(std::vector<Routine> &timelines, const std::vector<Profile> &blocks);

} // namespace orvane
