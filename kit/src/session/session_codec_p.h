/*
 * Ties the session value types to their stored fields through specialisations of Codec: fields()
 * returns a tuple that pairs a stored key with a member pointer. SessionState is the root. Its
 * config and phase fields lead to the other specialisations, and a paused phase leads on to the
 * resume point. The phase and resume alternatives also carry a name taken from the type itself,
 * while the plain structs have fields alone. Keys are separate strings, so renaming a member
 * leaves the stored key as it was, and changing a string changes the stored form.
 */
#pragma once

// Stored forms of the session state ("state.json") and settings ("settings.json"). Fields
// are listed in ascending key order, which is the order they are written in.

#include "orvane/session/phase.h"
#include "orvane/session/sessionconfig.h"
#include "orvane/session/sessionsettings.h"
#include "orvane/session/sessionstate.h"

#include "model/model_codec_p.h"

namespace orvane::codec {

// A paused focus block is kept as its step and the seconds left, because the state has no end date
// while it is paused.
template <> struct Codec<resume::Focus> {
    static constexpr std::string_view name = resume::Focus::name;
    static constexpr auto fields() {
        return std::make_tuple(field("remaining", &resume::Focus::remaining),
                               field("step", &resume::Focus::step));
    }
};

// Idle has no data, so the tuple is empty and the name alone tells it from the other phases.
template <> struct Codec<phase::Idle> {
    static constexpr std::string_view name = phase::Idle::name;
    static constexpr auto fields() { return std::tuple<>(); }
};
template <> struct Codec<phase::Focus> {
    static constexpr std::string_view name = phase::Focus::name;
    static constexpr auto fields() { return std::make_tuple(field("step", &phase::Focus::step)); }
};
template <> struct Codec<phase::FreeBreak> {
    static constexpr std::string_view name = phase::FreeBreak::name;
    static constexpr auto fields() {
        return std::make_tuple(field("step", &phase::FreeBreak::step));
    }
};
template <> struct Codec<phase::BreakPending> {
    static constexpr std::string_view name = phase::BreakPending::name;
    static constexpr auto fields() {
        return std::make_tuple(field("step", &phase::BreakPending::step));
    }
};
template <> struct Codec<phase::BreakVerified> {
    static constexpr std::string_view name = phase::BreakVerified::name;
    static constexpr auto fields() {
        return std::make_tuple(field("step", &phase::BreakVerified::step));
    }
};
template <> struct Codec<phase::ReadyForNext> {
    static constexpr std::string_view name = phase::ReadyForNext::name;
    static constexpr auto fields() {
        return std::make_tuple(field("step", &phase::ReadyForNext::step));
    }
};
// The step index is not repeated at this level; it sits inside the resume point, next to the
// remaining time.
template <> struct Codec<phase::Paused> {
    static constexpr std::string_view name = phase::Paused::name;
    static constexpr auto fields() {
        return std::make_tuple(field("resuming", &phase::Paused::resuming));
    }
};

template <> struct Codec<SessionSettings> {
    static constexpr auto fields() {
        return std::make_tuple(field("autoStartNextFocus", &SessionSettings::autoStartNextFocus),
                               field("blockDuringBreak", &SessionSettings::blockDuringBreak));
    }
};

template <> struct Codec<SessionConfig> {
    static constexpr auto fields() {
        return std::make_tuple(
            field("loops", &SessionConfig::loops), field("name", &SessionConfig::name),
            field("routineID", &SessionConfig::routineID),
            field("settings", &SessionConfig::settings), field("steps", &SessionConfig::steps),
            field("strictness", &SessionConfig::strictness));
    }
};

// The three dates are stored separately because they part ways: phaseEndsAt is empty during a
// pause, and blockStartedAt stays put when a pending break becomes a verified one.
template <> struct Codec<SessionState> {
    static constexpr auto fields() {
        return std::make_tuple(field("blockStartedAt", &SessionState::blockStartedAt),
                               field("config", &SessionState::config),
                               field("isInMeeting", &SessionState::isInMeeting),
                               field("phase", &SessionState::phase),
                               field("phaseEndsAt", &SessionState::phaseEndsAt),
                               field("phaseStartedAt", &SessionState::phaseStartedAt),
                               field("verifiedMovement", &SessionState::verifiedMovement));
    }
};

} // namespace orvane::codec
