/*
 * Answers questions about a session state from its stored fields: the current step, the profile to
 * block, the time left, the progress and a text form. Step lookups go through currentStepPointer,
 * and the time queries take now from the caller and change nothing.
 */
#include "orvane/session/sessionstate.h"

#include "orvane/session/sessionevent.h"
#include "orvane/util/numeric.h"
#include "session/describe_p.h"

#include <sstream>

namespace orvane {

// The pointer leads into this state's config, so it must not be used after the config is reset or
// replaced.
const RoutineStep *SessionState::currentStepPointer() const {
    const auto i = stepIndex(phase);
    if (!i || !config)
        return nullptr;
    return config->step(*i);
}

std::optional<RoutineStep> SessionState::currentStep() const {
    if (const RoutineStep *s = currentStepPointer())
        return *s;
    return std::nullopt;
}

std::optional<Uuid> SessionState::currentProfileID() const {
    if (!shouldBlock())
        return std::nullopt;
    const RoutineStep *s = currentStepPointer();
    return s ? s->profileID() : std::nullopt;
}

std::optional<Seconds> SessionState::remaining(Date now) const {
    // A paused phase has no end date; its time left is frozen in the resume point.
    if (const auto *p = std::get_if<phase::Paused>(&phase))
        return remainingSeconds(p->resuming);
    if (!phaseEndsAt)
        return std::nullopt;
    const Seconds left = secondsBetween(now, *phaseEndsAt);
    // An overdue phase, such as focus running on in a meeting, reports 0 rather than a negative
    // time.
    return left > 0 ? left : 0.0;
}

double SessionState::progress(Date now) const {
    if (const auto *p = std::get_if<phase::Paused>(&phase)) {
        const RoutineStep *s = currentStepPointer();
        if (s) {
            const Seconds length = s->duration();
            // Example: a 25 minute block paused with 18 minutes left gives 1 - 1080 / 1500 = 0.28.
            if (length > 0)
                return 1.0 - remainingSeconds(p->resuming) / length;
        }
    }
    // Requiring the end to lie after the start avoids a division by zero.
    if (phaseStartedAt && phaseEndsAt && *phaseEndsAt > *phaseStartedAt)
        return clampUnit(secondsBetween(*phaseStartedAt, now) /
                         secondsBetween(*phaseStartedAt, *phaseEndsAt));
    return 0.0;
}

std::string describe(const SessionState &s) {
    const auto date = [](const std::optional<Date> &d) {
        return d ? detail::describeDate(*d) : std::string("none");
    };
    std::ostringstream os;
    os << "{phase " << describe(s.phase);
    if (s.config) {
        os << ", config \"" << s.config->name << "\" (" << s.config->steps.size() << " steps, "
           << toString(s.config->strictness) << (s.config->loops ? ", loops" : "")
           << (s.config->settings.autoStartNextFocus ? ", autoStartNextFocus" : "")
           << (s.config->settings.blockDuringBreak ? ", blockDuringBreak" : "") << ")";
    } else {
        os << ", no config";
    }
    // S is the phase start, E the phase end and B the block start.
    os << ", S " << date(s.phaseStartedAt) << ", E " << date(s.phaseEndsAt) << ", B "
       << date(s.blockStartedAt) << (s.isInMeeting ? ", in meeting" : "");
    if (s.verifiedMovement)
        os << ", movement " << describe(*s.verifiedMovement);
    os << "}";
    return os.str();
}

std::ostream &operator<<(std::ostream &os, const SessionState &state) {
    return os << describe(state);
}

} // namespace orvane
