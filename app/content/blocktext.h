#pragma once

#include "orvane/model/movementrequirement.h"
#include "orvane/model/profile.h"

#include <QString>

namespace orvane::app {

// The name of a block rule ("Only these apps") and its one-sentence explanation.
QString title(BlockMode mode);
QString rule(BlockMode mode);

// The words that describe a block everywhere. Fixed texts are translated at each call; names
// the user typed are never translated.
struct BlockText {
    BlockText() = delete;

    // A movement requirement in a few words: "stand up 120 s", "10 reps".
    static QString exercise(const MovementRequirement &requirement);
    // One line naming the block's effective rule: "Only 3 apps", "All apps open · picture",
    // "Screen closed until: stand up 120 s".
    static QString summary(const Profile &block);
};

} // namespace orvane::app
