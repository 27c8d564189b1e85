#include "orvane/session/sessionengine.h"

#include <optional>
#include <variant>

namespace orvane {

namespace {

// The end notification a phase keeps pending while it runs; none for a phase that ends by
// an action of the user rather than by time.
std::optional<NotificationKind> endNotification(const Phase &phase) {
    struct V {
        std::optional<NotificationKind> operator()(const phase::Idle &) const { return {}; }
        std::optional<NotificationKind> operator()(const phase::Focus &) const {
            return NotificationKind::focusEnded;
        }
        std::optional<NotificationKind> operator()(const phase::FreeBreak &) const {
            return NotificationKind::breakEnded;
        }
        std::optional<NotificationKind> operator()(const phase::BreakPending &) const { return {}; }
        std::optional<NotificationKind> operator()(const phase::BreakVerified &) const {
            return NotificationKind::breakEnded;
        }
        std::optional<NotificationKind> operator()(const phase::ReadyForNext &) const { return {}; }
        std::optional<NotificationKind> operator()(const phase::Paused &) const { return {}; }
    };
    return std::visit(V{}, phase);
}

} // namespace

std::vector<Effect> SessionEngine::relaunch(const SessionState &state, Date now) const {
    std::vector<Effect> effects;
    if (!state.isActive() || !state.config)
        return effects;

    // The entry marks the gap, not a block: it has no length, and the kind of a focus block
    // whatever the phase.
    SessionLogEntry entry;
    entry.id = makeID_();
    if (const auto block = state.currentProfileID())
        entry.profileID = *block;
    else if (state.config->routineID)
        entry.profileID = *state.config->routineID;
    else
        entry.profileID = makeID_();
    entry.device = device_;
    entry.startedAt = now;
    entry.endedAt = now;
    entry.kind = BlockKind::focus;
    entry.outcome = Outcome::interrupted;
    effects.emplace_back(fx::LogBlock{std::move(entry)});

    if (const auto block = state.currentProfileID())
        effects.emplace_back(fx::ApplyBlocking{*block});
    if (std::holds_alternative<phase::BreakPending>(state.phase)) {
        effects.emplace_back(fx::BlockAllApps{});
        const RoutineStep *step = state.currentStepPointer();
        const auto *move = step ? std::get_if<stepkind::MoveBreak>(&step->kind) : nullptr;
        if (!state.isInMeeting && move && state.phaseEndsAt)
            effects.emplace_back(
                fx::PresentBreak{move->requirement, state.config->strictness, *state.phaseEndsAt});
    }
    if (state.phaseEndsAt && *state.phaseEndsAt > now)
        if (const auto kind = endNotification(state.phase))
            effects.emplace_back(fx::ScheduleNotification{*state.phaseEndsAt, *kind});
    return effects;
}

} // namespace orvane
