#pragma once

#include "orvane/design/color.h"
#include "orvane/model/blockedattempt.h"
#include "orvane/model/profile.h"
#include "orvane/model/routine.h"
#include "orvane/session/sessionstate.h"
#include "orvane/stats/stats.h"
#include "orvane/util/date.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvane::app {

class SessionController;

// The firm stop's wait, in seconds.
inline constexpr Seconds firmStopWait = 30;

// Everything the popover's rows are derived from: the controller's values at one moment and
// the popover's own state.
struct PopoverInputs {
    SessionState state;
    Date now;
    std::int64_t startStep = 0;
    std::vector<RoutineStep> displayedSteps;
    std::vector<Profile> profiles;
    std::optional<Routine> selectedRoutine;
    // A step of the selected timeline names a block that no longer exists.
    bool missingBlocks = false;
    // When the user first pressed Stop under firm strictness.
    std::optional<Date> stopRequestedAt;

    static PopoverInputs read(const SessionController &controller,
                              std::optional<Date> stopRequestedAt);
};

// What a control of a row asks for when it is pressed; the popover's state holder turns each
// into one controller operation, one event, or a change of its own state.
enum class PopoverAction {
    start,         // SessionController::start()
    endRestNow,    // skipBreakRequested
    nextBlock,     // startNextBlock
    resume,        // userReturned
    stop,          // stop
    requestStop,   // the firm first Stop: starts the wait, sends nothing
    keepGoing,     // ends the wait, sends nothing
    emergencyExit, // opens the emergency-exit sheet, sends nothing
};

// The stop control of a running session under its strictness.
struct StopControlModel {
    enum class Kind {
        plain,     // "Stop" at once
        firstStop, // firm: "Stop" that starts the wait
        wait,      // firm: the wait button and "Keep going"
        emergency, // strict: only the emergency exit
    };
    Kind kind = Kind::plain;
    // For the wait: the button's plain title, its fill and whether it stops now.
    QString waitTitle;
    // While it counts: the longest title of the count, whose room the title keeps.
    QString waitWidest;
    double progress = 0;
    bool waitEnabled = false;

    friend bool operator==(const StopControlModel &, const StopControlModel &) = default;
};

// The action row for one phase.
struct ActionRowModel {
    enum class Layout {
        stopOnly,     // focus, pending and done movement breaks: the stop control alone
        freeBreak,    // "End rest now" and "Stop" (110 wide), both at once
        readyForNext, // "Next block" and "End" (90 wide)
        paused,       // "Resume" and the stop control (120 wide)
        idle,         // the start button and the deleted-block warning
    };
    Layout layout = Layout::idle;
    StopControlModel stop;
    QString startTitle;
    bool startEnabled = false;
    bool showDeletedWarning = false;

    friend bool operator==(const ActionRowModel &, const ActionRowModel &) = default;
};

// The footer's one piece of session data: whether Quit may be offered.
struct FooterModel {
    bool quitEnabled = true;
    friend bool operator==(const FooterModel &, const FooterModel &) = default;
};

// A colour of the header chip: a token that follows the appearance. A swatch is the same in
// both appearances.
struct PopoverStatus {
    QString text;
    AppearanceColor color;
    friend bool operator==(const PopoverStatus &, const PopoverStatus &) = default;
};

// The values several rows of the popover share, and each row's own model.
struct PopoverModel {
    std::int64_t shownStep = 0;
    bool running = false;
    QString phaseKey;
    std::optional<RoutineStep> idleStep;
    // The current (or, while idle, the chosen) step's swatch fill.
    std::optional<Rgb> currentTint;
    QString phaseLabel;
    QString stepCounter;
    PopoverStatus status;
    // Empty when the phase has none.
    QString guide;

    ActionRowModel actions;
    FooterModel footer;

    friend bool operator==(const PopoverModel &, const PopoverModel &) = default;
};

PopoverModel makePopoverModel(const PopoverInputs &in);

// The parts of the model, for tests and rows that need only one.
QString popoverPhaseKey(const Phase &phase);
ActionRowModel makeActionRowModel(const PopoverInputs &in);
StopControlModel makeStopControlModel(const PopoverInputs &in);
// The firm wait at `now`: seconds passed since the request, clamped to 0…30, so a clock set
// back or forward never shows more than 30 seconds nor a wait of hours.
Seconds firmWaitElapsed(Date requestedAt, Date now);
// "Quit" is refused while a strict timeline runs.
bool quitAllowed(const SessionState &state);

// One number of the today card.
struct TodayMetric {
    QString value; // verbatim, plain decimal
    QString caption;
    QString symbol;
    AppearanceColor tint;
    std::optional<double> progress; // 0…1, the bar under the value
    QString help;
    friend bool operator==(const TodayMetric &, const TodayMetric &) = default;
};

struct TodayModel {
    QString focusedText; // "%1 min focused"
    std::vector<TodayMetric> metrics;
    friend bool operator==(const TodayModel &, const TodayModel &) = default;
};

// The card's numbers from the day's overview, today's blocked tries and the daily goal.
TodayModel makeTodayModel(const Stats::Overview &overview,
                          std::span<const BlockedAttempt> attemptsToday, std::int64_t dailyGoal);
// The tries help, naming the app tried most.
QString triesHelp(std::span<const BlockedAttempt> attemptsToday);

} // namespace orvane::app
