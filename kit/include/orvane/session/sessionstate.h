#pragma once

#include "orvane/model/routine.h"
#include "orvane/model/sessionlogentry.h"
#include "orvane/model/strictness.h"
#include "orvane/session/phase.h"
#include "orvane/session/sessionconfig.h"
#include "orvane/util/date.h"
#include "orvane/util/uuid.h"

#include <optional>

namespace orvane {

// The whole state of a running timeline ("state.json"). The engine derives each new state
// from the previous one; the controller replaces its copy as a whole.
struct SessionState {
    Phase phase = phase::Idle{};
    std::optional<SessionConfig> config; // none while idle
    // When the current phase began; while paused, when the pause began.
    std::optional<Date> phaseStartedAt;
    // When the current phase is due to end; none while paused and in readyForNext.
    std::optional<Date> phaseEndsAt;
    // When the current step began, moved later by the time spent paused.
    std::optional<Date> blockStartedAt;
    // A meeting holds back the break screen, keeps a focus step from ending on its own and
    // silences cues. Only the meeting events change it.
    bool isInMeeting = false;
    // The movement reported for the current movement break.
    std::optional<MovementResult> verifiedMovement;

    friend bool operator==(const SessionState &, const SessionState &) = default;

    // Nothing runs: the state when "state.json" is missing or unreadable.
    static SessionState idle() { return {}; }

    bool isActive() const { return !std::holds_alternative<phase::Idle>(phase); }
    // The config's strictness; gentle without a config.
    Strictness strictness() const { return config ? config->strictness : Strictness::gentle; }
    // The step the phase names (while paused, the resume point's step), when it exists.
    std::optional<RoutineStep> currentStep() const;
    // The same without a copy; null when there is no such step.
    const RoutineStep *currentStepPointer() const;
    // The block of the current step while it is a focus step in focus or paused.
    std::optional<Uuid> currentProfileID() const;
    // While paused the seconds left at the pause; otherwise phaseEndsAt - now, at least 0.
    std::optional<Seconds> remaining(Date now) const;
    // The share of the current phase that has passed; see the definition for the paused case.
    double progress(Date now) const;
    bool shouldBlock() const {
        return std::holds_alternative<phase::Focus>(phase) ||
               std::holds_alternative<phase::Paused>(phase);
    }
    bool shouldPresentBreak() const {
        return std::holds_alternative<phase::BreakPending>(phase) && !isInMeeting;
    }
};

// Multi-line, for test failures.
std::string describe(const SessionState &state);
std::ostream &operator<<(std::ostream &os, const SessionState &state);

} // namespace orvane
