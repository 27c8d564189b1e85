/*
 * Checks what can be read from a session state or config without running the engine: the current
 * step and block, the phase flags, the remaining time and progress, and the way from one step to
 * the next. Most tests build a state by hand over one shared plan and ask it questions at chosen
 * times. The state tests lean on the config's step lookup, so an index outside the plan must give
 * an empty or zero answer everywhere instead of reading past the steps. The last test covers how a
 * config is made from a routine or from a single block.
 */
#include "session_support.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Shared by the tests below and constant, so no test can disturb another. The cases rely on its
// shape: five steps, with focus at 0 and 2, a movement break at 1 and a free break at 3.
const SessionConfig P = plan();

TEST(SessionState, CurrentStepAndBlockFollowThePhase) {
    struct Case {
        const char *rule;
        Phase phase;
        std::optional<std::int64_t> step; // index into plan()'s steps, none for no step
        std::optional<Uuid> profile;
    };
    // A block is named only while focusing or paused in a focus. ReadyForNext{4} already points at
    // its step, but that step has not begun, so it names no block.
    const Case cases[] = {
        {"focus names its step and block", phase::Focus{2}, 2, blockB},
        {"paused names the resume point's step and block", phase::Paused{resume::Focus{0, 60}}, 0,
         blockA},
        {"readyForNext names the waiting step but no block", phase::ReadyForNext{4}, 4, none},
        {"a pending break has a step but no block", phase::BreakPending{1}, 1, none},
        {"a free break has a step but no block", phase::FreeBreak{3}, 3, none},
        {"a verified break has a step but no block", phase::BreakVerified{1}, 1, none},
        {"idle has neither", phase::Idle{}, none, none},
        {"an index after the steps has neither", phase::Focus{5}, none, none},
        {"a negative index has neither", phase::Paused{resume::Focus{-1, 60}}, none, none},
        {"the largest index has neither", phase::Focus{std::numeric_limits<std::int64_t>::max()},
         none, none},
    };
    for (const Case &c : cases) {
        const SessionState s = state(c.phase, P, at(9, 0), at(9, 25), at(9, 0));
        // The cast and the lookup happen only for cases that expect a step, so the negative and
        // oversized indices never reach the vector here.
        const auto expected =
            c.step ? std::optional(P.steps[static_cast<std::size_t>(*c.step)]) : std::nullopt;
        EXPECT_EQ(s.currentStep(), expected) << c.rule;
        EXPECT_EQ(s.currentProfileID(), c.profile) << c.rule;
    }
    // The index is valid, but without a config there are no steps to look it up in.
    EXPECT_EQ(state(phase::Focus{0}, none, none, none, none).currentStep(), std::nullopt);
}

TEST(SessionState, PhaseFlags) {
    struct Case {
        Phase phase;
        bool meeting, active, block, presentBreak;
    };
    // A pause goes on blocking, so stepping away does not open the blocked apps. The pending break
    // appears twice because the meeting flag switches off only its presentation; the session stays
    // active.
    const Case cases[] = {
        {phase::Idle{}, false, false, false, false},
        {phase::Focus{0}, false, true, true, false},
        {phase::Paused{resume::Focus{0, 1}}, false, true, true, false},
        {phase::FreeBreak{3}, false, true, false, false},
        {phase::BreakPending{1}, false, true, false, true},
        {phase::BreakPending{1}, true, true, false, false},
        {phase::BreakVerified{1}, false, true, false, false},
        {phase::ReadyForNext{2}, false, true, false, false},
    };
    for (const Case &c : cases) {
        // No times are set, so the flags have to follow from the phase and the meeting flag alone.
        const SessionState s = state(c.phase, P, none, none, none, c.meeting);
        SCOPED_TRACE(describe(c.phase));
        EXPECT_EQ(s.isActive(), c.active);
        EXPECT_EQ(s.shouldBlock(), c.block);
        EXPECT_EQ(s.shouldPresentBreak(), c.presentBreak);
    }
}

TEST(SessionState, StepIndexOfEveryPhase) {
    // Each phase gets a different number, so an answer taken from the wrong phase would show.
    // There is no config involved: the index is returned as stored, unchecked, and for a pause it
    // comes from the resume point.
    EXPECT_EQ(stepIndex(Phase{phase::Idle{}}), std::nullopt);
    EXPECT_EQ(stepIndex(Phase{phase::Focus{1}}), 1);
    EXPECT_EQ(stepIndex(Phase{phase::FreeBreak{2}}), 2);
    EXPECT_EQ(stepIndex(Phase{phase::BreakPending{3}}), 3);
    EXPECT_EQ(stepIndex(Phase{phase::BreakVerified{4}}), 4);
    EXPECT_EQ(stepIndex(Phase{phase::ReadyForNext{5}}), 5);
    EXPECT_EQ(stepIndex(Phase{phase::Paused{resume::Focus{6, 1}}}), 6);
}

TEST(SessionState, StrictnessWithoutConfigIsGentle) {
    EXPECT_EQ(SessionState::idle().strictness(), Strictness::gentle);
    EXPECT_EQ(state(phase::Focus{0}, plan({.strictness = Strictness::strict}), none, none, none)
                  .strictness(),
              Strictness::strict);
}

TEST(SessionState, RemainingNeverNegativeAndPausedIgnoresTheTime) {
    const SessionState running = state(phase::Focus{0}, P, at(9, 0), at(9, 25), at(9, 0));
    // Remaining time is the end less now: 9:25 less 9:20 is 300 seconds. Five minutes past the end
    // it is 0, not minus 300.
    EXPECT_EQ(running.remaining(at(9, 20)), 300.0);
    EXPECT_EQ(running.remaining(at(9, 30)), 0.0);
    const SessionState paused =
        state(phase::Paused{resume::Focus{0, 312.5}}, P, at(9, 10), none, at(9, 0));
    // A pause has no end to count towards, so the stored seconds are returned whatever the time
    // is.
    EXPECT_EQ(paused.remaining(at(9, 11)), 312.5);
    EXPECT_EQ(paused.remaining(at(23, 0)), 312.5);
    // Waiting for the next block has no remaining time at all, which is kept apart from 0, the
    // answer for a phase that has run out.
    EXPECT_EQ(state(phase::ReadyForNext{2}, P, at(9, 0), none, none).remaining(at(9, 1)),
              std::nullopt);
}

TEST(SessionState, Progress) {
    const SessionState running = state(phase::Focus{0}, P, at(9, 0), at(9, 25), at(9, 0));
    // A running phase gives the elapsed share of its span, held between 0 and 1: five of 25
    // minutes is 0.2, while a time before the start gives 0 and one after the end gives 1.
    EXPECT_EQ(running.progress(at(8, 59)), 0.0);
    EXPECT_DOUBLE_EQ(running.progress(at(9, 5)), 0.2);
    EXPECT_EQ(running.progress(at(9, 40)), 1.0);
    // 25 minutes with 300 seconds left.
    EXPECT_DOUBLE_EQ(state(phase::Paused{resume::Focus{0, 300}}, P, at(9, 10), none, at(9, 0))
                         .progress(at(9, 11)),
                     0.8);
    // Not clamped: more left than the step has (an old stored pause) gives a negative share.
    EXPECT_DOUBLE_EQ(state(phase::Paused{resume::Focus{0, 3000}}, P, at(9, 10), none, at(9, 0))
                         .progress(at(9, 11)),
                     -1.0);
    // The length of a paused step comes from the config, so an index that is no step leaves
    // nothing to divide by and progress is 0.
    EXPECT_EQ(state(phase::Paused{resume::Focus{9, 300}}, P, at(9, 10), none, at(9, 0))
                  .progress(at(9, 11)),
              0.0);
    EXPECT_EQ(state(phase::ReadyForNext{2}, P, at(9, 0), none, none).progress(at(9, 1)), 0.0);
    EXPECT_EQ(SessionState::idle().progress(at(9, 1)), 0.0);
    // A 0-minute step: start and end coincide.
    EXPECT_EQ(state(phase::Focus{0}, P, at(9, 0), at(9, 0), at(9, 0)).progress(at(9, 1)), 0.0);
}

TEST(SessionConfig, StepAndNext) {
    const SessionConfig looping = plan({.loops = true});
    // The address is compared, not the value: step returns a pointer into the config's own steps,
    // so it must not be kept after they change.
    EXPECT_EQ(P.step(0), &P.steps[0]);
    EXPECT_EQ(P.step(5), nullptr);
    EXPECT_EQ(P.step(-1), nullptr);
    EXPECT_EQ(P.next(0), 1);
    EXPECT_EQ(P.next(4), std::nullopt);
    // Looping matters only at the last step, where it leads back to the first; without it the same
    // call gives nothing.
    EXPECT_EQ(looping.next(4), 0);
    // Looping over no steps has no first step to return to, so the loop flag alone must not
    // produce index 0.
    SessionConfig empty;
    empty.loops = true;
    EXPECT_EQ(empty.next(0), std::nullopt);
    // An index that is no step goes nowhere, and the largest one does not overflow.
    EXPECT_EQ(looping.next(5), std::nullopt);
    EXPECT_EQ(looping.next(-1), std::nullopt);
    EXPECT_EQ(looping.next(std::numeric_limits<std::int64_t>::max()), std::nullopt);
}

TEST(SessionConfig, MadeFromATimelineOrABlock) {
    Routine r = Routine::make(routineR, "Morning", "sun.max", P.steps, true, Strictness::firm);
    r.color = "teal";
    // The two settings differ, so a mix-up between them would be noticed in the comparisons below.
    const SessionSettings settings{false, true};
    const SessionConfig fromRoutine = SessionConfig::make(r, settings);
    EXPECT_EQ(fromRoutine.routineID, routineR);
    EXPECT_EQ(fromRoutine.name, "Morning");
    EXPECT_EQ(fromRoutine.steps, P.steps);
    EXPECT_TRUE(fromRoutine.loops);
    EXPECT_EQ(fromRoutine.strictness, Strictness::firm);
    EXPECT_EQ(fromRoutine.settings, settings);

    const Profile block = Profile::make(blockA, "Deep work", "brain", 50, 10, 20, 2,
                                        Strictness::strict, oneMinute, {}, true);
    // A single block is turned into steps the way Routine::classic does it, but the config keeps
    // no routine id. Only the number of steps is compared with the second expansion, not their
    // contents.
    const SessionConfig fromBlock = SessionConfig::make(block, settings);
    const Routine classic = Routine::classic(block);
    EXPECT_EQ(fromBlock.routineID, std::nullopt);
    EXPECT_EQ(fromBlock.name, "Deep work");
    EXPECT_EQ(fromBlock.steps.size(), classic.steps.size());
    EXPECT_EQ(fromBlock.loops, classic.loops);
    EXPECT_EQ(fromBlock.strictness, Strictness::strict);
    EXPECT_EQ(fromBlock.settings, settings);
}

} // namespace
