#pragma once

#include "orvane/util/date.h"
#include "orvane/util/variantcase.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace orvane {

// The cases of ResumePoint: where a paused focus step goes on.
namespace resume {
struct Focus {
    static constexpr std::string_view name = "focus";
    std::int64_t step = 0;
    Seconds remaining = 0; // what was left of the step when the pause began
    friend bool operator==(const Focus &, const Focus &) = default;
};
} // namespace resume

using ResumePoint = std::variant<resume::Focus>;

// The cases of Phase: where a session stands. Every step index indexes SessionConfig::steps.
// Each case carries its name: the stored form, the test texts and the log all spell it so.
namespace phase {
// No timeline is running.
struct Idle {
    static constexpr std::string_view name = "idle";
    friend bool operator==(const Idle &, const Idle &) = default;
};
// A focus step runs; apps are blocked by its block.
struct Focus {
    static constexpr std::string_view name = "focus";
    std::int64_t step = 0;
    friend bool operator==(const Focus &, const Focus &) = default;
};
// A free break runs; nothing is blocked.
struct FreeBreak {
    static constexpr std::string_view name = "freeBreak";
    std::int64_t step = 0;
    friend bool operator==(const FreeBreak &, const FreeBreak &) = default;
};
// A movement break whose movement is not yet done; every app is blocked and the break
// screen is up unless a meeting holds it back.
struct BreakPending {
    static constexpr std::string_view name = "breakPending";
    std::int64_t step = 0;
    friend bool operator==(const BreakPending &, const BreakPending &) = default;
};
// The movement of this break is done; the rest of the break is free.
struct BreakVerified {
    static constexpr std::string_view name = "breakVerified";
    std::int64_t step = 0;
    friend bool operator==(const BreakVerified &, const BreakVerified &) = default;
};
// This focus step waits for the user to start it.
struct ReadyForNext {
    static constexpr std::string_view name = "readyForNext";
    std::int64_t step = 0;
    friend bool operator==(const ReadyForNext &, const ReadyForNext &) = default;
};
// A focus step is paused while the user is away.
struct Paused {
    static constexpr std::string_view name = "paused";
    ResumePoint resuming;
    friend bool operator==(const Paused &, const Paused &) = default;
};
} // namespace phase

using Phase = std::variant<phase::Idle, phase::Focus, phase::FreeBreak, phase::BreakPending,
                           phase::BreakVerified, phase::ReadyForNext, phase::Paused>;

// The step of every phase but idle (for a pause, the resume point's step).
std::optional<std::int64_t> stepIndex(const Phase &phase);
std::int64_t stepIndex(const ResumePoint &point);
Seconds remainingSeconds(const ResumePoint &point);

// Test and log-friendly text: "idle", "focus[2]", "paused(focus[1], 312.5s)".
std::string describe(const Phase &phase);
std::string describe(const ResumePoint &point);

// Printers, so that test failures show the same text.
namespace resume {
inline std::ostream &operator<<(std::ostream &os, const ResumePoint &p) {
    return os << describe(p);
}
template <CaseOf<ResumePoint> C> std::ostream &operator<<(std::ostream &os, const C &c) {
    return os << describe(ResumePoint(c));
}
} // namespace resume
namespace phase {
inline std::ostream &operator<<(std::ostream &os, const Phase &p) {
    return os << describe(p);
}
template <CaseOf<Phase> C> std::ostream &operator<<(std::ostream &os, const C &c) {
    return os << describe(Phase(c));
}
} // namespace phase

} // namespace orvane
