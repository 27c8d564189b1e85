// A timeline the builder drafted, put into the library: blocks the library already has are
// reused, the rest made, and the timeline saved and selected.
#include "controller/sessioncontroller.h"

#include "content/personapack.h"
#include "content/plannames.h"
#include "content/timeformat.h"

#include "orvane/plan/draftedits.h"
#include "orvane/plan/plantext.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvane::app {

namespace {

bool nameTaken(const std::vector<Profile> &blocks, const std::string &name) {
    return std::any_of(blocks.begin(), blocks.end(),
                       [&](const Profile &p) { return sameIgnoringCase(p.name, name); });
}

} // namespace

Routine SessionController::add(const DraftTimeline &draft) {
    const PlanNames names = localisedPlanNames();
    std::vector<RoutineStep> steps;
    steps.reserve(draft.blocks.size());
    for (const DraftTimeline::Block &b : draft.blocks) {
        // The library as it stands now: blocks made for earlier rows of this draft count.
        const std::string name = isBlank(b.name) ? look(b.mode, names).name : b.name;
        const auto reused = std::find_if(profiles_.begin(), profiles_.end(), [&](const Profile &p) {
            return p.blockMode() == b.mode && p.focusMinutes == b.minutes &&
                   sameIgnoringCase(p.name, name);
        });
        if (reused != profiles_.end()) {
            steps.push_back(RoutineStep::fromBlock(*reused));
            continue;
        }
        std::string blockName = name;
        if (nameTaken(profiles_, blockName))
            blockName += " · " + durationText(b.minutes).toStdString();
        Profile made = Profile::block(
            b.mode, std::move(blockName), b.symbol, b.minutes,
            b.mode == BlockMode::blockApps ? PersonaPack::distractions() : std::set<std::string>{},
            movement::TimerOnly{60}, std::nullopt, b.mode == BlockMode::blockAll && b.minutes < 16);
        made.color = b.color;
        save(made);
        steps.push_back(RoutineStep::fromBlock(made));
    }

    std::string name = isBlank(draft.name) ? names.myTimeline : draft.name;
    if (std::any_of(routines_.begin(), routines_.end(),
                    [&](const Routine &r) { return r.name == name; }))
        name += QCoreApplication::translate("SessionController", " copy").toStdString();
    const bool empty = draft.blocks.empty();
    Routine timeline = Routine::make(Uuid::random(), std::move(name),
                                     empty ? std::string("sparkles") : draft.blocks.front().symbol,
                                     std::move(steps), draft.loops, Strictness::gentle);
    if (!empty)
        timeline.color = draft.blocks.front().color;
    save(timeline);
    setSelectedRoutineID(timeline.id);
    // What save() keeps is the timeline with its steps linked to their blocks.
    const auto saved = std::find_if(routines_.begin(), routines_.end(),
                                    [&](const Routine &r) { return r.id == timeline.id; });
    return saved != routines_.end() ? *saved : timeline;
}

} // namespace orvane::app
