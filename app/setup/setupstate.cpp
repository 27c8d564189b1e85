/*
 * Works out, without touching a widget, which steps a setup run takes and what each step may show
 * or allow. The functions take the state and the pack catalogue by value or const reference and
 * return new values, so a move gives back a changed copy of the state. The path isn't stored: it
 * is derived from the mode and the chosen packs each time, so choosing other packs reroutes the
 * steps still ahead. PersonaPack pointers in the results point into the catalogue, which has to
 * outlive them unchanged.
 */
#include "setup/setupstate.h"

#include <algorithm>

namespace orvane::app {

QString toString(SetupStep step) {
    switch (step) {
    case SetupStep::intro:
        return QStringLiteral("intro");
    case SetupStep::who:
        return QStringLiteral("who");
    case SetupStep::pick:
        return QStringLiteral("pick");
    case SetupStep::time:
        return QStringLiteral("time");
    case SetupStep::apps:
        return QStringLiteral("apps");
    case SetupStep::strictness:
        return QStringLiteral("strictness");
    case SetupStep::done:
        return QStringLiteral("done");
    }
    return {};
}

SetupState SetupState::initial(SetupMode mode, Profile draft) {
    SetupState s;
    s.mode = mode;
    // The path for a new block has no introduction. Starting it there would leave movedAlongPath
    // unable to find the step, and no move would work.
    s.step = mode == SetupMode::newProfile ? SetupStep::time : SetupStep::intro;
    s.draft = std::move(draft);
    return s;
}

std::vector<const PersonaPack *> chosenPacks(const std::set<QString> &ids,
                                             const PackCatalogue &catalogue) {
    std::vector<const PersonaPack *> out;
    // Walking the catalogue instead of the ids fixes the order, and an id that no pack carries
    // simply drops out.
    for (const PersonaPack &p : catalogue)
        if (ids.contains(QString::fromStdString(p.id)))
            out.push_back(&p);
    return out;
}

bool onReadyMadePath(const SetupState &state, const PackCatalogue &catalogue) {
    // Asking chosenPacks rather than testing the id set for emptiness means that a set holding
    // only unknown ids does not count as ready-made.
    return state.mode == SetupMode::welcome && !chosenPacks(state.packs, catalogue).empty() &&
           !state.packs.contains(customPackId());
}

std::vector<SetupStep> setupPath(const SetupState &state, const PackCatalogue &catalogue) {
    using enum SetupStep;
    if (state.mode == SetupMode::newProfile)
        return {time, apps, strictness, done};
    if (onReadyMadePath(state, catalogue))
        return {intro, who, pick, strictness, done};
    // This is also the path while nothing is chosen yet, so the who step counts 1 of 4 at first
    // and 1 of 3 once a ready-made pack is picked.
    return {intro, who, time, apps, strictness, done};
}

std::vector<PickChoice> pickChoices(const std::vector<const PersonaPack *> &packs) {
    std::vector<PickChoice> all;
    if (packs.size() == 1) {
        for (const PersonaPack::Timeline &t : packs.front()->timelines)
            all.push_back({t, packs.front()});
    } else {
        for (const PersonaPack *p : packs)
            if (!p->timelines.empty())
                all.push_back({p->timelines.front(), p});
    }
    // The limit of two counts only names that are kept: candidates A, A, B, C give A and B. The
    // first holder of a name wins, and with it the pack that the choice points to.
    std::vector<PickChoice> kept;
    for (PickChoice &c : all) {
        if (kept.size() == 2)
            break;
        const bool seen = std::ranges::any_of(
            kept, [&](const PickChoice &k) { return k.spec.name == c.spec.name; });
        if (!seen)
            kept.push_back(std::move(c));
    }
    return kept;
}

std::optional<QString> repickedTimeline(const std::optional<QString> &timeline,
                                        const std::vector<PickChoice> &choices) {
    if (timeline && std::ranges::any_of(choices, [&](const PickChoice &c) {
            return QString::fromStdString(c.spec.name) == *timeline;
        }))
        return timeline;
    // With nothing on offer the earlier choice is dropped too, and canContinue then holds the pick
    // step.
    if (choices.empty())
        return std::nullopt;
    return QString::fromStdString(choices.front().spec.name);
}

SetupState movedAlongPath(SetupState state, int delta, const PackCatalogue &catalogue) {
    // While "Something else" is chosen the path has no pick step, so an ordinary move back would
    // land on who. With {a, custom} this goes to pick and leaves {a}; with {custom} alone the size
    // test fails and the move goes to who.
    if (state.step == SetupStep::time && delta < 0 && state.mode == SetupMode::welcome &&
        state.packs.contains(customPackId()) && state.packs.size() > 1) {
        state.packs.erase(customPackId());
        state.forward = false;
        state.step = SetupStep::pick;
        return state;
    }
    const std::vector<SetupStep> path = setupPath(state, catalogue);
    const auto at = std::ranges::find(path, state.step);
    if (at == path.end())
        return state;
    // The sum stays signed so that a move back from the first step gives -1 and is refused below,
    // before the cast to size_t could turn it into a huge index.
    const auto target = (at - path.begin()) + delta;
    if (target < 0 || target >= static_cast<std::ptrdiff_t>(path.size()))
        return state;
    state.forward = delta > 0;
    state.step = path[static_cast<std::size_t>(target)];
    return state;
}

std::optional<StepIndicator> stepIndicator(const SetupState &state,
                                           const PackCatalogue &catalogue) {
    if (state.step == SetupStep::intro || state.step == SetupStep::done)
        return std::nullopt;
    std::vector<SetupStep> counted = setupPath(state, catalogue);
    std::erase_if(counted,
                  [](SetupStep s) { return s == SetupStep::intro || s == SetupStep::done; });
    const auto at = std::ranges::find(counted, state.step);
    // The position is counted after the introduction and the done step are removed, so strictness
    // is 3 of 3 on the ready-made path and 4 of 4 on the welcome own-block path. A step that is
    // not on the path shows as 1.
    const int current = at == counted.end() ? 1 : static_cast<int>(at - counted.begin()) + 1;
    return StepIndicator{current, static_cast<int>(counted.size())};
}

std::optional<PickChoice> chosenSpec(const SetupState &state, const PackCatalogue &catalogue) {
    if (!state.timeline)
        return std::nullopt;
    const std::string name = state.timeline->toStdString();
    // If two chosen packs have a timeline of this name, the pack that comes first in the catalogue
    // wins.
    for (const PersonaPack *p : chosenPacks(state.packs, catalogue))
        for (const PersonaPack::Timeline &t : p->timelines)
            if (t.name == name)
                return PickChoice{t, p};
    return std::nullopt;
}

std::vector<Profile> timelineBlocks(const PersonaPack::Timeline &spec, const PersonaPack &pack) {
    std::vector<Profile> out;
    for (const std::string &stepName : spec.steps) {
        const auto b =
            std::ranges::find_if(pack.blocks, [&](const Profile &p) { return p.name == stepName; });
        if (b != pack.blocks.end())
            out.push_back(*b);
    }
    return out;
}

std::optional<ReadyTimeline> readyTimeline(const SetupState &state, const PackCatalogue &catalogue,
                                           const std::vector<Profile> &profiles,
                                           const std::vector<Routine> &routines) {
    // A chosen pack takes precedence over the library, so a routine of the same name is looked up
    // only when no chosen pack has the timeline.
    if (const std::optional<PickChoice> spec = chosenSpec(state, catalogue)) {
        return ReadyTimeline{QString::fromStdString(spec->spec.name),
                             QString::fromStdString(spec->spec.symbol), spec->spec.color,
                             spec->spec.loops, timelineBlocks(spec->spec, *spec->pack)};
    }
    if (!state.timeline)
        return std::nullopt;
    const std::string name = state.timeline->toStdString();
    const auto r = std::ranges::find_if(routines, [&](const Routine &x) { return x.name == name; });
    if (r == routines.end())
        return std::nullopt;
    // The pointer leads into `profiles` and is used only within this call; the result receives
    // copies of the blocks.
    const auto byId = [&](const std::optional<Uuid> &id) -> const Profile * {
        if (!id)
            return nullptr;
        const auto p =
            std::ranges::find_if(profiles, [&](const Profile &b) { return b.id == *id; });
        return p == profiles.end() ? nullptr : &*p;
    };
    ReadyTimeline out{
        QString::fromStdString(r->name), QString::fromStdString(r->symbol), r->color, r->loops, {}};
    for (const RoutineStep &s : r->steps) {
        // The step's block id is tried first. Only a focus step may fall back to its profile id,
        // and a step that resolves to neither adds nothing.
        const Profile *b = byId(s.blockID);
        if (!b && s.isFocus())
            b = byId(s.profileID());
        if (b)
            out.blocks.push_back(*b);
    }
    return out;
}

bool isBlankName(const std::string &name) {
    return QString::fromStdString(name).trimmed().isEmpty();
}

bool canContinue(const SetupState &state, const PackCatalogue &catalogue) {
    switch (state.step) {
    case SetupStep::who:
        return !state.packs.empty();
    case SetupStep::pick:
        return state.timeline.has_value();
    case SetupStep::apps:
        return !isBlankName(state.draft.name);
    // With no default label, a compiler that checks enum switches can point here when a step is
    // added.
    case SetupStep::intro:
    case SetupStep::time:
    case SetupStep::strictness:
    case SetupStep::done:
        break;
    }
    (void)catalogue;
    return true;
}

PackCounts packCounts(const std::vector<const PersonaPack *> &packs) {
    PackCounts c;
    // Timelines are summed but blocks are counted once per name: packs with 2 and 3 timelines and
    // the blocks {A, B} and {B, C} give 5 timelines and 3 blocks.
    std::set<std::string> names;
    for (const PersonaPack *p : packs) {
        c.timelines += static_cast<int>(p->timelines.size());
        for (const Profile &b : p->blocks)
            names.insert(b.name);
    }
    c.blocks = static_cast<int>(names.size());
    return c;
}

std::int64_t movementSeconds(const MovementRequirement &movement) {
    if (const auto *t = std::get_if<movement::TimerOnly>(&movement))
        return static_cast<std::int64_t>(t->seconds);
    return 60;
}

} // namespace orvane::app
