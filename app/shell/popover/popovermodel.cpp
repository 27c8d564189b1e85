/*
 * Works out what the popover shows as plain values. PopoverInputs::read() gathers the session's
 * data from the controller in one go, and makePopoverModel() builds the header, status and guide
 * texts from it, then adds the action row and the quit rule. makeActionRowModel() calls on
 * makeStopControlModel() in the layouts that offer a stop. The today card takes a separate path:
 * makeTodayModel() receives finished statistics and only formats them. No function here keeps
 * state of its own, so a caller can compare a new model with the last one to see what changed.
 */
#include "shell/popover/popovermodel.h"

#include "content/steptext.h"
#include "controller/sessioncontroller.h"
#include "theme/outsidename.h"

#include "orvane/design/tokens.h"
#include "orvane/session/sessionengine.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::app {

namespace {

// The same colour in both appearances.
AppearanceColor fixed(Rgb c) {
    return AppearanceColor{c, c};
}

// With three entries 0 to 2 pass; an empty list accepts no index. The sign is tested before the
// cast, which would turn a negative index into a huge one.
bool validIndex(std::int64_t i, std::size_t count) {
    return i >= 0 && static_cast<std::uint64_t>(i) < count;
}

template <class P> bool is(const Phase &phase) {
    return std::holds_alternative<P>(phase);
}

// QString::number() ignores the locale, so 1200 reads "1200" without a group separator.
QString plainNumber(std::int64_t n) {
    return QString::number(static_cast<qlonglong>(n));
}

} // namespace

PopoverInputs PopoverInputs::read(const SessionController &c, std::optional<Date> stopRequestedAt) {
    PopoverInputs in;
    in.state = c.state();
    in.now = c.now();
    in.startStep = c.startStep();
    in.displayedSteps = c.displayedSteps();
    in.profiles = c.profiles();
    in.selectedRoutine = c.selectedRoutine();
    // missingProfiles() is asked only when a routine is selected; without one the flag stays
    // false, and users of it must test the selection too.
    in.missingBlocks = in.selectedRoutine && c.missingProfiles(*in.selectedRoutine);
    in.stopRequestedAt = stopRequestedAt;
    return in;
}

QString popoverPhaseKey(const Phase &phase) {
    // There is one overload per phase and no catch-all, so a new phase type without a key here
    // fails to compile. The keys are fixed identifiers and are not translated.
    struct Key {
        QString operator()(const phase::Focus &) const { return QStringLiteral("focus"); }
        QString operator()(const phase::FreeBreak &) const { return QStringLiteral("free"); }
        QString operator()(const phase::BreakPending &) const { return QStringLiteral("pending"); }
        QString operator()(const phase::BreakVerified &) const {
            return QStringLiteral("verified");
        }
        QString operator()(const phase::ReadyForNext &) const { return QStringLiteral("ready"); }
        QString operator()(const phase::Paused &) const { return QStringLiteral("paused"); }
        QString operator()(const phase::Idle &) const { return QStringLiteral("idle"); }
    };
    return std::visit(Key{}, phase);
}

// The result stays between 0 and firmStopWait, so callers can subtract it from the wait or divide
// it by the wait without leaving the range. With a wait of 30 s, 45 s gives 30 and a clock set
// back by 5 s gives 0.
Seconds firmWaitElapsed(Date requestedAt, Date now) {
    const Seconds elapsed = secondsBetween(requestedAt, now);
    if (!std::isfinite(elapsed) || elapsed <= 0)
        return 0;
    return std::min(elapsed, firmStopWait);
}

// Strictness counts only during a session: a strict timeline that isn't running doesn't hold the
// app open.
bool quitAllowed(const SessionState &state) {
    return !(state.isActive() && state.strictness() == Strictness::strict);
}

StopControlModel makeStopControlModel(const PopoverInputs &in) {
    StopControlModel m;
    const Strictness strictness = in.state.strictness();
    // Tested before strictness, so even a strict session gets the plain button once the break is
    // verified.
    if (strictness == Strictness::gentle || is<phase::BreakVerified>(in.state.phase)) {
        m.kind = StopControlModel::Kind::plain;
        return m;
    }
    if (strictness == Strictness::strict) {
        m.kind = StopControlModel::Kind::emergency;
        return m;
    }
    // Only firm sessions get this far. The first press is what sets stopRequestedAt, and the next
    // model then shows the wait.
    if (!in.stopRequestedAt) {
        m.kind = StopControlModel::Kind::firstStop;
        return m;
    }
    m.kind = StopControlModel::Kind::wait;
    const Seconds elapsed = firmWaitElapsed(*in.stopRequestedAt, in.now);
    const Seconds remaining = firmStopWait - elapsed;
    // The popover's wait never runs ahead of the engine: where the engine would still refuse
    // the stop, the button keeps counting instead of offering "Stop now".
    const bool engineAllows = SessionEngine::stopAllowed(in.state, in.now);
    // Follows the popover's own wait only, so it can already be 1 while the title still counts
    // because the engine refuses.
    m.progress = elapsed / firmStopWait;
    if (remaining > 0 || !engineAllows) {
        // The longer of the two waits is shown. If a pending break began 12 s ago and the stop was
        // asked for 4 s ago, a 30 s wait leaves 18 s and 26 s, and the title reads "Stop in 26 s".
        Seconds left = remaining;
        if (!engineAllows) {
            // A pending break holds a firm stop for its first 30 seconds: show that wait.
            Seconds engineLeft = 1;
            // Without a usable start time the 1 s above stands, and the clamp keeps the same
            // minimum, so a refused stop never reads "0 s". The upper bound covers a phase start
            // that lies in the future after a clock change.
            if (in.state.phaseStartedAt && is<phase::BreakPending>(in.state.phase))
                engineLeft =
                    std::clamp(firmStopWait - secondsBetween(*in.state.phaseStartedAt, in.now), 1.0,
                               firmStopWait);
            left = std::max(left, engineLeft);
        }
        // Rounding up keeps the last fraction visible: 0.2 s left still reads "1 s".
        const auto title = [](Seconds seconds) {
            return QStringLiteral("Stop in ") +
                   plainNumber(static_cast<std::int64_t>(std::ceil(seconds))) +
                   QStringLiteral(" s");
        };
        m.waitTitle = title(left);
        // The title for the full wait; since left can't exceed firmStopWait, no count shown is
        // larger.
        m.waitWidest = title(firmStopWait);
        m.waitEnabled = false;
    } else {
        // The wait button looks its title up itself.
        m.waitTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("WaitButton", "Stop now"));
        m.waitEnabled = true;
    }
    return m;
}

ActionRowModel makeActionRowModel(const PopoverInputs &in) {
    ActionRowModel m;
    struct Layout {
        ActionRowModel::Layout operator()(const phase::Focus &) const {
            return ActionRowModel::Layout::stopOnly;
        }
        ActionRowModel::Layout operator()(const phase::BreakPending &) const {
            return ActionRowModel::Layout::stopOnly;
        }
        ActionRowModel::Layout operator()(const phase::BreakVerified &) const {
            return ActionRowModel::Layout::stopOnly;
        }
        ActionRowModel::Layout operator()(const phase::FreeBreak &) const {
            return ActionRowModel::Layout::freeBreak;
        }
        ActionRowModel::Layout operator()(const phase::ReadyForNext &) const {
            return ActionRowModel::Layout::readyForNext;
        }
        ActionRowModel::Layout operator()(const phase::Paused &) const {
            return ActionRowModel::Layout::paused;
        }
        ActionRowModel::Layout operator()(const phase::Idle &) const {
            return ActionRowModel::Layout::idle;
        }
    };
    m.layout = std::visit(Layout{}, in.state.phase);
    // The other layouts leave the stop control at its defaults, so it means something only in
    // these two.
    if (m.layout == ActionRowModel::Layout::stopOnly || m.layout == ActionRowModel::Layout::paused)
        m.stop = makeStopControlModel(in);
    // The start fields below are filled for the idle layout only.
    if (m.layout != ActionRowModel::Layout::idle)
        return m;

    const bool selected = in.selectedRoutine.has_value();
    // Having no selection counts as missing, and that is what lets the next line dereference
    // selectedRoutine: its right side is evaluated only when a routine is there.
    const bool missing = !selected || in.missingBlocks;
    m.startEnabled = !missing && !in.selectedRoutine->steps.empty();
    m.showDeletedWarning = selected && in.missingBlocks;
    // Step 0 starts the whole timeline, so the button names the timeline. With four steps, index 2
    // names the third step; an index past the end falls back to the timeline's name.
    if (in.startStep >= 1 && validIndex(in.startStep, in.displayedSteps.size())) {
        const RoutineStep &step = in.displayedSteps[static_cast<std::size_t>(in.startStep)];
        m.startTitle = QCoreApplication::translate("MenuBarView", "Start with “%1”")
                           .arg(nameInSentence(StepText::title(step, in.profiles)));
    } else {
        m.startTitle =
            QCoreApplication::translate("MenuBarView", "Start “%1”")
                .arg(selected ? nameInSentence(QString::fromStdString(in.selectedRoutine->name))
                              : QString());
    }
    return m;
}

PopoverModel makePopoverModel(const PopoverInputs &in) {
    PopoverModel m;
    const Phase &phase = in.state.phase;
    m.running = in.state.isActive();
    // A phase that has a step of its own decides; otherwise the chosen start step is shown.
    m.shownStep = stepIndex(phase).value_or(in.startStep);
    m.phaseKey = popoverPhaseKey(phase);
    // Filled in every phase, not just when idle, because the tint below falls back on it when no
    // step is current.
    if (validIndex(in.startStep, in.displayedSteps.size()))
        m.idleStep = in.displayedSteps[static_cast<std::size_t>(in.startStep)];

    const std::vector<Profile> &profiles = in.profiles;
    const RoutineStep *current = in.state.currentStepPointer();
    // The pointer may lead into m.idleStep, so it's used right away, before the model is returned.
    const RoutineStep *tinted = current ? current : (m.idleStep ? &*m.idleStep : nullptr);
    if (tinted)
        m.currentTint = StepText::swatch(*tinted, profiles).fill;

    // A verified break and the wait for the next block have labels of their own; the other phases
    // show a step's title, or nothing when there is no step.
    if (is<phase::BreakVerified>(phase))
        m.phaseLabel = QCoreApplication::translate("MenuBarView", "Exercise done · free time");
    else if (is<phase::ReadyForNext>(phase))
        m.phaseLabel = QCoreApplication::translate("MenuBarView", "Ready for the next block");
    else if (is<phase::Idle>(phase))
        m.phaseLabel = m.idleStep ? StepText::title(*m.idleStep, profiles) : QString();
    else
        m.phaseLabel = current ? StepText::title(*current, profiles) : QString();

    // A timeline shortened after its start step was chosen leaves an index past its end:
    // no "Block 5 of 3".
    if (validIndex(m.shownStep, in.displayedSteps.size()))
        m.stepCounter = QCoreApplication::translate("MenuBarView", "Block %1 of %2")
                            .arg(plainNumber(m.shownStep + 1),
                                 plainNumber(static_cast<std::int64_t>(in.displayedSteps.size())));

    // Focus, free rest and the closed screen take the step's own colour, the same in light and
    // dark; the fallback applies when no step gives a tint. The remaining states use fixed theme
    // colours so that they look alike for every step.
    const auto tintOr = [&](AppearanceColor fallback) {
        return m.currentTint ? fixed(*m.currentTint) : fallback;
    };
    // Focus and free rest set no guide text.
    if (is<phase::Focus>(phase)) {
        m.status = {QCoreApplication::translate("MenuBarView", "Running"), tintOr(OVColor::focus)};
    } else if (is<phase::FreeBreak>(phase)) {
        m.status = {QCoreApplication::translate("MenuBarView", "Free rest"),
                    tintOr(OVColor::success)};
    } else if (is<phase::BreakPending>(phase)) {
        m.status = {QCoreApplication::translate("MenuBarView", "Screen closed"),
                    tintOr(OVColor::move)};
        m.guide = QCoreApplication::translate(
            "MenuBarView", "Stand up and do the exercise. The screen opens again when it is done.");
    } else if (is<phase::BreakVerified>(phase)) {
        m.status = {QCoreApplication::translate("MenuBarView", "Screen open"), OVColor::success};
        m.guide = QCoreApplication::translate(
            "MenuBarView", "Exercise done. The rest of this block is free time.");
    } else if (is<phase::ReadyForNext>(phase)) {
        m.status = {QCoreApplication::translate("MenuBarView", "Block over"), OVColor::success};
        m.guide = QCoreApplication::translate(
            "MenuBarView", "The block is over. Press Next block when you are ready.");
    } else if (is<phase::Paused>(phase)) {
        m.status = {QCoreApplication::translate("MenuBarView", "Paused"), OVColor::warning};
        m.guide = QCoreApplication::translate(
            "MenuBarView", "Paused while you were away. Press Resume when you are back.");
    } else {
        m.status = {QCoreApplication::translate("MenuBarView", "Ready"), OVColor::textSecondary};
        m.guide = QCoreApplication::translate(
            "MenuBarView", "Pick a timeline, then press Start. Click a block to start from it.");
    }

    m.actions = makeActionRowModel(in);
    m.footer.quitEnabled = quitAllowed(in.state);
    return m;
}

QString triesHelp(std::span<const BlockedAttempt> attemptsToday) {
    // The first entry is presented as the most opened app, so this relies on topApps() putting the
    // highest count first.
    const auto top = Stats::topApps(attemptsToday);
    if (top.empty())
        return QCoreApplication::translate(
            "MenuBarView", "Times you opened a blocked app during focus today. None so far.");
    // Both values go into one arg() call, which fills the places in a single pass: an app name
    // containing "%2" is left as it is.
    return QCoreApplication::translate(
               "MenuBarView", "Times you opened a blocked app during focus today. Most: %1 ×%2")
        .arg(nameInSentence(QString::fromStdString(top.front().appName), toolTipRoom()),
             plainNumber(top.front().count));
}

TodayModel makeTodayModel(const Stats::Overview &overview,
                          std::span<const BlockedAttempt> attemptsToday, std::int64_t dailyGoal) {
    TodayModel m;
    // Whole minutes toward zero; a damaged log's non-finite or negative time reads 0.
    const Seconds seconds = overview.today.focusSeconds;
    // 119 s reads 1 min. The limit below is tested before the cast because converting a double
    // beyond the integer's range is undefined behaviour.
    std::int64_t minutes = 0;
    if (std::isfinite(seconds) && seconds > 0)
        minutes = seconds / 60 >= static_cast<double>(std::numeric_limits<std::int64_t>::max())
                      ? std::numeric_limits<std::int64_t>::max()
                      : static_cast<std::int64_t>(std::trunc(seconds / 60));
    m.focusedText =
        QCoreApplication::translate("MenuBarView", "%1 min focused").arg(plainNumber(minutes));

    const std::int64_t completed = overview.today.completedFocusBlocks;
    // At least 1, so a goal of zero can't cause a division by zero.
    const double goal = static_cast<double>(std::max<std::int64_t>(dailyGoal, 1));
    // Three blocks of a goal of four give 0.75. Six of four stay at 1, while the text still reads
    // "6/4".
    const double progress = std::clamp(static_cast<double>(completed) / goal, 0.0, 1.0);
    m.metrics.push_back(
        {plainNumber(completed) + QLatin1Char('/') + plainNumber(dailyGoal),
         QCoreApplication::translate("MenuBarView", "Work blocks"), QStringLiteral("timer"),
         OVColor::focus, progress,
         QCoreApplication::translate(
             "MenuBarView",
             "Blocks that limit your apps, finished today, out of your daily goal.")});
    // The streak and the blocked tries have no target to measure against, so their progress stays
    // empty.
    m.metrics.push_back(
        {plainNumber(overview.streak), QCoreApplication::translate("MenuBarView", "Day streak"),
         QStringLiteral("flame.fill"), OVColor::move, std::nullopt,
         QCoreApplication::translate(
             "MenuBarView", "Days in a row with a screen-closing block done and none skipped")});
    m.metrics.push_back({plainNumber(static_cast<std::int64_t>(attemptsToday.size())),
                         QCoreApplication::translate("MenuBarView", "Blocked tries"),
                         QStringLiteral("hand.raised.fill"), OVColor::warning, std::nullopt,
                         triesHelp(attemptsToday)});
    return m;
}

} // namespace orvane::app
