/*
 * Checks the session engine with tables: a row gives a state, an event and a time, and the engine
 * must return the listed state and the listed effects in that order. Functions build the rows by
 * topic, and the instantiation lines hand them to one shared test body. Relaunch has its own row
 * type and body, because it yields effects but no new state. Many rows share one timeline and one
 * morning, so the result of one row is often the start of another: focus from 09:00, movement
 * break from 09:25, second focus from 09:30. Log entries take their ids from a counting engine
 * requested anew for each row, which is why expected ids begin at 1.
 */
#include "session_support.h"

#include "orvane/store/jsoncodec.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The index at which computing "step + 1" would overflow. It serves below both as a step index and
// as a number of minutes.
constexpr std::int64_t hugeStep = std::numeric_limits<std::int64_t>::max();

// One row: the rule it checks, the state before, the event and the time, and what must
// come out.
struct Row {
    // Also becomes the test's name through testName, so two rules in one group must still differ
    // once spaces and punctuation are gone.
    std::string rule;
    SessionState before;
    SessionEvent event;
    Date now;
    // Compared as a whole, so a row also proves that the fields its event shouldn't touch stayed
    // as they were.
    SessionState after;
    // The order counts. An empty list together with an unchanged state is how a row says that the
    // event is ignored.
    std::vector<Effect> effects;
};

// GoogleTest finds this through the type's namespace and uses it in failure messages; without it a
// row would be printed as raw bytes.
void PrintTo(const Row &row, std::ostream *os) {
    *os << row.rule;
}

// GoogleTest wants names of letters and digits, so the rule is turned into one word with capitals:
// "start in idle enters the first step" becomes "StartInIdleEntersTheFirstStep". Punctuation
// vanishes without a trace, so "29.9 s" becomes "299S".
std::string testName(const ::testing::TestParamInfo<Row> &info) {
    std::string out;
    bool upper = true;
    for (char c : info.param.rule) {
        // The cast is needed because the character functions are undefined for negative values,
        // which a plain char can hold.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            // The separator itself is dropped; the flag survives a run of several separators and
            // capitalises the next letter.
            upper = true;
        }
    }
    return out;
}

// Carries no state of its own. It exists so that all groups of rows can be instantiated under the
// same test.
class EngineRow : public ::testing::TestWithParam<Row> {};

TEST_P(EngineRow, GivesStateAndEffects) {
    const Row &row = GetParam();
    // A new counting engine for each row keeps ids independent of which rows ran before. With a
    // shared one, the expected id 1 would hold just for the first entry logged.
    const Transition t = countingEngine().reduce(row.before, row.event, row.now);
    EXPECT_EQ(t.state, row.after);
    // The text form first, for a readable difference; then the values themselves.
    EXPECT_EQ(describe(t.effects), describe(row.effects));
    EXPECT_EQ(t.effects, row.effects);
}

// The states of plan() that most rows start from.
const SessionConfig P = plan();
// Phase start and block start are the same here because the step hasn't been paused. The end is 25
// minutes after the start.
SessionState focus0(const SessionConfig &c = P) {
    return state(phase::Focus{0}, c, at(9, 0), at(9, 25), at(9, 0));
}
// What focus0 turns into at 09:25. Its end at 09:30 is a planned one: a tick doesn't act on it, as
// the break waits for movement.
SessionState pending1(const SessionConfig &c = P) {
    return state(phase::BreakPending{1}, c, at(9, 25), at(9, 30), at(9, 25));
}
// The phase starts at 09:26, when the movement was verified, but the block start stays at 09:25.
// That is why log entries for this break begin at 09:25 and cover all of it.
SessionState verified1(const SessionConfig &c = P) {
    return state(phase::BreakVerified{1}, c, at(9, 26), at(9, 30), at(9, 25), false, moved60);
}
// The one break of ten minutes in this timeline, from 09:55 to 10:05, and the one that needs no
// movement.
SessionState free3(const SessionConfig &c = P) {
    return state(phase::FreeBreak{3}, c, at(9, 55), at(10, 5), at(9, 55));
}
// Paused at 09:10 with 09:25 as the planned end, which leaves 15 minutes or 900 seconds. While
// paused, the phase start holds the moment the pause began, and there is no end because it depends
// on when the user comes back.
SessionState paused0(const SessionConfig &c = P) {
    return state(phase::Paused{resume::Focus{0, 900}}, c, at(9, 10), none, at(9, 0));
}
// Waiting for the user: there is no end to reach and no block start, so leaving this phase has
// nothing to log.
SessionState ready2(const SessionConfig &c) {
    return state(phase::ReadyForNext{2}, c, at(9, 30), none, none);
}
// Works on its own copy, so the flag can be added to a state in one column of a row without
// changing the other column.
SessionState inMeeting(SessionState s) {
    s.isInMeeting = true;
    return s;
}

// These four differ from the shared timeline in one setting each, so a row using one of them shows
// the effect of that setting alone. Firm holds back leaving a pending break for its first 30
// seconds; strict refuses it.
const SessionConfig firm = plan({.strictness = Strictness::firm});
const SessionConfig strict = plan({.strictness = Strictness::strict});
// With this setting a break that leads to a focus step ends in readyForNext instead of starting
// the focus by itself.
const SessionConfig waits = plan({.autoStartNextFocus = false});
// Verified movement normally clears blocking for the rest of the break; here blocking has to stay
// on until the break is over.
const SessionConfig keepsBlocking = plan({.blockDuringBreak = true});

// ---------------------------------------------------------------------------------------

std::vector<Row> startRows() {
    // The refused indexes sit on both sides of the range: 5 is the step count, -1 lies below zero,
    // and the largest value would overflow if one were added before the check. The config without
    // steps shows that index 0 isn't valid by itself.
    return {
        {"start in idle enters the first step",
         idleState(),
         ev::Start{P, 0},
         at(9, 0),
         focus0(),
         {fx::ApplyBlocking{blockA}, focusEnded(at(9, 25))}},
        {"start at a movement break blocks all apps and presents the break",
         idleState(),
         ev::Start{P, 1},
         at(9, 0),
         state(phase::BreakPending{1}, P, at(9, 0), at(9, 5), at(9, 0)),
         {fx::BlockAllApps{}, present(at(9, 5))}},
        {"start at a free break clears blocking and schedules breakEnded",
         idleState(),
         ev::Start{P, 3},
         at(9, 0),
         state(phase::FreeBreak{3}, P, at(9, 0), at(9, 10), at(9, 0)),
         {fx::ClearBlocking{}, breakEnded(at(9, 10))}},
        {"start at a focus step ignores autoStartNextFocus",
         idleState(),
         ev::Start{waits, 2},
         at(9, 0),
         state(phase::Focus{2}, waits, at(9, 0), at(9, 25), at(9, 0)),
         {fx::ApplyBlocking{blockB}, focusEnded(at(9, 25))}},
        {"start in a meeting enters a movement break without its screen",
         idleState(true),
         ev::Start{P, 1},
         at(9, 0),
         state(phase::BreakPending{1}, P, at(9, 0), at(9, 5), at(9, 0), true),
         {fx::BlockAllApps{}}},
        {"start while a timeline runs is ignored",
         focus0(),
         ev::Start{P, 2},
         at(9, 10),
         focus0(),
         {}},
        {"start at the step count is ignored",
         idleState(),
         ev::Start{P, 5},
         at(9, 0),
         idleState(),
         {}},
        {"start at a negative step is ignored",
         idleState(),
         ev::Start{P, -1},
         at(9, 0),
         idleState(),
         {}},
        {"start at the largest step index is ignored",
         idleState(),
         ev::Start{P, hugeStep},
         at(9, 0),
         idleState(),
         {}},
        {"start with no steps is ignored",
         idleState(),
         ev::Start{SessionConfig{}, 0},
         at(9, 0),
         idleState(),
         {}},
    };
}

// A tick compares the planned end with now, and an end exactly at now counts as reached: 09:25
// ends the focus step, 09:24:59.9 doesn't. A meeting holds focus open past its end. A pending
// break, a pause and readyForNext don't move on with time, however late the tick comes.
std::vector<Row> tickRows() {
    // The next step starts at the planned end, not at the tick, so a late tick doesn't shift the
    // timeline. The free break due at 10:05 is ended by a tick at 10:07, yet the focus step runs
    // from 10:05 to 10:30. The log entry comes first, then the new blocking, then the new
    // notification.
    return {
        {"tick at the end of focus logs it and enters the movement break",
         focus0(),
         ev::Tick{},
         at(9, 25),
         pending1(),
         {planLog(0, Outcome::completed, at(9, 0), at(9, 25)), fx::BlockAllApps{},
          present(at(9, 30))}},
        {"tick before the end of focus changes nothing",
         focus0(),
         ev::Tick{},
         at(9, 24, 59.9),
         focus0(),
         {}},
        {"tick in a meeting never ends focus",
         inMeeting(focus0()),
         ev::Tick{},
         at(9, 40),
         inMeeting(focus0()),
         {}},
        {"tick at the end of a free break logs it at its end and starts the next step there",
         free3(),
         ev::Tick{},
         at(10, 7),
         state(phase::Focus{4}, P, at(10, 5), at(10, 30), at(10, 5)),
         {planLog(3, Outcome::completed, at(9, 55), at(10, 5)), fx::ApplyBlocking{blockA},
          focusEnded(at(10, 30))}},
        {"tick at the end of a verified break logs its movement",
         verified1(),
         ev::Tick{},
         at(9, 30),
         state(phase::Focus{2}, P, at(9, 30), at(9, 55), at(9, 30)),
         {planLog(1, Outcome::completed, at(9, 25), at(9, 30), moved60), fx::ApplyBlocking{blockB},
          focusEnded(at(9, 55))}},
        {"tick long after a pending break's end changes nothing",
         pending1(),
         ev::Tick{},
         at(11, 0),
         pending1(),
         {}},
        {"tick while paused changes nothing", paused0(), ev::Tick{}, at(11, 0), paused0(), {}},
        {"tick in readyForNext changes nothing",
         ready2(waits),
         ev::Tick{},
         at(11, 0),
         ready2(waits),
         {}},
        {"tick while idle changes nothing", idleState(), ev::Tick{}, at(11, 0), idleState(), {}},
    };
}

// Before the planned end, verified movement opens the rest of the break and keeps that end. At the
// end or later there is no rest left, so the break is logged and the next step starts at once. It
// starts at now: movement at 09:35 for a break due at 09:30 gives a focus step from 09:35 to
// 10:00, because the user was still in the break until then.
std::vector<Row> movementRows() {
    // DismissBreak leads in every accepted row, ahead of the log entry. A missing movement result
    // is still a valid verification; the break then just has no movement to log.
    return {
        {"movement verified before the end frees the rest of the break",
         pending1(),
         ev::MovementVerified{moved60},
         at(9, 26),
         verified1(),
         {fx::DismissBreak{}, fx::ClearBlocking{}, breakEnded(at(9, 30))}},
        {"movement verified with blockDuringBreak keeps blocking",
         pending1(keepsBlocking),
         ev::MovementVerified{moved60},
         at(9, 26),
         verified1(keepsBlocking),
         {fx::DismissBreak{}, breakEnded(at(9, 30))}},
        {"movement verified without a result keeps no movement",
         pending1(),
         ev::MovementVerified{std::nullopt},
         at(9, 26),
         state(phase::BreakVerified{1}, P, at(9, 26), at(9, 30), at(9, 25)),
         {fx::DismissBreak{}, fx::ClearBlocking{}, breakEnded(at(9, 30))}},
        {"movement verified five minutes after the end logs it now and moves on now",
         pending1(),
         ev::MovementVerified{moved60},
         at(9, 35),
         state(phase::Focus{2}, P, at(9, 35), at(10, 0), at(9, 35)),
         {fx::DismissBreak{}, planLog(1, Outcome::completed, at(9, 25), at(9, 35), moved60),
          fx::ApplyBlocking{blockB}, focusEnded(at(10, 0))}},
        {"movement verified exactly at the end moves on",
         pending1(),
         ev::MovementVerified{moved60},
         at(9, 30),
         state(phase::Focus{2}, P, at(9, 30), at(9, 55), at(9, 30)),
         {fx::DismissBreak{}, planLog(1, Outcome::completed, at(9, 25), at(9, 30), moved60),
          fx::ApplyBlocking{blockB}, focusEnded(at(9, 55))}},
        {"movement verified outside a pending break is ignored",
         focus0(),
         ev::MovementVerified{moved60},
         at(9, 10),
         focus0(),
         {}},
        {"movement verified a second time is ignored",
         verified1(),
         ev::MovementVerified{moved60},
         at(9, 27),
         verified1(),
         {}},
    };
}

// The event arrives after the fact: "since" says when the user went idle, and now may be much
// later. The pause therefore begins at "since", limited to lie between the phase start and now,
// and the time left is counted from that point to the planned end.
std::vector<Row> idleRows() {
    // A focus step that resumed at 09:05 after an earlier pause.
    const SessionState resumed = state(phase::Focus{0}, P, at(9, 5), at(9, 30), at(9, 5));
    // With an end at 09:25, a "since" of 09:20 at 09:17 is cut to 09:17 and leaves 480 seconds.
    // For the step resumed at 09:05, a "since" of 08:50 is raised to 09:05 and leaves all 1500. If
    // "since" is at or after the end, the step counts as completed and the break starts at 09:25,
    // even though it is already 09:40. In a meeting that last case does nothing, but a pause with
    // time left is still allowed.
    return {
        {"userIdle pauses focus with the time left after since",
         focus0(),
         ev::UserIdle{at(9, 10)},
         at(9, 17),
         paused0(),
         {fx::CancelNotifications{}}},
        {"userIdle since later than now pauses at now",
         focus0(),
         ev::UserIdle{at(9, 20)},
         at(9, 17),
         state(phase::Paused{resume::Focus{0, 480}}, P, at(9, 17), none, at(9, 0)),
         {fx::CancelNotifications{}}},
        {"userIdle since before the phase began pauses at the phase start",
         resumed,
         ev::UserIdle{at(8, 50)},
         at(9, 10),
         state(phase::Paused{resume::Focus{0, 1500}}, P, at(9, 5), none, at(9, 5)),
         {fx::CancelNotifications{}}},
        {"userIdle after the end of focus logs it at its end and starts the next step there",
         focus0(),
         ev::UserIdle{at(9, 26)},
         at(9, 40),
         pending1(),
         {planLog(0, Outcome::completed, at(9, 0), at(9, 25)), fx::BlockAllApps{},
          present(at(9, 30))}},
        {"userIdle since exactly the end of focus counts as over",
         focus0(),
         ev::UserIdle{at(9, 25)},
         at(9, 40),
         pending1(),
         {planLog(0, Outcome::completed, at(9, 0), at(9, 25)), fx::BlockAllApps{},
          present(at(9, 30))}},
        {"userIdle after the end of focus in a meeting is ignored",
         inMeeting(focus0()),
         ev::UserIdle{at(9, 26)},
         at(9, 40),
         inMeeting(focus0()),
         {}},
        {"userIdle in a meeting with time left still pauses",
         inMeeting(focus0()),
         ev::UserIdle{at(9, 10)},
         at(9, 17),
         inMeeting(paused0()),
         {fx::CancelNotifications{}}},
        {"userIdle since a fraction of a second before the end keeps that fraction",
         focus0(),
         ev::UserIdle{at(9, 24, 58.999)},
         at(9, 25),
         state(phase::Paused{resume::Focus{0, 1.001}}, P, at(9, 24, 58.999), none, at(9, 0)),
         {fx::CancelNotifications{}}},
        {"userIdle in a free break is ignored",
         free3(),
         ev::UserIdle{at(9, 56)},
         at(10, 0),
         free3(),
         {}},
        {"userIdle while paused is ignored",
         paused0(),
         ev::UserIdle{at(9, 12)},
         at(9, 20),
         paused0(),
         {}},
    };
}

// Coming back sets the end to now plus the time left: 09:20 plus 900 seconds is 09:35. The block
// start moves by the length of the pause, from 09:00 to 09:10, so that the logged span leaves the
// pause out. The end notification is scheduled again because pausing cancelled it; blocking isn't
// applied again because pausing didn't clear it.
std::vector<Row> returnRows() {
    SessionState noStart = paused0();
    // Without the start of the pause its length is unknown, so the block start has to stay at
    // 09:00 while the end is still worked out from the time left.
    noStart.phaseStartedAt.reset();
    // In the row with fractions the pause lasts from 09:24:58.999 to 09:26:00, which is 61.001
    // seconds. That moves the block start from 09:00 to 09:01:01.001, so a rounding slip in either
    // the shift or the end would show.
    return {
        {"userReturned after a ten minute pause moves the block start ten minutes later",
         paused0(),
         ev::UserReturned{},
         at(9, 20),
         state(phase::Focus{0}, P, at(9, 20), at(9, 35), at(9, 10)),
         {focusEnded(at(9, 35))}},
        {"userReturned without a pause start leaves the block start",
         noStart,
         ev::UserReturned{},
         at(9, 20),
         state(phase::Focus{0}, P, at(9, 20), at(9, 35), at(9, 0)),
         {focusEnded(at(9, 35))}},
        // A pause of 1.001 s is 1001000 us, which the binary 1.001 only just misses.
        {"userReturned ends a step exactly the time left after now",
         state(phase::Paused{resume::Focus{0, 1.001}}, P, at(9, 24, 58.999), none, at(9, 0)),
         ev::UserReturned{},
         at(9, 26),
         state(phase::Focus{0}, P, at(9, 26), at(9, 26, 1.001), at(9, 1, 1.001)),
         {focusEnded(at(9, 26, 1.001))}},
        {"userReturned in focus is ignored", focus0(), ev::UserReturned{}, at(9, 20), focus0(), {}},
        {"userReturned while idle is ignored",
         idleState(),
         ev::UserReturned{},
         at(9, 20),
         idleState(),
         {}},
    };
}

// The skipped break ends now and the next step starts now, so a skip at 10:00 gives a focus step
// until 10:25 rather than 10:30. Free and verified breaks count as completed, because nothing was
// owed any more; a pending break is logged as skipped.
std::vector<Row> skipRows() {
    // Strictness matters for the pending break alone. Gentle lets it go at once, firm from 30
    // seconds after it began, so 09:25:29.9 is refused and 09:25:30 accepted, and strict not at
    // all. Here the log entry comes before DismissBreak, the reverse of the order used for
    // verified movement.
    return {
        {"skip in a free break logs it completed now and moves on now",
         free3(),
         ev::SkipBreakRequested{},
         at(10, 0),
         state(phase::Focus{4}, P, at(10, 0), at(10, 25), at(10, 0)),
         {planLog(3, Outcome::completed, at(9, 55), at(10, 0)), fx::ApplyBlocking{blockA},
          focusEnded(at(10, 25))}},
        {"skip in a verified break logs it completed with its movement",
         verified1(),
         ev::SkipBreakRequested{},
         at(9, 27),
         state(phase::Focus{2}, P, at(9, 27), at(9, 52), at(9, 27)),
         {planLog(1, Outcome::completed, at(9, 25), at(9, 27), moved60), fx::ApplyBlocking{blockB},
          focusEnded(at(9, 52))}},
        {"gentle skip of a pending break logs it skipped and takes the screen down",
         pending1(),
         ev::SkipBreakRequested{},
         at(9, 25, 10),
         state(phase::Focus{2}, P, at(9, 25, 10), at(9, 50, 10), at(9, 25, 10)),
         {planLog(1, Outcome::skipped, at(9, 25), at(9, 25, 10)), fx::DismissBreak{},
          fx::ApplyBlocking{blockB}, focusEnded(at(9, 50, 10))}},
        {"firm skip 29.9 s after the break began is ignored",
         pending1(firm),
         ev::SkipBreakRequested{},
         at(9, 25, 29.9),
         pending1(firm),
         {}},
        {"firm skip 30 s after the break began moves on",
         pending1(firm),
         ev::SkipBreakRequested{},
         at(9, 25, 30),
         state(phase::Focus{2}, firm, at(9, 25, 30), at(9, 50, 30), at(9, 25, 30)),
         {planLog(1, Outcome::skipped, at(9, 25), at(9, 25, 30)), fx::DismissBreak{},
          fx::ApplyBlocking{blockB}, focusEnded(at(9, 50, 30))}},
        {"strict skip of a pending break is ignored",
         pending1(strict),
         ev::SkipBreakRequested{},
         at(9, 29),
         pending1(strict),
         {}},
        {"strict skip of a free break moves on",
         free3(strict),
         ev::SkipBreakRequested{},
         at(10, 0),
         state(phase::Focus{4}, strict, at(10, 0), at(10, 25), at(10, 0)),
         {planLog(3, Outcome::completed, at(9, 55), at(10, 0)), fx::ApplyBlocking{blockA},
          focusEnded(at(10, 25))}},
        {"skip in focus is ignored", focus0(), ev::SkipBreakRequested{}, at(9, 10), focus0(), {}},
        {"skip in readyForNext is ignored",
         ready2(waits),
         ev::SkipBreakRequested{},
         at(9, 40),
         ready2(waits),
         {}},
    };
}

// Stopping and the emergency exit, one row per line of the log entry rules.
std::vector<Row> endRows() {
    // The two effects that close a session. They come last, after the log entry and after taking
    // down a break screen.
    const std::vector<Effect> ends = {fx::ClearBlocking{}, fx::CancelNotifications{}};
    // Puts a row's own effects in front of the closing two. The list is taken by value, so it can
    // be extended and handed back.
    const auto with = [&](std::vector<Effect> first) {
        first.insert(first.end(), ends.begin(), ends.end());
        return first;
    };
    // Stop and emergency exit differ in the outcome they log and in what may refuse them. Strict
    // refuses stop in focus, in a pause and in a pending break, but not in a free break; the
    // emergency exit goes through in each of these. A verified break is logged as completed either
    // way. A paused block ends in the log at 09:10, when the pause began, and not at 09:40, when
    // the user gave up. The firm 30 seconds apply to the pending break, so a focus step can be
    // stopped after one second.
    return {
        {"stop in focus logs it stopped now", focus0(), ev::Stop{}, at(9, 10), idleState(),
         with({planLog(0, Outcome::stopped, at(9, 0), at(9, 10))})},
        {"emergency exit in focus logs it now", focus0(strict), ev::EmergencyExitConfirmed{},
         at(9, 10), idleState(), with({planLog(0, Outcome::emergencyExit, at(9, 0), at(9, 10))})},
        {"stop in a strict free break ends the run and logs the break completed", free3(strict),
         ev::Stop{}, at(10, 0), idleState(),
         with({planLog(3, Outcome::completed, at(9, 55), at(10, 0))})},
        {"emergency exit in a free break logs it as an emergency exit", free3(),
         ev::EmergencyExitConfirmed{}, at(10, 0), idleState(),
         with({planLog(3, Outcome::emergencyExit, at(9, 55), at(10, 0))})},
        {"stop in a pending break logs it stopped and takes the screen down", pending1(),
         ev::Stop{}, at(9, 26), idleState(),
         with({planLog(1, Outcome::stopped, at(9, 25), at(9, 26)), fx::DismissBreak{}})},
        {"emergency exit in a strict pending break logs it and takes the screen down",
         pending1(strict), ev::EmergencyExitConfirmed{}, at(9, 26), idleState(),
         with({planLog(1, Outcome::emergencyExit, at(9, 25), at(9, 26)), fx::DismissBreak{}})},
        {"stop in a verified break logs it completed with its movement", verified1(), ev::Stop{},
         at(9, 27), idleState(),
         with({planLog(1, Outcome::completed, at(9, 25), at(9, 27), moved60)})},
        {"emergency exit in a verified break logs it completed with its movement", verified1(),
         ev::EmergencyExitConfirmed{}, at(9, 27), idleState(),
         with({planLog(1, Outcome::completed, at(9, 25), at(9, 27), moved60)})},
        {"stop while paused logs the block ending when the pause began", paused0(), ev::Stop{},
         at(9, 40), idleState(), with({planLog(0, Outcome::stopped, at(9, 0), at(9, 10))})},
        {"emergency exit while paused logs the block ending when the pause began", paused0(strict),
         ev::EmergencyExitConfirmed{}, at(9, 40), idleState(),
         with({planLog(0, Outcome::emergencyExit, at(9, 0), at(9, 10))})},
        {"stop in readyForNext clears and cancels without a log entry", ready2(waits), ev::Stop{},
         at(9, 40), idleState(), ends},
        {"emergency exit in readyForNext logs nothing", ready2(waits), ev::EmergencyExitConfirmed{},
         at(9, 40), idleState(), ends},
        {"stop keeps the meeting flag", inMeeting(focus0()), ev::Stop{}, at(9, 10), idleState(true),
         with({planLog(0, Outcome::stopped, at(9, 0), at(9, 10))})},
        {"strict stop in focus is ignored",
         focus0(strict),
         ev::Stop{},
         at(9, 10),
         focus0(strict),
         {}},
        {"strict stop while paused is ignored",
         paused0(strict),
         ev::Stop{},
         at(9, 40),
         paused0(strict),
         {}},
        {"strict stop in a pending break is ignored",
         pending1(strict),
         ev::Stop{},
         at(9, 29),
         pending1(strict),
         {}},
        {"firm stop in focus ends at once", focus0(firm), ev::Stop{}, at(9, 0, 1), idleState(),
         with({planLog(0, Outcome::stopped, at(9, 0), at(9, 0, 1))})},
        {"firm stop 29.9 s into a pending break is ignored",
         pending1(firm),
         ev::Stop{},
         at(9, 25, 29.9),
         pending1(firm),
         {}},
        {"firm stop 30 s into a pending break ends the run", pending1(firm), ev::Stop{},
         at(9, 25, 30), idleState(),
         with({planLog(1, Outcome::stopped, at(9, 25), at(9, 25, 30)), fx::DismissBreak{}})},
        {"stop while idle is ignored", idleState(), ev::Stop{}, at(9, 0), idleState(), {}},
        {"emergency exit while idle is ignored",
         idleState(true),
         ev::EmergencyExitConfirmed{},
         at(9, 0),
         idleState(true),
         {}},
    };
}

// The focus step is timed from the request at 09:40, not from 09:30 when the waiting began. The
// wait belongs to no block, so no log entry is written, and autoStartNextFocus being off must not
// send the step back into waiting.
std::vector<Row> nextBlockRows() {
    return {
        {"startNextBlock starts the waiting focus step now",
         ready2(waits),
         ev::StartNextBlock{},
         at(9, 40),
         state(phase::Focus{2}, waits, at(9, 40), at(10, 5), at(9, 40)),
         {fx::ApplyBlocking{blockB}, focusEnded(at(10, 5))}},
        {"startNextBlock in focus is ignored",
         focus0(),
         ev::StartNextBlock{},
         at(9, 10),
         focus0(),
         {}},
    };
}

// The flag is set or cleared in any phase, but effects follow only where a screen or an overdue
// focus step is concerned. They also need the flag to change: a second detection, or an end
// without a meeting, does nothing, so the break screen isn't taken down or shown twice.
std::vector<Row> meetingRows() {
    // A focus step held open by the meeting is logged up to its planned end at 09:25, but the
    // break starts at 09:40, when the meeting ended. Starting it at 09:25, as a late tick would,
    // would leave the user a break that was already over. A pending break keeps its planned end of
    // 09:30 even when shown again at 09:45. An overdue free break is left for a tick to end.
    return {
        {"meetingDetected in a pending break takes the screen down",
         pending1(),
         ev::MeetingDetected{},
         at(9, 26),
         inMeeting(pending1()),
         {fx::DismissBreak{}}},
        {"a second meetingDetected does nothing more",
         inMeeting(pending1()),
         ev::MeetingDetected{},
         at(9, 27),
         inMeeting(pending1()),
         {}},
        {"meetingDetected in focus only sets the flag",
         focus0(),
         ev::MeetingDetected{},
         at(9, 10),
         inMeeting(focus0()),
         {}},
        {"meetingDetected while idle sets the flag",
         idleState(),
         ev::MeetingDetected{},
         at(9, 0),
         idleState(true),
         {}},
        {"meetingEnded in a pending break presents it again with its planned end",
         inMeeting(pending1()),
         ev::MeetingEnded{},
         at(9, 28),
         pending1(),
         {present(at(9, 30))}},
        {"meetingEnded in a pending break after its end still presents it",
         inMeeting(pending1(firm)),
         ev::MeetingEnded{},
         at(9, 45),
         pending1(firm),
         {present(at(9, 30), Strictness::firm)}},
        {"meetingEnded in a pending break without a meeting presents nothing",
         pending1(),
         ev::MeetingEnded{},
         at(9, 28),
         pending1(),
         {}},
        {"meetingEnded in focus after its end logs it at its end and moves on now",
         inMeeting(focus0()),
         ev::MeetingEnded{},
         at(9, 40),
         state(phase::BreakPending{1}, P, at(9, 40), at(9, 45), at(9, 40)),
         {planLog(0, Outcome::completed, at(9, 0), at(9, 25)), fx::BlockAllApps{},
          present(at(9, 45))}},
        {"meetingEnded in focus before its end only clears the flag",
         inMeeting(focus0()),
         ev::MeetingEnded{},
         at(9, 10),
         focus0(),
         {}},
        {"meetingEnded in a free break only clears the flag",
         inMeeting(free3()),
         ev::MeetingEnded{},
         at(10, 30),
         free3(),
         {}},
        {"meetingEnded while idle clears the flag",
         idleState(true),
         ev::MeetingEnded{},
         at(9, 0),
         idleState(),
         {}},
    };
}

// The clock set back before the phase began: S, E and B move by the same amount and the
// pending notification is scheduled again, ahead of the event's own effects.
std::vector<Row> clockRows() {
    // Three different dates, so a row can tell whether all of them moved. Set back from 09:10 to
    // 09:00, the shift is ten minutes: the end goes from 09:30 to 09:20 and the block start from
    // 09:05 to 08:55.
    const SessionState resumed = state(phase::Focus{0}, P, at(9, 10), at(9, 30), at(9, 5));
    // The shift is the phase start minus now, and unset dates stay unset. A notification is
    // repeated just for the phases that have one waiting: focus, free break and verified break.
    // Stop at 08:50 shows the order, since the focus step is first moved to 08:50 and then logged
    // with no length, instead of ending before it began. At exactly the phase start the shift is
    // zero and nothing may be scheduled.
    return {
        {"clock set back during focus restarts it at now with its full length",
         resumed,
         ev::Tick{},
         at(9, 0),
         state(phase::Focus{0}, P, at(9, 0), at(9, 20), at(8, 55)),
         {focusEnded(at(9, 20))}},
        {"clock set back in a free break schedules breakEnded at the moved end",
         free3(),
         ev::Tick{},
         at(9, 45),
         state(phase::FreeBreak{3}, P, at(9, 45), at(9, 55), at(9, 45)),
         {breakEnded(at(9, 55))}},
        {"clock set back in a verified break schedules breakEnded at the moved end",
         verified1(),
         ev::Tick{},
         at(9, 16),
         state(phase::BreakVerified{1}, P, at(9, 16), at(9, 20), at(9, 15), false, moved60),
         {breakEnded(at(9, 20))}},
        {"clock set back in a pending break moves its dates without a notification",
         pending1(),
         ev::Tick{},
         at(9, 15),
         state(phase::BreakPending{1}, P, at(9, 15), at(9, 20), at(9, 15)),
         {}},
        {"clock set back while paused moves the pause start and block start",
         paused0(),
         ev::Tick{},
         at(9, 5),
         state(phase::Paused{resume::Focus{0, 900}}, P, at(9, 5), none, at(8, 55)),
         {}},
        {"clock set back in readyForNext moves only its start",
         ready2(waits),
         ev::Tick{},
         at(9, 20),
         state(phase::ReadyForNext{2}, waits, at(9, 20), none, none),
         {}},
        {"clock set back comes first in the effects",
         focus0(),
         ev::Stop{},
         at(8, 50),
         idleState(),
         {focusEnded(at(9, 15)), planLog(0, Outcome::stopped, at(8, 50), at(8, 50)),
          fx::ClearBlocking{}, fx::CancelNotifications{}}},
        {"clock exactly at the phase start changes nothing",
         focus0(),
         ev::Tick{},
         at(9, 0),
         focus0(),
         {}},
    };
}

// Entering the next step: which phase it gets and its effects.
std::vector<Row> enterRows() {
    // Two focus steps in a row, which the shared timeline doesn't have. The second must replace
    // the first one's blocking directly, with no ClearBlocking between them that would open the
    // blocked apps for a moment.
    SessionConfig twoFocus = plan();
    twoFocus.steps = {step(0, stepkind::Focus{blockA}, 25), step(1, stepkind::Focus{blockB}, 25)};
    SessionConfig twoFocusWaits = twoFocus;
    // Shows that the setting concerns a focus step after a break; going from focus to focus
    // doesn't wait.
    twoFocusWaits.settings.autoStartNextFocus = false;
    // Needed to enter a movement break by a tick during a meeting. In the shared timeline that
    // break follows a focus step, and a focus step doesn't end by a tick while a meeting runs.
    SessionConfig freeThenMove = plan();
    freeThenMove.steps = {step(0, stepkind::FreeBreak{}, 5),
                          step(1, stepkind::MoveBreak{oneMinute}, 5)};
    // Ends on a break, so going round leads from a break to focus step 0. That makes the wrap and
    // the autoStartNextFocus rule meet in one place.
    SessionConfig loopsBack = plan({.loops = true});
    loopsBack.steps = {step(0, stepkind::Focus{blockA}, 25), step(1, stepkind::FreeBreak{}, 5)};
    SessionConfig loopsWaiting = loopsBack;
    loopsWaiting.settings.autoStartNextFocus = false;
    // The same steps without looping, to compare finishing with going round.
    SessionConfig endsOnBreak = loopsBack;
    endsOnBreak.loops = false;
    // The last step of the two-step timelines, due at 09:30. It is built with the caller's config,
    // so the rows differ in nothing else.
    const auto freeEnd = [](const SessionConfig &c) {
        return state(phase::FreeBreak{1}, c, at(9, 25), at(9, 30), at(9, 25));
    };
    // Shared by the three rows that end this break at 09:30. A break has no profile of its own, so
    // the entry carries the routine's id.
    const Effect loopFreeLog =
        logBlock(1, routineR, BlockKind::freeBreak, Outcome::completed, at(9, 25), at(9, 30));
    // The finished step is logged first in each row; what follows depends on the step entered.
    // When the next focus step has to wait, blocking is cleared and no notification is scheduled,
    // as there is no end yet. After the last step the index either wraps to 0 or, without looping,
    // the session goes to idle, clears blocking and cancels notifications, and keeps the meeting
    // flag.
    return {
        {"consecutive focus steps switch blocks without clearing",
         state(phase::Focus{0}, twoFocus, at(9, 0), at(9, 25), at(9, 0)),
         ev::Tick{},
         at(9, 25),
         state(phase::Focus{1}, twoFocus, at(9, 25), at(9, 50), at(9, 25)),
         {logBlock(1, blockA, BlockKind::focus, Outcome::completed, at(9, 0), at(9, 25), none,
                   blockA),
          fx::ApplyBlocking{blockB}, focusEnded(at(9, 50))}},
        {"a verified break before a focus step waits when autoStartNextFocus is off",
         verified1(waits),
         ev::Tick{},
         at(9, 30),
         state(phase::ReadyForNext{2}, waits, at(9, 30), none, none),
         {planLog(1, Outcome::completed, at(9, 25), at(9, 30), moved60), fx::ClearBlocking{}}},
        {"a free break before a focus step waits when autoStartNextFocus is off",
         free3(waits),
         ev::Tick{},
         at(10, 5),
         state(phase::ReadyForNext{4}, waits, at(10, 5), none, none),
         {planLog(3, Outcome::completed, at(9, 55), at(10, 5)), fx::ClearBlocking{}}},
        {"a focus step after a focus step never waits",
         state(phase::Focus{0}, twoFocusWaits, at(9, 0), at(9, 25), at(9, 0)),
         ev::Tick{},
         at(9, 25),
         state(phase::Focus{1}, twoFocusWaits, at(9, 25), at(9, 50), at(9, 25)),
         {logBlock(1, blockA, BlockKind::focus, Outcome::completed, at(9, 0), at(9, 25), none,
                   blockA),
          fx::ApplyBlocking{blockB}, focusEnded(at(9, 50))}},
        {"a looping timeline goes from its last break to focus 0",
         freeEnd(loopsBack),
         ev::Tick{},
         at(9, 30),
         state(phase::Focus{0}, loopsBack, at(9, 30), at(9, 55), at(9, 30)),
         {loopFreeLog, fx::ApplyBlocking{blockA}, focusEnded(at(9, 55))}},
        {"a looping timeline goes from its last break to readyForNext 0 when it waits",
         freeEnd(loopsWaiting),
         ev::Tick{},
         at(9, 30),
         state(phase::ReadyForNext{0}, loopsWaiting, at(9, 30), none, none),
         {loopFreeLog, fx::ClearBlocking{}}},
        {"a timeline that does not loop ends after its last step",
         state(phase::Focus{4}, P, at(10, 5), at(10, 30), at(10, 5)),
         ev::Tick{},
         at(10, 30),
         idleState(),
         {planLog(4, Outcome::completed, at(10, 5), at(10, 30)), fx::ClearBlocking{},
          fx::CancelNotifications{}}},
        {"finishing keeps the meeting flag",
         inMeeting(freeEnd(endsOnBreak)),
         ev::Tick{},
         at(9, 30),
         idleState(true),
         {loopFreeLog, fx::ClearBlocking{}, fx::CancelNotifications{}}},
        {"a movement break entered in a meeting blocks all apps but shows no screen",
         inMeeting(state(phase::FreeBreak{0}, freeThenMove, at(9, 0), at(9, 5), at(9, 0))),
         ev::Tick{},
         at(9, 5),
         inMeeting(state(phase::BreakPending{1}, freeThenMove, at(9, 5), at(9, 10), at(9, 5))),
         {logBlock(1, routineR, BlockKind::freeBreak, Outcome::completed, at(9, 0), at(9, 5)),
          fx::BlockAllApps{}}},
    };
}

// Steps of 0 minutes (and stored negative ones, which count as 0) end at the next tick.
std::vector<Row> zeroMinuteRows() {
    // One step of zero minutes, one of minus five and one that lasts, so that both odd lengths can
    // be followed by a normal step.
    SessionConfig zero = plan();
    zero.steps = {step(0, stepkind::Focus{blockA}, 0), step(1, stepkind::FreeBreak{}, -5),
                  step(2, stepkind::Focus{blockB}, 25)};
    // Start and end are both 09:00: a step without length is still logged as completed.
    const Effect zeroFocusLog =
        logBlock(1, blockA, BlockKind::focus, Outcome::completed, at(9, 0), at(9, 0), none, blockA);
    // Looping, with nothing that lasts: one pass, then the end, not a step per tick for ever.
    SessionConfig zeroLoop = zero;
    zeroLoop.loops = true;
    // Takes away the 25-minute step, the only one that lasts, and leaves the zero and the negative
    // one.
    zeroLoop.steps.pop_back();
    // Looping, with one step that lasts: it goes round.
    SessionConfig someLoop = zero;
    // Keeps the 25-minute step. One step with a length is enough for the timeline to go on
    // looping.
    someLoop.loops = true;
    // A tick moves on by one step, even if the step it enters is already over. From focus 0 at
    // 09:00, the tick at 09:00:01 enters the break with start and end at 09:00:00, and the tick at
    // 09:00:02 enters focus step 2, again from 09:00:00 to 09:25. As each step starts at the
    // previous end, the seconds between ticks aren't lost. Going idle at 09:00 also ends the
    // zero-minute step, because "since" equals its end.
    return {
        {"a looping timeline whose steps all last 0 minutes ends after one pass",
         state(phase::FreeBreak{1}, zeroLoop, at(9, 0), at(9, 0), at(9, 0)),
         ev::Tick{},
         at(9, 0, 1),
         idleState(),
         {logBlock(1, routineR, BlockKind::freeBreak, Outcome::completed, at(9, 0), at(9, 0)),
          fx::ClearBlocking{}, fx::CancelNotifications{}}},
        {"a looping timeline of one 0 minute step ends after one pass",
         [&] {
             // A copy, so that shortening it leaves zeroLoop with two steps for the row above.
             SessionConfig one = zeroLoop;
             one.steps.pop_back();
             return state(phase::Focus{0}, one, at(9, 0), at(9, 0), at(9, 0));
         }(),
         ev::Tick{},
         at(9, 0, 1),
         idleState(),
         {zeroFocusLog, fx::ClearBlocking{}, fx::CancelNotifications{}}},
        {"a looping timeline with a step longer than 0 minutes goes round",
         state(phase::Focus{2}, someLoop, at(9, 0), at(9, 25), at(9, 0)),
         ev::Tick{},
         at(9, 25),
         state(phase::Focus{0}, someLoop, at(9, 25), at(9, 25), at(9, 25)),
         {logBlock(1, blockB, BlockKind::focus, Outcome::completed, at(9, 0), at(9, 25), none,
                   blockB),
          fx::ApplyBlocking{blockA}, focusEnded(at(9, 25))}},
        {"a 0 minute step ends where it starts",
         idleState(),
         ev::Start{zero, 0},
         at(9, 0),
         state(phase::Focus{0}, zero, at(9, 0), at(9, 0), at(9, 0)),
         {fx::ApplyBlocking{blockA}, focusEnded(at(9, 0))}},
        {"a 0 minute step ends at the next tick",
         state(phase::Focus{0}, zero, at(9, 0), at(9, 0), at(9, 0)),
         ev::Tick{},
         at(9, 0, 1),
         state(phase::FreeBreak{1}, zero, at(9, 0), at(9, 0), at(9, 0)),
         {zeroFocusLog, fx::ClearBlocking{}, breakEnded(at(9, 0))}},
        {"a step of negative minutes counts as 0",
         state(phase::FreeBreak{1}, zero, at(9, 0), at(9, 0), at(9, 0)),
         ev::Tick{},
         at(9, 0, 2),
         state(phase::Focus{2}, zero, at(9, 0), at(9, 25), at(9, 0)),
         {logBlock(1, routineR, BlockKind::freeBreak, Outcome::completed, at(9, 0), at(9, 0)),
          fx::ApplyBlocking{blockB}, focusEnded(at(9, 25))}},
        {"a 0 minute focus step that goes idle is over at once",
         state(phase::Focus{0}, zero, at(9, 0), at(9, 0), at(9, 0)),
         ev::UserIdle{at(9, 0)},
         at(9, 0),
         state(phase::FreeBreak{1}, zero, at(9, 0), at(9, 0), at(9, 0)),
         {zeroFocusLog, fx::ClearBlocking{}, breakEnded(at(9, 0))}},
    };
}

// What goes into a log entry beyond the outcome and the times.
std::vector<Row> logFieldRows() {
    Profile block = Profile::make(blockA, "Deep work", "brain", 25, 5, 15, 1, Strictness::gentle,
                                  oneMinute, {}, true);
    // Made from a profile without a routine, so there is no routine id that a break's log entry
    // could carry.
    const SessionConfig single = SessionConfig::make(block, {});
    SessionState pausedEarly = paused0();
    pausedEarly.phaseStartedAt = at(8, 59); // a pause start before the block start
    SessionConfig noRoutine = plan();
    // A timeline can lack its id as well. Its breaks must then be logged like those of a single
    // block session, with the all-zero id.
    noRoutine.routineID.reset();
    // For a pause that began at 08:59 in a block that started at 09:00, the entry's end is raised
    // to 09:00, giving zero length instead of a negative one. Without a block start there is
    // nothing to measure from, so the entry is left out, but the session still moves on to the
    // break.
    return {
        {"a break of a single block session is logged with the all-zero profile id",
         state(phase::BreakPending{1}, single, at(9, 25), at(9, 30), at(9, 25)),
         ev::Stop{},
         at(9, 26),
         idleState(),
         {logBlock(1, Uuid{}, BlockKind::moveBreak, Outcome::stopped, at(9, 25), at(9, 26)),
          fx::DismissBreak{}, fx::ClearBlocking{}, fx::CancelNotifications{}}},
        {"a break of a timeline without id is logged with the all-zero profile id",
         free3(noRoutine),
         ev::SkipBreakRequested{},
         at(10, 0),
         state(phase::Focus{4}, noRoutine, at(10, 0), at(10, 25), at(10, 0)),
         {logBlock(1, Uuid{}, BlockKind::freeBreak, Outcome::completed, at(9, 55), at(10, 0), none,
                   none, "Rest", "cup.and.saucer"),
          fx::ApplyBlocking{blockA}, focusEnded(at(10, 25))}},
        {"a log entry never ends before its block started",
         pausedEarly,
         ev::Stop{},
         at(9, 20),
         idleState(),
         {planLog(0, Outcome::stopped, at(9, 0), at(9, 0)), fx::ClearBlocking{},
          fx::CancelNotifications{}}},
        {"no log entry without a block start",
         state(phase::Focus{0}, P, at(9, 0), at(9, 25), none),
         ev::Tick{},
         at(9, 25),
         pending1(),
         {fx::BlockAllApps{}, present(at(9, 30))}},
    };
}

// A stored state whose step index names no step: nothing but stop and the emergency exit
// acts on it, and those end the session without a log entry.
std::vector<Row> brokenIndexRows() {
    // The phase would be due at 09:25, so a tick at 09:30 would act on it if the index were valid.
    // That leaves the index as the sole reason for nothing happening.
    const auto broken = [](Phase p) { return state(p, P, at(9, 0), at(9, 25), at(9, 0)); };
    const SessionState pausedHuge =
        state(phase::Paused{resume::Focus{hugeStep, 60}}, P, at(9, 10), none, at(9, 0));
    // An index below zero in a phase that has no end, for the event that would otherwise start the
    // step.
    const SessionState readyNegative = state(phase::ReadyForNext{-3}, P, at(9, 0), none, none);
    const std::vector<Effect> ends = {fx::ClearBlocking{}, fx::CancelNotifications{}};
    // The indexes cover the first one past the five steps, values below zero, and the largest one,
    // where looking at the next step must not overflow. The end of a meeting still clears the
    // flag, since that doesn't depend on the step. An emergency exit from a pending break also
    // takes the screen down. A focus phase without any config is treated in the same way as a bad
    // index.
    return {
        {"tick past the end of a step after the last one changes nothing",
         broken(phase::Focus{5}),
         ev::Tick{},
         at(9, 30),
         broken(phase::Focus{5}),
         {}},
        {"tick with a negative step changes nothing",
         broken(phase::Focus{-1}),
         ev::Tick{},
         at(9, 30),
         broken(phase::Focus{-1}),
         {}},
        {"tick at the largest step index does not overflow",
         broken(phase::FreeBreak{hugeStep}),
         ev::Tick{},
         at(9, 30),
         broken(phase::FreeBreak{hugeStep}),
         {}},
        {"tick at the largest verified break index changes nothing",
         broken(phase::BreakVerified{hugeStep}),
         ev::Tick{},
         at(9, 30),
         broken(phase::BreakVerified{hugeStep}),
         {}},
        {"movement verified at the largest index changes nothing",
         broken(phase::BreakPending{hugeStep}),
         ev::MovementVerified{moved60},
         at(9, 30),
         broken(phase::BreakPending{hugeStep}),
         {}},
        {"userIdle with a negative step changes nothing",
         broken(phase::Focus{-1}),
         ev::UserIdle{at(9, 5)},
         at(9, 10),
         broken(phase::Focus{-1}),
         {}},
        {"userReturned at the largest index changes nothing",
         pausedHuge,
         ev::UserReturned{},
         at(9, 20),
         pausedHuge,
         {}},
        {"skip at the largest index changes nothing",
         broken(phase::FreeBreak{hugeStep}),
         ev::SkipBreakRequested{},
         at(9, 10),
         broken(phase::FreeBreak{hugeStep}),
         {}},
        {"startNextBlock with a negative step changes nothing",
         readyNegative,
         ev::StartNextBlock{},
         at(9, 10),
         readyNegative,
         {}},
        {"meetingEnded at the largest focus index only clears the flag",
         inMeeting(broken(phase::Focus{hugeStep})),
         ev::MeetingEnded{},
         at(9, 30),
         broken(phase::Focus{hugeStep}),
         {}},
        {"stop with a step after the last one ends without a log entry", broken(phase::Focus{5}),
         ev::Stop{}, at(9, 10), idleState(), ends},
        {"emergency exit at the largest pending index ends without a log entry",
         broken(phase::BreakPending{hugeStep}),
         ev::EmergencyExitConfirmed{},
         at(9, 10),
         idleState(),
         {fx::DismissBreak{}, fx::ClearBlocking{}, fx::CancelNotifications{}}},
        {"tick in focus without a config changes nothing",
         state(phase::Focus{0}, none, at(9, 0), at(9, 25), at(9, 0)),
         ev::Tick{},
         at(9, 30),
         state(phase::Focus{0}, none, at(9, 0), at(9, 25), at(9, 0)),
         {}},
    };
}

// ---------------------------------------------------------------------------------------
// Relaunch: what a launch does again for the session found in "state.json".

struct RelaunchRow {
    // Turned into the test's name by relaunchName, so the same need for distinct wording applies
    // as in Row.
    std::string rule;
    SessionState found;
    Date now;
    // The whole result: a relaunch takes the saved state as it is, so there is no state after it
    // to list.
    std::vector<Effect> effects;
};

void PrintTo(const RelaunchRow &row, std::ostream *os) {
    *os << row.rule;
}

// Separate from EngineRow because GoogleTest binds a parameterised test to one parameter type.
class RelaunchRowTest : public ::testing::TestWithParam<RelaunchRow> {};

TEST_P(RelaunchRowTest, GivesEffects) {
    const RelaunchRow &row = GetParam();
    // Passes no event. What has to be done again follows from the saved phase and the time of the
    // launch alone.
    const std::vector<Effect> effects = countingEngine().relaunch(row.found, row.now);
    EXPECT_EQ(describe(effects), describe(row.effects));
    EXPECT_EQ(effects, row.effects);
}

// The zero-length entry that marks the gap; n-th id of the counting engine.
Effect interrupted(Uuid profileID, Date at, std::uint32_t id = 1) {
    // Start and end are the same moment, the launch. The kind is focus even when the session was
    // in a break, and the profile id tells them apart: the block's own for focus, the routine's
    // for a break.
    return logBlock(id, profileID, BlockKind::focus, Outcome::interrupted, at, at);
}

std::vector<RelaunchRow> relaunchRows() {
    SessionConfig noRoutine = plan();
    // Without a routine id the gap entry has no profile to name. It takes the engine's next id, 2,
    // after its own id 1, whereas an ordinary break entry uses the all-zero id.
    noRoutine.routineID.reset();
    const SessionState noConfig = state(phase::Focus{0}, none, at(9, 0), at(9, 25), at(9, 0));
    // An end is scheduled again only if it lies after now: at 09:10 the focus end of 09:25 is, at
    // 09:25 or 09:40 it isn't. A pending break is shown even past its end, because it waits for
    // movement, but not during a meeting, without an end or with an index that names no step.
    // Blocking all apps happens in each of those cases. Free and verified breaks get their
    // notification and no blocking.
    return {
        {"focus blocks again and schedules its end again",
         focus0(),
         at(9, 10),
         {interrupted(blockA, at(9, 10)), fx::ApplyBlocking{blockA}, focusEnded(at(9, 25))}},
        {"focus past its end schedules nothing: the first tick ends it",
         focus0(),
         at(9, 40),
         {interrupted(blockA, at(9, 40)), fx::ApplyBlocking{blockA}}},
        {"focus ending at the launch schedules nothing",
         focus0(),
         at(9, 25),
         {interrupted(blockA, at(9, 25)), fx::ApplyBlocking{blockA}}},
        {"paused focus blocks again without a notification",
         paused0(),
         at(9, 40),
         {interrupted(blockA, at(9, 40)), fx::ApplyBlocking{blockA}}},
        {"pending break hides every app and presents the break with the saved end",
         pending1(),
         at(9, 27),
         {interrupted(routineR, at(9, 27)), fx::BlockAllApps{}, present(at(9, 30))}},
        {"pending break past its end is presented still",
         pending1(),
         at(9, 45),
         {interrupted(routineR, at(9, 45)), fx::BlockAllApps{}, present(at(9, 30))}},
        {"pending break keeps the strictness of the timeline",
         pending1(firm),
         at(9, 27),
         {interrupted(routineR, at(9, 27)), fx::BlockAllApps{},
          present(at(9, 30), Strictness::firm)}},
        {"pending break in a meeting hides every app without the break screen",
         inMeeting(pending1()),
         at(9, 27),
         {interrupted(routineR, at(9, 27)), fx::BlockAllApps{}}},
        {"pending break without an end is not presented",
         state(phase::BreakPending{1}, P, at(9, 25), none, at(9, 25)),
         at(9, 27),
         {interrupted(routineR, at(9, 27)), fx::BlockAllApps{}}},
        {"pending break at a step after the last one is not presented",
         state(phase::BreakPending{9}, P, at(9, 25), at(9, 30), at(9, 25)),
         at(9, 27),
         {interrupted(routineR, at(9, 27)), fx::BlockAllApps{}}},
        {"free break schedules its end again and blocks nothing",
         free3(),
         at(10, 0),
         {interrupted(routineR, at(10, 0)), breakEnded(at(10, 5))}},
        {"verified break schedules its end again",
         verified1(),
         at(9, 28),
         {interrupted(routineR, at(9, 28)), breakEnded(at(9, 30))}},
        {"a step waiting for the user only gets the entry",
         ready2(waits),
         at(9, 40),
         {interrupted(routineR, at(9, 40))}},
        {"a break of a timeline without id takes the next id as its profile",
         free3(noRoutine),
         at(10, 0),
         {logBlock(1, logID(2), BlockKind::focus, Outcome::interrupted, at(10, 0), at(10, 0)),
          breakEnded(at(10, 5))}},
        {"idle has nothing to take up", idleState(), at(9, 0), {}},
        {"a running phase without a config has nothing to take up", noConfig, at(9, 10), {}},
    };
}

std::string relaunchName(const ::testing::TestParamInfo<RelaunchRow> &info) {
    // testName reads the rule and nothing else, so the rule is wrapped in a Row whose other fields
    // are fillers. This keeps one place for how names are formed.
    return testName({Row{info.param.rule, {}, ev::Tick{}, {}, {}, {}}, info.index});
}

INSTANTIATE_TEST_SUITE_P(Relaunch, RelaunchRowTest, ::testing::ValuesIn(relaunchRows()),
                         relaunchName);

// Every date the engine computes stays within the years the state file can hold, so saving
// never fails for a step of billions of minutes, a huge stored remainder or a wild clock.
std::vector<Row> storableDateRows() {
    // 4'000'000'000'000 minutes are about 7.6 million years, and the largest 64-bit number of
    // minutes overflows as soon as it is multiplied by 60. The length therefore has to be limited
    // before it is turned into a date.
    SessionConfig endless = plan();
    endless.steps = {step(0, stepkind::Focus{blockA}, 4'000'000'000'000),
                     step(1, stepkind::FreeBreak{}, hugeStep)};
    const Date last = lastStorableDate;
    const Date first = firstStorableDate;
    // Each date is limited on its own. In the last row the clock goes back two hours, from 09:00
    // to 07:00, so the phase dates move by the full two hours. The block start lies one hour after
    // the first storable date and stops there instead of going an hour below it. A clock at the
    // largest date puts start, end and block start all on the last storable one.
    return {
        {"a step of billions of minutes ends at the last storable date",
         idleState(),
         ev::Start{endless, 0},
         at(9, 0),
         state(phase::Focus{0}, endless, at(9, 0), last, at(9, 0)),
         {fx::ApplyBlocking{blockA}, focusEnded(last)}},
        {"a step of the most minutes ends at the last storable date",
         idleState(),
         ev::Start{endless, 1},
         at(9, 0),
         state(phase::FreeBreak{1}, endless, at(9, 0), last, at(9, 0)),
         {fx::ClearBlocking{}, breakEnded(last)}},
        {"a paused remainder of 1e300 seconds resumes to end at the last storable date",
         state(phase::Paused{resume::Focus{0, 1e300}}, P, at(9, 10), none, at(9, 0)),
         ev::UserReturned{},
         at(9, 20),
         state(phase::Focus{0}, P, at(9, 20), last, at(9, 10)),
         {focusEnded(last)}},
        {"a clock past the storable years starts the step at the last storable date",
         idleState(),
         ev::Start{P, 3},
         Date::max(),
         state(phase::FreeBreak{3}, P, last, last, last),
         {fx::ClearBlocking{}, breakEnded(last)}},
        {"a clock set back never moves a date before the first storable date",
         state(phase::Focus{0}, P, at(9, 0), at(9, 25), first + std::chrono::hours(1)),
         ev::Tick{},
         at(7, 0),
         state(phase::Focus{0}, P, at(7, 0), at(7, 25), first),
         {focusEnded(at(7, 25))}},
    };
}

// Runs the same rows once more, because the table test compares values and doesn't write them out.
// Here the state that comes out has to pass the encoder, which shows that the limits used by the
// engine and by the stored form agree.
TEST(SessionEngineDates, EveryStateOfTheStorableRowsEncodes) {
    for (const Row &row : storableDateRows()) {
        const Transition t = countingEngine().reduce(row.before, row.event, row.now);
        // Not fatal, so one state that can't be written doesn't hide the rows after it.
        EXPECT_TRUE(encodeJSON(t.state)) << row.rule;
    }
}

// A table runs only through a line like this, so a new row function needs one of its own. The
// first argument starts the test's full name, as in
// "Start/EngineRow.GivesStateAndEffects/StartInIdleEntersTheFirstStep", and has to be unique for
// EngineRow. Rules therefore need to differ within one table, not across tables.
INSTANTIATE_TEST_SUITE_P(Start, EngineRow, ::testing::ValuesIn(startRows()), testName);
INSTANTIATE_TEST_SUITE_P(Tick, EngineRow, ::testing::ValuesIn(tickRows()), testName);
INSTANTIATE_TEST_SUITE_P(MovementVerified, EngineRow, ::testing::ValuesIn(movementRows()),
                         testName);
INSTANTIATE_TEST_SUITE_P(UserIdle, EngineRow, ::testing::ValuesIn(idleRows()), testName);
INSTANTIATE_TEST_SUITE_P(UserReturned, EngineRow, ::testing::ValuesIn(returnRows()), testName);
INSTANTIATE_TEST_SUITE_P(SkipBreak, EngineRow, ::testing::ValuesIn(skipRows()), testName);
INSTANTIATE_TEST_SUITE_P(StopAndEmergencyExit, EngineRow, ::testing::ValuesIn(endRows()), testName);
INSTANTIATE_TEST_SUITE_P(StartNextBlock, EngineRow, ::testing::ValuesIn(nextBlockRows()), testName);
INSTANTIATE_TEST_SUITE_P(Meetings, EngineRow, ::testing::ValuesIn(meetingRows()), testName);
INSTANTIATE_TEST_SUITE_P(ClockWentBack, EngineRow, ::testing::ValuesIn(clockRows()), testName);
INSTANTIATE_TEST_SUITE_P(EnteringSteps, EngineRow, ::testing::ValuesIn(enterRows()), testName);
INSTANTIATE_TEST_SUITE_P(ZeroMinuteSteps, EngineRow, ::testing::ValuesIn(zeroMinuteRows()),
                         testName);
INSTANTIATE_TEST_SUITE_P(LogEntryFields, EngineRow, ::testing::ValuesIn(logFieldRows()), testName);
INSTANTIATE_TEST_SUITE_P(StorableDates, EngineRow, ::testing::ValuesIn(storableDateRows()),
                         testName);
INSTANTIATE_TEST_SUITE_P(BrokenStepIndex, EngineRow, ::testing::ValuesIn(brokenIndexRows()),
                         testName);

} // namespace
