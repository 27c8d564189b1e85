/*
 * Drives a SessionController through ticks, events and relaunches on a rig whose clock, data files
 * and devices the test controls, then checks the phase, the stored files, the log lines and the
 * calls that reached the fakes. A test seeds its files before launching, because the controller
 * reads them at launch. After acting it calls settle, and it calls waitForPendingSaves before
 * looking at a file, since saves finish on their own time. Clearing the recorded calls, or taking
 * a mark in the log, narrows a check to what one action caused. Launching again on the same rig
 * plays a restart over the same files and log.
 */
#include "controller_support.h"

#include "content/personapack.h"
#include "orvane/store/jsonstore.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// A small library: focus "Deep work", a movement break "Walk", focus again; plus "Rest".
struct Library {
    // The 25 minutes set the times used below: a run started with the clock still at 9:00 leaves
    // this block at 9:25, and its length shows as 1500 seconds.
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                                  movement::TimerOnly{60}, std::nullopt, false);
    // Blocks every app and asks for 60 seconds of movement within a 5 minute break, which is why
    // the break is presented with "seconds: 60" and "300s".
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile rest = Profile::block(BlockMode::allApps, "Rest", "cup.and.saucer.fill", 5, {},
                                  movement::TimerOnly{60},
                                  StepMedia{StepMedia::Kind::image, "tea.png"}, false);
    // The movement break sits at index 1, so phases carry that index. "Deep work" appears twice,
    // at 0 and 2, which lets one edit of the block be checked in two steps.
    Routine day = Routine::make(
        Uuid::random(), "Day", "sun.max.fill",
        {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk), RoutineStep::fromBlock(deep)},
        false, Strictness::gentle);
    Routine breather = Routine::make(Uuid::random(), "Breather", "leaf",
                                     {RoutineStep::fromBlock(rest), RoutineStep::fromBlock(deep)},
                                     false, Strictness::gentle);

    // The order matters: the first timeline is the one selected when no valid selection is stored,
    // so tests that call start() without select() run "Day".
    void seed(ControllerRig &rig) const { rig.seed({deep, walk, rest}, {day, breather}); }
};

// Reads the log back from disk, not from the controller. A load that fails and a load that yields
// no value both come back as an empty list, so an empty result alone does not tell the two apart.
// Wait for pending saves before calling it.
std::vector<SessionLogEntry> storedLog(const ControllerRig &rig) {
    auto loaded =
        JSONStore<std::vector<SessionLogEntry>>(rig.file("log.json").toStdString()).load();
    return loaded && *loaded ? **loaded : std::vector<SessionLogEntry>{};
}

} // namespace

// ---- Events and effects

TEST(ControllerEvents, ATickInTheMiddleOfABlockWritesNothing) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    c.start();
    rig.settle();
    ASSERT_TRUE(std::holds_alternative<phase::Focus>(c.state().phase));
    // The saves caused by the start must be over before the file is removed; one that finished
    // later would bring state.json back and look like a save made by the tick.
    c.waitForPendingSaves();
    // With the file gone, a save by the tick would show as the file's return, with no need to
    // compare contents or times.
    QFile::remove(rig.file("state.json"));
    rig.fakes.calls.clear();
    const auto mark = rig.mark();

    rig.tickAt(at(9, 10));

    EXPECT_EQ(c.now(), at(9, 10));
    EXPECT_TRUE(rig.linesSince(mark).isEmpty());
    c.waitForPendingSaves();
    EXPECT_FALSE(QFile::exists(rig.file("state.json"))) << "nothing changed, nothing saved";
    EXPECT_TRUE(rig.fakes.calls.list.empty());
    EXPECT_TRUE(rig.fakes.idle.detectsInputIdle);
}

// The views redraw on nowChanged: while idle nothing counts down, so they hear of the time
// when its minute changes; a running block tells them every second. now() is fresh at every
// tick.
TEST(ControllerEvents, AnIdleClockTellsTheViewsOnceAMinuteARunningOneEverySecond) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    int told = 0;
    QObject::connect(&c, &SessionController::nowChanged, [&] { ++told; });
    struct Case {
        Date at;
        int told;
    };
    // Each case goes on from the one before. 9:00:01 and 9:00:59 are still in the launch's minute,
    // 9:01:00 turns it, and 9:01:30 stays inside it. The jump to 10:00:05 crosses 59 turns but
    // gives one signal, because a tick only compares its minute with the last one told.
    for (const Case &k : {Case{at(9, 0, 1), 0}, Case{at(9, 0, 59), 0}, Case{at(9, 1, 0), 1},
                          Case{at(9, 1, 30), 0}, Case{at(10, 0, 5), 1}}) {
        told = 0;
        rig.tickAt(k.at);
        EXPECT_EQ(told, k.told) << formatISO8601(k.at);
        EXPECT_EQ(c.now(), k.at);
    }
    c.start();
    rig.settle();
    ASSERT_TRUE(c.state().isActive());
    // The block starts at 10:00:05, so these are the three seconds after it, all within one
    // minute: the signals here can only come from the running block.
    for (int s = 6; s < 9; ++s) {
        told = 0;
        rig.tickAt(at(10, 0, s));
        EXPECT_EQ(told, 1) << s;
    }
}

// The controller's own timer: idle, it wakes just past the turn of the minute; a block sets it
// ticking every second; a stop sends it back to the minute. Each wait starts close to a turn
// (or at one, where a wait for the next minute would outlast the deadline).
TEST(ControllerEvents, TheOwnClockWaitsForTheMinuteWhenIdleAndTicksEverySecondInABlock) {
    using namespace std::chrono_literals;
    // In real milliseconds: far more than the waits of about a second that should happen, yet less
    // than the 60 seconds of a full minute's wait, so a timer armed for the wrong turn fails the
    // test.
    constexpr int patience = 20000;
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    rig.runClock = true;
    rig.clock = at(9, 0, 59) + 700ms;
    // Launching at 9:00:59.7 leaves 0.3 seconds to the turn. The wait is real time, while the time
    // the controller then reads is the rig's, moved on by hand to 9:01:00.1.
    auto &c = rig.launch();
    rig.clock = at(9, 1, 0) + 100ms;
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.now() == rig.clock; }, patience));

    rig.clock = at(9, 2);
    c.start();
    rig.settle();
    ASSERT_TRUE(c.state().isActive());
    rig.clock = at(9, 2, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.now() == rig.clock; }, patience));

    // Set before the stop, because the idle wait is measured from the clock as the run ends. From
    // 9:02:01 it would last 59 seconds and outlive the patience; from here it lasts 0.3.
    rig.clock = at(9, 2, 59) + 700ms;
    c.send(ev::Stop{});
    rig.settle();
    ASSERT_FALSE(c.state().isActive());
    rig.clock = at(9, 3, 0) + 100ms;
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.now() == rig.clock; }, patience));
}

// Checks one tick from both ends: the single log line names the change of phase and its effects,
// and the fakes show what was carried out. The saved state and log are then read back from disk.
TEST(ControllerEvents, ATickIntoAMovementBreakCarriesOutEveryEffectInOrder) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    c.start();
    rig.settle();
    rig.fakes.calls.clear();
    const auto mark = rig.mark();

    rig.tickAt(at(9, 25));

    const QStringList lines = rig.linesSince(mark).filter(QStringLiteral("Event"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(
        lines[0],
        QStringLiteral("INFO  [session] (main) Event tick: focus[0] → breakPending[1], effects: "
                       "logBlock(focus, completed), blockAllApps, "
                       "presentBreak(timerOnly(seconds: 60), gentle, 300s)"));
    // The whole list is compared, so an extra, missing or moved call fails. It does not follow the
    // log line's order: blockAllApps is named before presentBreak, yet the guard is applied last,
    // after the overlay is up and the verifier runs.
    EXPECT_EQ(rig.fakes.calls.list,
              (std::vector<std::string>{"sound healthStart", "cue.hide", "overlay.present gentle",
                                        "verifier.start", "guard.apply <all apps>"}));
    c.waitForPendingSaves();
    // Two checks in one: the load itself succeeded, and it found a value in the file.
    auto saved = JSONStore<SessionState>(rig.file("state.json").toStdString()).load();
    ASSERT_TRUE(saved && *saved);
    EXPECT_EQ((*saved)->phase, Phase(phase::BreakPending{1}));
    ASSERT_EQ(storedLog(rig).size(), 1u);
    EXPECT_EQ(storedLog(rig)[0].kind, BlockKind::focus);
    EXPECT_EQ(c.log().size(), 1u);
}

// Progress below one only moves movementProgress. Reaching one sends the event, after which the
// overlay is down and the verifier stopped, so a repeated report must not send a second event.
TEST(ControllerEvents, TheVerifierReachingOneSendsExactlyOneMovementVerified) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    c.start();
    rig.tickAt(at(9, 25));
    // Matches the 60 seconds that "Walk" asks for; the movementVerified line is expected to carry
    // the same number.
    rig.fakes.verifier.required = 60;

    rig.fakes.verifier.report(0.5);
    rig.settle();
    EXPECT_DOUBLE_EQ(c.movementProgress(), 0.5);
    const auto mark = rig.mark();
    rig.clock = at(9, 26);
    rig.fakes.verifier.report(1.0);
    rig.fakes.verifier.report(1.0); // a late second report from the same check
    rig.settle();

    const QStringList verified =
        rig.linesSince(mark).filter(QStringLiteral("Event movementVerified"));
    ASSERT_EQ(verified.size(), 1);
    EXPECT_TRUE(verified[0].contains(QStringLiteral("seconds: 60")));
    EXPECT_EQ(c.state().phase, Phase(phase::BreakVerified{1}));
    EXPECT_FALSE(rig.fakes.overlay.shown);
    EXPECT_FALSE(rig.fakes.verifier.running);
}

TEST(ControllerEvents, AnEventTheEngineIgnoresIsLoggedAndChangesNothing) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    rig.fakes.calls.clear();
    const auto mark = rig.mark();
    c.send(ev::Stop{});
    // Compares all the lines since the mark, so the ignored event must leave this one line and no
    // other.
    EXPECT_EQ(rig.linesSince(mark),
              QStringList{QStringLiteral("INFO  [session] (main) Event stop: stays idle")});
    EXPECT_TRUE(rig.fakes.calls.list.empty());
}

TEST(ControllerEvents, StartSoundsAndRestMediaFollowTheBlock) {
    ControllerRig rig;
    Library lib;
    lib.deep.startSound = "none";
    lib.rest.startSound = "start_pour";
    // Steps hold copies of block values such as the name and the minutes. The ones in breather
    // were made when lib was constructed, before the sounds changed, so they are made anew from
    // the edited blocks.
    lib.breather.steps = {RoutineStep::fromBlock(lib.rest), RoutineStep::fromBlock(lib.deep)};
    lib.seed(rig);
    auto &c = rig.launch();
    for (const Routine &r : c.routines())
        if (r.name == "Breather")
            c.select(r);
    rig.fakes.calls.clear();
    c.start();
    rig.settle();
    // Only the second call is looked at, so whatever the start does first may change without
    // failing this test, but a call put in between would fail it.
    EXPECT_EQ(rig.fakes.calls.list[1], "sound key start_pour");
    EXPECT_TRUE(rig.fakes.restMedia.showing);
    rig.fakes.calls.clear();
    // "Rest" lasts 5 minutes, so this tick moves the run on to "Deep work". In the loop below,
    // rfind with position 0 returns 0 only for a call that begins with "sound".
    rig.tickAt(at(9, 5));
    // "none" is silent; the picture goes when the break does.
    for (const auto &call : rig.fakes.calls.list)
        EXPECT_NE(call.rfind("sound", 0), 0u) << call;
    EXPECT_FALSE(rig.fakes.restMedia.showing);
}

// ---- Files

TEST(ControllerFiles, AnUnreadableFileIsCopiedAsideAndTheDefaultUsed) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    rig.write("log.json", "{ not json");
    // An earlier copy that is a plain file gets replaced: afterwards it holds the bytes of this
    // launch's unreadable log. Folders of that name are treated differently, as the next test
    // shows.
    rig.write("log.broken.json", "an older copy");
    auto &c = rig.launch();
    EXPECT_TRUE(c.log().empty());
    EXPECT_EQ(rig.bytes("log.broken.json"), QByteArray("{ not json"));
    const QStringList errors = rig.logLinesContaining(QStringLiteral("log.json could not be read"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(
        QStringLiteral("ERROR [store] (main) log.json could not be read, starting without it: ")));
}

// A folder of the copy's name, left by an earlier launch, is kept whole: the copy takes the
// first free name instead.
TEST(ControllerFiles, AnEarlierFolderOfTheCopysNameIsKeptAndTheCopyTakesAFreeName) {
    struct Case {
        const char *name;
        std::vector<const char *> folders;
        const char *copy;
    } cases[] = {
        {"one folder", {"log.broken.json"}, "log.broken-2.json"},
        {"two folders", {"log.broken.json", "log.broken-2.json"}, "log.broken-3.json"},
    };
    for (const auto &k : cases) {
        ControllerRig rig;
        Library lib;
        lib.seed(rig);
        rig.write("log.json", "{ not json");
        for (const char *folder : k.folders) {
            QDir().mkpath(rig.file(folder));
            // The file inside shows that the folder was left whole, not emptied or replaced by one
            // of the same name.
            rig.write((std::string(folder) + "/keep.txt").c_str(), "mine");
        }
        auto &c = rig.launch();
        EXPECT_TRUE(c.log().empty()) << k.name;
        EXPECT_EQ(rig.bytes(k.copy), QByteArray("{ not json")) << k.name;
        for (const char *folder : k.folders)
            EXPECT_EQ(rig.bytes((std::string(folder) + "/keep.txt").c_str()), QByteArray("mine"))
                << k.name;
    }
}

// Appends go into the log in place, past the room it had, while earlier saves of it may still
// be running: the file ends up with every entry.
TEST(ControllerFiles, ALogGrownPastItsRoomWhileSavesRunIsSavedWhole) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    // Each round adds one log entry, even though the clock stands still and the run has no length.
    // Nothing waits for the saves inside the loop, so the log grows while earlier ones may be
    // under way.
    for (int i = 0; i < 600; ++i) {
        c.start();
        c.send(ev::Stop{});
    }
    ASSERT_EQ(c.log().size(), 600u);
    c.waitForPendingSaves();
    EXPECT_EQ(storedLog(rig), c.log());
}

TEST(ControllerFiles, WhatCannotBeCopiedIsMovedAsideAndNeverOverwritten) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    // A folder where the timelines should be: it cannot be copied, so it is moved aside.
    QFile::remove(rig.file("routines.json"));
    QDir().mkpath(rig.file("routines.json"));
    rig.write("routines.json/keep.txt", "mine");
    auto &c = rig.launch();
    EXPECT_TRUE(c.routines().empty());
    // The new routines.json is written by a save, so its presence can only be checked once the
    // saves are done.
    c.waitForPendingSaves();
    EXPECT_EQ(rig.bytes("routines.broken.json/keep.txt"), QByteArray("mine"));
    EXPECT_TRUE(QFileInfo(rig.file("routines.json")).isFile())
        << "start-up writes the timelines anew";
}

TEST(ControllerFiles, AFailedSaveKeepsTheChangeInMemory) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    c.start();
    rig.settle();
    // Saves from the start must be finished before the file is swapped for a folder; otherwise one
    // of them could fail too and blur which save the error line belongs to.
    c.waitForPendingSaves();
    // A folder in the file's place makes the rename of every save fail.
    QFile::remove(rig.file("log.json"));
    QDir().mkpath(rig.file("log.json/x"));
    rig.tickAt(at(9, 25));
    EXPECT_EQ(c.log().size(), 1u);
    c.waitForPendingSaves();
    EXPECT_EQ(
        rig.logLinesContaining(QStringLiteral("ERROR [store] (main) Saving log.json failed: "))
            .size(),
        1);
}

TEST(ControllerFiles, SettingsAreSavedOnEveryWriteButSignalOnlyOnChange) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    int notified = 0;
    QObject::connect(&c, &SessionController::settingsChanged, [&] { ++notified; });
    c.setSettings(c.settings());
    c.waitForPendingSaves();
    EXPECT_TRUE(QFile::exists(rig.file("settings.json")));
    EXPECT_EQ(notified, 0);
    // Has to differ from the settings in force after launch, since an equal value is written but
    // not signalled.
    c.setSettings(SessionSettings{false, true});
    EXPECT_EQ(notified, 1);
}

// ---- Start-up and relaunch

TEST(ControllerStartup, AFirstLaunchInstallsTheStarterLibraryOnce) {
    // Nothing is seeded: finding neither blocks nor timelines is what brings in the starter
    // library. The rig's log runs across both launches, so the last count of 1 means that the
    // second launch added nothing.
    ControllerRig rig;
    {
        auto &c = rig.launch();
        EXPECT_EQ(c.profiles().size(), 8u);
        EXPECT_EQ(c.routines().size(), 2u);
        EXPECT_EQ(c.selectedRoutineID(), c.routines().front().id);
        c.waitForPendingSaves();
        EXPECT_TRUE(QFile::exists(rig.file("profiles.json")));
        EXPECT_EQ(
            rig.logLinesContaining(QStringLiteral("Starter library added: 8 blocks, 2 timelines"))
                .size(),
            1);
    }
    auto &again = rig.launch();
    EXPECT_EQ(again.profiles().size(), 8u);
    EXPECT_EQ(again.routines().size(), 2u);
    EXPECT_EQ(rig.logLinesContaining(QStringLiteral("Starter library added")).size(), 1);
}

TEST(ControllerStartup, AddingEveryPackTwiceAddsNothingTheSecondTime) {
    ControllerRig rig;
    auto &c = rig.launch();
    const auto first = c.add(PersonaPack::all());
    // Makes the second round meaningful: had the first call added nothing, an empty result from
    // the second would prove nothing.
    EXPECT_FALSE(first.empty());
    const auto blocks = c.profiles().size();
    const auto timelines = c.routines().size();
    EXPECT_TRUE(c.add(PersonaPack::all()).empty());
    EXPECT_EQ(c.profiles().size(), blocks);
    EXPECT_EQ(c.routines().size(), timelines);
    EXPECT_TRUE(c.add(std::vector<PersonaPack>{}).empty());
}

// A relaunch keeps the phase and sets up only what that phase needs. A running focus block gets
// its end notification and its app guard again, a paused one only the guard, and a pending break
// its overlay, verifier and full block.
TEST(ControllerStartup, RelaunchTakesUpTheRunningPhase) {
    struct Case {
        const char *name;
        Date quitAt; // when the first run ends (after ticking there)
        bool pauseFirst;
        std::vector<std::string> expected; // calls after the relaunch
    } cases[] = {
        {"focus blocks again",
         at(9, 5),
         false,
         {"notifier.schedule focusEnded", "guard.apply Deep work"}},
        {"paused focus blocks again", at(9, 5), true, {"guard.apply Deep work"}},
        {"pending break covers the screens again",
         at(9, 25),
         false,
         {"overlay.present gentle", "verifier.start", "guard.apply <all apps>"}},
    };
    for (const auto &k : cases) {
        ControllerRig rig;
        Library lib;
        lib.seed(rig);
        auto &c = rig.launch();
        c.start();
        rig.tickAt(k.quitAt);
        if (k.pauseFirst) {
            // Reports the user as idle since 9:04, a minute before the tick at 9:05, which pauses
            // the focus block before the first run ends.
            rig.fakes.idle.emitEvent(ev::UserIdle{at(9, 4)});
            rig.settle();
        }
        // A copy, not a reference, because the next launch brings up another controller to compare
        // it with.
        const Phase before = c.state().phase;
        rig.fakes.calls.clear();
        // The app was away for 30 seconds, for example from 9:05 to 9:05:30. That is well within
        // the 25 minute focus and the 5 minute break, so the phase must not have moved on.
        rig.clock = k.quitAt + std::chrono::seconds(30);

        auto &again = rig.launch();
        EXPECT_EQ(again.state().phase, before) << k.name;
        EXPECT_EQ(rig.fakes.calls.list, k.expected) << k.name;
        EXPECT_EQ(rig.logLinesContaining(
                         QStringLiteral("WARN  [session] (main) Relaunched during \"Day\" in "))
                      .size(),
                  1)
            << k.name;
        ASSERT_FALSE(again.log().empty());
        EXPECT_EQ(again.log().back().outcome, Outcome::interrupted) << k.name;
        // The entry for the interruption marks a moment, not a stretch of time, so its start and
        // end are equal.
        EXPECT_EQ(again.log().back().startedAt, again.log().back().endedAt) << k.name;
    }
}

TEST(ControllerStartup, AStaleSelectionFallsBackToTheFirstTimeline) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    // A random id matches none of the seeded timelines. The fallback must also be written back, so
    // that the stored selection names "Day" afterwards.
    rig.defaults->setValue(QStringLiteral("selectedRoutine"),
                           QString::fromStdString(Uuid::random().toString()));
    auto &c = rig.launch();
    EXPECT_EQ(c.selectedRoutineID(), lib.day.id);
    EXPECT_EQ(rig.defaults->value(QStringLiteral("selectedRoutine")).toString().toStdString(),
              lib.day.id.toString());
    EXPECT_EQ(rig.logLinesContaining(QStringLiteral("Selected timeline: \"Day\" (3 steps)")).size(),
              1);
}

// A launch that finds its saved selection still there leaves the settings as they were: a
// write would rewrite the settings file, and wait for the disk, at every start.
TEST(ControllerStartup, ASelectionThatStillHoldsIsNotWrittenAgain) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    rig.defaults->setValue(QStringLiteral("selectedRoutine"),
                           QString::fromStdString(lib.day.id.toString()));
    // Puts the value on disk now. Left pending, it would be written during or after the launch and
    // change the inode without the controller having written anything.
    rig.defaults->sync();
    // A rewrite replaces the file: the new one has another inode.
    const auto inode = [&] {
        struct stat st {};
        // Zero stands for a file that could not be examined. The ASSERT_NE below rules it out, as
        // two failed looks would otherwise compare equal.
        return ::stat(QFile::encodeName(rig.defaults->fileName()).constData(), &st) == 0 ? st.st_ino
                                                                                         : ino_t{0};
    };
    const ino_t before = inode();
    ASSERT_NE(before, ino_t{0});
    auto &c = rig.launch();
    EXPECT_EQ(c.selectedRoutineID(), lib.day.id);
    // Forces out any write the launch may have left pending; without it, such a write could come
    // after the comparison and go unseen.
    rig.defaults->sync();
    EXPECT_EQ(inode(), before);
}

// ---- Selection and start

TEST(ControllerStart, RefusalsLogWhyAndSendNothing) {
    struct Case {
        const char *line;
        std::function<void(Library &)> arrange;
    } cases[] = {
        {"Start refused: \"Day\" has no blocks", [](Library &l) { l.day.steps.clear(); }},
        {"Start refused: \"Day\" uses a block that was deleted",
         [](Library &l) {
             // The step is made from a block that exists only in this expression and is never
             // seeded, so its id leads nowhere, just as after a deletion.
             l.day.steps.insert(l.day.steps.begin(),
                                RoutineStep::fromBlock(
                                    Profile::block(BlockMode::onlyApps, "Gone", "x", 5, {},
                                                   movement::TimerOnly{60}, std::nullopt, false)));
         }},
    };
    for (const auto &k : cases) {
        ControllerRig rig;
        Library lib;
        k.arrange(lib);
        lib.seed(rig);
        auto &c = rig.launch();
        const auto mark = rig.mark();
        c.start();
        // The refusal must be the only line: an event sent to the engine would add a line of its
        // own.
        EXPECT_EQ(rig.linesSince(mark), QStringList{QStringLiteral("WARN  [session] (main) ") +
                                                    QString::fromUtf8(k.line)});
        EXPECT_FALSE(c.state().isActive());
    }
    // Blocks but no timeline (with both empty the starter library would come back).
    ControllerRig empty;
    empty.seed({Library().deep}, {});
    auto &c = empty.launch();
    const auto mark = empty.mark();
    c.start();
    EXPECT_EQ(
        empty.linesSince(mark),
        QStringList{QStringLiteral("WARN  [session] (main) Start refused: no timeline selected")});
}

TEST(ControllerStart, StartStepAndTheDisplayedValues) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    EXPECT_EQ(c.displayedSeconds(), 1500);
    // Step 1 is "Walk", so the display goes from 25 * 60 = 1500 to 5 * 60 = 300 seconds, and
    // starting there goes straight to the pending break without any focus before it.
    c.chooseStartStep(1);
    EXPECT_EQ(c.startStep(), 1);
    EXPECT_EQ(c.displayedSeconds(), 300);
    c.chooseStartStep(7); // out of range: ignored
    EXPECT_EQ(c.startStep(), 1);
    c.start();
    rig.settle();
    EXPECT_EQ(c.state().phase, Phase(phase::BreakPending{1}));
    c.send(ev::Stop{});
    EXPECT_EQ(c.startStep(), 0) << "a run that ends resets the start step";
    c.select(lib.breather);
    EXPECT_EQ(c.displayedName(), QStringLiteral("Breather"));
}

// ---- Library

TEST(ControllerLibrary, MovingATimelineUsesInsertionPoints) {
    struct Case {
        std::size_t from;
        // A gap in the list as it stands before the move, not a final index. With A, B, C, moving
        // A to 3 puts it behind C, while 1 is the gap right after A and changes nothing. Values
        // outside the list are taken to the nearest end: -4 acts as 0 and 99 as 3.
        std::int64_t to;
        std::vector<std::string> order;
    } cases[] = {
        {0, 3, {"B", "C", "A"}},  {0, 1, {"A", "B", "C"}},  {2, 0, {"C", "A", "B"}},
        {0, -4, {"A", "B", "C"}}, {0, 99, {"B", "C", "A"}},
    };
    for (const auto &k : cases) {
        ControllerRig rig;
        Library lib;
        auto named = [&](const char *n) {
            Routine r = lib.day;
            // The copies would otherwise share the id of "Day", and moveRoutine finds its timeline
            // by id.
            r.id = Uuid::random();
            r.name = n;
            return r;
        };
        rig.seed({lib.deep, lib.walk}, {named("A"), named("B"), named("C")});
        auto &c = rig.launch();
        c.moveRoutine(c.routines()[k.from].id, k.to);
        std::vector<std::string> order;
        for (const auto &r : c.routines())
            order.push_back(r.name);
        EXPECT_EQ(order, k.order) << k.from << " to " << k.to;
    }
}

TEST(ControllerLibrary, DeletionsThatWouldBreakARunAreRefused) {
    ControllerRig rig;
    Library lib;
    Profile spare = Profile::block(BlockMode::onlyApps, "Spare", "x", 5, {},
                                   movement::TimerOnly{60}, std::nullopt, false);
    rig.seed({lib.deep, lib.walk, lib.rest, spare}, {lib.day, lib.breather});
    auto &c = rig.launch();
    EXPECT_FALSE(c.canDelete(lib.deep)) << "used by a timeline";
    EXPECT_TRUE(c.canDelete(spare));
    c.start();
    rig.settle();
    // Another timeline exists, so what refuses this is the run in progress. After the stop below,
    // the same call goes through, because "Breather" remains.
    c.deleteRoutine(lib.day);
    EXPECT_EQ(c.routines().size(), 2u);
    EXPECT_EQ(rig
                  .logLinesContaining(QStringLiteral(
                      "WARN  [store] (main) Delete timeline \"Day\" refused: running or last one"))
                  .size(),
              1);
    c.deleteBlock(lib.deep);
    EXPECT_EQ(rig.logLinesContaining(
                     QStringLiteral("Delete block \"Deep work\" refused: in use or last one"))
                  .size(),
              1);
    c.send(ev::Stop{});
    c.deleteRoutine(lib.day);
    EXPECT_EQ(c.routines().size(), 1u);
    EXPECT_EQ(c.selectedRoutineID(), lib.breather.id)
        << "the selection moves to the first remaining";
}

TEST(ControllerLibrary, SavingABlockBringsItsStepsUpToDate) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    // The copy keeps the id of "Deep work", so saving it replaces that block instead of adding
    // one. The two checks look at different steps and different fields, to show that both uses of
    // the block were updated.
    Profile renamed = lib.deep;
    renamed.name = "Writing";
    renamed.focusMinutes = 40;
    c.save(renamed);
    EXPECT_EQ(c.routines()[0].steps[0].title, "Writing");
    EXPECT_EQ(c.routines()[0].steps[2].minutes, 40);
}

TEST(ControllerLibrary, StepsWithoutABlockGetOne) {
    ControllerRig rig;
    Library lib;
    rig.seed({lib.deep}, {});
    auto &c = rig.launch();
    Routine r = Routine::make(Uuid::random(), "Mixed", "x",
                              {RoutineStep::make(Uuid::random(), stepkind::FreeBreak{}, 10,
                                                 std::string("Tea"), std::nullopt, std::nullopt),
                               RoutineStep::make(Uuid::random(), stepkind::FreeBreak{}, 10,
                                                 std::string("Tea"), std::nullopt, std::nullopt)},
                              false, Strictness::gentle);
    // Saving gives steps without a block one to point to. The two steps here are alike, so they
    // share a single new rest block named after their title, which joins the one seeded block.
    c.save(r);
    ASSERT_EQ(c.profiles().size(), 2u) << "one rest block for both steps";
    const Profile &tea = c.profiles()[1];
    EXPECT_EQ(tea.name, "Tea");
    EXPECT_EQ(tea.symbol, "cup.and.saucer.fill");
    EXPECT_EQ(tea.blockRole(), BlockRole::rest);
    EXPECT_EQ(c.routines()[0].steps[0].blockID, tea.id);
    EXPECT_EQ(c.routines()[0].steps[1].blockID, tea.id);
}

// ---- Blocked tries

TEST(ControllerBlocked, TriesAreRecordedOnlyDuringFocusAndAllowedOnlyForTheirBlock) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    // Carries the id of the block that was running when the app was hidden; allowing the app later
    // is checked against that id.
    BlockedTry t{42, QStringLiteral("discord"), QStringLiteral("Discord"), QIcon(), lib.deep.id};
    c.showBlockedNotice(t);
    EXPECT_TRUE(c.attempts().empty()) << "nothing runs";

    c.start();
    rig.settle();
    rig.fakes.calls.clear();
    rig.clock = at(9, 1);
    c.showBlockedNotice(t);
    ASSERT_EQ(c.attempts().size(), 1u);
    EXPECT_EQ(c.attemptsThisBlock().size(), 1u);
    EXPECT_EQ(rig.fakes.calls.list, (std::vector<std::string>{"sound blocked", "notice.show"}));

    c.allowDuringSession(QStringLiteral("discord"), Uuid::random()); // another block's try
    EXPECT_FALSE(c.profile(lib.deep.id)->macBundleIDs.contains("discord"));
    // With the matching id, the app joins the block's own list of allowed apps and the card
    // closes.
    c.allowDuringSession(QStringLiteral("discord"), lib.deep.id);
    EXPECT_TRUE(c.profile(lib.deep.id)->macBundleIDs.contains("discord"));
    EXPECT_EQ(rig.fakes.calls.list.back(), "notice.hide");
}

// The card stands for 5 seconds; the block that hid the app can end in that time.
TEST(ControllerBlocked, AllowAfterTheBlockEndedLetsNothingThroughAndClosesTheCard) {
    struct Case {
        const char *name;
        std::function<void(ControllerRig &, SessionController &)> moveOn;
    };
    const std::vector<Case> cases{
        {"the block's time ran out",
         [](ControllerRig &rig, SessionController &) { rig.tickAt(at(9, 25, 1)); }},
        {"the timeline was stopped",
         [](ControllerRig &rig, SessionController &c) {
             c.send(ev::Stop{});
             rig.settle();
         }},
    };
    for (const Case &k : cases) {
        ControllerRig rig;
        Library lib;
        lib.seed(rig);
        auto &c = rig.launch();
        c.start();
        rig.settle();
        // Two seconds before the block ends at 9:25. The card would stand until 9:25:03, so the
        // tick at 9:25:01 in the first case falls while it is still up.
        rig.clock = at(9, 24, 58);
        c.showBlockedNotice(BlockedTry{42, QStringLiteral("discord"), QStringLiteral("Discord"),
                                       QIcon(), lib.deep.id});
        ASSERT_TRUE(rig.fakes.notice.content && rig.fakes.notice.content->onAllow) << k.name;
        k.moveOn(rig, c);
        ASSERT_FALSE(std::holds_alternative<phase::Focus>(c.state().phase)) << k.name;
        rig.fakes.calls.clear();

        // Presses the button the card was given during the block. The callback must look at the
        // phase now, not at the one it was made in: the only call left is the one that hides the
        // card, with no guard applied.
        rig.fakes.notice.content->onAllow();
        EXPECT_EQ(rig.fakes.calls.list, (std::vector<std::string>{"notice.hide"})) << k.name;
        EXPECT_FALSE(c.profile(lib.deep.id)->macBundleIDs.contains("discord")) << k.name;
        EXPECT_TRUE(rig.logLinesContaining(QStringLiteral("Allowed during session")).isEmpty())
            << k.name;
    }
}

TEST(ControllerBlocked, AttemptsOlderThanNinetyDaysArePrunedOnTheNextTry) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    const Date t0 = at(9, 0);
    // 90 days of 86,400 seconds. Entry "a" is exactly that old at 9:00, when the try below is
    // made, and "b" is one second older.
    const auto days90 = std::chrono::seconds(7'776'000);
    std::vector<BlockedAttempt> old{
        {Uuid::random(), t0 - days90, "a", "A", std::nullopt},
        {Uuid::random(), t0 - days90 - std::chrono::seconds(1), "b", "B", std::nullopt}};
    // Written before the launch, so that the controller loads these entries as its own.
    ASSERT_TRUE(
        JSONStore<std::vector<BlockedAttempt>>(rig.file("attempts.json").toStdString()).save(old));
    auto &c = rig.launch();
    c.start();
    rig.settle();
    c.showBlockedNotice(
        BlockedTry{1, QStringLiteral("steam"), QStringLiteral("Steam"), QIcon(), lib.deep.id});
    // Three entries were in play: "a", "b" and the new try. Only "b" goes, and the order of the
    // others is kept, which puts "a" first.
    ASSERT_EQ(c.attempts().size(), 2u);
    EXPECT_EQ(c.attempts()[0].bundleID, "a") << "exactly 90 days old stays";
}
