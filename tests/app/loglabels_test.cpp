/*
 * Pins down the exact text logLabel produces for phases, session events, effects and movement
 * requirements. The first two tests compare whole strings from tables; the last walks through each
 * variant's alternatives and checks only how the text begins, for describe as well as for
 * logLabel. Events and effects are labelled relative to a `now` passed in by the test, so the
 * seconds in the expected strings don't depend on when the test runs.
 */
#include "controller/loglabels.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

using namespace orvane;
using namespace orvane::app;

// The number in brackets is the step index. A paused label gives the remaining seconds with a
// decimal even for a whole number, so 300 reads 300.0.
TEST(LogLabels, Phases) {
    struct Case {
        Phase phase;
        const char *label;
    } cases[] = {
        {phase::Idle{}, "idle"},
        {phase::Focus{2}, "focus[2]"},
        {phase::FreeBreak{0}, "freeBreak[0]"},
        {phase::BreakPending{1}, "breakPending[1]"},
        {phase::BreakVerified{3}, "breakVerified[3]"},
        {phase::ReadyForNext{4}, "readyForNext[4]"},
        {phase::Paused{resume::Focus{1, 312.5}}, "paused(focus(step: 1, remaining: 312.5))"},
        {phase::Paused{resume::Focus{1, 300}}, "paused(focus(step: 1, remaining: 300.0))"},
        {phase::Paused{resume::Focus{0, 0.1}}, "paused(focus(step: 0, remaining: 0.1))"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(logLabel(c.phase).toStdString(), c.label);
}

TEST(LogLabels, EventsAndEffectsCountSecondsFromNow) {
    const Date now = makeUTCDate(2026, 12, 18, 9, 0, 0);
    SessionConfig config;
    config.name = "Day";
    config.steps.resize(3);
    config.strictness = Strictness::firm;
    MovementResult r;
    r.seconds = 120;
    // Fractions of a second are cut off, not rounded: idle since 420.9 s ago reads 420s. Absent
    // values read nil, both a whole missing result and single fields of a result that has only
    // seconds.
    struct Case {
        SessionEvent event;
        const char *label;
    } events[] = {
        {ev::Start{config, 1}, "start(\"Day\", step 1, 3 steps, firm)"},
        {ev::UserIdle{now - std::chrono::milliseconds(420900)}, "userIdle(since 420s ago)"},
        {ev::MovementVerified{r},
         "movementVerified(MovementResult(reps: nil, steps: nil, seconds: 120))"},
        {ev::MovementVerified{}, "movementVerified(nil)"},
        {ev::Tick{}, "tick"},
        {ev::EmergencyExitConfirmed{}, "emergencyExitConfirmed"},
        {ev::StartNextBlock{}, "startNextBlock"},
    };
    for (const auto &c : events)
        EXPECT_EQ(logLabel(c.event, now).toStdString(), c.label);

    SessionLogEntry entry;
    entry.kind = BlockKind::moveBreak;
    entry.outcome = Outcome::skipped;
    // Times still ahead count up from now (300s); a time already past turns negative (-3s). The
    // random Uuid can't upset the comparison because applyBlocking prints no id.
    struct EffectCase {
        Effect effect;
        const char *label;
    } effects[] = {
        {fx::ApplyBlocking{Uuid::random()}, "applyBlocking"},
        {fx::PresentBreak{movement::PoseReps{Exercise::armsUp, 10}, Strictness::strict,
                          now + std::chrono::seconds(300)},
         "presentBreak(poseReps(exercise: armsUp, count: 10), strict, 300s)"},
        {fx::ScheduleNotification{now - std::chrono::seconds(3), NotificationKind::focusEnded},
         "notify(focusEnded in -3s)"},
        {fx::LogBlock{entry}, "logBlock(moveBreak, skipped)"},
        {fx::CancelNotifications{}, "cancelNotifications"},
    };
    for (const auto &c : effects)
        EXPECT_EQ(logLabel(c.effect, now).toStdString(), c.label);
}

// The log and the kit's test texts name every case alike, from the case's own name; only the
// log's "notify" for a scheduled notification is its own word.
template <class V, class Label> void expectCaseNamesFirst(Label label) {
    // The fold over the comma operator runs the inner lambda once per index of V, so a case added
    // to the variant is checked with no change here.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                using C = std::variant_alternative_t<I, V>;
                // Builds the alternative with no arguments, so each case must be default
                // constructible.
                const V value{std::in_place_index<I>};
                const std::string name(C::name);
                EXPECT_TRUE(describe(value).starts_with(name)) << describe(value);
                // The describe check above still covers this case; only the logLabel check is
                // skipped.
                if constexpr (!std::is_same_v<C, fx::ScheduleNotification>) {
                    EXPECT_TRUE(label(value).toStdString().starts_with(name))
                        << label(value).toStdString();
                }
            }(),
            ...);
    }
    (std::make_index_sequence<std::variant_size_v<V>>{});
}

TEST(LogLabels, NameEveryCaseAsTheKitDoes) {
    const Date now = makeUTCDate(2026, 12, 18, 9, 0, 0);
    expectCaseNamesFirst<Phase>([](const Phase &p) { return logLabel(p); });
    expectCaseNamesFirst<SessionEvent>([&](const SessionEvent &e) { return logLabel(e, now); });
    expectCaseNamesFirst<Effect>([&](const Effect &e) { return logLabel(e, now); });
    expectCaseNamesFirst<MovementRequirement>(
        [](const MovementRequirement &r) { return logLabel(r); });
}
