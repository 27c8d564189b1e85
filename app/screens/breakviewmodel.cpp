/*
 * Works out what a break screen shows from a session state, the profiles, the reported progress
 * and the current time, as one value for widgets to draw. The step's block and movement
 * requirement are found first, since they decide the mood and the wording. The mood then decides
 * the scene, tint, state word, mascot and gauge style, so it has to be settled before them.
 * Nothing is kept between calls: an earlier look comes back in through the inputs, and scenes are
 * picked through a callback. The layout is chosen afterwards from the finished model.
 */
#include "screens/breakviewmodel.h"

#include "content/countnumber.h"
#include "content/steptext.h"
#include "content/timeformat.h"
#include "theme/outsidename.h"

#include "orvane/model/strictness.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <variant>

namespace orvane::app {

namespace {

// Limits the verifier's report to 0…1 before anything becomes an integer: NaN and values
// below 0 count as nothing done, infinity and values above 1 as all done.
double safeProgress(double progress) {
    // Written as a negation because every comparison with NaN is false: `progress <= 0` would let
    // NaN through to the next line, which would turn it into 1.
    if (!(progress > 0))
        return 0;
    return progress < 1 ? progress : 1;
}

// Gives a pointer into the caller's vector, valid only while that vector lives unchanged. It is
// null without an id or a match, and the first match wins.
const Profile *findBlock(const std::vector<Profile> &profiles, std::optional<Uuid> id) {
    if (!id)
        return nullptr;
    const auto it = std::find_if(profiles.begin(), profiles.end(),
                                 [&](const Profile &p) { return p.id == *id; });
    return it == profiles.end() ? nullptr : &*it;
}

// The block the step was made from; for a focus step without one, the block it names.
std::optional<Profile> blockOf(const RoutineStep *step, const std::vector<Profile> &profiles) {
    if (!step)
        return std::nullopt;
    const Profile *found = findBlock(profiles, step->blockID);
    // This fallback also runs when the step has a block id that matches no profile, not just when
    // it has none.
    if (!found)
        if (const auto *focus = std::get_if<stepkind::Focus>(&step->kind))
            found = findBlock(profiles, focus->profileID);
    // Copied, so the model does not depend on the lifetime of the profiles it was made from.
    return found ? std::optional<Profile>(*found) : std::nullopt;
}

// A missing flag counts as false. The health role stands in for blockAll only when no mode is set:
// a health block in mediaOnly mode does not count, even with the flag on.
bool closesWholeScreen(const Profile &block) {
    const bool healthWithoutMode = !block.mode && block.role == BlockRole::health;
    return (block.mode == BlockMode::blockAll || healthWithoutMode) &&
           block.closesWholeBlock.value_or(false);
}

// Has one overload for each kind of movement, as std::visit demands: a new kind without its own
// headline does not compile.
struct Headline {
    QString operator()(const movement::TimerOnly &) const {
        return QCoreApplication::translate("BreakView", "Stand up. Step away from the screen.");
    }
    QString operator()(const movement::Steps &) const {
        return QCoreApplication::translate("BreakView", "Stand up. Step away from the screen.");
    }
    QString operator()(const movement::PoseReps &r) const {
        // There is no default case, so a compiler can warn about an exercise left out; the return
        // after the switch covers values outside the enum.
        switch (r.exercise) {
        case Exercise::standUpSitDown:
            return QCoreApplication::translate("BreakView", "Stand up");
        case Exercise::armsUp:
        case Exercise::sideBend:
        case Exercise::neckStretch:
            return QCoreApplication::translate("BreakView", "Stand up and stretch");
        }
        return QCoreApplication::translate("BreakView", "Stand up");
    }
    QString operator()(const movement::LeaveFrame &) const {
        return QCoreApplication::translate("BreakView", "Walk away for a minute");
    }
};

QString exerciseInstruction(Exercise exercise) {
    switch (exercise) {
    case Exercise::standUpSitDown:
        return QCoreApplication::translate("BreakView", "Stand up and sit down a few times.");
    case Exercise::armsUp:
        return QCoreApplication::translate("BreakView", "Raise your arms above your head, slowly.");
    case Exercise::sideBend:
        return QCoreApplication::translate("BreakView", "Bend to one side, then the other.");
    case Exercise::neckStretch:
        return QCoreApplication::translate("BreakView", "Tilt your head gently to each shoulder.");
    }
    return {};
}

// What the block does to the screen comes before the exercise: a repetition requirement in a
// mediaOnly block still gets the picture or video sentence.
QString instructionFor(const std::optional<Profile> &block, const RoutineStep *step,
                       const std::optional<MovementRequirement> &requirement) {
    if (block && closesWholeScreen(*block))
        return QCoreApplication::translate(
            "BreakView", "Step away from the computer. The screen opens when the block ends.");
    if (block && block->mode == BlockMode::mediaOnly) {
        if (step && step->media && step->media->kind == StepMedia::Kind::video)
            return QCoreApplication::translate(
                "BreakView", "Watch the video. The screen opens when the block ends.");
        return QCoreApplication::translate(
            "BreakView", "Look at the picture and rest. The screen opens when the block ends.");
    }
    // Just the repetition kind has its own instruction; the other kinds, and a step without a
    // requirement, share the general sentence below.
    if (requirement)
        if (const auto *reps = std::get_if<movement::PoseReps>(&*requirement))
            return exerciseInstruction(reps->exercise);
    return QCoreApplication::translate("BreakView",
                                       "Move a little. The screen opens when the time is up.");
}

QString stateWordFor(Mood mood) {
    switch (mood) {
    case Mood::move:
        return QCoreApplication::translate("BreakView", "Health");
    case Mood::done:
        return QCoreApplication::translate("BreakView", "Exercise done");
    case Mood::idle:
    case Mood::focus:
    case Mood::rest:
    case Mood::away:
    case Mood::media:
    case Mood::paused:
        return QCoreApplication::translate("BreakView", "Screen closed");
    }
    return QCoreApplication::translate("BreakView", "Screen closed");
}

// Several moods share a phase, such as rest and away. The phase names stay untranslated, unlike
// the state words.
QString mascotPhaseFor(Mood mood) {
    switch (mood) {
    case Mood::idle:
        return QStringLiteral("idle");
    case Mood::rest:
    case Mood::away:
        return QStringLiteral("free");
    case Mood::move:
        return QStringLiteral("pending");
    case Mood::done:
        return QStringLiteral("verified");
    case Mood::paused:
        return QStringLiteral("paused");
    case Mood::focus:
    case Mood::media:
        return QStringLiteral("focus");
    }
    return QStringLiteral("pending");
}

QString kindSymbol(const RoutineStep &step) {
    struct Symbol {
        QString operator()(const stepkind::Focus &) const {
            return QStringLiteral("laptopcomputer");
        }
        QString operator()(const stepkind::MoveBreak &) const {
            return QStringLiteral("figure.walk");
        }
        QString operator()(const stepkind::FreeBreak &) const {
            return QStringLiteral("cup.and.saucer.fill");
        }
    };
    return std::visit(Symbol{}, step.kind);
}

QString stepSymbol(const RoutineStep &step) {
    return step.symbol ? QString::fromStdString(*step.symbol) : kindSymbol(step);
}

// Gives nothing when the phase has no step index, the session has no config, or no step follows
// the current one.
std::optional<BreakNextLine> nextLine(const SessionState &state,
                                      const std::vector<Profile> &profiles) {
    const auto index = stepIndex(state.phase);
    if (!index || !state.config)
        return std::nullopt;
    const auto after = state.config->next(*index);
    const RoutineStep *step = after ? state.config->step(*after) : nullptr;
    if (!step)
        return std::nullopt;
    const auto swatch = StepText::swatch(*step, profiles);
    // One pass: a title holding "%1" stays as typed.
    return BreakNextLine{
        stepSymbol(*step), swatch.fill, swatch.onFill,
        QCoreApplication::translate("BreakView", "Next: %1, %2")
            .arg(nameInSentence(StepText::title(*step, profiles)), durationText(step->minutes))};
}

// Without a config the session is treated as gentle, so the skip is offered at once.
BreakSkipControl skipControl(const SessionState &state, Date now) {
    const Strictness strictness = state.config ? state.config->strictness : Strictness::gentle;
    BreakSkipControl skip;
    switch (strictness) {
    case Strictness::gentle:
        break;
    case Strictness::firm: {
        // With no recorded start the elapsed time is 0, so the full wait is shown.
        const Date start = state.phaseStartedAt.value_or(now);
        const double elapsed = secondsBetween(start, now);
        // A clock set back (now before the start) never makes the wait longer than it is.
        const double left = std::clamp(firmWaitSeconds - elapsed, 0.0, firmWaitSeconds);
        // Rounded up so the count reaches 0, which enables the skip, only once the whole wait is
        // over: 0.2 s left still shows as 1.
        skip.wait = static_cast<std::int64_t>(std::ceil(left));
        break;
    }
    case Strictness::strict:
        // Returns before `shown` is set, so a strict session gets the default control, hidden and
        // disabled.
        return skip;
    }
    skip.shown = true;
    skip.enabled = skip.wait == 0;
    if (skip.enabled) {
        skip.title = QCoreApplication::translate("BreakView", "Skip break");
        skip.symbol = QStringLiteral("forward.fill");
    } else {
        const QString counting = QCoreApplication::translate("BreakView", "Skip in %1 s");
        skip.title = counting.arg(skip.wait);
        // Rounded the same way as the count, so this matches the title at the very start of the
        // wait.
        skip.widestTitle = counting.arg(static_cast<std::int64_t>(std::ceil(firmWaitSeconds)));
    }
    return skip;
}

} // namespace

// Movements without a length of their own, and a missing requirement, count as 60 seconds. Timed
// ones are raised to at least 1, so a zero or negative length cannot give an empty or negative
// countdown.
double requirementTotalSeconds(const std::optional<MovementRequirement> &requirement) {
    if (!requirement)
        return 60;
    struct Total {
        double operator()(const movement::TimerOnly &r) const {
            return static_cast<double>(std::max<std::int64_t>(1, r.seconds));
        }
        double operator()(const movement::LeaveFrame &r) const {
            return static_cast<double>(std::max<std::int64_t>(1, r.seconds));
        }
        double operator()(const movement::PoseReps &) const { return 60; }
        double operator()(const movement::Steps &) const { return 60; }
    };
    return std::visit(Total{}, *requirement);
}

// The step may be null here; the block, requirement and media then stay empty, and the headline
// and chip symbol fall back to general ones.
BreakViewModel makeBreakViewModel(const BreakViewInputs &in) {
    BreakViewModel m;
    const SessionState &state = in.state;
    const RoutineStep *step = state.currentStepPointer();
    m.block = blockOf(step, in.profiles);
    if (step)
        if (const auto *move = std::get_if<stepkind::MoveBreak>(&step->kind))
            m.requirement = move->requirement;

    // A meeting makes a pending break count as not pending: the content goes to opacity 0 and a
    // kept look, if there is one, is used.
    const bool pending =
        std::holds_alternative<phase::BreakPending>(state.phase) && !state.isInMeeting;
    // The kept look is ignored while the break is pending, so the mood can still change, for
    // example to done.
    const bool useKept = !pending && in.kept;
    m.progress = safeProgress(in.movementProgress);
    // An infinite report counts as done, as it does for the gauges.
    m.done = in.movementProgress >= 1;

    // The first source that applies wins: override, kept look, finished movement, then the block.
    // A kept mood therefore holds through the fade-out, whatever the progress says by then.
    if (in.moodOverride)
        m.mood = *in.moodOverride;
    else if (useKept)
        m.mood = in.kept->mood;
    else if (m.done)
        m.mood = Mood::done;
    else
        m.mood = pendingBreakMood(m.block ? &*m.block : nullptr);

    // Comes after the mood because the callback takes it. An override or a kept scene avoids the
    // call, and an empty callback gives scene 0, as calling it would throw.
    if (in.sceneOverride)
        m.scene = *in.sceneOverride;
    else if (useKept)
        m.scene = in.kept->scene;
    else
        m.scene = in.scene ? in.scene(m.mood, state.phaseStartedAt) : 0;
    m.keepsLook = pending;
    m.tint = look(m.mood, m.scene).accent;

    // An empty title is treated like a missing one, so the headline is not left blank.
    if (step && step->title && !step->title->empty())
        m.headline = QString::fromStdString(*step->title);
    else if (m.requirement)
        m.headline = std::visit(Headline{}, *m.requirement);
    else
        m.headline = QCoreApplication::translate("BreakView", "Stand up");
    m.instruction = instructionFor(m.block, step, m.requirement);
    m.stateWord = stateWordFor(m.mood);
    m.mascotPhase = mascotPhaseFor(m.mood);
    // Tests the mood rather than `done`, so an overridden or kept done mood shows the checkmark
    // too.
    if (m.mood == Mood::done)
        m.chipSymbol = QStringLiteral("checkmark");
    else if (!step)
        m.chipSymbol = QStringLiteral("figure.walk");
    else
        m.chipSymbol = stepSymbol(*step);

    const double total = requirementTotalSeconds(m.requirement);
    // Progress is already within 0…1, so the conversion cannot overflow through it. Rounding up
    // keeps the gauge from reading zero early: 90 seconds at 0.25 leaves 67.5, shown as 68.
    m.remainingSeconds = static_cast<std::int64_t>(std::ceil((1.0 - m.progress) * total));
    m.gaugeText = clockString(static_cast<double>(m.remainingSeconds));
    m.gaugeAccessibleLabel =
        m.done ? QCoreApplication::translate("BreakView", "Done")
               : QCoreApplication::translate("BreakView", "Break, %n seconds left", nullptr,
                                             shownCount(m.remainingSeconds));
    // Follows the mood, so a finished break, whose mood becomes done, changes from the orb to the
    // ring.
    m.orb = m.mood == Mood::away;
    m.ringTint = m.mood == Mood::done ? breakDoneRingTint : m.tint;

    m.next = nextLine(state, in.profiles);
    m.skip = skipControl(state, in.now);
    m.emergencyExit = state.config && state.config->strictness == Strictness::strict;
    if (step)
        m.media = step->media;
    // A strict break's screen offers nothing to click but its emergency exit.
    m.mediaControls = !m.emergencyExit;

    // Before the screen is up the opacity is 0, which gives the fade-in its starting point. A mood
    // override then shows the content whatever the phase; otherwise it shows only while the break
    // is pending.
    if (!in.shown)
        m.contentOpacity = 0;
    else if (in.moodOverride)
        m.contentOpacity = 1;
    else
        m.contentOpacity = pending ? 1 : 0;
    return m;
}

// The order matters: a screen other than the primary one keeps the gauge even if the exit is
// marked open, and the exit card takes the place of the step's picture or video.
BreakLayout breakLayout(const BreakViewModel &model, bool isPrimary, bool showingExit) {
    if (!isPrimary)
        return BreakLayout::gaugeOnly;
    if (showingExit)
        return BreakLayout::exitCard;
    return model.media ? BreakLayout::full : BreakLayout::plain;
}

} // namespace orvane::app
