/*
 * Maps each model type to its stored form by pairing key strings with member pointers, one Codec
 * specialisation per type. The specialisations for movement and step kinds also carry a name,
 * because each is one case of a choice; the plain records have fields alone. A specialisation must
 * be declared before anything instantiates Codec for its type, so code that encodes or decodes
 * these values needs this header first.
 */
#pragma once

// Stored forms of the model values. Fields are listed in ascending key order, which is the
// order they are written in.

#include "orvane/model/blockedattempt.h"
#include "orvane/model/profile.h"
#include "orvane/model/routine.h"
#include "orvane/model/sessionlog.h"
#include "orvane/model/sessionlogentry.h"

#include "store/codec_p.h"

namespace orvane::codec {

template <> struct Codec<movement::TimerOnly> {
    // Taken from the case type itself, so the name is spelled in one place. Changing it there
    // changes the stored form too.
    static constexpr std::string_view name = movement::TimerOnly::name;
    static constexpr auto fields() {
        return std::make_tuple(field("seconds", &movement::TimerOnly::seconds));
    }
};
template <> struct Codec<movement::PoseReps> {
    static constexpr std::string_view name = movement::PoseReps::name;
    static constexpr auto fields() {
        return std::make_tuple(field("count", &movement::PoseReps::count),
                               field("exercise", &movement::PoseReps::exercise));
    }
};
// PoseReps has a count as well, so that key alone does not tell which case was stored.
template <> struct Codec<movement::Steps> {
    static constexpr std::string_view name = movement::Steps::name;
    static constexpr auto fields() {
        return std::make_tuple(field("count", &movement::Steps::count));
    }
};
// Has the same single key as TimerOnly; just the name separates the two in stored form.
template <> struct Codec<movement::LeaveFrame> {
    static constexpr std::string_view name = movement::LeaveFrame::name;
    static constexpr auto fields() {
        return std::make_tuple(field("seconds", &movement::LeaveFrame::seconds));
    }
};

// The only codec here with an accept check. It looks at fileName and leaves kind alone.
template <> struct Codec<StepMedia> {
    static constexpr auto fields() {
        return std::make_tuple(field("fileName", &StepMedia::fileName),
                               field("kind", &StepMedia::kind));
    }
    // Stored media naming anything but one plain file reads as no media.
    static bool accept(const StepMedia &m) { return isPlainFileName(m.fileName); }
};

// A new key goes in at its alphabetical place, not at the end: "notes" would stand between "name"
// and "pausesWhenIdle".
template <> struct Codec<Profile> {
    static constexpr auto fields() {
        return std::make_tuple(
            field("blocksBeforeLongBreak", &Profile::blocksBeforeLongBreak),
            field("closesWholeBlock", &Profile::closesWholeBlock), field("color", &Profile::color),
            field("focusMinutes", &Profile::focusMinutes), field("id", &Profile::id),
            field("longBreakMinutes", &Profile::longBreakMinutes),
            field("macBundleIDs", &Profile::macBundleIDs), field("media", &Profile::media),
            field("mode", &Profile::mode), field("movement", &Profile::movement),
            field("name", &Profile::name), field("pausesWhenIdle", &Profile::pausesWhenIdle),
            field("role", &Profile::role), field("shortBreakMinutes", &Profile::shortBreakMinutes),
            field("startSound", &Profile::startSound), field("strictness", &Profile::strictness),
            field("symbol", &Profile::symbol));
    }
};

// linkToBlocks copies this id into a step that has no blockID, so such a step can still be tied to
// its block.
template <> struct Codec<stepkind::Focus> {
    static constexpr std::string_view name = stepkind::Focus::name;
    static constexpr auto fields() {
        return std::make_tuple(field("profileID", &stepkind::Focus::profileID));
    }
};
template <> struct Codec<stepkind::FreeBreak> {
    static constexpr std::string_view name = stepkind::FreeBreak::name;
    // This case carries no data, so its tuple is empty and the name is all that marks it.
    static constexpr auto fields() { return std::tuple<>(); }
};
template <> struct Codec<stepkind::MoveBreak> {
    static constexpr std::string_view name = stepkind::MoveBreak::name;
    static constexpr auto fields() {
        // The string is the stored key and the member pointer is the code's side of it. They need
        // not match, as here: the member can be renamed freely, while a changed string would no
        // longer match the key in files already saved.
        return std::make_tuple(field("_0", &stepkind::MoveBreak::requirement));
    }
};

// A step saves its own minutes, symbol, title and media beside blockID, so it can be read without
// its block. followBlocks is what brings those steps back in line with the library.
template <> struct Codec<RoutineStep> {
    static constexpr auto fields() {
        return std::make_tuple(
            field("blockID", &RoutineStep::blockID), field("id", &RoutineStep::id),
            field("kind", &RoutineStep::kind), field("media", &RoutineStep::media),
            field("minutes", &RoutineStep::minutes), field("symbol", &RoutineStep::symbol),
            field("title", &RoutineStep::title));
    }
};

// The steps are stored inside the routine, but the blocks they come from are not; a step refers to
// its block by id.
template <> struct Codec<Routine> {
    static constexpr auto fields() {
        return std::make_tuple(field("color", &Routine::color), field("id", &Routine::id),
                               field("loops", &Routine::loops), field("name", &Routine::name),
                               field("steps", &Routine::steps),
                               field("strictness", &Routine::strictness),
                               field("symbol", &Routine::symbol));
    }
};

// One flat record for all three measures; unlike the movement cases above, it has no name to say
// which kind of movement gave them.
template <> struct Codec<MovementResult> {
    static constexpr auto fields() {
        return std::make_tuple(field("reps", &MovementResult::reps),
                               field("seconds", &MovementResult::seconds),
                               field("steps", &MovementResult::steps));
    }
};

// The block's name and symbol are saved with its id, so an entry can be shown without finding the
// block in the library.
template <> struct Codec<SessionLogEntry> {
    static constexpr auto fields() {
        return std::make_tuple(
            field("blockID", &SessionLogEntry::blockID),
            field("blockName", &SessionLogEntry::blockName),
            field("blockSymbol", &SessionLogEntry::blockSymbol),
            field("device", &SessionLogEntry::device), field("endedAt", &SessionLogEntry::endedAt),
            field("id", &SessionLogEntry::id), field("kind", &SessionLogEntry::kind),
            field("movement", &SessionLogEntry::movement),
            field("outcome", &SessionLogEntry::outcome),
            field("profileID", &SessionLogEntry::profileID),
            field("startedAt", &SessionLogEntry::startedAt));
    }
};

// The log held compactly reads and writes the same array as std::vector<SessionLogEntry>.
template <> struct IsOwnList<SessionLog> : std::true_type {};

// Just an hour and a minute: the stored value holds no date and no time zone.
template <> struct Codec<Schedule::TimeOfDay> {
    static constexpr auto fields() {
        return std::make_tuple(field("hour", &Schedule::TimeOfDay::hour),
                               field("minute", &Schedule::TimeOfDay::minute));
    }
};
// Holds the profile's id but not its name, so showing a schedule by name takes a lookup.
template <> struct Codec<Schedule> {
    static constexpr auto fields() {
        return std::make_tuple(field("blocks", &Schedule::blocks), field("id", &Schedule::id),
                               field("profileID", &Schedule::profileID),
                               field("startTime", &Schedule::startTime),
                               field("weekdays", &Schedule::weekdays));
    }
};

// Saves appName next to bundleID, so the app can be named from the record alone.
template <> struct Codec<BlockedAttempt> {
    static constexpr auto fields() {
        return std::make_tuple(
            field("appName", &BlockedAttempt::appName), field("at", &BlockedAttempt::at),
            field("bundleID", &BlockedAttempt::bundleID), field("id", &BlockedAttempt::id),
            field("profileID", &BlockedAttempt::profileID));
    }
};

} // namespace orvane::codec
