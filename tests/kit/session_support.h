/*
 * Supplies both sides of a session test: the input, as a plan and an engine with predictable ids,
 * and the expected states and effects to compare with what the engine gives. The builders only
 * return values; nothing is scheduled, shown or logged by calling them. Ids come from uid() in
 * separate number ranges, so blocks, the routine, steps and log entries stay distinct and can be
 * told apart in a failure message. The expected log entries depend on plan() and countingEngine(),
 * so these have to change together.
 */
#pragma once

// Shared fixtures of the session tests: fixed dates, readable ids, a test timeline and an
// engine whose log entry ids count up from 1.

#include "orvane/session/effect.h"
#include "orvane/session/sessionengine.h"
#include "orvane/session/sessionstate.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvane::testing {

// 2026-12-18 at h:m:s UTC; s may carry a fraction.
inline Date at(int h, int m, double s = 0) {
    // Seconds are added as a duration, so they may pass 59 or be negative: at(9, 0, 90) is
    // 09:01:30. Rounding to whole microseconds keeps a product such as 1499999.9999 from being cut
    // to the microsecond below.
    return makeUTCDate(2026, 12, 18, h, m) +
           std::chrono::microseconds(static_cast<std::int64_t>(std::llround(s * 1e6)));
}

// 00000000-0000-0000-0000-00000000NNNN
inline Uuid uid(std::uint32_t n) {
    Uuid u;
    // The number goes in with its highest byte first, so it reads as plain hex at the end of the
    // id: uid(0x100) sets byte 14 to 1 and ends in 0100.
    u.bytes[12] = static_cast<std::uint8_t>(n >> 24);
    u.bytes[13] = static_cast<std::uint8_t>(n >> 16);
    u.bytes[14] = static_cast<std::uint8_t>(n >> 8);
    u.bytes[15] = static_cast<std::uint8_t>(n);
    return u;
}

inline const Uuid blockA = uid(0xA);
inline const Uuid blockB = uid(0xB);
inline const Uuid blockH = uid(0xC); // the health block of the movement break
inline const Uuid routineR = uid(0x100);
// The n-th id the counting engine hands out.
inline Uuid logID(std::uint32_t n) {
    return uid(0xE000 + n);
}

inline SessionEngine countingEngine() {
    // The counter is shared through the pointer, so copies of the callable go on with one sequence
    // instead of each restarting. It is raised before use, which makes the first id logID(1),
    // ending in E001. Another call of countingEngine() starts a new count.
    auto next = std::make_shared<std::uint32_t>(0);
    return SessionEngine(DeviceKind::mac, [next] { return logID(++*next); });
}

inline const MovementRequirement oneMinute = movement::TimerOnly{60};
// Only the seconds are set, and they equal the 60 that oneMinute asks for.
inline const MovementResult moved60{std::nullopt, std::nullopt, 60};

inline RoutineStep step(std::uint32_t id, StepKind kind, std::int64_t minutes,
                        std::optional<std::string> title = {},
                        std::optional<std::string> symbol = {}, std::optional<Uuid> block = {}) {
    RoutineStep s;
    // The offset keeps step ids clear of the block and routine ids: step 0 gets 0x200, step 4 gets
    // 0x204.
    s.id = uid(0x200 + id);
    s.kind = std::move(kind);
    s.minutes = minutes;
    s.title = std::move(title);
    s.symbol = std::move(symbol);
    s.blockID = block;
    return s;
}

struct PlanOptions {
    Strictness strictness = Strictness::gentle;
    bool loops = false;
    bool autoStartNextFocus = true;
    bool blockDuringBreak = false;
};

// The test timeline. Started at 09:00 its steps run
//   0 focus A "Write"      09:00-09:25 (own block id A)
//   1 movement "Stretch"   09:25-09:30 (own block id H)
//   2 focus B              09:30-09:55 (no title, symbol or block id)
//   3 free break "Rest"    09:55-10:05 (no block id)
//   4 focus A "Write"      10:05-10:30
inline SessionConfig plan(PlanOptions o = {}) {
    SessionConfig c;
    c.routineID = routineR;
    c.name = "Morning";
    c.steps = {
        step(0, stepkind::Focus{blockA}, 25, "Write", "pencil", blockA),
        step(1, stepkind::MoveBreak{oneMinute}, 5, "Stretch", "figure.walk", blockH),
        step(2, stepkind::Focus{blockB}, 25),
        step(3, stepkind::FreeBreak{}, 10, "Rest", "cup.and.saucer"),
        step(4, stepkind::Focus{blockA}, 25, "Write", "pencil", blockA),
    };
    c.loops = o.loops;
    c.strictness = o.strictness;
    // Positional, so the two flags must stay in the field order of the settings type; both are
    // bool, and a swap would still compile.
    c.settings = {o.autoStartNextFocus, o.blockDuringBreak};
    return c;
}

// Converts to an empty optional of whatever type, which keeps the argument lists of state() short.
inline constexpr std::nullopt_t none = std::nullopt;

inline SessionState state(Phase phase, std::optional<SessionConfig> config,
                          std::optional<Date> started, std::optional<Date> ends,
                          std::optional<Date> blockStarted, bool inMeeting = false,
                          std::optional<MovementResult> movement = {}) {
    return {std::move(phase), std::move(config), started, ends, blockStarted, inMeeting, movement};
}

inline SessionState idleState(bool inMeeting = false) {
    SessionState s = SessionState::idle();
    s.isInMeeting = inMeeting;
    return s;
}

inline Effect focusEnded(Date d) {
    return fx::ScheduleNotification{d, NotificationKind::focusEnded};
}
inline Effect breakEnded(Date d) {
    return fx::ScheduleNotification{d, NotificationKind::breakEnded};
}

// Here id is the position in the engine's count, not a raw id: 1 matches the first entry logged by
// a fresh countingEngine().
inline Effect logBlock(std::uint32_t id, Uuid profileID, BlockKind kind, Outcome outcome,
                       Date startedAt, Date endedAt, std::optional<MovementResult> movement = {},
                       std::optional<Uuid> blockID = {}, std::optional<std::string> blockName = {},
                       std::optional<std::string> blockSymbol = {}) {
    SessionLogEntry e;
    e.id = logID(id);
    e.profileID = profileID;
    // Has to be the device countingEngine() is built with, or no expected entry would equal a real
    // one.
    e.device = DeviceKind::mac;
    e.startedAt = startedAt;
    e.endedAt = endedAt;
    e.kind = kind;
    e.outcome = outcome;
    e.movement = std::move(movement);
    e.blockID = blockID;
    e.blockName = std::move(blockName);
    e.blockSymbol = std::move(blockSymbol);
    return fx::LogBlock{e};
}

// The entry of a step of plan(), written out by hand.
inline Effect planLog(int stepIndex, Outcome outcome, Date from, Date to,
                      std::optional<MovementResult> movement = {}, std::uint32_t id = 1) {
    // Focus steps are logged under their block's id as profile, breaks under routineR. Step 2
    // expects blockB as block id although plan() gives that step none, because its kind names the
    // block; name and symbol stay empty. An index outside 0 to 4 falls to the default and yields
    // the entry of step 3. A test that expects a second entry must pass id 2.
    switch (stepIndex) {
    case 0:
    case 4:
        return logBlock(id, blockA, BlockKind::focus, outcome, from, to, movement, blockA, "Write",
                        "pencil");
    case 1:
        return logBlock(id, routineR, BlockKind::moveBreak, outcome, from, to, movement, blockH,
                        "Stretch", "figure.walk");
    case 2:
        return logBlock(id, blockB, BlockKind::focus, outcome, from, to, movement, blockB);
    default:
        return logBlock(id, routineR, BlockKind::freeBreak, outcome, from, to, movement,
                        std::nullopt, "Rest", "cup.and.saucer");
    }
}

// The requirement is fixed to oneMinute, so this fits step 1 of plan(). A plan with another
// strictness needs the same one passed here.
inline Effect present(Date endsAt, Strictness s = Strictness::gentle) {
    return fx::PresentBreak{oneMinute, s, endsAt};
}

} // namespace orvane::testing
