/*
 * Ties the steps of timelines to blocks of the library. linkToBlocks visits the steps that have no
 * blockID: a focus step takes the profile id it already carries, while a break is synced with a
 * matching block or a new one, and the new blocks are returned beside the routine. followBlock and
 * followBlocks later sync steps in place when blocks have changed.
 */
#include "orvane/library/blocklinks.h"

#include <string>

namespace orvane {

namespace {

struct Link {
    RoutineStep &step;
    std::vector<Profile> &known;
    std::vector<Profile> &made;
    const MakeId &makeId;

    void operator()(const stepkind::Focus &f) const { step.blockID = f.profileID; }
    void operator()(const stepkind::MoveBreak &m) const {
        link(BlockRole::health, "figure.walk", m.requirement);
    }
    void operator()(const stepkind::FreeBreak &) const {
        link(BlockRole::rest, "cup.and.saucer.fill", std::nullopt);
    }

    void link(BlockRole role, const char *defaultSymbol,
              std::optional<MovementRequirement> requirement) const {
        const std::string title = step.title.value_or("");
        // An untitled step takes the first block of its role, whatever that block is called; a
        // titled one needs exactly the same name.
        for (const Profile &p : known)
            if (p.blockRole() == role && (title.empty() || p.name == title)) {
                step.sync(p);
                return;
            }
        Profile block = Profile::block(role, title, step.symbol.value_or(defaultSymbol),
                                       step.minutes, movement::TimerOnly{60}, step.media);
        block.id = makeId();
        if (requirement)
            block.movement = *requirement;
        // Adding to known lets a later step of the same routine reuse this block instead of making
        // a second one; made holds just the new blocks.
        known.push_back(block);
        made.push_back(block);
        step.sync(block);
    }
};

} // namespace

LinkedRoutine linkToBlocks(Routine routine, const std::vector<Profile> &blocks,
                           const MakeId &makeId) {
    std::vector<Profile> known = blocks;
    std::vector<Profile> made;
    for (RoutineStep &step : routine.steps)
        if (!step.blockID)
            std::visit(Link{step, known, made, makeId}, step.kind);
    return {std::move(routine), std::move(made)};
}

bool followBlock(std::vector<Routine> &timelines, const Profile &block) {
    bool changed = false;
    for (Routine &r : timelines)
        for (RoutineStep &s : r.steps)
            if (s.blockID == block.id) {
                // Comparing with a copy from before the sync means a step that was already up to
                // date does not count as a change.
                const RoutineStep before = s;
                s.sync(block);
                changed = changed || !(s == before);
            }
    return changed;
}

void followBlocks(std::vector<Routine> &timelines, const std::vector<Profile> &blocks) {
    // Unlike followBlock, this also reaches steps without a blockID, through blockOf's second
    // lookup. A step whose block is not found stays as it is.
    for (Routine &r : timelines)
        for (RoutineStep &s : r.steps)
            if (const Profile *b = blockOf(blocks, s))
                s.sync(*b);
}

} // namespace orvane
