#pragma once

#include "content/personapack.h"
#include "controller/sessioncontroller.h"

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace orvane::app {

// The steps of the setup window, in the order a path can take them.
enum class SetupStep { intro, who, pick, time, apps, strictness, done };
QString toString(SetupStep step);

// The id in the pack selection that stands for "Something else"; no pack uses it.
inline QString customPackId() {
    return QStringLiteral("custom");
}

// Everything the setup window holds until it hands its result over. Nothing here reaches the
// controller before the flow finishes.
struct SetupState {
    SetupMode mode = SetupMode::welcome;
    SetupStep step = SetupStep::intro;
    // The block the own-block steps edit.
    Profile draft;
    QString search;
    // Ids of the chosen packs, and customPackId() while "Something else" is chosen.
    std::set<QString> packs;
    // The chosen ready-made timeline, or the one the AI builder added.
    std::optional<QString> timeline;
    // The strictness of the ready-made path (the own-block path sets the draft's).
    Strictness strictness = Strictness::gentle;
    // The direction of the latest step change, for the slide.
    bool forward = true;

    // The time step for one more block, the introduction otherwise.
    static SetupState initial(SetupMode mode, Profile draft);

    friend bool operator==(const SetupState &, const SetupState &) = default;
};

// One ready-made timeline offered on the pick step, with the pack it comes from.
struct PickChoice {
    PersonaPack::Timeline spec;
    const PersonaPack *pack = nullptr;

    friend bool operator==(const PickChoice &a, const PickChoice &b) {
        return a.spec == b.spec && a.pack == b.pack;
    }
};

// The chosen timeline as the ready step shows it.
struct ReadyTimeline {
    QString name;
    QString symbol;
    std::optional<std::string> color;
    bool loops = false;
    std::vector<Profile> blocks;

    friend bool operator==(const ReadyTimeline &, const ReadyTimeline &) = default;
};

// Where the step indicator stands: `current` of `count`, both from 1.
struct StepIndicator {
    int current = 1;
    int count = 0;

    friend bool operator==(const StepIndicator &, const StepIndicator &) = default;
};

// The pack catalogue the rules read: the real one unless a test gives its own.
using PackCatalogue = std::vector<PersonaPack>;

// The packs of the catalogue whose ids are chosen, in catalogue order ("custom" is none).
std::vector<const PersonaPack *> chosenPacks(const std::set<QString> &ids,
                                             const PackCatalogue &catalogue);
// Welcome mode, at least one pack, and "Something else" not among them.
bool onReadyMadePath(const SetupState &state, const PackCatalogue &catalogue);
std::vector<SetupStep> setupPath(const SetupState &state, const PackCatalogue &catalogue);

// The ready-made timelines offered as a first one: all of a single pack's, else the first of
// each pack; repeated names dropped; at most two.
std::vector<PickChoice> pickChoices(const std::vector<const PersonaPack *> &packs);
// Keeps `timeline` while the choices still offer it, else the first choice's name.
std::optional<QString> repickedTimeline(const std::optional<QString> &timeline,
                                        const std::vector<PickChoice> &choices);

// One move along the path, with the jump back from the time step to the pick step that
// withdraws "Something else". A move off the path, or from a step not on it, changes nothing.
SetupState movedAlongPath(SetupState state, int delta, const PackCatalogue &catalogue);

// None on the introduction and on the done step.
std::optional<StepIndicator> stepIndicator(const SetupState &state, const PackCatalogue &catalogue);

// Where the chosen ready-made timeline comes from.
std::optional<PickChoice> chosenSpec(const SetupState &state, const PackCatalogue &catalogue);
// The chosen timeline resolved to its blocks: from its pack, else (the AI builder's) from the
// library by name. Steps whose block cannot be found are left out.
std::optional<ReadyTimeline> readyTimeline(const SetupState &state, const PackCatalogue &catalogue,
                                           const std::vector<Profile> &profiles,
                                           const std::vector<Routine> &routines);

// The blocks a pack timeline names, in step order (first block of each name; missing ones
// skipped, repeated ones repeated).
std::vector<Profile> timelineBlocks(const PersonaPack::Timeline &spec, const PersonaPack &pack);

// A name of nothing but white space (line breaks too) counts as no name.
bool isBlankName(const std::string &name);

// Whether "Continue" may move on from the current step.
bool canContinue(const SetupState &state, const PackCatalogue &catalogue);

// The who step's counts: N timelines of the chosen packs, M distinct block names.
struct PackCounts {
    int timelines = 0;
    int blocks = 0;

    friend bool operator==(const PackCounts &, const PackCounts &) = default;
};
PackCounts packCounts(const std::vector<const PersonaPack *> &packs);

// The seconds of a timer-only movement, else 60: what the time step and the done step show.
std::int64_t movementSeconds(const MovementRequirement &movement);

} // namespace orvane::app
