#pragma once

#include "orvane/library/blocklookup.h"

#include <string>
#include <vector>

namespace orvane {

// A timeline of a ready-made pack, its steps named by their blocks.
struct PackTimeline {
    std::string name;
    std::string symbol;
    std::string color;
    bool loops = false;
    std::vector<std::string> steps; // block names, in order

    friend bool operator==(const PackTimeline &, const PackTimeline &) = default;
};

// What a ready-made pack brings into the library.
struct PackContent {
    std::vector<Profile> blocks;
    std::vector<PackTimeline> timelines;
};

// What one pack adds: the blocks, then the timelines, in the pack's order.
struct PackAddition {
    std::vector<Profile> blocks;
    std::vector<Routine> timelines;

    friend bool operator==(const PackAddition &, const PackAddition &) = default;
};

// One addition per pack, in order. A block or timeline whose name the library (with what
// earlier packs added) already holds is left out. A block keeps the pack's id unless a block
// of the library has it (the user renamed it since), when it gets a new one. A timeline's steps
// are the first blocks of their names; a name no block has is skipped.
std::vector<PackAddition> addPacks(const std::vector<Profile> &blocks,
                                   const std::vector<Routine> &timelines,
                                   const std::vector<PackContent> &packs, const MakeId &makeId);

} // namespace orvane
