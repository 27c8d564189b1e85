/*
 * Builds a routine of three steps at one fixed date and stamps it into session states, so that
 * texts such as "25 min left" depend on no real clock. A test picks the strictness when it
 * constructs the timeline, gets a state from in() and the moment to look at it from after().
 */
#pragma once

// Session states of a small timeline, by phase and strictness, for the tray's label and menu.

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"
#include "orvane/session/sessionstate.h"
#include "orvane/util/date.h"

#include <chrono>

namespace orvane::app::testing {

struct ShellTimeline {
    Profile work = Profile::block(BlockMode::onlyApps, "Deep & wide", "brain", 25, {"xeyes"},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Routine routine;
    Date start = makeUTCDate(2026, 12, 18, 9, 0);

    explicit ShellTimeline(Strictness strictness = Strictness::gentle) {
        RoutineStep focus = RoutineStep::fromBlock(work);
        RoutineStep rest = RoutineStep::make(Uuid::random(), stepkind::FreeBreak{}, 5, std::nullopt,
                                             std::nullopt, std::nullopt);
        RoutineStep move =
            RoutineStep::make(Uuid::random(), stepkind::MoveBreak{movement::TimerOnly{60}}, 10,
                              std::nullopt, std::nullopt, std::nullopt);
        // Phases name steps by this order: 0 is the block, 1 the free break, 2 the movement break.
        routine = Routine::make(Uuid::random(), "Day <b>&</b> night", "sun.max.fill",
                                {focus, rest, move}, false, strictness);
    }

    // `phase` began at `start` and ends `length` seconds later (none: no end).
    SessionState in(Phase phase, std::optional<double> length = 25 * 60) const {
        SessionState s;
        s.phase = std::move(phase);
        s.config = SessionConfig::make(routine, SessionSettings{});
        s.phaseStartedAt = start;
        s.blockStartedAt = start;
        // The default 1500 seconds put the end at 9:25; without a length the state keeps its own
        // default end.
        if (length)
            s.phaseEndsAt = addSeconds(start, *length);
        return s;
    }
    Date after(double seconds) const { return addSeconds(start, seconds); }
};

} // namespace orvane::app::testing
