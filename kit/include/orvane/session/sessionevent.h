#pragma once

#include "orvane/model/sessionlogentry.h"
#include "orvane/session/sessionconfig.h"
#include "orvane/util/date.h"
#include "orvane/util/variantcase.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace orvane {

// The cases of SessionEvent: the inputs of SessionEngine::reduce.
namespace ev {
// Begin playing this config at this step index.
struct Start {
    SessionConfig config;
    std::int64_t step = 0;
    friend bool operator==(const Start &, const Start &) = default;
};
// The movement of the pending break is done.
struct MovementVerified {
    std::optional<MovementResult> result;
    friend bool operator==(const MovementVerified &, const MovementVerified &) = default;
};
// The user has been away since this time.
struct UserIdle {
    Date since;
    friend bool operator==(const UserIdle &, const UserIdle &) = default;
};
// The clock advanced.
struct Tick {
    friend bool operator==(const Tick &, const Tick &) = default;
};
struct SkipBreakRequested {
    friend bool operator==(const SkipBreakRequested &, const SkipBreakRequested &) = default;
};
struct EmergencyExitConfirmed {
    friend bool operator==(const EmergencyExitConfirmed &,
                           const EmergencyExitConfirmed &) = default;
};
// The user is back.
struct UserReturned {
    friend bool operator==(const UserReturned &, const UserReturned &) = default;
};
struct MeetingDetected {
    friend bool operator==(const MeetingDetected &, const MeetingDetected &) = default;
};
struct MeetingEnded {
    friend bool operator==(const MeetingEnded &, const MeetingEnded &) = default;
};
// The user starts the waiting focus step.
struct StartNextBlock {
    friend bool operator==(const StartNextBlock &, const StartNextBlock &) = default;
};
// The user stops the timeline.
struct Stop {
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
