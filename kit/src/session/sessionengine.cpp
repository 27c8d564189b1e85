/*
 * Runs a session as a state machine: reduce takes a state, an event and a time, and returns the
 * new state with the effects the caller has to carry out. A Reducer works on that state, first
 * correcting for a clock that went back, then handling the event by phase. A finished block goes
 * through log and then advance, which enters the next step or returns to idle; end leaves an
 * active session early. log has to run before advance or becomeIdle, since it reads the phase,
 * config and block start that they overwrite. stopAllowed and skipAllowed answer the caller and
 * also guard the events.
 */
#include "orvane/session/sessionengine.h"

#include "orvane/util/numeric.h"

#include <algorithm>
#include <utility>

namespace orvane {

namespace {

// Plain tags for the alternatives of Phase, so handlers can use a switch. The switches have no
// default, which lets the compiler warn about a tag that is not handled.
enum class PhaseKind { idle, focus, freeBreak, breakPending, breakVerified, readyForNext, paused };

// There is one overload per alternative and no generic one, so a new alternative does not compile
// here until it is given a tag.
PhaseKind kindOf(const Phase &phase) {
    struct V {
        PhaseKind operator()(const phase::Idle &) const { return PhaseKind::idle; }
        PhaseKind operator()(const phase::Focus &) const { return PhaseKind::focus; }
        PhaseKind operator()(const phase::FreeBreak &) const { return PhaseKind::freeBreak; }
        PhaseKind operator()(const phase::BreakPending &) const { return PhaseKind::breakPending; }
        PhaseKind operator()(const phase::BreakVerified &) const {
            return PhaseKind::breakVerified;
        }
        PhaseKind operator()(const phase::ReadyForNext &) const { return PhaseKind::readyForNext; }
        PhaseKind operator()(const phase::Paused &) const { return PhaseKind::paused; }
    };
    return std::visit(V{}, phase);
}

// Moves a date by an exact amount, staying within the dates the state file can hold.
Date shifted(Date date, Date::duration by) {
    // The saturating sum keeps the tick count from overflowing before the clamp narrows it to
    // storable dates.
    return clampedToStorable(
        Date(Date::duration(saturatingAdd(date.time_since_epoch().count(), by.count()))));
}

// The wait counts from the start of the phase, and reaching firmWaitSeconds exactly is enough.
// Without a start date it is never over. When reduce moves the phase start back to now, the wait
// begins again.
bool firmWaitOver(const SessionState &s, Date now) {
    return s.phaseStartedAt && secondsBetween(*s.phaseStartedAt, now) >= firmWaitSeconds;
}

// Whether the strictness lets the user leave a pending movement break now. Without a config
// nothing holds the user: stopping a broken state must always be possible.
bool pendingBreakMayBeLeft(const SessionState &s, Date now) {
    if (!s.config)
        return true;
    switch (s.config->strictness) {
    case Strictness::gentle:
        return true;
    case Strictness::firm:
        return firmWaitOver(s, now);
    case Strictness::strict:
        // A strict break is left through verified movement or the emergency exit, which does not
        // ask this function.
        return false;
    }
    return false;
}

// One reduce: works on the state being built and appends to the effect list. Every event has
// its own operator(), and each switches over every phase, so a new case of either does not
// go unhandled silently.
class Reducer {
public:
    // State, effects and ID maker are held by reference, so they must outlive the reducer. The
    // time is fixed for the whole event, so dates taken from now_ agree with each other.
    Reducer(SessionState &state, std::vector<Effect> &effects, Date now, DeviceKind device,
            const SessionEngine::IDMaker &makeID)
        : s_(state), fx_(effects), now_(now), device_(device), makeID_(makeID) {}

    // Keeps now_ from lying before the phase start, which the handlers rely on when they subtract
    // dates. Example: a phase from 10:00 to 10:25 seen at 9:50 gives a delta of -10 minutes and
    // becomes 9:50 to 10:15, and the block start moves back by 10 minutes too.
    void rebaseIfClockWentBack() {
        if (!s_.phaseStartedAt || now_ >= *s_.phaseStartedAt)
            return;
        // The phase starts again at now with its full length; the time already spent in it
        // is not kept.
        const auto delta = now_ - *s_.phaseStartedAt;
        // The delta has to be taken before this line, which overwrites the date it is measured
        // from.
        s_.phaseStartedAt = now_;
        if (s_.phaseEndsAt)
            s_.phaseEndsAt = shifted(*s_.phaseEndsAt, delta);
        if (s_.blockStartedAt)
            s_.blockStartedAt = shifted(*s_.blockStartedAt, delta);
        if (!s_.phaseEndsAt)
            return;
        // The end has moved, so the phases that end by time ask for their notification again at
        // the new date. A pending break has an end date too, but no notification.
        switch (kindOf(s_.phase)) {
        case PhaseKind::focus:
            notify(*s_.phaseEndsAt, NotificationKind::focusEnded);
            return;
        case PhaseKind::freeBreak:
        case PhaseKind::breakVerified:
            notify(*s_.phaseEndsAt, NotificationKind::breakEnded);
            return;
        case PhaseKind::idle:
        case PhaseKind::breakPending:
        case PhaseKind::readyForNext:
        case PhaseKind::paused:
            return;
        }
    }

    // Ignored unless idle, so a running session is not replaced. The step is checked before the
    // config is stored, which leaves the state idle when the index is out of range.
    void operator()(const ev::Start &e) {
        switch (kindOf(s_.phase)) {
        case PhaseKind::idle:
            if (!e.config.hasStep(e.step))
                return;
            s_.config = e.config;
            // With cameFromBreak false, a focus step starts at once even when autoStartNextFocus
            // is off.
            enter(e.step, now_, false);
            return;
        case PhaseKind::focus:
        case PhaseKind::freeBreak:
        case PhaseKind::breakPending:
        case PhaseKind::breakVerified:
        case PhaseKind::readyForNext:
        case PhaseKind::paused:
            return;
        }
    }

    // Closes a timed phase at its planned end rather than at now, so a late tick does not stretch
    // the timeline. Example: a focus block due at 10:25 and ticked at 10:27 is logged to 10:25,
    // and a 5 minute break after it runs from 10:25 to 10:30. One tick ends at most one phase; if
    // the next is overdue as well, it takes another tick.
    void operator()(const ev::Tick &) {
        const auto i = runningStep();
        if (!i || !s_.phaseEndsAt || now_ < *s_.phaseEndsAt)
            return;
        const Date end = *s_.phaseEndsAt;
        switch (kindOf(s_.phase)) {
        case PhaseKind::focus:
            // During a meeting the focus block runs on past its end; MeetingEnded closes it later.
            if (s_.isInMeeting)
                return;
            log(Outcome::completed, end, std::nullopt);
            advance(*i, end);
            return;
        case PhaseKind::freeBreak:
            log(Outcome::completed, end, std::nullopt);
            advance(*i, end);
            return;
        case PhaseKind::breakVerified:
            log(Outcome::completed, end, s_.verifiedMovement);
            advance(*i, end);
            return;
        case PhaseKind::breakPending: // a pending movement break never ends by time
        case PhaseKind::idle:
        case PhaseKind::readyForNext:
        case PhaseKind::paused:
            return;
        }
    }

    void operator()(const ev::MovementVerified &e) {
        switch (kindOf(s_.phase)) {
        case PhaseKind::breakPending: {
            const auto i = runningStep();
            if (!i || !s_.phaseEndsAt)
                return;
            const Date end = *s_.phaseEndsAt;
            fx_.emplace_back(fx::DismissBreak{});
            // Kept in the state because the break may be closed later by a tick, a skip or a stop,
            // and each of those logs this result.
            s_.verifiedMovement = e.result;
            // Verified in time, the break runs on to its old end. Example: a break from 10:25 to
            // 10:30 verified at 10:27 has a phase start of 10:27, but blockStartedAt stays at
            // 10:25, so the log covers the whole break.
            if (now_ < end) {
                s_.phase = phase::BreakVerified{*i};
                s_.phaseStartedAt = now_;
                // With blockDuringBreak on, the block on all apps set when the break was entered
                // stays in place.
                if (!s_.config->settings.blockDuringBreak)
                    fx_.emplace_back(fx::ClearBlocking{});
                notify(end, NotificationKind::breakEnded);
            } else {
                // Verified at or after the end, nothing is left of the break. It is logged up to
                // now, and the next step starts now, so the two do not overlap.
                log(Outcome::completed, now_, e.result);
                advance(*i, now_);
            }
            return;
        }
        case PhaseKind::idle:
        case PhaseKind::focus:
        case PhaseKind::freeBreak:
        case PhaseKind::breakVerified:
        case PhaseKind::readyForNext:
        case PhaseKind::paused:
            return;
        }
    }

    // Pauses a focus block as of the moment the user went away, not the moment this was noticed.
    // Example: in a block from 10:00 to 10:25, an event at 10:12 with since 10:07 leaves 18
    // minutes. A since in the future is cut to now.
    void operator()(const ev::UserIdle &e) {
        switch (kindOf(s_.phase)) {
        case PhaseKind::focus: {
            const auto i = runningStep();
            if (!i || !s_.phaseEndsAt)
                return;
            const Date end = *s_.phaseEndsAt;
            // The user cannot have been away from this phase before it began, so the pause
            // never holds more time than the phase had.
            Date since = std::min(now_, e.since);
            if (s_.phaseStartedAt && since < *s_.phaseStartedAt)
                since = *s_.phaseStartedAt;
            const Seconds left = secondsBetween(since, end);
            // The block had already run its full length when the user left, so it counts as
            // completed instead of being paused with no time left.
            if (left <= 0) {
                if (s_.isInMeeting)
                    return;
                log(Outcome::completed, end, std::nullopt);
                advance(*i, end);
                return;
            }
            s_.phase = phase::Paused{resume::Focus{*i, left}};
            // While paused, phaseStartedAt is the start of the pause. UserReturned measures the
            // absence from it, and end uses it as the end of the logged block.
            s_.phaseStartedAt = since;
            s_.phaseEndsAt.reset();
            fx_.emplace_back(fx::CancelNotifications{});
            return;
        }
        case PhaseKind::idle:
        case PhaseKind::freeBreak:
        case PhaseKind::breakPending:
        case PhaseKind::breakVerified:
        case PhaseKind::readyForNext:
        case PhaseKind::paused:
            return;
        }
    }

    // Resumes with the time left and moves the block start by the length of the pause, so the log
    // does not count the absence. Example: a block begun at 10:00, paused at 10:07 with 18 minutes
    // left and resumed at 10:20, gets a block start of 10:13 and an end of 10:38, which is 25
    // minutes. Blocking is not applied again, since pausing did not clear it.
    void operator()(const ev::UserReturned &) {
        switch (kindOf(s_.phase)) {
        case PhaseKind::paused: {
            const auto i = runningStep();
            if (!i)
                return;
            const Seconds left = remainingSeconds(std::get<phase::Paused>(s_.phase).resuming);
            const Date pausedAt = s_.phaseStartedAt.value_or(now_);
            if (s_.blockStartedAt && now_ > pausedAt)
                s_.blockStartedAt = shifted(*s_.blockStartedAt, now_ - pausedAt);
            s_.phase = phase::Focus{*i};
            s_.phaseStartedAt = now_;
            s_.phaseEndsAt = addSeconds(now_, left);
            notify(*s_.phaseEndsAt, NotificationKind::focusEnded);
            return;
        }
        case PhaseKind::idle:
        case PhaseKind::focus:
        case PhaseKind::freeBreak:
        case PhaseKind::breakPending:
        case PhaseKind::breakVerified:
        case PhaseKind::readyForNext:
            return;
        }
    }

    void operator()(const ev::SkipBreakRequested &) {
        const auto i = runningStep();
        if (!i)
            return;
        switch (kindOf(s_.phase)) {
        // Cutting a free or verified break short still logs it as completed, with now as its end;
        // a pending break is logged as skipped.
        case PhaseKind::freeBreak:
            log(Outcome::completed, now_, std::nullopt);
            advance(*i, now_);
            return;
        case PhaseKind::breakVerified:
            log(Outcome::completed, now_, s_.verifiedMovement);
            advance(*i, now_);
            return;
        case PhaseKind::breakPending:
            if (!SessionEngine::skipAllowed(s_, now_))
                return;
            log(Outcome::skipped, now_, std::nullopt);
            fx_.emplace_back(fx::DismissBreak{});
            advance(*i, now_);
            return;
        case PhaseKind::idle:
        case PhaseKind::focus:
        case PhaseKind::readyForNext:
        case PhaseKind::paused:
            return;
        }
    }

    // The emergency exit and stop work whatever the stored step index says, so a broken
    // state can always be left.
    void operator()(const ev::EmergencyExitConfirmed &) {
        // Strictness is not asked here, unlike for Stop, so this is the way out of a strict focus
        // block or pending break.
        if (s_.isActive())
            end(Outcome::emergencyExit);
    }

    void operator()(const ev::Stop &) {
        if (SessionEngine::stopAllowed(s_, now_))
            end(Outcome::stopped);
    }

    void operator()(const ev::StartNextBlock &) {
        switch (kindOf(s_.phase)) {
        case PhaseKind::readyForNext:
            // Passing false for cameFromBreak matters: with true and autoStartNextFocus off, enter
            // would go straight back to ReadyForNext.
            if (const auto i = runningStep())
                enter(*i, now_, false);
            return;
        case PhaseKind::idle:
        case PhaseKind::focus:
        case PhaseKind::freeBreak:
        case PhaseKind::breakPending:
        case PhaseKind::breakVerified:
        case PhaseKind::paused:
            return;
        }
    }

    // Takes the break screen away once, at the first detection; repeated events add no further
    // effect. The break stays pending and the block on all apps remains.
    void operator()(const ev::MeetingDetected &) {
        if (kindOf(s_.phase) == PhaseKind::breakPending && !s_.isInMeeting)
            fx_.emplace_back(fx::DismissBreak{});
        s_.isInMeeting = true;
    }

    void operator()(const ev::MeetingEnded &) {
        const bool wasInMeeting = std::exchange(s_.isInMeeting, false);
        switch (kindOf(s_.phase)) {
        case PhaseKind::breakPending: {
            const RoutineStep *step = s_.currentStepPointer();
            const auto *move = step ? std::get_if<stepkind::MoveBreak>(&step->kind) : nullptr;
            // Presented again only if a meeting was really on, so a stray event does not show the
            // break twice.
            if (wasInMeeting && move && s_.phaseEndsAt)
                fx_.emplace_back(
                    fx::PresentBreak{move->requirement, s_.config->strictness, *s_.phaseEndsAt});
            return;
        }
        case PhaseKind::focus: {
            const auto i = runningStep();
            if (!i || !s_.phaseEndsAt || now_ < *s_.phaseEndsAt)
                return;
            // The log ends at the planned end, but the next step starts now, unlike in Tick.
            // Example: focus due at 10:25, meeting over at 10:40: the log says 10:25 and the break
            // begins at 10:40 with its full length.
            log(Outcome::completed, *s_.phaseEndsAt, std::nullopt);
            advance(*i, now_);
            return;
        }
        case PhaseKind::idle:
        case PhaseKind::freeBreak:
        case PhaseKind::breakVerified:
        case PhaseKind::readyForNext:
        case PhaseKind::paused:
            return;
        }
    }

private:
    // The phase's step index when it names a step of the config; none otherwise (idle, no
    // config, or an index from a broken file).
    std::optional<std::int64_t> runningStep() const {
        const auto i = stepIndex(s_.phase);
        if (!i || !s_.config || !s_.config->hasStep(*i))
            return std::nullopt;
        return i;
    }

    void notify(Date at, NotificationKind kind) {
        fx_.emplace_back(fx::ScheduleNotification{at, kind});
    }

    // Starts step k at t. The dates are set before the visitor runs, because the visitor may clear
    // some of them again. With no config or a bad index the state stays unchanged.
    void enter(std::int64_t k, Date t, bool cameFromBreak) {
        if (!s_.config)
            return;
        const RoutineStep *step = s_.config->step(k);
        if (!step)
            return;
        const Date end = addSeconds(t, step->duration());
        s_.phaseStartedAt = t;
        s_.phaseEndsAt = end;
        s_.blockStartedAt = t;
        s_.verifiedMovement.reset();
        struct V {
            Reducer &r;
            std::int64_t k;
            Date end;
            bool cameFromBreak;
            // No notification is scheduled, as a pending break does not end by time. In a meeting
            // the apps are blocked but the break screen waits for MeetingEnded.
            void operator()(const stepkind::MoveBreak &m) const {
                r.s_.phase = phase::BreakPending{k};
                r.fx_.emplace_back(fx::BlockAllApps{});
                if (!r.s_.isInMeeting)
                    r.fx_.emplace_back(
                        fx::PresentBreak{m.requirement, r.s_.config->strictness, end});
            }
            void operator()(const stepkind::FreeBreak &) const {
                r.s_.phase = phase::FreeBreak{k};
                r.fx_.emplace_back(fx::ClearBlocking{});
                r.notify(end, NotificationKind::breakEnded);
            }
            void operator()(const stepkind::Focus &f) const {
                // Waits for StartNextBlock. Without an end date a tick has nothing to close, and
                // without a block start log writes no entry for the waiting time.
                if (cameFromBreak && !r.s_.config->settings.autoStartNextFocus) {
                    r.s_.phase = phase::ReadyForNext{k};
                    r.s_.phaseEndsAt.reset();
                    r.s_.blockStartedAt.reset();
                    r.fx_.emplace_back(fx::ClearBlocking{});
                    return;
                }
                r.s_.phase = phase::Focus{k};
                r.fx_.emplace_back(fx::ApplyBlocking{f.profileID});
                r.notify(end, NotificationKind::focusEnded);
            }
        };
        std::visit(V{*this, k, end, cameFromBreak}, step->kind);
    }

    // Moves on from step i, with t as the start of the next one. Callers log the finished block
    // first, since enter replaces the phase and block start. When the config names no next step,
    // the session ends here.
    void advance(std::int64_t i, Date t) {
        if (!s_.config)
            return;
        const RoutineStep *finished = s_.config->step(i);
        if (!finished)
            return;
        const bool cameFromBreak = !finished->isFocus();
        if (const auto next = s_.config->next(i)) {
            enter(*next, t, cameFromBreak);
            return;
        }
        fx_.emplace_back(fx::ClearBlocking{});
        fx_.emplace_back(fx::CancelNotifications{});
        becomeIdle();
    }

    // Closes the session from whatever phase it is in, choosing the outcome and end date to log by
    // phase.
    void end(Outcome outcome) {
        switch (kindOf(s_.phase)) {
        case PhaseKind::idle:
            return;
        case PhaseKind::breakPending:
            log(outcome, now_, std::nullopt);
            fx_.emplace_back(fx::DismissBreak{});
            break;
        case PhaseKind::breakVerified:
            // The movement is already verified, so the break counts as completed even on an
            // emergency exit.
            log(Outcome::completed, now_, s_.verifiedMovement);
            break;
        case PhaseKind::paused:
            // The block ends where the pause began, so the time away is not logged as focus.
            log(outcome, s_.phaseStartedAt.value_or(now_), std::nullopt);
            break;
        case PhaseKind::focus:
        case PhaseKind::freeBreak: {
            // Stopping a break is taking the rest of it off, not abandoning it.
            const RoutineStep *step = s_.currentStepPointer();
            // Applies to Stop alone; an emergency exit during a free break is logged as such.
            const bool breakStopped = outcome == Outcome::stopped && step && !step->isFocus();
            log(breakStopped ? Outcome::completed : outcome, now_, std::nullopt);
            break;
        }
        // The next block has not begun, so there is nothing to log.
        case PhaseKind::readyForNext:
            break;
        }
        fx_.emplace_back(fx::ClearBlocking{});
        fx_.emplace_back(fx::CancelNotifications{});
        becomeIdle();
    }

    // isInMeeting is left alone: it follows the meeting events, not the session, and a session
    // started during the meeting still needs it.
    void becomeIdle() {
        s_.phase = phase::Idle{};
        s_.config.reset();
        s_.phaseStartedAt.reset();
        s_.phaseEndsAt.reset();
        s_.blockStartedAt.reset();
        s_.verifiedMovement.reset();
    }

    // Adds one entry for the current block, or none if the step or the block start is missing.
    void log(Outcome outcome, Date endedAt, std::optional<MovementResult> movement) {
        const auto i = runningStep();
        if (!i || !s_.blockStartedAt)
            return;
        const RoutineStep &step = *s_.config->step(*i);
        const Date started = *s_.blockStartedAt;
        const std::optional<Uuid> focusBlock = step.profileID();
        SessionLogEntry entry;
        entry.id = makeID_();
        // A break has no profile of its own, so it falls back to the routine, and to a default
        // Uuid when the session has no routine.
        entry.profileID = focusBlock ? *focusBlock : s_.config->routineID.value_or(Uuid{});
        entry.device = device_;
        entry.startedAt = started;
        // An end before the start is raised to the start, so an entry has zero length at worst,
        // not a negative one.
        entry.endedAt = endedAt < started ? started : endedAt;
        entry.kind = step.logKind();
        entry.outcome = outcome;
        entry.movement = std::move(movement);
        // The step's own block ID wins; otherwise a focus step uses its profile, and other steps
        // may have no ID.
        entry.blockID = step.blockID ? step.blockID : focusBlock;
        entry.blockName = step.title;
        entry.blockSymbol = step.symbol;
        fx_.emplace_back(fx::LogBlock{std::move(entry)});
    }

    SessionState &s_;
    std::vector<Effect> &fx_;
    Date now_;
    DeviceKind device_;
    const SessionEngine::IDMaker &makeID_;
};

} // namespace

// An empty maker is replaced by Uuid::random, so log can call makeID_ without a check.
SessionEngine::SessionEngine(DeviceKind device, IDMaker makeID)
    : device_(device), makeID_(makeID ? std::move(makeID) : IDMaker(&Uuid::random)) {}

Transition SessionEngine::reduce(SessionState state, const SessionEvent &event, Date now) const {
    std::vector<Effect> effects;
    // A clock beyond the storable years would put an unsavable date into the state.
    Reducer reducer(state, effects, clampedToStorable(now), device_, makeID_);
    // Must come before the event, so that handlers see a phase start no later than now. Its
    // changes and effects stand even if the event itself is then ignored.
    reducer.rebaseIfClockWentBack();
    std::visit(reducer, event);
    return {std::move(state), std::move(effects)};
}

bool SessionEngine::stopAllowed(const SessionState &s, Date now) {
    switch (kindOf(s.phase)) {
    case PhaseKind::idle:
        return false;
    case PhaseKind::freeBreak:
    case PhaseKind::breakVerified:
    case PhaseKind::readyForNext:
        return true;
    case PhaseKind::focus:
    case PhaseKind::paused:
        // A pause does not loosen strictness: going idle is no way to stop a strict focus block.
        return s.strictness() != Strictness::strict;
    case PhaseKind::breakPending:
        return pendingBreakMayBeLeft(s, now);
    }
    return false;
}

bool SessionEngine::skipAllowed(const SessionState &s, Date now) {
    // A skip logs the step and moves on, so it needs the step: a missing config or an index
    // outside the steps leaves nothing to skip, and a button offered there would do nothing.
    const auto i = stepIndex(s.phase);
    // The same test as runningStep in the reducer, so what is offered here matches what the event
    // can act on.
    if (!i || !s.config || !s.config->hasStep(*i))
        return false;
    switch (kindOf(s.phase)) {
    case PhaseKind::freeBreak:
    case PhaseKind::breakVerified:
        return true;
    case PhaseKind::breakPending:
        return pendingBreakMayBeLeft(s, now);
    case PhaseKind::idle:
    case PhaseKind::focus:
    case PhaseKind::readyForNext:
    case PhaseKind::paused:
        return false;
    }
    return false;
}

} // namespace orvane
