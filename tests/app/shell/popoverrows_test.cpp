// The popover's state holder and rows over a controller on fakes with a manual clock: the firm
// wait, the emergency-exit sheet, rebuilding only changed rows, the today card's refreshes,
// Quit's rule, and the rows' keys offscreen.
#include "controller_support.h"
#include "fakes/manualanimationdriver.h"

#include "shell/popover/actionsrow.h"
#include "shell/popover/menubarstate.h"
#include "shell/popover/popoverfooter.h"
#include "shell/popover/todaycard.h"
#include "theme/motion.h"
#include "theme/style.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Starts a routine on a controller over fakes, builds the popover's state on top, then feeds both
// with performed actions, sent events and ticks to chosen times. An action goes through the state
// to the controller, whose new phase comes back as row models, signals and, where rows are bound,
// widgets. Session time stands still until a test ticks it, so countdown texts can be compared to
// the second. Some widget tests leave the controller out and hand a model straight to a row or
// card. The state refers to the controller, and bound rows hang on the state, so those are built
// in that order and torn down in reverse.
struct Library {
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);

    // The walk between two Deep work blocks gives a run a break to move into: started at 9:00:00,
    // the first 25-minute block ends at 9:25:00 and the pending break follows.
    Routine timeline(Strictness strictness) const {
        return Routine::make(Uuid::random(), "Day", "sun.max.fill",
                             {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk),
                              RoutineStep::fromBlock(deep)},
                             false, strictness);
    }
};

// A controller with one timeline of the given strictness, and the popover's state over it.
struct Rig {
    ControllerRig rig;
    Library lib;
    // Not owned: it points at the controller that launch() hands back by reference, so it is good
    // for as long as rig is.
    SessionController *c = nullptr;
    std::unique_ptr<MenuBarState> state;

    // The order matters: the library is seeded first so the controller launches with the timeline
    // in place, and the state comes last because it takes the running controller by reference.
    explicit Rig(Strictness strictness) {
        rig.seed({lib.deep, lib.walk}, {lib.timeline(strictness)});
        c = &rig.launch();
        state = std::make_unique<MenuBarState>(*c);
    }
    // Drops the state while the controller it refers to still exists.
    ~Rig() { state.reset(); }

    void tick(Date t) { rig.tickAt(t); }
    // Reads the stop control out of the state's current model, so a call after an action or a tick
    // sees the new kind, title and enabled flag.
    const StopControlModel &stop() const { return state->model().actions.stop; }
};

} // namespace

TEST(MenuBarStateWait, AFirmStopWaitsThirtySecondsOnTheControllersClockThenStops) {
    Rig r(Strictness::firm);
    r.state->perform(PopoverAction::start);
    ASSERT_TRUE(std::holds_alternative<phase::Focus>(r.c->state().phase));
    EXPECT_EQ(r.stop().kind, StopControlModel::Kind::firstStop);

    // Two minutes are put between the start at 9:00:00 and the request, so a wait wrongly counted
    // from the start of the run would show up as already over.
    r.tick(at(9, 2, 0));
    r.state->perform(PopoverAction::requestStop);
    EXPECT_EQ(r.state->stopRequestedAt(), at(9, 2, 0))
        << "the controller's now, not the wall clock";
    EXPECT_EQ(r.stop().kind, StopControlModel::Kind::wait);
    EXPECT_EQ(r.stop().waitTitle, QStringLiteral("Stop in 30 s"));

    // Ten of the thirty seconds have passed: 30 - 10 leaves 20, and the button stays disabled
    // while anything is left.
    r.tick(at(9, 2, 10));
    EXPECT_EQ(r.stop().waitTitle, QStringLiteral("Stop in 20 s"));
    EXPECT_FALSE(r.stop().waitEnabled);
    // "Keep going" brings the plain Stop back.
    r.state->perform(PopoverAction::keepGoing);
    EXPECT_EQ(r.stop().kind, StopControlModel::Kind::firstStop);

    // The second request counts from 9:02:10, not from the withdrawn one at 9:02:00. The tick to
    // 9:02:40 is therefore exactly 30 s later, which shows that the stop opens on the boundary
    // itself and not a second after it.
    r.state->perform(PopoverAction::requestStop);
    r.tick(at(9, 2, 40));
    EXPECT_EQ(r.stop().waitTitle, QStringLiteral("Stop now"));
    ASSERT_TRUE(r.stop().waitEnabled);
    r.state->perform(PopoverAction::stop);
    EXPECT_FALSE(r.c->state().isActive());
    EXPECT_FALSE(r.state->stopRequestedAt()) << "cleared when the run ended";

    // The next run offers the plain Stop first.
    r.state->perform(PopoverAction::start);
    EXPECT_EQ(r.stop().kind, StopControlModel::Kind::firstStop);
}

TEST(MenuBarStateWait, AClockSetBackStartsTheWaitAgainInsteadOfCountingHours) {
    Rig r(Strictness::firm);
    r.state->perform(PopoverAction::start);
    r.tick(at(9, 5, 0));
    r.state->perform(PopoverAction::requestStop);
    // The clock now reads two hours before the request. Plain subtraction would give -7200 s
    // elapsed and a wait of 7230 s, so the request time is moved to the new now and the count
    // begins again at 30.
    r.tick(at(7, 5, 0));
    EXPECT_EQ(r.state->stopRequestedAt(), at(7, 5, 0));
    EXPECT_EQ(r.stop().waitTitle, QStringLiteral("Stop in 30 s"));
    r.tick(at(7, 5, 30));
    EXPECT_EQ(r.stop().waitTitle, QStringLiteral("Stop now"));
}

TEST(MenuBarStateWait, TheWaitIsClearedWhenThePhaseOrTheStepChanges) {
    Rig r(Strictness::firm);
    r.state->perform(PopoverAction::start);
    // Asked 20 s before the focus block ends; the pending break that follows holds a firm
    // stop for its own first 30 s, which the old wait would have run past.
    r.tick(at(9, 24, 40));
    r.state->perform(PopoverAction::requestStop);
    // This tick ends the focus block. Kept alive, the old request would have run out at 9:25:10,
    // only ten seconds into the break.
    r.tick(at(9, 25, 0));
    ASSERT_TRUE(std::holds_alternative<phase::BreakPending>(r.c->state().phase));
    EXPECT_FALSE(r.state->stopRequestedAt());
    EXPECT_EQ(r.stop().kind, StopControlModel::Kind::firstStop);

    // Asked 20 s into the break, the new wait ends at 9:25:50, well past the break's own first 30
    // s, so the popover's count and the engine's rule agree.
    r.tick(at(9, 25, 20));
    r.state->perform(PopoverAction::requestStop);
    r.tick(at(9, 25, 50));
    EXPECT_EQ(r.stop().waitTitle, QStringLiteral("Stop now"));
    // The title is only the popover's view of things; the engine decides whether a stop goes
    // through, so it is asked for the same moment.
    EXPECT_TRUE(SessionEngine::stopAllowed(r.c->state(), r.c->now()));
}

TEST(MenuBarStateSheet, TheSheetClosesWhenTheRunEndsAnotherWay) {
    Rig r(Strictness::strict);
    r.state->perform(PopoverAction::start);
    EXPECT_EQ(r.stop().kind, StopControlModel::Kind::emergency);
    // Attached before the sheet opens, so that both the opening and the closing are recorded.
    QSignalSpy changed(r.state.get(), &MenuBarState::emergencyExitChanged);
    r.state->perform(PopoverAction::emergencyExit);
    ASSERT_TRUE(r.state->showingEmergencyExit());

    // The status menu's exit ends the run while the sheet is up.
    r.c->send(ev::EmergencyExitConfirmed{});
    EXPECT_FALSE(r.state->showingEmergencyExit());
    // One signal for opening and one for closing. The argument carries the new visibility, so the
    // last one must be false; without it a sheet on screen would outlive the run it was meant to
    // end.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_FALSE(changed.last().at(0).toBool());

    // Nothing to exit while idle.
    r.state->perform(PopoverAction::emergencyExit);
    EXPECT_FALSE(r.state->showingEmergencyExit());
}

TEST(MenuBarStateRows, OnlyRowsWhoseModelChangedAreTold) {
    Rig r(Strictness::firm);
    QSignalSpy shared(r.state.get(), &MenuBarState::sharedChanged);
    QSignalSpy actions(r.state.get(), &MenuBarState::actionsChanged);
    QSignalSpy footer(r.state.get(), &MenuBarState::footerChanged);

    r.tick(at(9, 0, 5)); // idle: a second passes and nothing shown changes
    EXPECT_EQ(shared.size() + actions.size() + footer.size(), 0);

    r.state->perform(PopoverAction::start);
    // A lower bound, because starting a run may pass through more than one update; what counts is
    // that the rows were told at all.
    EXPECT_GE(shared.size(), 1);
    EXPECT_GE(actions.size(), 1);
    EXPECT_EQ(footer.size(), 0) << "a firm run leaves Quit as it was";
    // Emptied so that the exact counts below cover the request and the tick alone.
    shared.clear();
    actions.clear();

    r.state->perform(PopoverAction::requestStop);
    // The request was made at 9:00:05, so this tick takes the title from 30 s to 15 s in a single
    // step. Together with the request that makes two changes for the actions row, while the model
    // shared by the rows stays equal and is not sent again.
    r.tick(at(9, 0, 20));
    EXPECT_EQ(shared.size(), 0);
    EXPECT_EQ(actions.size(), 2) << "the request and one step of the count";
}

TEST(MenuBarStateToday, RecomputedOnLogGoalAndNewDayAndOnlyWhileOpen) {
    Rig r(Strictness::gentle);
    QSignalSpy today(r.state.get(), &MenuBarState::todayChanged);
    r.state->setOpen(true);
    // Fatal, because the checks below index into the metrics; the first one holds finished blocks
    // against the daily goal.
    ASSERT_EQ(r.state->today().metrics.size(), 3u);
    EXPECT_EQ(r.state->today().metrics[0].value, QStringLiteral("0/6"));

    r.c->setDailyGoal(8);
    EXPECT_EQ(r.state->today().metrics[0].value, QStringLiteral("0/8"));

    // A finished block changes the log: 25 minutes and one block.
    r.state->perform(PopoverAction::start);
    // The block began at 9:00:00, so this tick completes it: its 25 minutes enter the log and the
    // count goes from 0/8 to 1/8 without the card being reopened.
    r.tick(at(9, 25, 0));
    EXPECT_EQ(r.state->today().focusedText, QStringLiteral("25 min focused"));
    EXPECT_EQ(r.state->today().metrics[0].value, QStringLiteral("1/8"));
    r.state->perform(PopoverAction::stop);

    // Closed: changes wait for the next opening.
    r.state->setOpen(false);
    // Forgets the signals sent while the card was open, so that the zero below speaks for the
    // closed time only.
    today.clear();
    r.c->setDailyGoal(3);
    EXPECT_EQ(today.size(), 0);
    // Opening recomputes the card, which picks up both the finished block and the goal set while
    // it was closed: 1/3.
    r.state->setOpen(true);
    EXPECT_EQ(r.state->today().metrics[0].value, QStringLiteral("1/3"));

    // Past midnight the card switches to the new day on the first tick.
    r.tick(makeUTCDate(2026, 12, 19, 0, 0, 1));
    EXPECT_EQ(r.state->today().focusedText, QStringLiteral("0 min focused"));
    EXPECT_EQ(r.state->today().metrics[0].value, QStringLiteral("0/3"));
}

TEST(MenuBarStateFooter, QuitAsksTheStrictRuleAgainWhenItFires) {
    Rig r(Strictness::strict);
    QSignalSpy quit(r.state.get(), &MenuBarState::quitRequested);
    QSignalSpy settings(r.state.get(), &MenuBarState::settingsRequested);
    r.state->perform(FooterAction::quit);
    EXPECT_EQ(quit.size(), 1) << "idle: quitting is fine";

    r.state->perform(PopoverAction::start);
    EXPECT_FALSE(r.state->model().footer.quitEnabled);
    // Called directly, as when a shortcut or click arrives although the button is already
    // disabled. The refusal has to come from the state itself, not from the look of the footer.
    r.state->perform(FooterAction::quit);
    EXPECT_EQ(quit.size(), 1) << "a strict run refuses";
    r.state->perform(FooterAction::settings);
    EXPECT_EQ(settings.size(), 1);

    int setups = 0;
    // The comparison adds 1 for the welcome mode and 0 for another one, so the total of 1 below
    // proves both that setup was asked for and in which mode.
    r.c->showSetup = [&](SetupMode m) { setups += m == SetupMode::welcome; };
    r.state->perform(FooterAction::help);
    EXPECT_EQ(setups, 1);
    r.state->perform(FooterAction::stats);
    EXPECT_EQ(r.c->libraryTab(), LibraryTab::stats);
}

// ---- Widgets offscreen

namespace {

// A popover-like window holding the three rows bound to the state.
struct Window {
    QWidget window;
    // Created without a parent; adding them to the layout makes window their owner, so they are
    // not deleted here.
    ActionsRow *actions = new ActionsRow;
    TodayCard *today = new TodayCard;
    PopoverFooter *footer = new PopoverFooter;
    QLineEdit *field = new QLineEdit;

    // Tests declare the Rig before this window, so the rows are destroyed before the state they
    // are bound to.
    explicit Window(MenuBarState &state) {
        // Takes the reduced-motion path, where new values show at once, so a check right after a
        // key does not meet a half-finished animation.
        Motion::overrideReduceMotion(true);
        auto *l = new QVBoxLayout(&window);
        l->addWidget(actions);
        l->addWidget(today);
        l->addWidget(footer);
        l->addWidget(field);
        state.bind(*actions);
        state.bind(*today);
        state.bind(*footer);
        window.resize(380, 400);
        window.show();
        // Shortcuts answer in the active window, so the keys would do nothing until activation has
        // come through.
        QApplication::setActiveWindow(&window);
        // A non-fatal check, since a fatal one returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Takes the focus away from the text field, which would otherwise be able to swallow Space
        // as typed text.
        window.setFocus();
    }
    // Pending events are run after the key, so that row changes posted by it are in place before
    // the caller looks at the buttons.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(&window, static_cast<Qt::Key>(k), m);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(PopoverRowKeys, SpaceStartsAndCtrlPeriodStops) {
    Rig r(Strictness::gentle);
    Window w(*r.state);
    w.key(Qt::Key_Space);
    ASSERT_TRUE(std::holds_alternative<phase::Focus>(r.c->state().phase));
    ASSERT_TRUE(w.actions->stopButton());
    // A gentle run has no wait, so a single press ends it; in a firm run the same key merely
    // begins the count.
    w.key(Qt::Key_Period, Qt::ControlModifier);
    EXPECT_FALSE(r.c->state().isActive());
}

TEST(PopoverRowKeys, NeitherKeyFiresWhileATextFieldHasTheFocus) {
    Rig r(Strictness::gentle);
    Window w(*r.state);
    w.field->setFocus();
    // Two things are checked: the run has not started, and the space has arrived in the field, so
    // the key was typed and not just lost.
    QTest::keyClick(w.field, Qt::Key_Space);
    EXPECT_FALSE(r.c->state().isActive());
    EXPECT_EQ(w.field->text(), QStringLiteral(" "));

    // Started through the state because Space cannot do it from inside the field. Without a run,
    // Ctrl+Period would have nothing to stop and the last check would hold for the wrong reason.
    r.state->perform(PopoverAction::start);
    QTest::keyClick(w.field, Qt::Key_Period, Qt::ControlModifier);
    EXPECT_TRUE(r.c->state().isActive());
}

TEST(PopoverRowKeys, SpaceDoesNotResumeWhileTheEmergencyExitSheetIsUp) {
    Rig r(Strictness::strict);
    Window w(*r.state);
    r.state->perform(PopoverAction::start);
    // Going idle pauses the run, and in a pause Space means Resume; that gives the key something
    // visible to do if the sheet fails to hold it back.
    r.c->send(ev::UserIdle{r.c->now()});
    ASSERT_TRUE(std::holds_alternative<phase::Paused>(r.c->state().phase));
    ASSERT_TRUE(w.actions->emergencyButton());
    QTest::mouseClick(w.actions->emergencyButton(), Qt::LeftButton);
    ASSERT_TRUE(r.state->showingEmergencyExit());
    EXPECT_TRUE(w.actions->shortcutsBlocked());

    // Clicking may have left the focus on the emergency button, where Space would press that
    // button. With the focus on the window, the row's own shortcut is what gets tested.
    w.window.setFocus();
    w.key(Qt::Key_Space);
    EXPECT_TRUE(std::holds_alternative<phase::Paused>(r.c->state().phase));

    // The same key in the same pause now resumes, which shows that the open sheet was what held it
    // back.
    r.state->closeEmergencyExit();
    w.window.setFocus();
    w.key(Qt::Key_Space);
    EXPECT_TRUE(std::holds_alternative<phase::Focus>(r.c->state().phase)) << "Resume";
}

TEST(PopoverRowKeys, TheFirmWaitButtonCountsAndKeepGoingReturns) {
    Rig r(Strictness::firm);
    Window w(*r.state);
    w.key(Qt::Key_Space);
    w.key(Qt::Key_Period, Qt::ControlModifier); // the first Stop only starts the wait
    EXPECT_TRUE(r.c->state().isActive());
    ASSERT_TRUE(w.actions->waitButton());
    EXPECT_FALSE(w.actions->waitButton()->isEnabled());
    EXPECT_EQ(w.actions->waitButton()->text(), QStringLiteral("Stop in 30 s"));
    // A QPointer turns null when its object is deleted, so had the tick rebuilt the row, the
    // comparison below would fail even if a new button landed at the old address.
    QPointer<WaitButton> wait = w.actions->waitButton();
    // The request was made at 9:00:00, so 31 of 30 seconds have passed; the progress must stop at
    // 1 and not go on to 31/30.
    r.tick(at(9, 0, 31));
    EXPECT_EQ(w.actions->waitButton(), wait.data()) << "the count updates the same button";
    EXPECT_EQ(wait->text(), QStringLiteral("Stop now"));
    EXPECT_DOUBLE_EQ(wait->progress(), 1);
    // Keep going still works after the wait has run out: the plain Stop comes back and the run
    // continues.
    QTest::mouseClick(w.actions->keepGoingButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.actions->stopButton());
    EXPECT_TRUE(r.c->state().isActive());
}

TEST(PopoverFooterWidget, CtrlQDoesNothingInAStrictRunAndCtrlCommaAsksForSettings) {
    Rig r(Strictness::strict);
    Window w(*r.state);
    QSignalSpy quit(r.state.get(), &MenuBarState::quitRequested);
    QSignalSpy settings(r.state.get(), &MenuBarState::settingsRequested);
    r.state->perform(PopoverAction::start);
    EXPECT_FALSE(w.footer->quitAction()->isEnabled());
    // A disabled action does not answer to its shortcut, so no request is sent, while the settings
    // key below is open to a strict run.
    w.key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quit.size(), 0);
    w.key(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(settings.size(), 1);

    // Ending the run must enable the existing action again, without the footer being built anew.
    r.c->send(ev::EmergencyExitConfirmed{});
    EXPECT_TRUE(w.footer->quitAction()->isEnabled());
    w.key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quit.size(), 1);

    // The menu: Stats, Help, a divider, Quit; menu texts keep an ampersand as text.
    const auto items = w.footer->moreMenu()->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], w.footer->quitAction());
    // Qt reads a single ampersand in a menu text as the mark of a shortcut letter; doubled, it is
    // drawn as one plain ampersand.
    EXPECT_EQ(menuText(QStringLiteral("Save & quit")), QStringLiteral("Save && quit"));
}

TEST(PopoverFooterWidget, ADisabledButtonNeverShowsTheHoverLook) {
    const Theme theme(Appearance::dark);
    // Both calls pass the same full hover amount and differ in the last argument alone, so what
    // separates the two looks is the enabled state.
    const FooterButtonLook hovered = footerButtonLook(theme, 1, 0, true);
    const FooterButtonLook disabled = footerButtonLook(theme, 1, 0, false);
    EXPECT_GT(hovered.background.alpha(), 0);
    EXPECT_EQ(disabled.background.alpha(), 0);
    EXPECT_EQ(disabled.foreground, secondaryStyle(theme));
    EXPECT_DOUBLE_EQ(disabled.opacity, 0.4);
    EXPECT_EQ(footerButtonLook(theme, 0, 1, true).background,
              withOpacity(primaryStyle(theme), 0.12));
}

TEST(TodayCardWidget, EachNumberCarriesItsHelpAndTheCardOpensTheReport) {
    Rig r(Strictness::gentle);
    Window w(*r.state);
    r.state->setOpen(true);
    // Computed from the card's real width and its three metrics, so the points asked about follow
    // the layout and are not fixed pixels.
    const TodayCardGeometry g = todayCardGeometry(w.today->width(), 3);
    EXPECT_EQ(w.today->toolTipAt(g.metrics[1].center()),
              QStringLiteral("Days in a row with a screen-closing block done and none skipped"));
    EXPECT_EQ(w.today->toolTipAt(g.header.center()),
              QStringLiteral("Open the weekly report by block"));
    // With no position given, the click lands in the middle of the card, outside the header, so
    // the report opens from the body too.
    QTest::mouseClick(w.today, Qt::LeftButton);
    EXPECT_EQ(r.c->libraryTab(), LibraryTab::stats);
}

TEST(ActionsRowWidget, ARowBuiltIntoACountingWaitShowsItsFillAndItsStopNow) {
    // A row made while the wait runs (a reopened popover, a change of language) builds the
    // wait button afresh; it must not come up in the button's own disabled, empty state.
    for (bool done : {false, true}) {
        SCOPED_TRACE(done);
        ActionRowModel m;
        m.layout = ActionRowModel::Layout::stopOnly;
        m.stop.kind = StopControlModel::Kind::wait;
        m.stop.waitTitle = done ? QStringLiteral("Stop now") : QStringLiteral("Stop in 12 s");
        // With 12 s left of 30, 18 have passed: 18 / 30 = 0.6.
        m.stop.progress = done ? 1 : 0.6;
        m.stop.waitEnabled = done;
        // A new row for each pass, so its wait button is built from this model and not updated
        // from an earlier one.
        ActionsRow row;
        row.setModel(m);
        ASSERT_TRUE(row.waitButton());
        EXPECT_EQ(row.waitButton()->isEnabled(), done);
        EXPECT_DOUBLE_EQ(row.waitButton()->progress(), m.stop.progress);
        EXPECT_EQ(row.waitButton()->text(), m.stop.waitTitle);
    }
}

// The first column of a button's picture where its title has ink.
int firstTitleInk(const QImage &button) {
    // Compared with the button's own surface in its padding, on the same line.
    constexpr int padding = 8;
    // Scans columns from the left over nine lines around the middle. Comparing with the padding
    // pixel on the same line cancels shading that runs from top to bottom, and the threshold of 40
    // grey levels passes over faint differences.
    for (int x = padding; x < button.width(); ++x)
        for (int y = button.height() / 2 - 4; y <= button.height() / 2 + 4; ++y)
            if (std::abs(qGray(button.pixel(x, y)) - qGray(button.pixel(padding, y))) > 40)
                return x;
    // No ink found. The caller must rule this out before comparing positions.
    return -1;
}

TEST(ActionsRowWidget, TheCountingStopTitleKeepsItsWidthAndItsWordsStandStill) {
    ActionRowModel m;
    m.layout = ActionRowModel::Layout::stopOnly;
    m.stop.kind = StopControlModel::Kind::wait;
    m.stop.waitWidest = QStringLiteral("Stop in 30 s");
    QWidget host;
    auto *l = new QVBoxLayout(&host);
    auto *row = new ActionsRow;
    l->addWidget(row);
    std::vector<std::pair<int, int>> seen; // the button's width, where its title starts
    // Going from two digits to one makes the text itself shorter, which would shrink the button or
    // shift a centred title if the widest text did not reserve the room.
    for (const char *title : {"Stop in 30 s", "Stop in 9 s", "Stop in 1 s"}) {
        SCOPED_TRACE(title);
        m.stop.waitTitle = QString::fromLatin1(title);
        row->setModel(m);
        host.resize(320, host.sizeHint().height());
        host.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(row->waitButton());
        EXPECT_EQ(row->waitButton()->text(), m.stop.waitTitle);
        seen.emplace_back(row->waitButton()->sizeHint().width(),
                          firstTitleInk(row->waitButton()->grab().toImage()));
        // Without this check three missing titles would all give -1, compare as equal and let the
        // test pass.
        ASSERT_GE(seen.back().second, 0);
    }
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], seen[0]);
}

TEST(ActionsRowWidget, APausedStrictRunShowsTheWholeEmergencyExitBesideResume) {
    ActionRowModel m;
    m.layout = ActionRowModel::Layout::paused;
    m.stop.kind = StopControlModel::Kind::emergency;
    QWidget host;
    auto *l = new QVBoxLayout(&host);
    auto *row = new ActionsRow;
    l->addWidget(row);
    row->setModel(m);
    host.resize(380, 80);
    host.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(row->emergencyButton());
    // Checked against a fixed minimum and against its own size hint: the first catches a hint that
    // is itself too small, the second a button squeezed below what its text needs.
    EXPECT_GE(row->emergencyButton()->width(), 120);
    EXPECT_GE(row->emergencyButton()->width(), row->emergencyButton()->sizeHint().width())
        << "not cut to \"Emergen…\"";
    EXPECT_GT(row->primaryButton()->width(), row->emergencyButton()->width());
}

// Uses a goal of 6 and no blocked tries, so 3 finished blocks read "3/6" and fill the bar to 0.5.
TodayModel todayOf(double seconds, std::int64_t done, std::int64_t streak) {
    Stats::Overview o;
    o.today.focusSeconds = seconds;
    o.today.completedFocusBlocks = done;
    o.streak = streak;
    return makeTodayModel(o, {}, 6);
}

// A number that changes in sight counts up, its changed digits rolling in, and the goal bar
// springs to its new fill, passing it a little; both end exactly on the new values. The first
// numbers, numbers that change out of sight and every change under reduce motion show at once.
TEST(TodayCardWidget, ChangedNumbersCountUpAndTheGoalBarSpringsToItsFill) {
    Motion::setTestFactor(1);
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "full motion");
        Motion::overrideReduceMotion(reduce);
        // Animation time moves only through advanceBy, which makes the frames repeatable. Declared
        // before the card, it also outlives the card's animations.
        ManualAnimationDriver driver;
        TodayCard card;
        card.resize(348, card.heightForWidth(348));
        card.show();
        card.setModel(todayOf(25 * 60, 3, 4));
        EXPECT_FALSE(card.isAnimating()) << "the first numbers are simply there";

        // Minutes go from 25 to 31 and blocks from 3 to 4, while the streak stays at 4 to show
        // that an unchanged number is left alone.
        card.setModel(todayOf(31 * 60, 4, 4));
        if (reduce) {
            EXPECT_FALSE(card.isAnimating());
            const TodayMotion m = card.motion();
            EXPECT_EQ(m.values[0].progress, 1);
            EXPECT_DOUBLE_EQ(*m.fills[0], 4.0 / 6);
            // There are no frames to step through under reduce motion, so the rest is for the
            // full-motion pass.
            continue;
        }
        ASSERT_TRUE(card.isAnimating());
        TodayMotion m = card.motion();
        EXPECT_EQ(m.focused.from, u"25 min focused"_qs);
        EXPECT_EQ(m.values[0].from, u"3/6"_qs);
        EXPECT_EQ(m.values[0].progress, 0);
        EXPECT_EQ(m.values[1].progress, 1) << "an unchanged streak stands still";
        EXPECT_DOUBLE_EQ(*m.fills[0], 0.5);
        EXPECT_FALSE(m.fills[1].has_value()) << "only the work blocks have a bar";
        const QImage start = card.grab().toImage();
        double highest = 0;
        bool midway = false;
        // At most 150 frames of 0.016 s, or 2.4 s, so an animation that does not settle ends in a
        // failed check and not in an endless loop.
        for (int frame = 0; frame < 150 && card.isAnimating(); ++frame) {
            driver.advanceBy(0.016);
            m = card.motion();
            // The bar ends exactly on 4/6, so the overshoot can be seen only by keeping the
            // highest fill along the way.
            highest = std::max(highest, *m.fills[0]);
            // A jump straight from 0 to 1 would never land between 0.2 and 0.8, so this tells a
            // real roll from a switch at the end.
            midway = midway || (m.values[0].progress > 0.2 && m.values[0].progress < 0.8);
        }
        EXPECT_TRUE(midway) << "the digits roll through the frames between";
        EXPECT_GT(highest, 4.0 / 6) << "a spring passes its target a little";
        EXPECT_FALSE(card.isAnimating());
        m = card.motion();
        EXPECT_EQ(m.focused.progress, 1);
        EXPECT_EQ(m.values[0].progress, 1);
        EXPECT_DOUBLE_EQ(*m.fills[0], 4.0 / 6);
        EXPECT_NE(card.grab().toImage(), start);

        // Out of sight a change waits for no one.
        card.hide();
        card.setModel(todayOf(40 * 60, 5, 5));
        EXPECT_FALSE(card.isAnimating());
        EXPECT_DOUBLE_EQ(*card.motion().fills[0], 5.0 / 6);
    }
    // The override is shared by the whole process; clearing it keeps the last pass's setting out
    // of later tests.
    Motion::overrideReduceMotion(std::nullopt);
}

TEST(TodayCardWidget, AnAppsNameInTheTriesHelpStaysText) {
    const BlockedAttempt tried{Uuid::random(), at(9, 1, 0), "evil", "<b>Evil</b>", std::nullopt};
    TodayCard card;
    card.setModel(makeTodayModel(Stats::Overview{}, std::vector<BlockedAttempt>{tried}, 6));
    card.resize(348, card.heightForWidth(348));
    card.show();
    QCoreApplication::processEvents();
    const TodayCardGeometry g = todayCardGeometry(card.width(), 3);
    const QPoint pos = g.metrics[2].center().toPoint();
    // Sent by hand so the test does not wait for the hover delay; the event needs the point both
    // in the card and on the screen.
    QHelpEvent help(QEvent::ToolTip, pos, card.mapToGlobal(pos));
    QCoreApplication::sendEvent(&card, &help);
    // Tooltips can render rich text, so the name must arrive escaped; unescaped, its tags would
    // turn into bold type and disappear from the words.
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("&lt;b&gt;Evil&lt;/b&gt;")))
        << QToolTip::text().toStdString();
    QToolTip::hideText();
}

TEST(PopoverRowKeys, SpaceOnAFocusedButtonPressesThatButton) {
    Rig r(Strictness::gentle);
    Window w(*r.state);
    r.state->perform(PopoverAction::start);
    // In a pause the two meanings of Space end differently: Stop leaves no active run, Resume
    // would put it back into focus.
    r.c->send(ev::UserIdle{r.c->now()});
    ASSERT_TRUE(std::holds_alternative<phase::Paused>(r.c->state().phase));
    ASSERT_TRUE(w.actions->stopButton());
    // Tabbed to Stop: Space stops, as a focused button does everywhere, and does not resume.
    w.actions->stopButton()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), w.actions->stopButton());
    QTest::keyClick(w.actions->stopButton(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_FALSE(r.c->state().isActive()) << describe(r.c->state().phase);
}
