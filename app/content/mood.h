#pragma once

#include "orvane/model/profile.h"
#include "orvane/session/phase.h"
#include "orvane/util/enumnames.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvane::app {

// The visual mood of a session: it colours the break screen, the cue and the popover's wash.
enum class Mood { idle, focus, rest, away, move, media, done, paused };

// One painted scene of a mood; colours are opaque sRGB 0xRRGGBB.
struct MoodLook {
    enum class Motif {
        none,
        hills,
        stars,
        ripples,
        sparks,
        sun,
        streaks,
        dunes,
        aurora,
        moon,
        snow,
        fireflies
    };

    std::uint32_t top = 0;
    std::uint32_t bottom = 0;
    // One drifting glow per entry, in order.
    std::vector<std::uint32_t> glows;
    // The motif's colour and the tint of the mood's controls.
    std::uint32_t accent = 0;
    double glowOpacity = 0;
    // Seconds for one orbit of the glows; 0 keeps them still.
    double drift = 0;
    // Vertical centre of the glows as a fraction of the height (above 1: below the bottom).
    double anchorY = 0;
    double spreadY = 0;
    Motif motif = Motif::none;

    friend bool operator==(const MoodLook &, const MoodLook &) = default;
};

// Whether the mood's glows breathe: rest and away.
bool breathes(Mood mood);
// The mood's scenes, never empty; scene 0 is its base look.
std::span<const MoodLook> scenes(Mood mood);
// The base look.
const MoodLook &look(Mood mood);
// Any integer picks a scene, wrapping both ways: -1 is the last one, the count the first.
const MoodLook &look(Mood mood, std::int64_t scene);

// The mood of a phase given the current step's block (null when there is none).
Mood currentMood(const Phase &phase, const Profile *block);
// The mood of a pending movement break: away when the screen closes for the whole block,
// media for a picture or video block, otherwise move.
Mood pendingBreakMood(const Profile *block);

} // namespace orvane::app

ORVANE_ENUM_NAMES(orvane::app::Mood, "idle", "focus", "rest", "away", "move", "media", "done",
                  "paused");
ORVANE_ENUM_NAMES(orvane::app::MoodLook::Motif, "none", "hills", "stars", "ripples", "sparks",
                  "sun", "streaks", "dunes", "aurora", "moon", "snow", "fireflies");
