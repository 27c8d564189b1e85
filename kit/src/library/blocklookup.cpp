/*
 * Looks blocks up by id, front to back, and makes steps from them.
 */
#include "orvane/library/blocklookup.h"

namespace orvane {

// The result points into the caller's vector, so it must not be used after that vector
// reallocates.
const Profile *findBlock(const std::vector<Profile> &blocks, std::optional<Uuid> id) {
    if (!id)
        return nullptr;
    for (const Profile &p : blocks)
        if (p.id == *id)
            return &p;
    return nullptr;
}

// The profile id is tried when blockID is unset and also when it matches no block.
const Profile *blockOf(const std::vector<Profile> &blocks, const RoutineStep &step) {
    if (const Profile *p = findBlock(blocks, step.blockID))
        return p;
    return findBlock(blocks, step.profileID());
}

RoutineStep stepFrom(const Profile &block, const MakeId &makeId) {
    RoutineStep step = RoutineStep::fromBlock(block);
    step.id = makeId();
    return step;
}

} // namespace orvane
