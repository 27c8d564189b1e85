#include "orvane/library/packadding.h"

#include <algorithm>

namespace orvane {

std::vector<PackAddition> addPacks(const std::vector<Profile> &blocks,
                                   const std::vector<Routine> &timelines,
                                   const std::vector<PackContent> &packs, const MakeId &makeId) {
    // The library as it grows: what earlier packs added counts.
    std::vector<Profile> knownBlocks = blocks;
    std::vector<Routine> knownTimelines = timelines;
    std::vector<PackAddition> out;
    out.reserve(packs.size());
    for (const PackContent &pack : packs) {
        PackAddition added;
        for (const Profile &b : pack.blocks) {
            const bool known = std::any_of(knownBlocks.begin(), knownBlocks.end(),
                                           [&](const Profile &p) { return p.name == b.name; });
            if (known)
                continue;
            // A block of the catalogue saved earlier keeps its id; when the user renamed it
            // since, the pack's block must not replace it, so it goes in under a new id.
            Profile copy = b;
            if (findBlock(knownBlocks, copy.id))
                copy.id = makeId();
            knownBlocks.push_back(copy);
            added.blocks.push_back(std::move(copy));
        }
        for (const PackTimeline &t : pack.timelines) {
            const bool known = std::any_of(knownTimelines.begin(), knownTimelines.end(),
                                           [&](const Routine &r) { return r.name == t.name; });
            if (known)
                continue;
            std::vector<RoutineStep> steps;
            for (const std::string &name : t.steps) {
                const auto block = std::find_if(knownBlocks.begin(), knownBlocks.end(),
                                                [&](const Profile &p) { return p.name == name; });
                if (block != knownBlocks.end())
                    steps.push_back(stepFrom(*block, makeId));
            }
            Routine r = Routine::make(makeId(), t.name, t.symbol, std::move(steps), t.loops,
                                      Strictness::gentle);
            r.color = t.color;
            knownTimelines.push_back(r);
            added.timelines.push_back(std::move(r));
        }
        out.push_back(std::move(added));
    }
    return out;
}

} // namespace orvane
