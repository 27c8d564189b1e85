/*
 * Turns a drafted timeline into a routine and the list of blocks the library still lacks for it.
 * Each row either reuses a known block or makes a new one, and adds one step either way, so the
 * steps keep the order of the rows. The lists passed in stay unchanged; the caller gets the
 * additions in the result.
 */
#include "orvane/library/draftadoption.h"

#include "orvane/plan/draftedits.h"
#include "orvane/plan/plantext.h"

#include <algorithm>

namespace orvane {

namespace {

bool nameTaken(const std::vector<Profile> &blocks, const std::string &name) {
    return std::any_of(blocks.begin(), blocks.end(),
                       [&](const Profile &p) { return sameIgnoringCase(p.name, name); });
}

Profile blockFor(const DraftTimeline::Block &row, std::string name, const DraftAdoptionTexts &texts,
                 const MakeId &makeId) {
    // The last argument is true just for a blockAll row under 16 minutes: 15 sets it, 16 does not.
    // The distractions are passed on for blockApps rows alone.
    Profile made = Profile::block(
        row.mode, std::move(name), row.symbol, row.minutes,
        row.mode == BlockMode::blockApps ? texts.distractions : std::set<std::string>{},
        movement::TimerOnly{60}, std::nullopt, row.mode == BlockMode::blockAll && row.minutes < 16);
    made.id = makeId();
    made.color = row.color;
    return made;
}

} // namespace

DraftAdoption adoptDraft(const std::vector<Profile> &blocks, const std::vector<Routine> &timelines,
                         const DraftTimeline &draft, const DraftAdoptionTexts &texts,
                         const MakeId &makeId) {
    // The library as it grows: blocks made for earlier rows of this draft count.
    std::vector<Profile> known = blocks;
    DraftAdoption out;
    std::vector<RoutineStep> steps;
    steps.reserve(draft.blocks.size());
    for (const DraftTimeline::Block &row : draft.blocks) {
        const std::string name = isBlank(row.name) ? look(row.mode, texts.names).name : row.name;
        // Mode, minutes and name must all agree. A 50-minute row does not reuse a 25-minute block
        // of the same name, as that would change the length the draft asked for.
        const auto reused = std::find_if(known.begin(), known.end(), [&](const Profile &p) {
            return p.blockMode() == row.mode && p.focusMinutes == row.minutes &&
                   sameIgnoringCase(p.name, name);
        });
        if (reused != known.end()) {
            steps.push_back(stepFrom(*reused, makeId));
            continue;
        }
        std::string blockName = name;
        // Reached when no block fits the whole row, so a taken name belongs to a block of another
        // mode or length; the duration tells the two apart. Without a duration function the name
        // stays as it is.
        if (nameTaken(known, blockName) && texts.duration)
            blockName += " · " + texts.duration(row.minutes);
        Profile made = blockFor(row, std::move(blockName), texts, makeId);
        steps.push_back(stepFrom(made, makeId));
        known.push_back(made);
        // The move empties made, so the step and the copy in known have to be taken before it.
        out.newBlocks.push_back(std::move(made));
    }

    std::string name = isBlank(draft.name) ? texts.names.myTimeline : draft.name;
    if (std::any_of(timelines.begin(), timelines.end(),
                    [&](const Routine &r) { return r.name == name; }))
        name += texts.copySuffix;
    // An empty draft still gives a routine, with the "sparkles" symbol and the colour
    // Routine::make gave it; front() on an empty list would be undefined behaviour.
    const bool empty = draft.blocks.empty();
    out.timeline = Routine::make(makeId(), std::move(name),
                                 empty ? std::string("sparkles") : draft.blocks.front().symbol,
                                 std::move(steps), draft.loops, Strictness::gentle);
    if (!empty)
        out.timeline.color = draft.blocks.front().color;
    return out;
}

} // namespace orvane
