// The break screen's view model from the session: its mood and scene, texts, the movement
// still to do, the skip control each strictness allows, the next step, and what shows when.
#include "screens/breakviewmodel.h"
#include "theme/outsidename.h"

#include "orvane/session/sessionconfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace orvane::app {
namespace {

// The quotes keep an empty string or a trailing space visible in the printed text; `toStdString`
// gives UTF-8.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

// Fixed start of every session here. All other times are offsets from it, so no result depends on
// the real clock.
const Date start = makeUTCDate(2026, 12, 18, 9, 0, 0);

Date after(double seconds) {
    return addSeconds(start, seconds);
}

// Built once and returned by copy, so the routine step and the entry in `profiles` that `pending`
// makes both come from the same profile. Its 25 minutes and its symbol come back in the tests of
// the next line.
Profile deep() {
    static const Profile p = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25,
                                            {"code"}, movement::TimerOnly{60}, std::nullopt, false);
    return p;
}

// Leaves `closesWholeBlock` untouched; tests that need a screen-closing break set it on their copy
// before they pass it to `pending`, because the step is built from the block there.
Profile walkWith(MovementRequirement requirement) {
    return Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {}, requirement,
                          std::nullopt, false);
}

// A pending break of `breakBlock` as the first step, deep work after it.
BreakViewInputs pending(const Profile &breakBlock, Strictness strictness = Strictness::gentle,
                        bool loops = false) {
    // Step 0 is the break and step 1 is deep work. Tests that edit `steps` or change the phase
    // index rely on this order.
    const Routine day = Routine::make(
        Uuid::random(), "Day", "sun.max.fill",
        {RoutineStep::fromBlock(breakBlock), RoutineStep::fromBlock(deep())}, loops, strictness);
    BreakViewInputs in;
    // The number is the index of the current step in the routine; a test that moves the break to
    // another place must change it too.
    in.state.phase = phase::BreakPending{0};
    in.state.config = SessionConfig::make(day, {});
    in.state.phaseStartedAt = start;
    // 300 seconds match the 5 minutes of the blocks that the tests pass in.
    in.state.phaseEndsAt = after(300);
    in.state.blockStartedAt = start;
    in.now = after(5);
    in.profiles = {breakBlock, deep()};
    in.shown = true;
    // A constant 1 differs from the scene 7 of the override and the scene 3 of the kept look, so a
    // test can tell which source the scene came from.
    in.scene = [](Mood, std::optional<Date>) { return 1; };
    return in;
}

// Precedence, strongest first: an override, then the kept look once the break no longer shows,
// then finished progress, then the mood of the block itself.
TEST(BreakViewModel, MoodFollowsTheBlockTheProgressTheOverrideAndTheKeptLook) {
    const auto move = walkWith(movement::TimerOnly{60});
    auto closing = move;
    closing.closesWholeBlock = true;
    auto media = Profile::block(BlockMode::mediaOnly, "Look", "photo", 5, {},
                                movement::TimerOnly{60}, std::nullopt, true);
    auto healthNoMode =
        Profile::block(BlockRole::health, "Rest", "moon", 5, movement::TimerOnly{60}, std::nullopt);
    // Without a mode only the role is left to decide. Both copies close the whole block, yet the
    // health one gives `away` and the rest one gives `move`, so the closing flag alone is not
    // enough.
    healthNoMode.mode.reset();
    healthNoMode.closesWholeBlock = true;
    auto restNoMode = healthNoMode;
    restNoMode.role = BlockRole::rest;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    // Progress of 1 or more, infinity included, gives `done` even for a block that closes the
    // screen. NaN counts as no progress, so the closing block stays `away`.
    struct Case {
        const char *name;
        Profile block;
        double progress;
        Mood expected;
    } const cases[] = {
        {"blockAll, no closing", move, 0.2, Mood::move},
        {"blockAll closing the screen", closing, 0.2, Mood::away},
        {"media block", media, 0.2, Mood::media},
        {"health without mode, closing", healthNoMode, 0.2, Mood::away},
        {"rest without mode, closing", restNoMode, 0.2, Mood::move},
        {"progress 1", closing, 1.0, Mood::done},
        {"progress above 1", move, 1.3, Mood::done},
        {"infinite progress", move, inf, Mood::done},
        {"NaN progress", closing, nan, Mood::away},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto in = pending(c.block);
        in.movementProgress = c.progress;
        const auto m = makeBreakViewModel(in);
        EXPECT_EQ(m.mood, c.expected);
        EXPECT_EQ(m.scene, 1);
        // The tint must come from the same mood and scene pair as the model, so a `done` mood also
        // changes the tint.
        EXPECT_EQ(m.tint, look(c.expected, 1).accent);
        EXPECT_TRUE(m.keepsLook);
    }

    // No block at all: the deleted block falls back to a movement break.
    auto orphan = pending(move);
    // The step is still in the routine but its profile can no longer be found, as after a deletion
    // in the middle of a session.
    orphan.profiles = {};
    EXPECT_EQ(makeBreakViewModel(orphan).mood, Mood::move);

    // The override wins over everything, and its content shows outside a break.
    auto forced = pending(move);
    // There is no session at all now, so mood, scene and visible content can only come from the
    // two overrides.
    forced.state = SessionState::idle();
    forced.moodOverride = Mood::rest;
    forced.sceneOverride = 7;
    auto m = makeBreakViewModel(forced);
    EXPECT_EQ(m.mood, Mood::rest);
    EXPECT_EQ(m.scene, 7);
    EXPECT_EQ(m.tint, look(Mood::rest, 7).accent);
    EXPECT_EQ(m.contentOpacity, 1);

    // Once the break is over (or a meeting holds it back), the kept look stays.
    for (const bool meeting : {false, true}) {
        // A finished, closing break would show `done` with scene 1 if it were still on screen. The
        // kept look differs from both values, so the checks fail if the mood or the scene is
        // worked out afresh.
        auto over = pending(closing);
        if (meeting)
            over.state.isInMeeting = true;
        else
            over.state.phase = phase::Focus{1};
        over.movementProgress = 1.0;
        over.kept = KeptLook{Mood::away, 3};
        m = makeBreakViewModel(over);
        EXPECT_EQ(m.mood, Mood::away) << meeting;
        EXPECT_EQ(m.scene, 3);
        EXPECT_FALSE(m.keepsLook);
        EXPECT_EQ(m.contentOpacity, 0) << "texts, gauge and chip vanish at once";
    }
}

TEST(BreakViewModel, TheSceneComesFromTheChooserForThePhasesStart) {
    auto in = pending(walkWith(movement::TimerOnly{60}));
    std::optional<Date> askedFor;
    // `idle` and the empty date are values the chooser should not be given here, so the checks
    // also fail if it is never called.
    Mood askedMood = Mood::idle;
    // Captures locals by reference, which is fine because the model is made while they are still
    // in scope.
    in.scene = [&](Mood mood, std::optional<Date> startedAt) {
        askedMood = mood;
        askedFor = startedAt;
        return 2;
    };
    EXPECT_EQ(makeBreakViewModel(in).scene, 2);
    EXPECT_EQ(askedMood, Mood::move);
    // The chooser gets the start of the phase, not `now`, which is 5 seconds later. The start
    // stays the same during a break, so the argument does too.
    EXPECT_EQ(askedFor, start);
}

TEST(BreakViewModel, HeadlineInstructionAndStateWord) {
    // Pose exercises have their own instruction; timer, steps and leaving the frame share the
    // general one. The headline is chosen separately, so leaving the frame has its own headline
    // but the shared instruction.
    struct Case {
        const char *name;
        MovementRequirement requirement;
        const char *headline;
        const char *instruction;
    } const cases[] = {
        {"timer", movement::TimerOnly{60}, "Stand up. Step away from the screen.",
         "Move a little. The screen opens when the time is up."},
        {"steps", movement::Steps{100}, "Stand up. Step away from the screen.",
         "Move a little. The screen opens when the time is up."},
        {"sit-stand", movement::PoseReps{Exercise::standUpSitDown, 5}, "Stand up",
         "Stand up and sit down a few times."},
        {"arms", movement::PoseReps{Exercise::armsUp, 5}, "Stand up and stretch",
         "Raise your arms above your head, slowly."},
        {"side", movement::PoseReps{Exercise::sideBend, 5}, "Stand up and stretch",
         "Bend to one side, then the other."},
        {"neck", movement::PoseReps{Exercise::neckStretch, 5}, "Stand up and stretch",
         "Tilt your head gently to each shoulder."},
        {"leave", movement::LeaveFrame{60}, "Walk away for a minute",
         "Move a little. The screen opens when the time is up."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto in = pending(walkWith(c.requirement));
        // The step's own title is empty: the requirement names the headline.
        in.state.config->steps[0].title = "";
        const auto m = makeBreakViewModel(in);
        EXPECT_EQ(m.headline, QString::fromUtf8(c.headline));
        EXPECT_EQ(m.instruction, QString::fromUtf8(c.instruction));
        // The state word and the mascot phase are the same in every row: they do not depend on the
        // requirement.
        EXPECT_EQ(m.stateWord, u"Health"_qs);
        EXPECT_EQ(m.mascotPhase, u"pending"_qs);
    }

    // A title is the headline as typed, whatever the requirement, markup and all.
    auto titled = pending(walkWith(movement::LeaveFrame{60}));
    // `%1` would be replaced if the title were used as a pattern for `QString::arg`, and the tags
    // and ampersand would change if it were escaped. The title must pass through untouched.
    titled.state.config->steps[0].title = "<b>Walk</b> & %1";
    EXPECT_EQ(makeBreakViewModel(titled).headline, u"<b>Walk</b> & %1"_qs);

    // A screen-closing block names the computer; a media block its picture or video.
    auto closing = walkWith(movement::PoseReps{Exercise::armsUp, 5});
    // The requirement is still raising the arms, but the closing flag wins: the instruction is
    // about leaving the computer, not about the exercise.
    closing.closesWholeBlock = true;
    auto m = makeBreakViewModel(pending(closing));
    EXPECT_EQ(m.instruction,
              u"Step away from the computer. The screen opens when the block ends."_qs);
    EXPECT_EQ(m.stateWord, u"Screen closed"_qs);
    EXPECT_EQ(m.mascotPhase, u"free"_qs);
    // Both kinds use the same file name, so the wording has to follow the kind and not the file
    // extension.
    for (const auto kind : {StepMedia::Kind::image, StepMedia::Kind::video}) {
        const auto media = Profile::block(BlockMode::mediaOnly, "Look", "photo", 5, {},
                                          movement::TimerOnly{60}, StepMedia{kind, "a.png"}, false);
        m = makeBreakViewModel(pending(media));
        EXPECT_EQ(m.instruction,
                  kind == StepMedia::Kind::video
                      ? u"Watch the video. The screen opens when the block ends."_qs
                      : u"Look at the picture and rest. The screen opens when the block ends."_qs);
        EXPECT_TRUE(m.media);
        // The same model gives both layouts; only the second argument of `breakLayout` differs
        // between the two calls.
        EXPECT_EQ(breakLayout(m, true, false), BreakLayout::full);
        EXPECT_EQ(breakLayout(m, false, false), BreakLayout::gaugeOnly);
    }

    // Finishing replaces the word, the chip symbol and the mascot phase together. The block's own
    // walking symbol gives way to the check mark.
    auto done = pending(walkWith(movement::TimerOnly{60}));
    done.movementProgress = 1;
    m = makeBreakViewModel(done);
    EXPECT_EQ(m.stateWord, u"Exercise done"_qs);
    EXPECT_EQ(m.chipSymbol, u"checkmark"_qs);
    EXPECT_EQ(m.mascotPhase, u"verified"_qs);
}

// The expected numbers follow length × (1 − progress), rounded up, with progress first brought
// into 0 to 1. For 60 s at 0.999 that is 0.06, so 1 second is still shown and the break is not yet
// done. A timer length below 1 counts as 1. Repetitions and steps count as 60 s whatever their
// number: 500 repetitions at 0.25 leave 45.
TEST(BreakViewModel, RemainingSecondsAreNeverNegativeWhateverTheVerifierReports) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *name;
        MovementRequirement requirement;
        double progress;
        std::int64_t remaining;
        bool done;
    } const cases[] = {
        {"timer of 0 s counts as 1 s", movement::TimerOnly{0}, 0, 1, false},
        {"negative timer", movement::TimerOnly{-50}, 0, 1, false},
        {"half of 90 s", movement::TimerOnly{90}, 0.5, 45, false},
        {"rounded up", movement::TimerOnly{60}, 0.999, 1, false},
        {"reps always 60 s", movement::PoseReps{Exercise::armsUp, 500}, 0.25, 45, false},
        {"steps always 60 s", movement::Steps{10000}, 0, 60, false},
        {"leave the frame", movement::LeaveFrame{120}, 0.5, 60, false},
        {"NaN", movement::TimerOnly{60}, nan, 60, false},
        {"below 0", movement::TimerOnly{60}, -3, 60, false},
        {"minus infinity", movement::TimerOnly{60}, -inf, 60, false},
        {"past 1", movement::TimerOnly{60}, 1.7, 0, true},
        {"infinity", movement::TimerOnly{60}, inf, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto in = pending(walkWith(c.requirement));
        in.movementProgress = c.progress;
        const auto m = makeBreakViewModel(in);
        EXPECT_EQ(m.remainingSeconds, c.remaining);
        // A comparison with NaN is false, so these two checks also fail if a NaN progress gets
        // through to the model.
        EXPECT_GE(m.progress, 0);
        EXPECT_LE(m.progress, 1);
        EXPECT_EQ(m.done, c.done);
        EXPECT_EQ(m.gaugeAccessibleLabel,
                  c.done ? u"Done"_qs : QStringLiteral("Break, %1 seconds left").arg(c.remaining));
        // Once done, the ring has one fixed colour and no longer follows the tint of the mood.
        EXPECT_EQ(m.ringTint, c.done ? breakDoneRingTint : m.tint);
    }
    // The label is the countdown clock of that number.
    auto in = pending(walkWith(movement::TimerOnly{600}));
    in.movementProgress = 0;
    EXPECT_EQ(makeBreakViewModel(in).gaugeText, u"10:00"_qs);
}

// Two conditions must hold for the orb: the block closes the screen and progress is below 1. An
// ordinary break has the ring from the start.
TEST(BreakViewModel, TheGaugeIsTheOrbForAScreenClosingBreakUntilItIsDone) {
    auto closing = walkWith(movement::TimerOnly{60});
    closing.closesWholeBlock = true;
    auto in = pending(closing);
    in.movementProgress = 0.4;
    EXPECT_TRUE(makeBreakViewModel(in).orb);
    in.movementProgress = 1;
    EXPECT_FALSE(makeBreakViewModel(in).orb) << "the ring takes over when done";
    EXPECT_FALSE(makeBreakViewModel(pending(walkWith(movement::TimerOnly{60}))).orb);
}

// Gentle can skip at once, firm after 30 seconds, strict not at all, and strict offers the
// emergency exit instead. The firm wait is 30 minus the seconds since the phase began, rounded up
// and kept within 0 to 30: at 29.2 s there are 0.8 s left, shown as 1. With the clock set back by
// 3600 s the plain difference would be 3630, hence the upper limit.
TEST(BreakViewModel, SkipControlByStrictnessAndTheFirmWait) {
    const auto walk = walkWith(movement::TimerOnly{60});
    struct Case {
        const char *name;
        std::optional<Strictness> strictness;    // none: no config
        std::optional<double> startedSecondsAgo; // none: no phase start
        bool shown;
        bool enabled;
        const char *title;
        std::int64_t wait;
        bool exit;
    } const cases[] = {
        {"no config", std::nullopt, 5, true, true, "Skip break", 0, false},
        {"gentle at once", Strictness::gentle, 0, true, true, "Skip break", 0, false},
        {"firm at the start", Strictness::firm, 0, true, false, "Skip in 30 s", 30, false},
        {"firm 29.2 s in", Strictness::firm, 29.2, true, false, "Skip in 1 s", 1, false},
        {"firm 30 s in", Strictness::firm, 30, true, true, "Skip break", 0, false},
        {"firm long after", Strictness::firm, 4000, true, true, "Skip break", 0, false},
        {"firm without a start", Strictness::firm, std::nullopt, true, false, "Skip in 30 s", 30,
         false},
        // The clock was set back: the break seems to start in the future. The wait stays 30.
        {"firm, clock set back", Strictness::firm, -3600, true, false, "Skip in 30 s", 30, false},
        {"strict", Strictness::strict, 600, false, false, "", 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // `pending` needs some strictness even for the row without a config; the value does not
        // matter there, as the config is removed right after.
        auto in = pending(walk, c.strictness.value_or(Strictness::gentle));
        if (!c.strictness)
            in.state.config.reset();
        if (c.startedSecondsAgo) {
            // `now` is moved on and the phase start is counted back from it, so 4000 s ago is
            // still later than `start`, and a negative value puts the start after `now`. The end
            // of the phase stays at 300 s, before `now`, and must not affect the skip control.
            in.now = after(5000);
            in.state.phaseStartedAt = addSeconds(in.now, -*c.startedSecondsAgo);
        } else {
            in.state.phaseStartedAt.reset();
        }
        const auto m = makeBreakViewModel(in);
        EXPECT_EQ(m.skip.shown, c.shown);
        EXPECT_EQ(m.skip.enabled, c.enabled);
        EXPECT_EQ(m.skip.title, QString::fromUtf8(c.title));
        EXPECT_EQ(m.skip.wait, c.wait);
        EXPECT_LE(m.skip.wait, 30);
        // The symbol appears only when skipping is possible; during the wait and under strict it
        // is empty.
        EXPECT_EQ(m.skip.symbol, c.enabled ? u"forward.fill"_qs : QString());
        // The widest title is set only while the countdown runs and stays at 30 s even when the
        // title says 1 s, so a width taken from it does not change as the number falls.
        EXPECT_EQ(m.skip.widestTitle, c.shown && !c.enabled ? u"Skip in 30 s"_qs : QString());
        EXPECT_EQ(m.emergencyExit, c.exit);
    }
}

TEST(BreakViewModel, TheNextLineNamesTheStepAfterThisOne) {
    const auto walk = walkWith(movement::TimerOnly{60});
    auto m = makeBreakViewModel(pending(walk));
    // An assert and not an expect: it leaves the test when `next` is empty, so the lines below
    // never dereference an empty optional.
    ASSERT_TRUE(m.next);
    // The expected text is put together with `nameInSentence` as well, so the test does not fix
    // how a name is set off inside the sentence.
    EXPECT_EQ(m.next->text, u"Next: "_qs + nameInSentence(u"Deep work"_qs) + u", 25 min"_qs);
    EXPECT_EQ(m.next->symbol, u"laptopcomputer"_qs);

    // On the last step: nothing without looping, the first step with it.
    for (const bool loops : {false, true}) {
        auto in = pending(walk, Strictness::gentle, loops);
        // After the swap deep work is step 0 and the break is step 1, so the phase index has to
        // move along. With looping the step after index 1 is index 0, deep work again.
        std::swap(in.state.config->steps[0], in.state.config->steps[1]);
        in.state.phase = phase::BreakPending{1};
        m = makeBreakViewModel(in);
        EXPECT_EQ(m.next.has_value(), loops);
        // Without looping `next` is empty, and reading its text would be undefined behaviour.
        if (loops) {
            EXPECT_EQ(m.next->text,
                      u"Next: "_qs + nameInSentence(u"Deep work"_qs) + u", 25 min"_qs);
        }
    }

    // A user's name with a placeholder stays as typed; a step without a symbol takes its kind's.
    auto in = pending(walk);
    // If the line were filled with chained `arg` calls, the placeholders in the name could be
    // replaced by the minutes that follow.
    in.state.config->steps[1].title = "Read %1 & %2";
    in.state.config->steps[1].symbol.reset();
    m = makeBreakViewModel(in);
    ASSERT_TRUE(m.next);
    EXPECT_EQ(m.next->text, u"Next: "_qs + nameInSentence(u"Read %1 & %2"_qs) + u", 25 min"_qs);
    EXPECT_EQ(m.next->symbol, u"laptopcomputer"_qs);

    // An idle session has no current step, so there is nothing to come after it.
    in.state = SessionState::idle();
    EXPECT_FALSE(makeBreakViewModel(in).next);
}

// The same inputs are changed step by step, so each check builds on the earlier ones: the meeting
// is still on when the override brings the content back.
TEST(BreakViewModel, ContentShowsOnlyOnceShownAndWhileTheBreakIsPending) {
    auto in = pending(walkWith(movement::TimerOnly{60}));
    in.shown = false;
    EXPECT_EQ(makeBreakViewModel(in).contentOpacity, 0);
    in.shown = true;
    EXPECT_EQ(makeBreakViewModel(in).contentOpacity, 1);
    in.state.isInMeeting = true;
    EXPECT_EQ(makeBreakViewModel(in).contentOpacity, 0);
    in.moodOverride = Mood::move;
    EXPECT_EQ(makeBreakViewModel(in).contentOpacity, 1);
}

TEST(BreakViewModel, ChipSymbolFromTheStepOrItsKind) {
    auto in = pending(walkWith(movement::TimerOnly{60}));
    EXPECT_EQ(makeBreakViewModel(in).chipSymbol, u"figure.walk"_qs);
    // A symbol set on the step wins over the one of the block; once it is removed, the chip is
    // back at the walking figure.
    in.state.config->steps[0].symbol = "bicycle";
    EXPECT_EQ(makeBreakViewModel(in).chipSymbol, u"bicycle"_qs);
    in.state.config->steps[0].symbol.reset();
    EXPECT_EQ(makeBreakViewModel(in).chipSymbol, u"figure.walk"_qs);
    in.state = SessionState::idle();
    // With the session idle there is no step to take a symbol from, yet the override shows the
    // content, so the chip still needs one to draw.
    in.moodOverride = Mood::rest;
    EXPECT_EQ(makeBreakViewModel(in).chipSymbol, u"figure.walk"_qs) << "no current step";
}

} // namespace
} // namespace orvane::app
