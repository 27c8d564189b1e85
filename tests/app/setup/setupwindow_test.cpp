// The real setup window over a real controller on real files, offscreen, driven through its
// buttons to every ending: what reaches the JSON files, the "onboardingDone" flag and the log.
#include "controller_support.h"
#include "theme/outsidename.h"

#include "content/personapack.h"
#include "setup/appsstep.h"
#include "setup/pickstep.h"
#include "setup/readystep.h"
#include "setup/roundpreview.h"
#include "setup/selectablecard.h"
#include "setup/setupai.h"
#include "setup/setupwindow.h"
#include "setup/stepindicatorview.h"
#include "setup/strictnessstep.h"
#include "setup/timestep.h"
#include "setup/whostep.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// The icon is left null: the tests compare ids, names and rows, not pictures.
InstalledApp app(const char *id, const char *name, bool running = false) {
    return InstalledApp{QString::fromLatin1(id), QString::fromUtf8(name), QIcon(), running};
}

// Five entries with four different ids. The repeated "code" is there on purpose, and the tests
// that count four rows rely on it.
std::vector<InstalledApp> fixedApps() {
    return {app("firefox-esr", "Firefox", true), app("code", "Visual Studio Code"),
            app("org.gnome.gedit", "Text Editor"), app("code", "Code again"),
            app("libreoffice-writer", "LibreOffice Writer")};
}

// Holds what a setup window works with and must outlive it: the rig with its controller and log,
// the AI object, and the counters that the hooks capture through this. A test calls launch()
// first, then open(), then clicks its way through. Settings and seeded files have to be in place
// before launch().
struct Setup : ::testing::Test {
    ControllerRig rig;
    // Null until launch(), and owned by the rig. open() dereferences it without a check.
    SessionController *c = nullptr;
    // Windows delete themselves on close, so this turns null by itself and no test is left with a
    // dangling pointer.
    QPointer<SetupWindow> window;
    int scans = 0;
    SetupAI ai;
    // Read by the hook at the time of the call. Changing it has no visible effect until the window
    // asks again, for example after statusChanged.
    bool aiReady = false;
    int probes = 0;
    // The answer callback from the latest opening of the builder. Keeping it lets a test reply
    // when it likes, even after the window is gone.
    std::function<void(std::optional<Routine>)> builderDone;

    void launch() { c = &rig.launch(); }

    // Can be called again in one test once the earlier window has closed. The ASSERTs leave this
    // function, not the test that called it.
    void open(SetupMode mode) {
        SetupWindowHost host;
        host.installedApps = [this] {
            ++scans;
            return fixedApps();
        };
        host.ai = &ai;
        // The hooks are set before the window is built, so it already finds a working status when
        // it first asks.
        ai.setHooks(
            SetupAIHooks{[this] { return aiReady; }, [this] { ++probes; },
                         [this](QWidget *, std::function<void(std::optional<Routine>)> done) {
                             builderDone = std::move(done);
                         }});
        window = new SetupWindow(*c, *rig.log, mode, c->setupDraft(mode), std::move(host));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        // Key presses such as Return and Escape are answered as shortcuts, and Qt delivers those
        // to the active window.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The app scan starts after the first frame, so being exposed is not enough. Waiting here
        // means the tests find the list filled.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->appsLoaded(); }, 10000));
    }
    // Runs before the members are destroyed, so the window goes while the controller, log and AI
    // object still exist. For a window that already deleted itself this deletes null, which does
    // nothing.
    void TearDown() override { delete window.data(); }

    // Looks the button up by its translated text, so the tests hold in any language. A missing
    // button is reported and returned as null; press() copes with that, a direct call on the
    // result does not.
    OVButton *button(const char *text) {
        OVButton *b = window->button(QCoreApplication::translate("SetupWindow", text));
        EXPECT_TRUE(b) << text;
        return b;
    }
    void press(const char *text) {
        if (OVButton *b = button(text))
            b->click();
    }
    SetupStep step() const { return window->flow().state().step; }
    // Null when another kind of page is showing, so asserting the result also checks which page is
    // up.
    template <class T> T *page() const { return qobject_cast<T *>(window->page()); }

    // Works on the who page only. An id without a card is passed over silently, and the mistake
    // shows in the next check, such as a disabled Continue.
    void pickPacks(std::initializer_list<const char *> ids) {
        auto *who = page<WhoStep>();
        ASSERT_TRUE(who);
        for (const char *id : ids)
            for (PackCard *card : who->cards())
                if (card->id() == QLatin1String(id))
                    card->click();
    }
    void chooseStrictness(Strictness level) {
        auto *s = page<StrictnessStep>();
        ASSERT_TRUE(s);
        // The enum value serves as the index, so the cards must stand in the order of Strictness.
        s->cards()[static_cast<std::size_t>(level)]->click();
    }
    // Deletion after close waits for the event loop, so a closed window may be hidden but still
    // there. Both states count.
    bool closed() const { return window.isNull() || !window->isVisible(); }
    bool onboardingDone() const {
        return rig.defaults->value(QStringLiteral("onboardingDone"), false).toBool();
    }
    // The first match by name, as a pointer into the controller's list. Look it up again after
    // anything that may change that list.
    const Routine *routine(const std::string &name) const {
        for (const Routine &r : c->routines())
            if (r.name == name)
                return &r;
        return nullptr;
    }
    const Profile *block(const std::string &name) const {
        for (const Profile &p : c->profiles())
            if (p.name == name)
                return &p;
        return nullptr;
    }
    // The library as the files hold it, after every save is on the disk.
    std::vector<Routine> storedRoutines() {
        // Saves are written in the background; reading without this wait could find the old file.
        c->waitForPendingSaves();
        return JSONStore<std::vector<Routine>>(rig.file("routines.json").toStdString())
            .load()
            .value_or(std::nullopt)
            .value_or(std::vector<Routine>{});
    }
    std::vector<Profile> storedProfiles() {
        c->waitForPendingSaves();
        return JSONStore<std::vector<Profile>>(rig.file("profiles.json").toStdString())
            .load()
            .value_or(std::nullopt)
            .value_or(std::vector<Profile>{});
    }
};

TEST_F(Setup, SkipSetupHandsOverNothingButTheFlagAndActsOnce) {
    launch();
    // Counted before the window opens, to compare with the library after skipping.
    const auto blocksBefore = c->profiles().size();
    open(SetupMode::welcome);
    EXPECT_EQ(step(), SetupStep::intro);
    EXPECT_FALSE(window->indicator()->isVisibleTo(window));
    QSignalSpy finished(window.data(), &SetupWindow::finished);
    OVButton *skip = button("Skip setup");
    skip->click();
    // The closed window is deleted later from the event loop, so the button still exists and its
    // second click really arrives. It must not finish the setup again.
    skip->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(onboardingDone());
    EXPECT_EQ(c->profiles().size(), blocksBefore);
    // Comparing the whole list also proves that the line was written once. Skipping logs the
    // untouched choices: no packs, no timeline, gentle.
    EXPECT_EQ(
        rig.logLinesContaining(QStringLiteral("Setup finished")),
        QStringList{QStringLiteral(
            "INFO  [ui] (main) Setup finished: packs [], timeline none, gentle, start now false")});
}

TEST_F(Setup, ReadyMadeTimelineWithStart) {
    launch();
    open(SetupMode::welcome);
    // Marked after opening, so the lines read at the end come from the steps and not from the
    // start of the app.
    const auto mark = rig.mark();
    press("Set up my day");
    EXPECT_EQ(step(), SetupStep::who);
    EXPECT_FALSE(button("Continue")->isEnabled());
    const PersonaPack &pack = PersonaPack::all().front();
    pickPacks({pack.id.c_str()});
    EXPECT_TRUE(button("Continue")->isEnabled());
    // The intro and the done page are not counted: with a ready-made pack the three steps are who,
    // pick and strictness.
    EXPECT_EQ(window->indicator()->indicator(), (StepIndicator{1, 3}));
    press("Continue");
    ASSERT_EQ(step(), SetupStep::pick);
    // The first offered timeline is chosen already.
    ASSERT_TRUE(page<PickStep>());
    ASSERT_FALSE(page<PickStep>()->cards().empty());
    EXPECT_TRUE(page<PickStep>()->cards().front()->isSelected());
    // Copied now, because the page and its cards are gone after the next step.
    const QString name = page<PickStep>()->cards().back()->name();
    page<PickStep>()->cards().back()->click();
    EXPECT_EQ(window->flow().state().timeline, name);
    // No model server: the AI card is off and the bar has no AI button.
    EXPECT_FALSE(page<PickStep>()->aiCard()->isEnabled());
    EXPECT_EQ(window->aiButton(), nullptr);
    press("Continue");
    ASSERT_EQ(step(), SetupStep::strictness);
    EXPECT_EQ(window->indicator()->indicator(), (StepIndicator{3, 3}));
    chooseStrictness(Strictness::firm);
    press("Continue");
    ASSERT_EQ(step(), SetupStep::done);
    ASSERT_TRUE(page<ReadyStep>());
    EXPECT_FALSE(window->indicator()->isVisibleTo(window));
    OVButton *start = button("Start timeline");
    start->click();
    start->click();
    // A third try through the default action. Two clicks and Return must together start one
    // timeline and write one log line.
    QTest::keyClick(window.data(), Qt::Key_Return);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(onboardingDone());
    const Routine *chosen = routine(name.toStdString());
    ASSERT_TRUE(chosen);
    // The level picked in the setup is written to the chosen timeline itself and does not stay
    // behind in the draft.
    EXPECT_EQ(chosen->strictness, Strictness::firm);
    EXPECT_EQ(c->selectedRoutineID(), chosen->id);
    EXPECT_TRUE(c->state().isActive());
    const auto stored = storedRoutines();
    // The controller's memory could be right while the file is not, so the same timeline is looked
    // for on disk.
    EXPECT_TRUE(std::ranges::any_of(stored, [&](const Routine &r) {
        return r.id == chosen->id && r.strictness == Strictness::firm;
    }));
    const QStringList lines = rig.linesSince(mark);
    EXPECT_TRUE(lines.contains(QStringLiteral("INFO  [ui] (main) Setup step intro → who")));
    EXPECT_TRUE(lines.contains(QStringLiteral("INFO  [ui] (main) Setup step pick → strictness")));
    EXPECT_EQ(lines.filter(QStringLiteral("Setup finished")),
              QStringList{QStringLiteral("INFO  [ui] (main) Setup finished: packs [\"") +
                          QString::fromStdString(pack.id) + QStringLiteral("\"], timeline ") +
                          name + QStringLiteral(", firm, start now true")});
}

// The custom choice swaps the pick step for time and apps, which makes four counted steps: who,
// time, apps, strictness. The values clicked on the way are checked at the end in the saved block.
TEST_F(Setup, OwnBlockThroughEveryStep) {
    launch();
    open(SetupMode::welcome);
    press("Set up my day");
    pickPacks({"custom"});
    EXPECT_EQ(page<WhoStep>()->summary(),
              QCoreApplication::translate("WhoStep", "Next you build your own block."));
    press("Continue");
    ASSERT_EQ(step(), SetupStep::time);
    EXPECT_EQ(window->indicator()->indicator(), (StepIndicator{2, 4}));
    // The second focus chip is 50 minutes and the third movement chip is 120 seconds, as the saved
    // block shows below.
    page<TimeStep>()->focusRow()->chips()[1]->click();
    page<TimeStep>()->moveRow()->chips()[2]->click();
    // The round's bar names its segments in tooltips.
    RoundPreview *round = page<TimeStep>()->preview();
    // Five points from the left edge is inside the focus block, which comes first and is by far
    // the widest.
    EXPECT_EQ(round->segmentAt(QPointF(5, round->height() - 10)),
              QCoreApplication::translate("RoundPreview", "Focus block"));
    press("Continue");
    ASSERT_EQ(step(), SetupStep::apps);
    auto *apps = page<AppsStep>();
    ASSERT_TRUE(apps);
    // The id listed twice is one row.
    EXPECT_EQ(apps->list()->count(), 4);
    // Selecting everything first makes the typing replace the prefilled name instead of adding to
    // it.
    apps->nameField()->selectAll();
    QTest::keyClicks(apps->nameField(), QStringLiteral("   "));
    EXPECT_FALSE(button("Continue")->isEnabled());
    // A pasted name of line breaks and tabs is no name either.
    Profile blank = window->flow().state().draft;
    blank.name = " \n\t\r\n ";
    // Set through the flow, since a single-line field would not keep the line breaks. The button
    // has to follow the draft, not only the field.
    window->flow().setDraft(blank);
    EXPECT_FALSE(button("Continue")->isEnabled());
    apps->nameField()->selectAll();
    QTest::keyClicks(apps->nameField(), QStringLiteral("Deep <b>work</b>"));
    EXPECT_TRUE(button("Continue")->isEnabled());
    QTest::keyClicks(apps->searchField(), QStringLiteral("fire"));
    EXPECT_EQ(apps->visibleApps(), QStringList{QStringLiteral("firefox-esr")});
    // With the search on "fire", the first item is Firefox; the saved ids at the end confirm it.
    apps->list()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(apps->footerText(),
              u"1 apps allowed. The file manager and Settings always stay open."_qs);
    press("Continue");
    ASSERT_EQ(step(), SetupStep::strictness);
    chooseStrictness(Strictness::strict);
    press("Continue");
    ASSERT_EQ(step(), SetupStep::done);
    auto *done = page<DoneStep>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->title(), QCoreApplication::translate("DoneStep", "You're set"));
    EXPECT_EQ(done->panelTexts()[0], u"50 minutes of focus"_qs);
    ASSERT_TRUE(button("Start first block"));
    OVButton *later = button("Start later");
    later->click();
    later->click();
    EXPECT_TRUE(closed());
    // The name is looked up with its markup as typed: it is stored as plain text, neither stripped
    // nor escaped.
    const Profile *made = block("Deep <b>work</b>");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->focusMinutes, 50);
    EXPECT_EQ(made->movement, MovementRequirement(movement::TimerOnly{120}));
    EXPECT_EQ(made->strictness, Strictness::strict);
    EXPECT_EQ(made->macBundleIDs, (std::set<std::string>{"firefox-esr"}));
    // Finishing an own block also creates a timeline of the same name and selects it, so the new
    // block can be started later.
    const Routine *timeline = routine("Deep <b>work</b>");
    ASSERT_TRUE(timeline);
    EXPECT_EQ(c->selectedRoutineID(), timeline->id);
    EXPECT_FALSE(c->state().isActive());
    EXPECT_TRUE(
        std::ranges::any_of(storedProfiles(), [&](const Profile &p) { return p.id == made->id; }));
    EXPECT_EQ(rig.logLinesContaining(QStringLiteral("Setup finished")),
              QStringList{QStringLiteral("INFO  [ui] (main) Setup finished with block \"Deep "
                                         "<b>work</b>\" (1 apps), start now false")});
    EXPECT_TRUE(onboardingDone());
}

// Going back from the time step takes the custom choice out again. The path then has three steps
// instead of four, and the own card on the pick page puts the choice back.
TEST_F(Setup, OwnBlockWithAPackAndTheJumpBack) {
    launch();
    open(SetupMode::welcome);
    press("Set up my day");
    const PersonaPack &pack = PersonaPack::all()[1];
    pickPacks({pack.id.c_str(), "custom"});
    press("Continue");
    ASSERT_EQ(step(), SetupStep::time);
    // Back lands on the pick step with "Something else" withdrawn.
    press("Back");
    ASSERT_EQ(step(), SetupStep::pick);
    // If the choice stayed in, Continue on the pick page would still head for the own block.
    EXPECT_FALSE(window->flow().state().packs.contains(customPackId()));
    EXPECT_EQ(window->indicator()->indicator(), (StepIndicator{2, 3}));
    page<PickStep>()->ownCard()->click();
    ASSERT_EQ(step(), SetupStep::time);
    EXPECT_EQ(window->indicator()->indicator(), (StepIndicator{2, 4}));
    press("Continue");
    // The welcome draft's name is the "Work" chip's, exactly.
    ASSERT_TRUE(page<AppsStep>());
    // The chip is checked because the draft's name equals its text; nobody clicked it.
    EXPECT_TRUE(page<AppsStep>()->presetChips()[0]->isChecked());
    press("Continue");
    press("Continue");
    ASSERT_EQ(step(), SetupStep::done);
    ASSERT_TRUE(page<DoneStep>());
    button("Start first block")->click();
    EXPECT_TRUE(closed());
    // The pack's timelines came in and its first is selected over the block's own.
    const Routine *first = routine(pack.timelines.front().name);
    ASSERT_TRUE(first);
    EXPECT_EQ(c->selectedRoutineID(), first->id);
    // The own block is not lost when the pack's timeline is selected: its timeline is saved beside
    // it under the default name.
    EXPECT_TRUE(routine(SetupFlow::workName().toStdString()));
    EXPECT_TRUE(c->state().isActive());
}

// Set after every handler the button had before it: whether the button was still there.
std::shared_ptr<bool> outlivesClick(QAbstractButton *button) {
    // Starts as false and is shared with the handler, so the answer can be read even when the
    // button no longer exists.
    auto alive = std::make_shared<bool>(false);
    QPointer<QAbstractButton> guard(button);
    // Qt calls handlers in the order they were connected, so this one runs last. If an earlier
    // handler deletes the button, the connection goes with it and the flag stays false.
    QObject::connect(button, &QAbstractButton::clicked,
                     [guard, alive] { *alive = !guard.isNull(); });
    return alive;
}

// The bar keeps its buttons from step to step, changing their texts, and a page left by a
// click inside it goes only once that click is over.
TEST_F(Setup, TheBarKeepsItsButtonsAndEveryClickOutlivesItsHandler) {
    launch();
    open(SetupMode::welcome);
    OVButton *start = button("Set up my day");
    ASSERT_TRUE(start);
    auto alive = outlivesClick(start);
    start->click();
    EXPECT_TRUE(*alive) << "the click handler deleted the button it ran for";
    ASSERT_EQ(step(), SetupStep::who);
    // Deferred deletions are not carried out by merely going on in the test, so they are forced
    // here. A button that had been replaced would now be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(button("Continue"), start) << "the same button, with the step's text";
    // Asks the window directly, because the fixture's button() counts a missing button as a
    // failure.
    EXPECT_EQ(window->button(QCoreApplication::translate("SetupWindow", "Skip setup")), nullptr)
        << "a button the step has not is out of sight";
    OVButton *back = button("Back");
    pickPacks({PersonaPack::all().front().id.c_str()});
    alive = outlivesClick(start);
    start->click();
    EXPECT_TRUE(*alive);
    ASSERT_EQ(step(), SetupStep::pick);
    EXPECT_EQ(button("Back"), back);

    // "Build my own" leads on from inside the page it stands on.
    QPointer<QWidget> pick = window->page();
    OwnCard *own = page<PickStep>()->ownCard();
    alive = outlivesClick(own);
    own->click();
    EXPECT_TRUE(*alive) << "the page went under the click that left it";
    ASSERT_EQ(step(), SetupStep::time);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pick.isNull()) << "and it goes once the click is over";
    EXPECT_EQ(button("Continue"), start);
}

// Once onboarding is done, the draft is a copy of an existing block and keeps its id. Saving under
// that id replaces the block, so neither the blocks nor the timelines grow in number.
TEST_F(Setup, RepeatedWelcomeSavesOverTheCopiedBlock) {
    rig.defaults->setValue(QStringLiteral("onboardingDone"), true);
    launch();
    const auto timelines = c->routines().size();
    const auto blocks = c->profiles().size();
    open(SetupMode::welcome);
    // A copy, since the flow and its draft go away with the window.
    const Uuid id = window->flow().state().draft.id;
    ASSERT_TRUE(c->profile(id));
    press("Set up my day");
    pickPacks({"custom"});
    press("Continue");
    page<TimeStep>()->breakRow()->chips()[2]->click();
    press("Continue");
    press("Continue");
    press("Continue");
    press("Start later");
    EXPECT_TRUE(closed());
    EXPECT_EQ(c->routines().size(), timelines);
    EXPECT_EQ(c->profiles().size(), blocks);
    // The third break chip is 15 minutes; finding it under the old id shows that the change
    // reached the existing block.
    EXPECT_EQ(c->profile(id)->shortBreakMinutes, 15);
}

// A further block skips the intro and the who step, so it begins at time as step 1 of 3. The first
// window is cancelled and the second one saved, both on the same controller.
TEST_F(Setup, OneMoreBlockSaveAndCancel) {
    launch();
    const auto blocks = c->profiles().size();
    open(SetupMode::newProfile);
    EXPECT_EQ(window->windowTitle(), SetupWindow::title(SetupMode::newProfile));
    EXPECT_EQ(step(), SetupStep::time);
    EXPECT_EQ(window->indicator()->indicator(), (StepIndicator{1, 3}));
    // Escape answers the cancel action: nothing is saved.
    QTest::keyClick(window.data(), Qt::Key_Escape);
    EXPECT_TRUE(closed());
    EXPECT_EQ(c->profiles().size(), blocks);
    // Cancelling must leave the log without a finish line too, not just the library unchanged.
    EXPECT_TRUE(rig.logLinesContaining(QStringLiteral("Setup finished")).isEmpty());

    open(SetupMode::newProfile);
    press("Continue");
    ASSERT_EQ(step(), SetupStep::apps);
    // Unlike the welcome draft, this one has no usable name yet, so Continue waits for typing.
    EXPECT_FALSE(button("Continue")->isEnabled());
    QTest::keyClicks(page<AppsStep>()->nameField(), QStringLiteral(" %1 Piano "));
    // Return answers the default action.
    QTest::keyClick(window.data(), Qt::Key_Return);
    ASSERT_EQ(step(), SetupStep::strictness);
    press("Continue");
    ASSERT_EQ(step(), SetupStep::done);
    // mid(2) cuts the two characters of %1 off the front of the text and the name is put there by
    // hand. Filling it in with arg() would prove nothing about a name that holds %1 itself. This
    // needs a translation that starts with the placeholder.
    EXPECT_EQ(page<DoneStep>()->title(),
              nameInSentence(QStringLiteral(" %1 Piano ")) +
                  QCoreApplication::translate("DoneStep", "%1 is ready").mid(2));
    ASSERT_TRUE(button("Save and start"));
    press("Save");
    EXPECT_TRUE(closed());
    EXPECT_EQ(c->profiles().size(), blocks + 1);
    // Spaces at both ends are saved as typed; tidying is for display and for the check whether the
    // name is blank.
    EXPECT_TRUE(block(" %1 Piano "));
    EXPECT_FALSE(c->state().isActive());
}

// Closing half way differs from "Skip setup": the flag stays unset and no finish is logged,
// although a pack was already picked.
TEST_F(Setup, TheCloseButtonHandsNothingOver) {
    launch();
    open(SetupMode::welcome);
    press("Set up my day");
    pickPacks({PersonaPack::all().front().id.c_str()});
    window->close();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(onboardingDone());
    EXPECT_TRUE(rig.logLinesContaining(QStringLiteral("Setup finished")).isEmpty());
}

TEST_F(Setup, AppsAreScannedOnceAfterTheWindowShows) {
    launch();
    open(SetupMode::newProfile);
    EXPECT_EQ(scans, 1);
    press("Continue");
    // The apps page is built after the scan has finished, so it must take the list the window
    // already holds.
    EXPECT_EQ(page<AppsStep>()->list()->count(), 4);
    press("Back");
    press("Continue");
    // Coming back to the page uses the stored list and does not scan a second time.
    EXPECT_EQ(scans, 1);
}

// Built by hand because open() waits until the apps are loaded, which is exactly the moment this
// test has to come before.
TEST_F(Setup, AWindowClosedBeforeItsAppsArriveNeverScans) {
    launch();
    SetupWindowHost host;
    host.installedApps = [this] {
        ++scans;
        return fixedApps();
    };
    auto *w = new SetupWindow(*c, *rig.log, SetupMode::newProfile,
                              c->setupDraft(SetupMode::newProfile), std::move(host));
    w->show();
    // The first frame asks for the apps on the next pass of the event loop; the window is
    // gone before that pass.
    w->repaint();
    delete w;
    QCoreApplication::processEvents();
    // A second pass catches work that the first one might have queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(scans, 0);
}

// Follows the AI path from the pick step: the status is asked for, lost and regained, the builder
// is closed once without a result, and then it returns a timeline that leads straight on to
// strictness.
TEST_F(Setup, TheAIBuilderLeadsToStrictnessAndItsTimeline) {
    launch();
    aiReady = true;
    open(SetupMode::welcome);
    press("Set up my day");
    pickPacks({PersonaPack::all().front().id.c_str()});
    press("Continue");
    ASSERT_EQ(step(), SetupStep::pick);
    // The pick step asks for a fresh status once it shows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return probes == 1; }, 10000)) << probes;
    ASSERT_TRUE(window->aiButton());
    EXPECT_TRUE(page<PickStep>()->aiCard()->isEnabled());
    // The status changes: the button goes and the card turns off.
    aiReady = false;
    // The hook's answer alone changes nothing on screen; this signal makes the window read it
    // again.
    emit ai.statusChanged();
    EXPECT_EQ(window->aiButton(), nullptr);
    EXPECT_FALSE(page<PickStep>()->aiCard()->isEnabled());
    aiReady = true;
    emit ai.statusChanged();
    // Fetched anew after the status changes, since the window had no AI button in between and an
    // older pointer might not be valid.
    qobject_cast<QAbstractButton *>(window->aiButton())->click();
    ASSERT_TRUE(builderDone);
    // Closed without a timeline: nothing changes.
    builderDone(std::nullopt);
    // An empty answer is a cancelled builder, so the step stays and the builder can be opened
    // again from the card.
    EXPECT_EQ(step(), SetupStep::pick);
    page<PickStep>()->aiCard()->click();
    // The builder adds a timeline to the library and hands it back.
    Profile focus = Profile::block(BlockMode::onlyApps, "Essay", "pencil", 40, {},
                                   movement::TimerOnly{60}, std::nullopt, false);
    // The block is saved before the timeline that uses it, so the library never holds a timeline
    // with an unknown block.
    c->save(focus);
    Routine made = Routine::make(Uuid::random(), "My essay day", "sparkles",
                                 {RoutineStep::fromBlock(focus)}, false, Strictness::gentle);
    c->save(made);
    builderDone(made);
    ASSERT_EQ(step(), SetupStep::strictness);
    press("Continue");
    ASSERT_EQ(step(), SetupStep::done);
    ASSERT_TRUE(page<ReadyStep>());
    // One row for the timeline's one block.
    EXPECT_EQ(page<ReadyStep>()->rowTexts().size(), 1);
    press("Start timeline");
    EXPECT_EQ(c->selectedRoutineID(), made.id);
}

// The builder may hold its callback longer than the window lives. The callback therefore has to
// notice that the window is gone and do nothing; using it anyway would touch freed memory.
TEST_F(Setup, ABuilderThatAnswersAfterTheWindowClosedFindsNobody) {
    launch();
    aiReady = true;
    open(SetupMode::welcome);
    press("Set up my day");
    pickPacks({PersonaPack::all().front().id.c_str()});
    press("Continue");
    page<PickStep>()->aiCard()->click();
    ASSERT_TRUE(builderDone);
    // Deleted directly and not closed, so the window is certainly gone before the answer comes.
    delete window.data();
    ASSERT_TRUE(window.isNull());
    builderDone(Routine::make(Uuid::random(), "Late", "sparkles", {}, false, Strictness::gentle));
    EXPECT_FALSE(onboardingDone());
}

// Lengths the chips do not offer are kept and leave their rows without a selection. Movement is
// the exception: 40 steps cannot be shown in a row of seconds, so the draft takes 60 when the page
// appears.
TEST_F(Setup, ACopiedDraftKeepsAnOddLengthButItsMovementIsNormalisedOnShow) {
    Profile odd = Profile::block(BlockMode::onlyApps, "Odd", "timer", 30, {"code", "code-oss"},
                                 movement::Steps{40}, std::nullopt, false);
    odd.shortBreakMinutes = 7;
    Profile rest = Profile::block(BlockMode::allApps, "Rest", "cup.and.saucer.fill", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    // Files and flag are laid down before launch(), which reads them. The focus block becomes the
    // draft, not the rest block.
    rig.seed({odd, rest}, {});
    rig.defaults->setValue(QStringLiteral("onboardingDone"), true);
    launch();
    open(SetupMode::welcome);
    EXPECT_EQ(window->flow().state().draft.id, odd.id);
    press("Set up my day");
    pickPacks({"custom"});
    press("Continue");
    auto *time = page<TimeStep>();
    ASSERT_TRUE(time);
    // The page shows once the slide has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return time->isVisible(); }, 10000));
    // 30 and 7 minutes match no chip. Selecting the nearest one would show a length the block does
    // not have.
    EXPECT_EQ(time->focusRow()->selectedOption(), std::nullopt);
    EXPECT_EQ(time->breakRow()->selectedOption(), std::nullopt);
    EXPECT_EQ(time->moveRow()->selectedOption(), 60);
    const Profile &d = window->flow().state().draft;
    EXPECT_EQ(d.movement, MovementRequirement(movement::TimerOnly{60}));
    EXPECT_EQ(d.focusMinutes, 30);
    EXPECT_EQ(d.shortBreakMinutes, 7);
    time->focusRow()->chips()[0]->click();
    // Clicking a chip is what replaces the odd length: 30 becomes 25, and the row then has a
    // selection.
    EXPECT_EQ(window->flow().state().draft.focusMinutes, 25);
    EXPECT_EQ(time->focusRow()->selectedOption(), 25);
}

// Uses the flow without a window, because the page's disabled Continue would stop a blank name
// earlier. finish() has to handle it on its own and falls back to the default name.
TEST_F(Setup, ABlankNameIsFinishedAsWork) {
    launch();
    Profile draft = c->setupDraft(SetupMode::newProfile);
    draft.name = " \n\t\r\n ";
    SetupFlow flow(*c, *rig.log, SetupMode::newProfile, draft);
    ASSERT_TRUE(flow.finish(false));
    // The first finish settles it. A second one is refused even though it asks for a start, and it
    // adds no log line.
    EXPECT_FALSE(flow.finish(true));
    // Saved under the draft's own id, so the block can be found without relying on its changed
    // name.
    const Profile *made = c->profile(draft.id);
    ASSERT_TRUE(made);
    EXPECT_EQ(QString::fromStdString(made->name), SetupFlow::workName());
    EXPECT_EQ(rig.logLinesContaining(QStringLiteral("Setup finished")).size(), 1);
}

} // namespace
