/*
 * Builds block profiles and answers what a block does to the screen. The factories go through
 * make(), which fills the common fields; the two block() overloads then add a role and media, and
 * the one that takes a mode stores that as well. Mode and role describe the same block at
 * different detail, so impliedRole() and defaultMode() translate between them. blockMode() settles
 * which one counts, and coverRequirement() builds on its answer.
 */
#include "orvane/model/profile.h"

#include "orvane/util/numeric.h"

namespace orvane {

// Two modes can share one role, so the way back loses detail: blockApps gives work, and
// defaultMode() turns work into onlyApps. The return after the switch covers a value outside the
// enumerators.
BlockRole impliedRole(BlockMode m) {
    switch (m) {
    case BlockMode::onlyApps:
    case BlockMode::blockApps:
        return BlockRole::work;
    case BlockMode::allApps:
        return BlockRole::rest;
    case BlockMode::blockAll:
    case BlockMode::mediaOnly:
        return BlockRole::health;
    }
    return BlockRole::work;
}

BlockMode defaultMode(BlockRole r) {
    switch (r) {
    case BlockRole::work:
        return BlockMode::onlyApps;
    case BlockRole::rest:
        return BlockMode::allApps;
    case BlockRole::health:
        return BlockMode::blockAll;
    }
    return BlockMode::onlyApps;
}

Profile Profile::make(Uuid id, std::string name, std::string symbol, std::int64_t focusMinutes,
                      std::int64_t shortBreakMinutes, std::int64_t longBreakMinutes,
                      std::int64_t blocksBeforeLongBreak, Strictness strictness,
                      MovementRequirement movement, std::set<std::string> macBundleIDs,
                      bool pausesWhenIdle) {
    Profile p;
    p.id = id;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.focusMinutes = focusMinutes;
    p.shortBreakMinutes = shortBreakMinutes;
    p.longBreakMinutes = longBreakMinutes;
    // A count below 1 is stored as 1, so 0 and -3 both become 1. The minute fields above are
    // stored as given.
    p.blocksBeforeLongBreak = blocksBeforeLongBreak < 1 ? 1 : blocksBeforeLongBreak;
    p.strictness = strictness;
    p.movement = std::move(movement);
    p.macBundleIDs = std::move(macBundleIDs);
    p.pausesWhenIdle = pausesWhenIdle;
    return p;
}

Profile Profile::block(BlockRole role, std::string name, std::string symbol, std::int64_t minutes,
                       MovementRequirement movement, std::optional<StepMedia> media) {
    Profile p = make(Uuid::random(), std::move(name), std::move(symbol), minutes, 5, 15, 4,
                     Strictness::gentle, std::move(movement), {}, true);
    p.role = role;
    p.media = std::move(media);
    return p;
}

Profile Profile::block(BlockMode mode, std::string name, std::string symbol, std::int64_t minutes,
                       std::set<std::string> apps, MovementRequirement movement,
                       std::optional<StepMedia> media, bool closesWholeBlock) {
    Profile p = make(Uuid::random(), std::move(name), std::move(symbol), minutes, 5, 15, 4,
                     Strictness::gentle, std::move(movement), std::move(apps), true);
    // The role comes from the mode, so the two agree from the start.
    p.role = impliedRole(mode);
    p.media = std::move(media);
    p.mode = mode;
    p.closesWholeBlock = closesWholeBlock;
    return p;
}

std::vector<Profile> Profile::starterProfiles(const StarterProfileNames &names) {
    return {
        make(Uuid::random(), names.coding, "chevron.left.forwardslash.chevron.right", 25, 5, 15, 4,
             Strictness::gentle, movement::PoseReps{Exercise::armsUp, 10}, {}, true),
        make(Uuid::random(), names.writing, "pencil.line", 50, 10, 20, 2, Strictness::gentle,
             movement::TimerOnly{60}, {}, true),
        make(Uuid::random(), names.reading, "book", 30, 5, 15, 4, Strictness::gentle,
             movement::TimerOnly{60}, {}, false),
    };
}

// A stored mode wins over the role. Asking the role first would report a blockApps block as
// onlyApps.
BlockMode Profile::blockMode() const {
    if (mode)
        return *mode;
    return defaultMode(blockRole());
}

// Writes both fields together, so that code reading only the role sees the change too.
void Profile::setBlockMode(BlockMode m) {
    mode = m;
    role = impliedRole(m);
}

MovementRequirement Profile::coverRequirement() const {
    const BlockMode m = blockMode();
    // A mediaOnly block covers its full length in any case, a blockAll block only when
    // closesWholeBlock holds true; unset counts as false.
    const bool wholeBlock =
        m == BlockMode::mediaOnly || (m == BlockMode::blockAll && closesWholeBlock.value_or(false));
    // Minutes become seconds: 20 focus minutes give a timer of 1200, a negative length gives 0,
    // and a huge one saturates instead of overflowing.
    if (wholeBlock)
        return movement::TimerOnly{saturatingMul(focusMinutes < 0 ? 0 : focusMinutes, 60)};
    return movement;
}

} // namespace orvane
