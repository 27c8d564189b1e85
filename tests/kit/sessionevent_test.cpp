/*
 * Pins down how session events, effects and phases compare and how they read as text. Equality is
 * checked on values wrapped in SessionEvent or Effect, with pairs that differ in the case held or
 * in a single payload field. The text checks go through toString and fromString for notification
 * kinds, and through describe and operator<< for the rest. Expected texts are spelled out in full,
 * so a change to a printer's wording or to what a helper such as plan() builds must be matched
 * here. The tests share no state and can run in any order.
 */
#include "session_support.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace orvane;
using namespace orvane::testing;

namespace {

TEST(SessionEvent, EqualityIsCaseAndPayload) {
    EXPECT_EQ(SessionEvent{ev::Tick{}}, SessionEvent{ev::Tick{}});
    EXPECT_NE(SessionEvent{ev::Tick{}}, SessionEvent{ev::Stop{}});
    EXPECT_NE(SessionEvent{ev::Tick{}}, SessionEvent{ev::UserReturned{}});
    const SessionConfig c = plan();
    // Only the number of steps differs, so the Start comparison below has to reach into the
    // config's list and not stop at the step index, which is 1 on both sides.
    SessionConfig other = c;
    other.steps.pop_back();
    EXPECT_EQ(SessionEvent{(ev::Start{c, 1})}, SessionEvent{(ev::Start{c, 1})});
    EXPECT_NE(SessionEvent{(ev::Start{c, 1})}, SessionEvent{(ev::Start{c, 2})});
    EXPECT_NE(SessionEvent{(ev::Start{c, 1})}, SessionEvent{(ev::Start{other, 1})});
    EXPECT_NE(SessionEvent{ev::UserIdle{at(9, 0)}}, SessionEvent{ev::UserIdle{at(9, 0, 1)}});
    EXPECT_NE(SessionEvent{ev::MovementVerified{moved60}},
              SessionEvent{ev::MovementVerified{std::nullopt}});
}

TEST(Effect, EqualityIsCaseAndPayload) {
    // Same time but another kind of notification, so the time alone can't decide equality.
    EXPECT_NE(focusEnded(at(9, 25)), breakEnded(at(9, 25)));
    EXPECT_EQ(focusEnded(at(9, 25)), focusEnded(at(9, 25)));
    // Holds only while the strictness present() uses by default is something other than firm.
    EXPECT_NE(present(at(9, 30)), present(at(9, 30), Strictness::firm));
    EXPECT_NE((Effect{fx::PresentBreak{movement::Steps{200}, Strictness::gentle, at(9, 30)}}),
              present(at(9, 30)));
    EXPECT_NE(Effect{fx::ClearBlocking{}}, Effect{fx::BlockAllApps{}});
    EXPECT_NE(planLog(0, Outcome::completed, at(9, 0), at(9, 25)),
              planLog(0, Outcome::skipped, at(9, 0), at(9, 25)));
}

TEST(NotificationKind, NamesAreTheIdentifiers) {
    EXPECT_EQ(toString(NotificationKind::focusEnded), "focusEnded");
    EXPECT_EQ(toString(NotificationKind::breakEnded), "breakEnded");
    EXPECT_EQ(fromString<NotificationKind>("focusEnded"), NotificationKind::focusEnded);
    EXPECT_EQ(fromString<NotificationKind>("breakEnded"), NotificationKind::breakEnded);
    // Lookup respects case, and an unknown or empty name gives nullopt rather than a fallback
    // kind.
    EXPECT_EQ(fromString<NotificationKind>("FocusEnded"), std::nullopt);
    EXPECT_EQ(fromString<NotificationKind>(""), std::nullopt);
}

// The printers carry every payload, so a failing engine test shows what differs.
TEST(SessionPrinters, ShowEveryPayload) {
    // Fractions of a second show only when there are some: 29.9 prints as 29.9Z, while a whole
    // minute prints as 00Z.
    const std::pair<std::string, std::string> cases[] = {
        {describe(Phase{phase::Idle{}}), "idle"},
        {describe(Phase{phase::BreakPending{1}}), "breakPending[1]"},
        {describe(Phase{phase::Paused{resume::Focus{1, 312.5}}}), "paused(focus[1], 312.5s)"},
        {describe(SessionEvent{ev::Start{plan({.strictness = Strictness::firm}), 2}}),
         "start(\"Morning\", step 2, 5 steps, firm)"},
        {describe(SessionEvent{ev::UserIdle{at(9, 25, 29.9)}}),
         "userIdle(since 2026-12-18T09:25:29.9Z)"},
        {describe(SessionEvent{ev::MovementVerified{moved60}}), "movementVerified(seconds 60)"},
        {describe(SessionEvent{ev::MovementVerified{}}), "movementVerified(none)"},
        {describe(SessionEvent{ev::EmergencyExitConfirmed{}}), "emergencyExitConfirmed"},
        {describe(Effect{fx::ApplyBlocking{blockA}}),
         "applyBlocking(00000000-0000-0000-0000-00000000000A)"},
        {describe(Effect{fx::PresentBreak{movement::PoseReps{Exercise::armsUp, 10},
                                          Strictness::strict, at(9, 30)}}),
         "presentBreak(poseReps(exercise: armsUp, count: 10), strict, endsAt "
         "2026-12-18T09:30:00Z)"},
        {describe(breakEnded(at(9, 30))),
         "scheduleNotification(breakEnded at 2026-12-18T09:30:00Z)"},
        {describe(planLog(1, Outcome::skipped, at(9, 25), at(9, 26), moved60)),
         "logBlock(moveBreak skipped 2026-12-18T09:25:00Z to 2026-12-18T09:26:00Z, profile "
         "00000000-0000-0000-0000-000000000100, mac, id 00000000-0000-0000-0000-00000000E001, "
         "movement (seconds 60), block 00000000-0000-0000-0000-00000000000C, name \"Stretch\", "
         "symbol \"figure.walk\")"},
        {describe(std::vector<Effect>{}), "(no effects)\n"},
    };
    for (const auto &[got, want] : cases)
        EXPECT_EQ(got, want);
    std::ostringstream os;
    // Here the cases are streamed bare, without being wrapped in SessionEvent, Effect or Phase
    // first.
    os << ev::Tick{} << " " << fx::CancelNotifications{} << " " << phase::Focus{3};
    EXPECT_EQ(os.str(), "tick cancelNotifications focus[3]");
}

} // namespace
