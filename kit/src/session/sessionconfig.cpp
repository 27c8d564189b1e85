#include "orvane/session/sessionconfig.h"

#include <algorithm>

namespace orvane {

SessionConfig SessionConfig::make(const Routine &routine, SessionSettings settings) {
    SessionConfig c;
    c.routineID = routine.id;
    c.name = routine.name;
    c.steps = routine.steps;
    c.loops = routine.loops;
    c.strictness = routine.strictness;
    c.settings = settings;
    return c;
}

SessionConfig SessionConfig::make(const Profile &profile, SessionSettings settings) {
    SessionConfig c = make(Routine::classic(profile), settings);
    c.routineID.reset();
    return c;
}

const RoutineStep *SessionConfig::step(std::int64_t i) const {
    return hasStep(i) ? &steps[static_cast<std::size_t>(i)] : nullptr;
}

std::optional<std::int64_t> SessionConfig::next(std::int64_t after) const {
    if (!hasStep(after))
        return std::nullopt;
    // after < size, so after + 1 cannot overflow.
    if (hasStep(after + 1))
        return after + 1;
    // A loop of steps that all last 0 minutes would end one step per tick for ever; such a
    // timeline ends after one pass instead.
    if (loops && std::ranges::any_of(steps, [](const RoutineStep &s) { return s.duration() > 0; }))
        return 0;
    return std::nullopt;
}

} // namespace orvane
