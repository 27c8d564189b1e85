#pragma once

#include "content/mood.h"
#include "content/moodvariety.h"
#include "orvane/model/profile.h"
#include "orvane/model/routine.h"
#include "orvane/session/sessionstate.h"
#include "orvane/util/uuid.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace orvane::app {

// The content of one cue shown when the session changes phase. Two cues are the same cue
// when their ids are equal, whatever their texts.
struct MoodCueInfo {
    Uuid id;
    Mood mood = Mood::idle;
    int scene = 0;
    // The headline, translated.
    QString word;
    // The step's title or the finished timeline's name; may be empty.
    QString title;
    // One line under the title; may be empty.
    QString detail;
    // A symbol name for the emblem.
    QString symbol;

    friend bool operator==(const MoodCueInfo &a, const MoodCueInfo &b) { return a.id == b.id; }

    // The block of a step, or none (the controller's block(for:)).
    using BlockOf = std::function<std::optional<Profile>(const RoutineStep &)>;
    // A block's one-line rule (BlockText::summary).
    using SummaryOf = std::function<QString(const Profile &)>;

    // The cue for the change from `from` to `to`, or none when the phase did not change, when
    // the new phase is paused, and when it is idle without `finished` (a timeline stopped
    // rather than run out). `finished` is true when the change came from a clock tick. The
    // backdrop's scene comes from `variety`, so the cue agrees with the other mood views.
    static std::optional<MoodCueInfo> make(const SessionState &from, const SessionState &to,
                                           bool finished, const std::vector<Profile> &profiles,
                                           const BlockOf &block, const SummaryOf &summary,
                                           MoodVariety &variety);
};

} // namespace orvane::app
