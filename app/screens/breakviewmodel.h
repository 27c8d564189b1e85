#pragma once

#include "content/mood.h"

#include "orvane/design/tokens.h"
#include "orvane/model/movementrequirement.h"
#include "orvane/model/profile.h"
#include "orvane/model/stepmedia.h"
#include "orvane/session/sessionstate.h"
#include "orvane/util/date.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orvane::app {

// The mood and scene a break screen showed while its break was pending: it keeps showing
// them while the screen fades out after the break has ended.
struct KeptLook {
    Mood mood = Mood::move;
    std::int64_t scene = 0;
    friend bool operator==(const KeptLook &, const KeptLook &) = default;
};

// Everything the break screen reads, in one value.
struct BreakViewInputs {
    SessionState state;
    Date now;
    // As the verifier reports it: may be anything a computation gives (NaN, infinite, < 0).
    double movementProgress = 0;
    std::vector<Profile> profiles;
    bool isPrimary = true;
    std::optional<Mood> moodOverride;
    std::optional<std::int64_t> sceneOverride;
    std::optional<KeptLook> kept;
    // The screen has been put up: its content fades in from then on.
    bool shown = false;
    // The scene for a mood in the phase that started then; the process's one MoodVariety.
    std::function<int(Mood, std::optional<Date>)> scene;
};

// Which layout the screen shows.
enum class BreakLayout {
    gaugeOnly, // a screen other than the primary one
    exitCard,  // the primary screen with the emergency exit open
    plain,     // the primary screen of a step without a picture or video
    full,      // the primary screen of a step with a picture or video
};

struct BreakNextLine {
    QString symbol;
    Rgb fill;
    Rgb onFill;
    QString text;
    friend bool operator==(const BreakNextLine &, const BreakNextLine &) = default;
};

struct BreakSkipControl {
    bool shown = false;
    bool enabled = false;
    QString title;
    QString symbol; // empty while the firm wait counts down
    // While the wait counts down: its longest title, the one it starts with, whose room the
    // counting title keeps; empty otherwise.
    QString widestTitle;
    // Seconds of the firm wait still to go; 0 when there is none.
    std::int64_t wait = 0;
    friend bool operator==(const BreakSkipControl &, const BreakSkipControl &) = default;
};

// What one break screen shows. Every number is made safe here, before it becomes an integer
// or an arc: the widgets only draw it.
struct BreakViewModel {
    std::optional<Profile> block;
    std::optional<MovementRequirement> requirement;
    Mood mood = Mood::move;
    std::int64_t scene = 0;
    std::uint32_t tint = 0; // 0xRRGGBB
    QString headline;
    QString instruction;
    QString stateWord;
    QString mascotPhase;
    QString chipSymbol;
    // The requirement's progress limited to 0…1 (NaN counts as nothing done).
    double progress = 0;
    bool done = false;
    std::int64_t remainingSeconds = 0;
    // The centre label and what assistive tools read for the gauge.
    QString gaugeText;
    QString gaugeAccessibleLabel;
    // The breathing orb instead of the ring (a screen-closing break until it is done).
    bool orb = false;
    std::uint32_t ringTint = 0;
    std::optional<BreakNextLine> next;
    BreakSkipControl skip;
    bool emergencyExit = false;
    std::optional<StepMedia> media;
    // Whether a video of the step offers its play, sound and position controls.
    bool mediaControls = true;
    double contentOpacity = 0;
    // Whether the screen should keep this mood and scene as its kept look now.
    bool keepsLook = false;

    friend bool operator==(const BreakViewModel &, const BreakViewModel &) = default;
};

BreakViewModel makeBreakViewModel(const BreakViewInputs &inputs);

// The layout a model asks for on this screen.
BreakLayout breakLayout(const BreakViewModel &model, bool isPrimary, bool showingExit);

// The requirement's length as the verifier times it, in seconds.
double requirementTotalSeconds(const std::optional<MovementRequirement> &requirement);

// The colour of a finished ring, whatever the mood's tint.
inline constexpr std::uint32_t breakDoneRingTint = 0xFFB067;

} // namespace orvane::app
