#pragma once

#include "orvane/library/blocklookup.h"
#include "orvane/plan/drafttimeline.h"
#include "orvane/plan/planassembler.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvane {

// What the caller resolves in the user's language for a draft that joins the library.
struct DraftAdoptionTexts {
    // The names of blank rows (by their mode) and of a blank timeline.
    PlanNames names;
    // Put behind a timeline name the library already holds.
    std::string copySuffix = " copy";
    // A length as the user reads it, put behind a block name that is taken ("25 min").
    std::function<std::string(std::int64_t minutes)> duration;
    // The apps a new "block apps" block starts with.
    std::set<std::string> distractions;
};

// The blocks a draft needs that the library lacks, in the order of its rows, and the timeline
// made of the draft's rows.
struct DraftAdoption {
    std::vector<Profile> newBlocks;
    Routine timeline;

    friend bool operator==(const DraftAdoption &, const DraftAdoption &) = default;
};

// Each row reuses the first block of the library, or one made for an earlier row, with the
// same mode, length and name ignoring case (a blank name counts as its mode's name); else it
// becomes a new block, whose name gets the row's length behind it when another block already
// has it. The timeline takes the draft's name (a blank one counts as none), with the copy
// suffix when a timeline of that name exists, and the first row's symbol and colour.
DraftAdoption adoptDraft(const std::vector<Profile> &blocks, const std::vector<Routine> &timelines,
                         const DraftTimeline &draft, const DraftAdoptionTexts &texts,
                         const MakeId &makeId);

} // namespace orvane
