#pragma once

#include "orvane/model/sessionlogentry.h"
#include "orvane/session/sessionconfig.h"
#include "orvane/util/date.h"
#include "orvane/util/variantcase.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace orvane {

// The cases of SessionEvent: the inputs of SessionEngine::reduce. Each carries the name that
// the test texts and the log print.
namespace ev {
// Begin playing this config at this step index.
struct Start {
    static constexpr std::string_view name = "start";
    SessionConfig config;
    std::int64_t step = 0;
    friend bool operator==(const Start &, const Start &) = default;
};
// The movement of the pending break is done.
struct MovementVerified {
    static constexpr std::string_view name = "movementVerified";
    std::optional<MovementResult> result;
    friend bool operator==(const MovementVerified &, const MovementVerified &) = default;
};
// The user has been away since this time.
struct UserIdle {
    static constexpr std::string_view name = "userIdle";
    Date since;
    friend bool operator==(const UserIdle &, const UserIdle &) = default;
};
// The clock advanced.
struct Tick {
    static constexpr std::string_view name = "tick";
    friend bool operator==(const Tick &, const Tick &) = default;
};
struct SkipBreakRequested {
    static constexpr std::string_view name = "skipBreakRequested";
    friend bool operator==(const SkipBreakRequested &, const SkipBreakRequested &) = default;
};
struct EmergencyExitConfirmed {
    static constexpr std::string_view name = "emergencyExitConfirmed";
    friend bool operator==(const EmergencyExitConfirmed &,
                           const EmergencyExitConfirmed &) = default;
};
// The user is back.
struct UserReturned {
    static constexpr std::string_view name = "userReturned";
    friend bool operator==(const UserReturned &, const UserReturned &) = default;
};
struct MeetingDetected {
    static constexpr std::string_view name = "meetingDetected";
    friend bool operator==(const MeetingDetected &, const MeetingDetected &) = default;
};
struct MeetingEnded {
    static constexpr std::string_view name = "meetingEnded";
    friend bool operator==(const MeetingEnded &, const MeetingEnded &) = default;
};
// The user starts the waiting focus step.
struct StartNextBlock {
    static constexpr std::string_view name = "startNextBlock";
    friend bool operator==(const StartNextBlock &, const StartNextBlock &) = default;
};
// The user stops the timeline.
struct Stop {
    static constexpr std::string_view name = "stop";
    friend bool operator==(const Stop &, const Stop &) = default;
};
} // namespace ev

using SessionEvent =
    std::variant<ev::Start, ev::MovementVerified, ev::UserIdle, ev::Tick, ev::SkipBreakRequested,
                 ev::EmergencyExitConfirmed, ev::UserReturned, ev::MeetingDetected,
                 ev::MeetingEnded, ev::StartNextBlock, ev::Stop>;

// "(reps 3, seconds 60)": the fields that are present.
std::string describe(const MovementResult &result);

// Test-friendly text with every payload: "tick", "userIdle(since 2026-12-18T09:10:00Z)".
std::string describe(const SessionEvent &event);

namespace ev {
inline std::ostream &operator<<(std::ostream &os, const SessionEvent &e) {
    return os << describe(e);
}
template <CaseOf<SessionEvent> C> std::ostream &operator<<(std::ostream &os, const C &c) {
    return os << describe(SessionEvent(c));
}
} // namespace ev

} // namespace orvane
