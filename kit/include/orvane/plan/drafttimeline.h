#pragma once

#include "orvane/model/profile.h"
#include "orvane/util/uuid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// A timeline the builder proposes, not yet in the library.
struct DraftTimeline {
    struct Block {
        Uuid id;
        std::string name;
        std::int64_t minutes = 0;
        BlockMode mode = BlockMode::blockApps;
        std::string symbol;
        // Palette key.
        std::string color;

        friend bool operator==(const Block &, const Block &) = default;
    };

    std::string name;
    bool loops = false;
    std::vector<Block> blocks;
    // The planned length after clamping; not the blocks' sum, and left alone by edits.
    std::int64_t totalMinutes = 0;

    // The length the builder shows: the blocks' minutes added up.
    std::int64_t blockMinutes() const;

    friend bool operator==(const DraftTimeline &, const DraftTimeline &) = default;
};

} // namespace orvane
