#pragma once

#include "orvane/model/movementrequirement.h"
#include "orvane/model/stepmedia.h"
#include "orvane/model/strictness.h"
#include "orvane/util/enumnames.h"
#include "orvane/util/uuid.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvane {

// A block's rule for the apps while it runs.
enum class BlockMode { onlyApps, blockApps, allApps, blockAll, mediaOnly };
// The coarse kind of a block, kept in step with its mode.
enum class BlockRole { work, rest, health };

// Whether the block's app list matters for this mode.
constexpr bool usesAppList(BlockMode m) {
    return m == BlockMode::onlyApps || m == BlockMode::blockApps;
}
BlockRole impliedRole(BlockMode m);
BlockMode defaultMode(BlockRole r);

// The built-in names of the sample blocks, resolved by the caller in the user's language.
struct StarterProfileNames {
    std::string coding = "Coding";
    std::string writing = "Writing";
    std::string reading = "Reading";
};

// One block.
struct Profile {
    Uuid id;
    std::string name;
    std::string symbol;
    std::int64_t focusMinutes = 0;
    std::int64_t shortBreakMinutes = 0;
    std::int64_t longBreakMinutes = 0;
    std::int64_t blocksBeforeLongBreak = 1;
    Strictness strictness = Strictness::gentle;
    MovementRequirement movement;
    // App ids (the stored key keeps its historical name).
    std::set<std::string> macBundleIDs;
    bool pausesWhenIdle = true;
    std::optional<BlockRole> role;
    std::optional<StepMedia> media;
    std::optional<BlockMode> mode;
    std::optional<bool> closesWholeBlock;
    std::optional<std::string> color;
    std::optional<std::string> startSound;

    friend bool operator==(const Profile &, const Profile &) = default;

    // The initialiser: the eleven required fields; blocksBeforeLongBreak raised to 1.
    static Profile make(Uuid id, std::string name, std::string symbol, std::int64_t focusMinutes,
                        std::int64_t shortBreakMinutes, std::int64_t longBreakMinutes,
                        std::int64_t blocksBeforeLongBreak, Strictness strictness,
                        MovementRequirement movement, std::set<std::string> macBundleIDs,
                        bool pausesWhenIdle);
    // The role factory.
    static Profile block(BlockRole role, std::string name, std::string symbol, std::int64_t minutes,
                         MovementRequirement movement, std::optional<StepMedia> media);
    // The mode factory.
    static Profile block(BlockMode mode, std::string name, std::string symbol, std::int64_t minutes,
                         std::set<std::string> apps, MovementRequirement movement,
                         std::optional<StepMedia> media, bool closesWholeBlock);

    // Three sample blocks; names are passed in resolved.
    static std::vector<Profile> starterProfiles(const StarterProfileNames &names);

    BlockMode blockMode() const;
    // Stores the mode and keeps the role in step with it.
    void setBlockMode(BlockMode m);
    BlockRole blockRole() const { return role.value_or(BlockRole::work); }
    // Stores the role; the mode is left as it is.
    void setBlockRole(BlockRole r) { role = r; }
    std::int64_t minutes() const { return focusMinutes; }
    // Never stores less than 1.
    void setMinutes(std::int64_t m) { focusMinutes = m < 1 ? 1 : m; }
    // What a movement-break step made from this block asks for.
    MovementRequirement coverRequirement() const;
};

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::BlockMode, "onlyApps", "blockApps", "allApps", "blockAll", "mediaOnly");
ORVANE_ENUM_NAMES(orvane::BlockRole, "work", "rest", "health");
