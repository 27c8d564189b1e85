// Which timeline runs and from where, starting it, what the popover shows, pointing the
// library window, and finishing the first-run setup.
#include "controller/sessioncontroller.h"

#include "controller/logtext.h"
#include "controller/plainblock.h"

#include "content/personapack.h"
#include "orvane/stats/stats.h"

#include <QCoreApplication>

namespace orvane::app {

namespace {} // namespace

// Decides which timeline and step the controller works on, starts the session and finishes the
// setup. The selected timeline is the one with the selected ID, or the first one when that ID is
// unset or no longer found, so the result is empty only when there are no timelines. The displayed
// values prefer the configuration held in the session state and turn to the selection when there
// is none. Selecting and choosing a step are ignored while a session is active, and start() checks
// the selection before it sends the event that begins a session.
std::optional<Routine> SessionController::selectedRoutine() const {
    for (const Routine &r : routines_)
        if (selectedRoutineID_ && r.id == *selectedRoutineID_)
            return r;
    if (routines_.empty())
        return std::nullopt;
    return routines_.front();
}

void SessionController::select(const Routine &routine) {
    if (state_.isActive()) {
        logger_.warn(LogArea::session, QStringLiteral("Select ") + quotedName(routine.name) +
                                           QStringLiteral(" ignored: a timeline is running"));
        return;
    }
    logger_.info(LogArea::session, QStringLiteral("Selected timeline ") + quotedName(routine.name) +
                                       QStringLiteral(" (") +
                                       QString::number(static_cast<qint64>(routine.steps.size())) +
                                       QStringLiteral(" steps)"));
    // Picking the timeline whose ID is already selected keeps the chosen start step; a different
    // one begins again at step 0.
    const auto current = selectedRoutine();
    if (!current || current->id != routine.id)
        setStartStep(0);
    setSelectedRoutineID(routine.id);
}

void SessionController::chooseStartStep(std::int64_t index) {
    if (state_.isActive())
        return;
    const auto count = static_cast<std::int64_t>(displayedSteps().size());
    // With four steps, indexes 0 to 3 are accepted and 4 is ignored.
    if (index < 0 || index >= count || index == startStep_)
        return;
    setStartStep(index);
}

void SessionController::start() {
    const auto routine = selectedRoutine();
    if (!routine) {
        logger_.warn(LogArea::session, QStringLiteral("Start refused: no timeline selected"));
        return;
    }
    if (routine->steps.empty()) {
        logger_.warn(LogArea::session, QStringLiteral("Start refused: ") +
                                           quotedName(routine->name) +
                                           QStringLiteral(" has no blocks"));
        return;
    }
    if (missingProfiles(*routine)) {
        logger_.warn(LogArea::session, QStringLiteral("Start refused: ") +
                                           quotedName(routine->name) +
                                           QStringLiteral(" uses a block that was deleted"));
        return;
    }
    // Asked only after the three refusals above, so a start that cannot happen does not bring up a
    // permission request.
    a_.notifier->requestPermissionIfNeeded();
    const auto count = static_cast<std::int64_t>(routine->steps.size());
    // The step is checked again because the timeline may have become shorter since it was chosen:
    // step 5 of a timeline that now has three steps starts at 0.
    const std::int64_t first = startStep_ >= 0 && startStep_ < count ? startStep_ : 0;
    send(ev::Start{SessionConfig::make(*routine, settings_), first});
}

// The session's own configuration comes first, so selecting or editing timelines in the library
// does not decide what is shown while it is there.
std::vector<RoutineStep> SessionController::displayedSteps() const {
    if (state_.config)
        return state_.config->steps;
    if (auto r = selectedRoutine())
        return r->steps;
    return {};
}

QString SessionController::displayedName() const {
    if (state_.config)
        return QString::fromStdString(state_.config->name);
    if (auto r = selectedRoutine())
        return QString::fromStdString(r->name);
    return {};
}

// A paused phase reports the time left in the phase it will resume, a phase with an end time
// counts down to it, and otherwise the full length of the chosen start step is shown.
Seconds SessionController::displayedSeconds() const {
    if (auto p = std::get_if<phase::Paused>(&state_.phase))
        return remainingSeconds(p->resuming);
    if (state_.phaseEndsAt) {
        // now_ can lie past the end before the phase has moved on; 3 seconds late gives -3, shown
        // as 0.
        const Seconds left = secondsBetween(now_, *state_.phaseEndsAt);
        return left > 0 ? left : 0;
    }
    const auto steps = displayedSteps();
    if (startStep_ >= 0 && startStep_ < static_cast<std::int64_t>(steps.size()))
        return steps[static_cast<std::size_t>(startStep_)].duration();
    // Used when there are no steps or the start step is out of range; 1500 seconds are 25 minutes.
    return 1500;
}

// Counts from the start of the current day in the environment's calendar, with no end given.
std::vector<BlockedAttempt> SessionController::attemptsToday() const {
    return Stats::attempts(attempts_, env_.calendar.startOfDay(now_), std::nullopt);
}

// Tab and block are set before the window is opened, so it can show the right place from the
// start. An empty ID clears the block asked for earlier, and without an openLibrary callback only
// the values change.
void SessionController::showBlocks(std::optional<Uuid> blockID) {
    setLibraryTab(LibraryTab::blocks);
    setBlockToShow(blockID);
    if (openLibrary)
        openLibrary();
}

void SessionController::showRoutines(std::optional<Uuid> routineID) {
    setLibraryTab(LibraryTab::timelines);
    // Without an ID the library points at the selected timeline, if there is one.
    if (!routineID)
        if (auto r = selectedRoutine())
            routineID = r->id;
    setRoutineToShow(routineID);
    if (openLibrary)
        openLibrary();
}

void SessionController::showStats() {
    setLibraryTab(LibraryTab::stats);
    if (openLibrary)
        openLibrary();
}

void SessionController::finishOnboarding(const std::vector<PersonaPack> &packs,
                                         std::optional<QString> timeline, Strictness strictness,
                                         bool startNow) {
    QStringList ids;
    for (const PersonaPack &p : packs)
        ids << QLatin1Char('"') + QString::fromStdString(p.id) + QLatin1Char('"');
    logger_.info(LogArea::ui, QStringLiteral("Setup finished: packs [") +
                                  ids.join(QStringLiteral(", ")) + QStringLiteral("], timeline ") +
                                  timeline.value_or(QStringLiteral("none")) + QStringLiteral(", ") +
                                  logText(toString(strictness)) + QStringLiteral(", start now ") +
                                  boolText(startNow));
    // Added before the search below, so a timeline that arrives with the packs can be found by its
    // name.
    add(packs);
    if (timeline) {
        const std::string name = timeline->toStdString();
        for (const Routine &r : routines_) {
            if (r.name != name)
                continue;
            // A copy is changed and saved, and the loop ends right after, so neither r nor the
            // loop's iterators are used once save has had a chance to replace routines_. The first
            // timeline with the name wins.
            Routine chosen = r;
            chosen.strictness = strictness;
            save(chosen);
            setSelectedRoutineID(chosen.id);
            setStartStep(0);
            break;
        }
    }
    env_.defaults->setValue(QStringLiteral("onboardingDone"), true);
    if (startNow && !state_.isActive())
        start();
}

void SessionController::completeOnboarding(Profile block, bool startNow,
                                           std::optional<Uuid> preferred) {
    logger_.info(LogArea::ui, QStringLiteral("Setup finished with block ") +
                                  quotedName(block.name) + QStringLiteral(" (") +
                                  QString::number(static_cast<qint64>(block.macBundleIDs.size())) +
                                  QStringLiteral(" apps), start now ") + boolText(startNow));
    // A block without a mode becomes a work block limited to its apps; one that has a mode keeps
    // both its mode and its role.
    if (!block.mode) {
        block.mode = BlockMode::onlyApps;
        block.role = BlockRole::work;
    }
    // A block already in the library is only saved. A new one also gets a timeline named after it,
    // holding the block and the first block that allows all apps: two steps, or one when no such
    // block exists.
    if (profile(block.id)) {
        save(block);
    } else {
        save(block);
        std::vector<RoutineStep> steps{RoutineStep::fromBlock(block)};
        const auto rests = blocks(BlockMode::allApps);
        if (!rests.empty())
            steps.push_back(RoutineStep::fromBlock(rests.front()));
        Routine r = Routine::make(Uuid::random(), block.name, block.symbol, std::move(steps), true,
                                  block.strictness);
        save(r);
        setSelectedRoutineID(r.id);
    }
    // Comes after the new timeline was selected, so the caller's preference wins over it.
    if (preferred)
        setSelectedRoutineID(preferred);
    env_.defaults->setValue(QStringLiteral("onboardingDone"), true);
    if (startNow && !state_.isActive())
        start();
}

Profile SessionController::setupDraft(SetupMode mode) const {
    Profile draft = plainBlock("square.stack");
    if (mode == SetupMode::newProfile)
        return draft;
    // Before the first setup is done, blocks already in the library are not offered, and the draft
    // is the "Work" block below. Afterwards the current block comes first, then the first block
    // limited to its apps.
    if (env_.defaults->value(QStringLiteral("onboardingDone")).toBool()) {
        if (const Profile *p = profile(state_.currentProfileID()))
            return *p;
        if (auto apps = blocks(BlockMode::onlyApps); !apps.empty())
            return apps.front();
    }
    draft.name = tr("Work").toStdString();
    draft.symbol = "laptopcomputer";
    return draft;
}

} // namespace orvane::app
