// Whole runs through the engine, one event after another, and the strictness rules.

#include "session_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Feeds events to one engine in turn and checks each result against the expectation.
class Runner {
public:
    // The default start is idle, so a run opens with Start; passing another state lets a test
    // begin mid-session without replaying the events that lead there.
    explicit Runner(SessionState start = SessionState::idle()) : state_(std::move(start)) {}

    // Checks one event and then makes the engine's own result the input of the next call, so the
    // order of the calls in a test is part of what it checks. The expectations do not end the
    // test: after a mismatch the run goes on from the state the engine really returned, and later
    // failures may only be consequences of the first.
    void expect(const SessionEvent &event, Date now, const SessionState &after,
                const std::vector<Effect> &effects) {
        // All runs share the checks below, so without this trace a failure would not show which
        // event and time it belongs to.
        SCOPED_TRACE(describe(event) + " at " + formatISO8601(now));
        Transition t = engine_.reduce(state_, event, now);
        EXPECT_EQ(t.state, after);
        // The described form is compared first because it gives a readable difference; the
        // comparison of the values after it decides whether the effects are truly equal.
        EXPECT_EQ(describe(t.effects), describe(effects));
        EXPECT_EQ(t.effects, effects);
        // This has to stay the last step, since the checks above still read the new state and
        // moving it out leaves it unspecified.
        state_ = std::move(t.state);
    }

private:
    // One engine lives as long as the runner, so its ids count on from event to event. The
    // expected log entries rely on this: the first one written in a run has id 1, the next id 2,
    // however many events without a log lie between them.
    SessionEngine engine_ = countingEngine();
    SessionState state_;
};

// 25 minutes of block A, a 5-minute movement break of one minute's movement, 25 minutes of
// block A; gentle, not looping.
SessionConfig workedExample(SessionSettings settings) {
    Routine r = Routine::make(routineR, "Example", "timer",
                              {step(0, stepkind::Focus{blockA}, 25),
                               step(1, stepkind::MoveBreak{oneMinute}, 5),
                               step(2, stepkind::Focus{blockA}, 25)},
                              false, Strictness::gentle);
    return SessionConfig::make(r, settings);
}

// Builds the expected entry for a completed step of the worked example. A focus entry is filed
// under blockA and names that block again in its last field, while a break is filed under the
// routine and names no block. The movement is passed only for a break that was verified.
Effect exampleLog(std::uint32_t id, BlockKind kind, Date from, Date to,
                  std::optional<MovementResult> movement = {}) {
    const bool focus = kind == BlockKind::focus;
    return logBlock(id, focus ? blockA : routineR, kind, Outcome::completed, from, to, movement,
                    focus ? std::optional(blockA) : std::nullopt);
}

TEST(SessionRun, WorkedExampleEndToEnd) {
    // The first setting decides what follows a break: with true the 9:30 tick below goes straight
    // into Focus{2}, with false, as in the next test, it stops at ReadyForNext{2}.
    const SessionConfig c = workedExample({true, false});
    Runner run;
    // The three times are the start of the phase, its planned end and the start of the step. Here
    // the first and the last agree; they part once a break is verified or a focus is paused.
    run.expect(ev::Start{c, 0}, at(9, 0), state(phase::Focus{0}, c, at(9, 0), at(9, 25), at(9, 0)),
               {fx::ApplyBlocking{blockA}, focusEnded(at(9, 25))});
    // One second before the end a tick must neither change the state nor repeat an effect.
    run.expect(ev::Tick{}, at(9, 24, 59), state(phase::Focus{0}, c, at(9, 0), at(9, 25), at(9, 0)),
               {});
    // The first tick at or after the end; the break starts at the planned end, not the tick.
    run.expect(ev::Tick{}, at(9, 25, 0.4),
               state(phase::BreakPending{1}, c, at(9, 25), at(9, 30), at(9, 25)),
               {exampleLog(1, BlockKind::focus, at(9, 0), at(9, 25)), fx::BlockAllApps{},
                present(at(9, 30))});
    // Verifying starts a new phase at 9:26 but keeps the planned end of 9:30 and the step start of
    // 9:25. That is why the entry logged at 9:30 covers the whole break from 9:25, not only the
    // four minutes after the movement.
    run.expect(ev::MovementVerified{moved60}, at(9, 26),
               state(phase::BreakVerified{1}, c, at(9, 26), at(9, 30), at(9, 25), false, moved60),
               {fx::DismissBreak{}, fx::ClearBlocking{}, breakEnded(at(9, 30))});
    run.expect(ev::Tick{}, at(9, 30), state(phase::Focus{2}, c, at(9, 30), at(9, 55), at(9, 30)),
               {exampleLog(2, BlockKind::moveBreak, at(9, 25), at(9, 30), moved60),
                fx::ApplyBlocking{blockA}, focusEnded(at(9, 55))});
    // The routine does not loop, so the end of its last step leads to idle. The finished block is
    // still logged before blocking is cleared and the notifications are cancelled.
    run.expect(ev::Tick{}, at(9, 55), SessionState::idle(),
               {exampleLog(3, BlockKind::focus, at(9, 30), at(9, 55)), fx::ClearBlocking{},
                fx::CancelNotifications{}});
}

TEST(SessionRun, WorkedExampleWaitingForTheNextBlock) {
    const SessionConfig c = workedExample({false, false});
    // The run begins inside the verified break, so the break's entry is the first this engine
    // writes and gets id 1, not 2 as in the full run.
    Runner run(state(phase::BreakVerified{1}, c, at(9, 26), at(9, 30), at(9, 25), false, moved60));
    run.expect(
        ev::Tick{}, at(9, 30), state(phase::ReadyForNext{2}, c, at(9, 30), none, none),
        {exampleLog(1, BlockKind::moveBreak, at(9, 25), at(9, 30), moved60), fx::ClearBlocking{}});
    // ReadyForNext has no planned end, so no tick can finish it; nine minutes later the state
    // still shows 9:30 as its start.
    run.expect(ev::Tick{}, at(9, 39), state(phase::ReadyForNext{2}, c, at(9, 30), none, none), {});
    // The new block counts from the moment the user starts it, not from the end of the break: 9:40
    // plus 25 minutes gives 10:05, so the ten minutes of waiting cost no focus time.
    run.expect(ev::StartNextBlock{}, at(9, 40),
               state(phase::Focus{2}, c, at(9, 40), at(10, 5), at(9, 40)),
               {fx::ApplyBlocking{blockA}, focusEnded(at(10, 5))});
}

// After the computer slept through several steps, each tick ends one step, at its own
// planned end, until a pending movement break is reached, which waits for the user.
TEST(SessionRun, CatchUpAfterALongGapEndsOneStepPerTick) {
    // Only the steps of the standard plan are replaced. The free break comes before the movement
    // break, so the run passes through both a focus and a break that end by themselves before it
    // reaches the one that does not.
    SessionConfig c = plan();
    c.steps = {step(0, stepkind::Focus{blockA}, 25), step(1, stepkind::FreeBreak{}, 10),
               step(2, stepkind::Focus{blockB}, 25), step(3, stepkind::MoveBreak{oneMinute}, 5),
               step(4, stepkind::Focus{blockA}, 25)};
    Runner run(state(phase::Focus{0}, c, at(9, 0), at(9, 25), at(9, 0)));
    // At 12:00 the next step, 9:25 to 9:35, is long over as well, yet this tick only enters it.
    // The log therefore gets an entry for each step with its planned times, and none that
    // stretches to noon.
    run.expect(ev::Tick{}, at(12, 0, 0),
               state(phase::FreeBreak{1}, c, at(9, 25), at(9, 35), at(9, 25)),
               {logBlock(1, blockA, BlockKind::focus, Outcome::completed, at(9, 0), at(9, 25), none,
                         blockA),
                fx::ClearBlocking{}, breakEnded(at(9, 35))});
    run.expect(
        ev::Tick{}, at(12, 0, 1), state(phase::Focus{2}, c, at(9, 35), at(10, 0), at(9, 35)),
        {logBlock(2, routineR, BlockKind::freeBreak, Outcome::completed, at(9, 25), at(9, 35)),
         fx::ApplyBlocking{blockB}, focusEnded(at(10, 0))});
    run.expect(ev::Tick{}, at(12, 0, 2),
               state(phase::BreakPending{3}, c, at(10, 0), at(10, 5), at(10, 0)),
               {logBlock(3, blockB, BlockKind::focus, Outcome::completed, at(9, 35), at(10, 0),
                         none, blockB),
                fx::BlockAllApps{}, present(at(10, 5))});
    // The pending break's planned end of 10:05 has passed too, but time alone never completes it,
    // and a further tick must not present the screen again.
    run.expect(ev::Tick{}, at(12, 0, 3),
               state(phase::BreakPending{3}, c, at(10, 0), at(10, 5), at(10, 0)), {});
}

TEST(SessionRun, MeetingHoldsBackThePendingBreakScreen) {
    const SessionConfig c = plan();
    const SessionState pending = state(phase::BreakPending{1}, c, at(9, 25), at(9, 30), at(9, 25));
    // The held state differs from the pending one in the meeting flag alone: phase, times and step
    // start stay as they were, which is what lets the end of the meeting restore the original
    // state exactly.
    SessionState held = pending;
    held.isInMeeting = true;
    Runner run(pending);
    run.expect(ev::MeetingDetected{}, at(9, 26), held, {fx::DismissBreak{}});
    EXPECT_FALSE(held.shouldPresentBreak());
    // A repeated detection has no effects, so the break screen is not dismissed a second time.
    run.expect(ev::MeetingDetected{}, at(9, 27), held, {});
    // The tick comes after the planned end of 9:30 and still changes nothing, because the break is
    // unverified.
    run.expect(ev::Tick{}, at(9, 35), held, {});
    // The screen returns with the old end of 9:30 although it is already 9:36; a meeting does not
    // extend the break.
    run.expect(ev::MeetingEnded{}, at(9, 36), pending, {present(at(9, 30))});
}

TEST(SessionRun, PauseAndResumeKeepTheRemainingTime) {
    const SessionConfig c = plan();
    Runner run(state(phase::Focus{0}, c, at(9, 0), at(9, 25), at(9, 0)));
    // The event arrives at 9:12 but says the user was idle since 9:05, and the pause counts from
    // then: 9:25 less 9:05 leaves 20 minutes, the 1200 seconds stored for resuming.
    run.expect(ev::UserIdle{at(9, 5)}, at(9, 12),
               state(phase::Paused{resume::Focus{0, 1200}}, c, at(9, 5), none, at(9, 0)),
               {fx::CancelNotifications{}});
    // The end is now plus the stored 1200 seconds, 9:35. The step start moves by the ten minutes
    // paused, from 9:00 to 9:10, so that the pause does not count as work.
    run.expect(ev::UserReturned{}, at(9, 15),
               state(phase::Focus{0}, c, at(9, 15), at(9, 35), at(9, 10)), {focusEnded(at(9, 35))});
    // The second pause counts from the resumption, never from before it.
    run.expect(ev::UserIdle{at(9, 1)}, at(9, 20),
               state(phase::Paused{resume::Focus{0, 1200}}, c, at(9, 15), none, at(9, 10)),
               {fx::CancelNotifications{}});
    // The second pause ran from 9:15 to 9:30, so the step start moves 15 minutes further, from
    // 9:10 to 9:25, and the end becomes 9:30 plus 20 minutes.
    run.expect(ev::UserReturned{}, at(9, 30),
               state(phase::Focus{0}, c, at(9, 30), at(9, 50), at(9, 25)), {focusEnded(at(9, 50))});
    // The log entry spans 25 minutes of work: the block start moved by both pauses.
    run.expect(ev::Tick{}, at(9, 50),
               state(phase::BreakPending{1}, c, at(9, 50), at(9, 55), at(9, 50)),
               {planLog(0, Outcome::completed, at(9, 25), at(9, 50)), fx::BlockAllApps{},
                present(at(9, 55))});
}

// Who may stop when: the phase, the strictness (or no config) and, for a firm pending break,
// the 30-second wait.
TEST(SessionEngineRules, StopAllowed) {
    struct Case {
        const char *rule;
        Phase phase;
        std::optional<Strictness> strictness; // none: no config
        Date now;
        bool allowed;
    };
    // Strict refuses a stop during focus, pause and pending break, however late it is, but allows
    // it in the other active phases. Firm differs from gentle only in the pending break, where
    // exactly 30 seconds is already enough. Idle is refused because there is nothing to stop.
    const Case cases[] = {
        {"focus without config", phase::Focus{0}, none, at(9, 1), true},
        {"gentle focus", phase::Focus{0}, Strictness::gentle, at(9, 1), true},
        {"firm focus", phase::Focus{0}, Strictness::firm, at(9, 0), true},
        {"strict focus", phase::Focus{0}, Strictness::strict, at(9, 1), false},
        {"firm pause", phase::Paused{resume::Focus{0, 60}}, Strictness::firm, at(9, 1), true},
        {"strict pause", phase::Paused{resume::Focus{0, 60}}, Strictness::strict, at(9, 1), false},
        {"pending without config", phase::BreakPending{1}, none, at(9, 0), true},
        {"gentle pending", phase::BreakPending{1}, Strictness::gentle, at(9, 0), true},
        {"firm pending at 29.9 s", phase::BreakPending{1}, Strictness::firm, at(9, 0, 29.9), false},
        {"firm pending at 30 s", phase::BreakPending{1}, Strictness::firm, at(9, 0, 30), true},
        {"strict pending much later", phase::BreakPending{1}, Strictness::strict, at(11, 0), false},
        {"strict free break", phase::FreeBreak{3}, Strictness::strict, at(9, 0), true},
        {"strict verified break", phase::BreakVerified{1}, Strictness::strict, at(9, 0), true},
        {"strict readyForNext", phase::ReadyForNext{2}, Strictness::strict, at(9, 0), true},
        {"idle", phase::Idle{}, Strictness::gentle, at(9, 0), false},
    };
    for (const Case &c : cases) {
        // Each state starts at 9:00, so a case's time shows directly how long it has waited:
        // 9:00:29.9 is just too early for firm. The config is added only if the case names a
        // strictness.
        SessionState s = state(c.phase, none, at(9, 0), at(9, 5), at(9, 0));
        if (c.strictness)
            s.config = plan({.strictness = *c.strictness});
        EXPECT_EQ(SessionEngine::stopAllowed(s, c.now), c.allowed) << c.rule;
    }
}

// The skip button is offered exactly when pressing it would do something: skipAllowed says
// yes for a state exactly when a skip there changes the state or has an effect.
TEST(SessionEngineRules, SkipAllowedExactlyWhenASkipActs) {
    const SessionConfig firm = plan({.strictness = Strictness::firm});
    const SessionConfig gentle = plan();
    const SessionConfig strict = plan({.strictness = Strictness::strict});
    const auto s = [](Phase p, std::optional<SessionConfig> c) {
        return state(std::move(p), std::move(c), at(9, 0), at(9, 5), at(9, 0));
    };
    struct Case {
        const char *rule;
        SessionState state;
        Date now;
        bool allowed;
    };
    // Strictness is not the only reason to refuse. Without a config, or with an index outside the
    // plan's five steps, there is no step to skip from. The largest index also guards the step
    // arithmetic, where adding one would overflow.
    const Case cases[] = {
        {"firm free break", s(phase::FreeBreak{3}, firm), at(9, 0), true},
        {"strict free break", s(phase::FreeBreak{3}, strict), at(9, 0), true},
        {"firm verified break", s(phase::BreakVerified{1}, firm), at(9, 0), true},
        {"firm pending at 29.9 s", s(phase::BreakPending{1}, firm), at(9, 0, 29.9), false},
        {"firm pending at 30 s", s(phase::BreakPending{1}, firm), at(9, 0, 30), true},
        {"gentle pending", s(phase::BreakPending{1}, gentle), at(9, 0), true},
        {"strict pending much later", s(phase::BreakPending{1}, strict), at(11, 0), false},
        {"pending without config", s(phase::BreakPending{1}, none), at(9, 0), false},
        {"free break without config", s(phase::FreeBreak{3}, none), at(9, 0), false},
        {"pending after the last step", s(phase::BreakPending{5}, gentle), at(9, 0), false},
        {"pending at a negative step", s(phase::BreakPending{-1}, gentle), at(9, 0), false},
        {"free break at the largest step",
         s(phase::FreeBreak{std::numeric_limits<std::int64_t>::max()}, gentle), at(9, 0), false},
        {"verified break after the last step", s(phase::BreakVerified{9}, gentle), at(9, 0), false},
        {"focus", s(phase::Focus{0}, firm), at(9, 0), false},
        {"paused", s(phase::Paused{resume::Focus{0, 60}}, gentle), at(9, 0), false},
        {"readyForNext", state(phase::ReadyForNext{2}, gentle, at(9, 0), none, none), at(9, 0),
         false},
        {"idle", SessionState::idle(), at(9, 0), false},
    };
    const SessionEngine engine = countingEngine();
    for (const Case &c : cases) {
        const Transition t = engine.reduce(c.state, ev::SkipBreakRequested{}, c.now);
        // Either sign of action counts, so a skip that only emitted an effect and left the state
        // alone would still be noticed.
        const bool acts = t.state != c.state || !t.effects.empty();
        EXPECT_EQ(acts, c.allowed) << c.rule;
        // Both results are held against the same expected value. Changing the rule in the engine
        // but not in skipAllowed, or the other way round, therefore fails here.
        EXPECT_EQ(SessionEngine::skipAllowed(c.state, c.now), c.allowed) << c.rule;
    }
}

TEST(SessionEngineRules, DefaultIDsAreFreshAndTheDeviceIsWritten) {
    const SessionEngine engine(DeviceKind::iPhone);
    const SessionConfig c = plan();
    const SessionState running = state(phase::Focus{0}, c, at(9, 0), at(9, 25), at(9, 0));
    // State, event and time are the same in both calls, so a difference between the two ids can
    // only come from the id maker.
    const auto a = engine.reduce(running, ev::Stop{}, at(9, 1));
    const auto b = engine.reduce(running, ev::Stop{}, at(9, 1));
    // The reference points into the transition, which must outlive it. Stopping has to put the log
    // entry first among the effects, since a missing or different first effect makes at or get
    // throw.
    const auto &ea = std::get<fx::LogBlock>(a.effects.at(0)).entry;
    const auto &eb = std::get<fx::LogBlock>(b.effects.at(0)).entry;
    EXPECT_NE(ea.id, eb.id);
    EXPECT_EQ(ea.device, DeviceKind::iPhone);
    // An empty id maker falls back to random ids instead of failing.
    const SessionEngine fallback(DeviceKind::mac, SessionEngine::IDMaker{});
    EXPECT_FALSE(
        std::get<fx::LogBlock>(fallback.reduce(running, ev::Stop{}, at(9, 1)).effects.at(0))
            .entry.id.isNil());
}

} // namespace
