/*
 * Builds sample values of four model types from literal ids, times and texts. Each function
 * returns a fresh vector by value, so a caller may change its copy without touching another
 * test's. The pieces refer to one another through the shared ids: codingID names a profile, the
 * focus step of a routine, two log entries and a blocked attempt. The lists set fully filled
 * values beside sparse ones, so optional fields occur both present and absent. A change to a value
 * or to the order of a list has to be matched in the stored data.
 */
#pragma once

// The values behind tests/data/{profiles,routines,log,attempts}.json: each file is exactly what
// the writer makes of these, and the "older-writer-*" files hold the same values as another
// writer pretty-printed them.

#include "orvane/model/blockedattempt.h"
#include "orvane/model/profile.h"
#include "orvane/model/routine.h"
#include "orvane/model/sessionlogentry.h"

#include <string>
#include <vector>

namespace orvane::samples {

// The parse result is dereferenced without a check, so text must be a well-formed UUID; the
// constants below rely on this while they are being initialised.
inline Uuid uuid(const char *text) {
    return *Uuid::parse(text);
}

inline const Uuid codingID = uuid("6F0C2A0E-3B8D-4C55-9D1E-2A7B9C4E1F01");
inline const Uuid walkID = uuid("6F0C2A0E-3B8D-4C55-9D1E-2A7B9C4E1F02");
inline const Uuid timelineID = uuid("1D4A7B2C-5E8F-4A1B-9C3D-6E7F8A9B0C01");
inline const Uuid emptyTimelineID = uuid("1D4A7B2C-5E8F-4A1B-9C3D-6E7F8A9B0C02");

inline std::vector<Profile> profiles() {
    // Every one of the seventeen keys, and a text that holds a slash and a quote.
    Profile coding = Profile::make(codingID, "Code \"review\" / fixes",
                                   "chevron.left.forwardslash.chevron.right", 50, 10, 20, 2,
                                   Strictness::firm, movement::PoseReps{Exercise::armsUp, 10},
                                   {"org.gnome.Terminal", "code"}, true);
    // None of these fields is an argument of the make call above, so they are assigned afterwards.
    // The walk profile leaves them as make returned them.
    coding.role = BlockRole::work;
    coding.mode = BlockMode::blockApps;
    coding.media = StepMedia{StepMedia::Kind::image, "desk.png"};
    coding.closesWholeBlock = false;
    coding.color = "indigo";
    coding.startSound = "chime";
    // Only the eleven required keys.
    Profile walk = Profile::make(walkID, "Walk", "figure.walk", 10, 5, 15, 4, Strictness::gentle,
                                 movement::TimerOnly{60}, {}, false);
    return {coding, walk};
}

inline std::vector<Routine> routines() {
    RoutineStep focus;
    focus.id = uuid("9B1C2D3E-4F5A-4B6C-8D7E-9F0A1B2C3D01");
    focus.kind = stepkind::Focus{codingID};
    focus.minutes = 50;
    focus.title = "Code \"review\" / fixes";
    focus.symbol = "chevron.left.forwardslash.chevron.right";
    // The same id stands in the step's kind and in blockID; title and symbol likewise repeat those
    // of the coding profile.
    focus.blockID = codingID;
    RoutineStep move;
    move.id = uuid("9B1C2D3E-4F5A-4B6C-8D7E-9F0A1B2C3D02");
    move.kind = stepkind::MoveBreak{movement::TimerOnly{60}};
    move.minutes = 5;
    move.media = StepMedia{StepMedia::Kind::video, "waves.mp4"};
    RoutineStep rest; // only the three required keys
    rest.id = uuid("9B1C2D3E-4F5A-4B6C-8D7E-9F0A1B2C3D03");
    rest.kind = stepkind::FreeBreak{};
    // Zero is a real value here: minutes is one of the required keys, so it has to survive writing
    // and reading and not be taken for absent.
    rest.minutes = 0;
    RoutineStep walk;
    walk.id = uuid("9B1C2D3E-4F5A-4B6C-8D7E-9F0A1B2C3D04");
    walk.kind = stepkind::MoveBreak{movement::LeaveFrame{90}};
    walk.minutes = 15;
    RoutineStep count;
    count.id = uuid("9B1C2D3E-4F5A-4B6C-8D7E-9F0A1B2C3D05");
    count.kind = stepkind::MoveBreak{movement::Steps{500}};
    count.minutes = 10;

    // The list copies the steps, so a change to a step variable after this line would not reach
    // the routine.
    Routine day = Routine::make(timelineID, "Morning", "sun.max", {focus, move, rest, walk, count},
                                true, Strictness::strict);
    day.color = "amber";
    Routine empty = Routine::make(emptyTimelineID, "Empty", "moon", {}, false, Strictness::gentle);
    return {day, empty};
}

// The five entries use five different block kinds and five different outcomes, so a mix-up of two
// enum names shows. The initialisers are positional and follow the field order of SessionLogEntry.
inline std::vector<SessionLogEntry> log() {
    const Date start = makeUTCDate(2026, 12, 18, 9, 0, 0);
    // Minutes count from 09:00 UTC, so at(50) is 09:50 and at(70) is 10:10.
    auto at = [&](int minutes) { return start + std::chrono::minutes(minutes); };
    std::vector<SessionLogEntry> out;
    // All eleven keys.
    out.push_back({uuid("3C4D5E6F-7A8B-4C9D-8E0F-1A2B3C4D5E01"), codingID, DeviceKind::mac, at(0),
                   at(50), BlockKind::focus, Outcome::completed, MovementResult{3, 120, 60},
                   codingID, "Code \"review\" / fixes", "chevron.left.forwardslash.chevron.right"});
    // Only the seven required keys.
    out.push_back({uuid("3C4D5E6F-7A8B-4C9D-8E0F-1A2B3C4D5E02"), walkID, DeviceKind::iPhone, at(50),
                   at(55), BlockKind::shortBreak, Outcome::skipped, std::nullopt, std::nullopt,
                   std::nullopt, std::nullopt});
    // A movement result with only seconds, and an empty one.
    out.push_back({uuid("3C4D5E6F-7A8B-4C9D-8E0F-1A2B3C4D5E03"), walkID, DeviceKind::mac, at(55),
                   at(70), BlockKind::longBreak, Outcome::emergencyExit,
                   MovementResult{std::nullopt, std::nullopt, 60}, walkID, std::nullopt,
                   "figure.walk"});
    // This entry ends at 10:09, a minute before its start at 10:10, so code that reads the log
    // must accept a negative length. Its movement result is present but has no values, unlike the
    // nullopt of the next entry.
    out.push_back({uuid("3C4D5E6F-7A8B-4C9D-8E0F-1A2B3C4D5E04"), walkID, DeviceKind::mac, at(70),
                   at(69), BlockKind::moveBreak, Outcome::interrupted, MovementResult{},
                   std::nullopt, "Walk", std::nullopt});
    out.push_back({uuid("3C4D5E6F-7A8B-4C9D-8E0F-1A2B3C4D5E05"), codingID, DeviceKind::mac, at(70),
                   at(80), BlockKind::freeBreak, Outcome::stopped, std::nullopt, std::nullopt,
                   std::nullopt, std::nullopt});
    return out;
}

// One attempt carries a profile id and the other none; the second name also holds a character
// outside ASCII, which has to come through the text encoding intact.
inline std::vector<BlockedAttempt> attempts() {
    return {
        {uuid("5E6F7A8B-9C0D-4E1F-8A2B-3C4D5E6F7A01"), makeUTCDate(2026, 12, 18, 9, 12, 30),
         "org.mozilla.firefox", "Firefox", codingID},
        {uuid("5E6F7A8B-9C0D-4E1F-8A2B-3C4D5E6F7A02"), makeUTCDate(2026, 12, 18, 9, 13, 1),
         "org.gnome.Nautilus", "Files ✓", std::nullopt},
    };
}

} // namespace orvane::samples
