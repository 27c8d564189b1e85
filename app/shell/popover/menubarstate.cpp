/*
 * Keeps the popover's cached models in step with the session controller and carries out what the
 * rows ask for. Session changes run through rebuild(), which makes a whole new PopoverModel and
 * compares it with the cached one; changes to the statistics only raise a dirty flag, which
 * refreshToday() clears while the popover is open. A row gets its model once in bind() and again
 * on its change signal, and its slot reads the cached member, so that member has to be replaced
 * before the signal goes out. Requests return through the two perform() overloads.
 */
#include "shell/popover/menubarstate.h"

#include "controller/sessioncontroller.h"
#include "shell/popover/actionsrow.h"
#include "shell/popover/popoverfooter.h"
#include "shell/popover/todaycard.h"

#include "orvane/stats/stats.h"

namespace orvane::app {

MenuBarState::MenuBarState(SessionController &controller, QObject *parent)
    : QObject(parent), c_(controller) {
    // The signals in a braced list must share one member pointer type, so a signal with other
    // parameters needs its own connect().
    for (auto signal :
         {&SessionController::stateChanged, &SessionController::nowChanged,
          &SessionController::startStepChanged, &SessionController::profilesChanged,
          &SessionController::routinesChanged, &SessionController::selectedRoutineIDChanged})
        connect(&c_, signal, this, &MenuBarState::rebuild);
    for (auto signal : {&SessionController::logChanged, &SessionController::attemptsChanged,
                        &SessionController::dailyGoalChanged})
        connect(&c_, signal, this, &MenuBarState::markTodayDirty);
    // A new local day changes "today" without any other change.
    connect(&c_, &SessionController::nowChanged, this, [this] {
        // Before the first refresh todayDay_ is empty and counts as different. While closed, every
        // tick after midnight only raises the flag again; while open, the refresh stores the new
        // day, so the next tick finds them equal.
        if (todayDay_ != c_.calendar().startOfDay(c_.now()))
            markTodayDirty();
    });
    // Taken from the running session so that its end is noticed even if it comes with the first
    // rebuild().
    wasRunning_ = c_.state().isActive();
    model_ = makePopoverModel(PopoverInputs::read(c_, stopRequestedAt_));
}

void MenuBarState::bind(ActionsRow &row) {
    // The signals report later changes only, so the present values are handed over first.
    row.setModel(model_.actions);
    row.setShortcutsBlocked(showingEmergencyExit_);
    // The row is the connection's context object: destroying it ends the connection, so the
    // captured reference is not used afterwards.
    connect(this, &MenuBarState::actionsChanged, &row,
            [this, &row] { row.setModel(model_.actions); });
    connect(this, &MenuBarState::emergencyExitChanged, &row,
            [&row](bool showing) { row.setShortcutsBlocked(showing); });
    connect(&row, &ActionsRow::triggered, this, qOverload<PopoverAction>(&MenuBarState::perform));
    connect(&row, &ActionsRow::languageChanged, this, &MenuBarState::retranslate);
}

void MenuBarState::bind(TodayCard &card) {
    card.setModel(today_);
    connect(this, &MenuBarState::todayChanged, &card, [this, &card] { card.setModel(today_); });
    connect(&card, &QAbstractButton::clicked, this, [this] { perform(FooterAction::stats); });
}

void MenuBarState::bind(PopoverFooter &footer) {
    footer.setModel(model_.footer);
    connect(this, &MenuBarState::footerChanged, &footer,
            [this, &footer] { footer.setModel(model_.footer); });
    connect(&footer, &PopoverFooter::triggered, this,
            qOverload<FooterAction>(&MenuBarState::perform));
}

void MenuBarState::rebuild() {
    const SessionState &state = c_.state();
    const bool running = state.isActive();
    if (stopRequestedAt_) {
        // A phase without a step reads -1 here and in perform(), so two stepless readings compare
        // equal.
        const auto step = stepIndex(state.phase);
        // The wait belongs to the phase and step it was asked in: once either changes, the
        // engine's rule for a stop may differ, so the next stop starts from the plain button.
        if (!running || state.phase.index() != stopPhaseCase_ || step.value_or(-1) != stopStep_)
            stopRequestedAt_.reset();
        // A clock set back would count the wait from a time still to come: start it again.
        else if (c_.now() < *stopRequestedAt_)
            stopRequestedAt_ = c_.now();
    }
    // Acts on the change from running to stopped only, since the sheet has nothing left to end.
    if (wasRunning_ && !running)
        setShowingEmergencyExit(false);
    wasRunning_ = running;

    PopoverModel next = makePopoverModel(PopoverInputs::read(c_, stopRequestedAt_));
    const bool actions = next.actions != model_.actions;
    const bool footer = next.footer != model_.footer;
    // The old model takes over the new actions and footer, so a remaining difference must lie in
    // the shared part. If only quitEnabled changed, footer is true and shared is false. A field
    // added to PopoverModel counts as shared without a change here, provided its operator== covers
    // it.
    PopoverModel sharedOld = model_;
    sharedOld.actions = next.actions;
    sharedOld.footer = next.footer;
    const bool shared = sharedOld != next;
    // Comes after the comparisons, which need both models, and before the signals, whose slots
    // read model_.
    model_ = std::move(next);
    if (shared)
        emit sharedChanged();
    if (actions)
        emit actionsChanged();
    if (footer)
        emit footerChanged();
}

void MenuBarState::retranslate() {
    // The "Stop now" title is stored untranslated, so old and new action rows could compare equal
    // across languages; comparing with an empty model gets the row told again.
    model_ = PopoverModel{};
    rebuild();
    markTodayDirty();
}

void MenuBarState::markTodayDirty() {
    todayDirty_ = true;
    // Several changes while closed cost one calculation, at the next opening.
    if (open_)
        refreshToday();
}

void MenuBarState::refreshToday() {
    if (!todayDirty_)
        return;
    todayDirty_ = false;
    // Read once, so the remembered day and the overview belong to the same moment even around
    // midnight.
    const Date now = c_.now();
    todayDay_ = c_.calendar().startOfDay(now);
    const auto overview = Stats::overview(c_.log(), now, c_.calendar());
    const auto attempts = c_.attemptsToday();
    TodayModel next = makeTodayModel(overview, attempts, c_.dailyGoal());
    if (next == today_)
        return;
    today_ = std::move(next);
    emit todayChanged();
}

void MenuBarState::setOpen(bool open) {
    open_ = open;
    if (open_)
        refreshToday();
}

void MenuBarState::setShowingEmergencyExit(bool showing) {
    // Callers may ask for the same state twice, as when the session ends and the sheet then closes
    // itself; one signal goes out.
    if (showingEmergencyExit_ == showing)
        return;
    showingEmergencyExit_ = showing;
    emit emergencyExitChanged(showing);
}

void MenuBarState::closeEmergencyExit() {
    setShowingEmergencyExit(false);
}

void MenuBarState::perform(PopoverAction action) {
    switch (action) {
    case PopoverAction::start:
        c_.start();
        return;
    case PopoverAction::endRestNow:
        c_.send(ev::SkipBreakRequested{});
        return;
    case PopoverAction::nextBlock:
        c_.send(ev::StartNextBlock{});
        return;
    case PopoverAction::resume:
        c_.send(ev::UserReturned{});
        return;
    case PopoverAction::stop:
        c_.send(ev::Stop{});
        return;
    case PopoverAction::requestStop:
        if (!c_.state().isActive())
            return;
        // Time, phase case and step are set together before rebuild(), which would drop the wait
        // at once if it found the values of an earlier request. Asking again restarts the wait.
        stopRequestedAt_ = c_.now();
        stopPhaseCase_ = c_.state().phase.index();
        stopStep_ = stepIndex(c_.state().phase).value_or(-1);
        rebuild();
        return;
    case PopoverAction::keepGoing:
        stopRequestedAt_.reset();
        rebuild();
        return;
    case PopoverAction::emergencyExit:
        // rebuild() closes the sheet only when a running session ends, so one opened while idle
        // would not be closed that way.
        if (c_.state().isActive())
            setShowingEmergencyExit(true);
        return;
    }
}

void MenuBarState::perform(FooterAction action) {
    switch (action) {
    case FooterAction::timelines: {
        const auto selected = c_.selectedRoutine();
        c_.showRoutines(selected ? std::optional<Uuid>(selected->id) : std::nullopt);
        return;
    }
    case FooterAction::blocks:
        c_.showBlocks(std::nullopt);
        return;
    case FooterAction::settings:
        emit settingsRequested();
        return;
    case FooterAction::stats:
        c_.showStats();
        return;
    case FooterAction::help:
        // The hook may be unset; Help then does nothing.
        if (c_.showSetup)
            c_.showSetup(SetupMode::welcome);
        return;
    case FooterAction::quit:
        // The menu item may have been enabled when the menu opened and the run turned strict
        // since (a shortcut fires without a repaint in between): the rule is asked again now.
        if (quitAllowed(c_.state()))
            emit quitRequested();
        return;
    }
}

} // namespace orvane::app
