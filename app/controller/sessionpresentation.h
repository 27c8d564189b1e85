#pragma once

#include "content/moodcueinfo.h"
#include "content/moodvariety.h"
#include "platform/sound/sound.h"

#include "orvane/model/profile.h"
#include "orvane/model/stepmedia.h"
#include "orvane/session/sessionstate.h"
#include "orvane/util/uuid.h"

#include <QString>

#include <variant>
#include <vector>

namespace orvane::app {

namespace shown {

// The sound a change of the session plays.
struct Silence {
    friend bool operator==(const Silence &, const Silence &) = default;
};
struct EventSound {
    Sound sound;
    friend bool operator==(const EventSound &, const EventSound &) = default;
};
// The block's own start sound, by its key.
struct BlockSound {
    QString key;
    friend bool operator==(const BlockSound &, const BlockSound &) = default;
};
using SoundChoice = std::variant<Silence, EventSound, BlockSound>;

// What the cue panel does.
struct KeepCue {
    friend bool operator==(const KeepCue &, const KeepCue &) = default;
};
// The break screen takes over.
struct HideCue {
    friend bool operator==(const HideCue &, const HideCue &) = default;
};
struct ShowCue {
    MoodCueInfo info;
    friend bool operator==(const ShowCue &, const ShowCue &) = default;
};
using CueChoice = std::variant<KeepCue, HideCue, ShowCue>;

// The picture or film of a free break's step.
struct NoRestMedia {
    friend bool operator==(const NoRestMedia &, const NoRestMedia &) = default;
};
struct RestMedia {
    StepMedia media;
    QString title;
    Uuid stepID;
    friend bool operator==(const RestMedia &, const RestMedia &) = default;
};
using RestMediaChoice = std::variant<NoRestMedia, RestMedia>;

} // namespace shown

// What the desktop shows and plays once the session has gone from one state to the next.
struct SessionPresentation {
    shown::SoundChoice sound;
    shown::CueChoice cue;
    shown::RestMediaChoice restMedia;
    // Whether the idle monitor pauses the block when the user is away.
    bool detectsInputIdle = true;

    friend bool operator==(const SessionPresentation &, const SessionPresentation &) = default;
};

// Decided from the two states and the library alone. Nothing sounds and the cue stays as it is
// when the state did not change or a meeting runs; a start sound is the block's own when it has
// one ("none" for silence). The cue gives way to the break screen, else shows the new phase's
// mood, its scene from `moods`. A free break shows its step's media. A running block without
// idle pauses turns the idle monitor off; every other state keeps it on.
SessionPresentation presentation(const SessionState &from, const SessionState &to, bool tick,
                                 const std::vector<Profile> &blocks, MoodVariety &moods);

} // namespace orvane::app
