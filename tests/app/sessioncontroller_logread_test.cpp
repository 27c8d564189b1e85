// The log read on another thread beside the start-up: whatever asks for it before it is read
// gets the whole log, an entry added meanwhile goes behind it, and a broken file is set aside
// as when it is read with the other files.
#include "controller_support.h"

#include "orvane/store/jsonstore.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// A ceiling for slow machines; the wait ends as soon as its condition holds.
constexpr int deadlineMs = 30000;

// The read, held until the test lets it run on a thread of its own.
struct HeldRead {
    std::function<void()> job;
    std::thread thread;

    // The returned function stores through `this`, so the HeldRead must stay where it is until the
    // controller has handed over its read.
    std::function<void(std::function<void()>)> place() {
        return [this](std::function<void()> read) { job = std::move(read); };
    }
    void release() {
        // Running an empty function on the thread would throw there and end the whole process, so
        // the test fails here instead. The job is moved out, which makes this good for one call.
        ASSERT_TRUE(job) << "the controller asked for no read";
        thread = std::thread(std::move(job));
    }
    // Destroying a std::thread that is still joinable ends the process.
    ~HeldRead() {
        if (thread.joinable())
            thread.join();
    }
};

Profile deep() {
    return Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                          movement::TimerOnly{60}, std::nullopt, false);
}

// `count` focus blocks of ten minutes, one an hour back from 8:00.
std::vector<SessionLogEntry> pastLog(const Profile &block, int count) {
    std::vector<SessionLogEntry> log;
    // Counts down so that the oldest entry comes first: with 3000 entries the first starts 3000
    // hours before 8:00 and the last at 7:00.
    for (int i = count; i > 0; --i) {
        SessionLogEntry e;
        e.id = Uuid::random();
        e.profileID = block.id;
        e.blockID = block.id;
        e.kind = BlockKind::focus;
        e.startedAt = at(8, 0) - std::chrono::hours(i);
        e.endedAt = e.startedAt + std::chrono::minutes(10);
        log.push_back(e);
    }
    return log;
}

void seed(ControllerRig &rig, const Profile &block, const std::vector<SessionLogEntry> &log) {
    rig.seed({block}, {Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                     {RoutineStep::fromBlock(block)}, false, Strictness::gentle)});
    // Written straight to the file, so it has to happen before the launch that reads it.
    ASSERT_TRUE(
        JSONStore<std::vector<SessionLogEntry>>(rig.file("log.json").toStdString()).save(log));
}

// Does not wait for saves; a caller that has changed the log calls waitForPendingSaves first.
std::vector<SessionLogEntry> storedLog(const ControllerRig &rig) {
    auto loaded =
        JSONStore<std::vector<SessionLogEntry>>(rig.file("log.json").toStdString()).load();
    return loaded && *loaded ? **loaded : std::vector<SessionLogEntry>{};
}

} // namespace

TEST(ControllerLogRead, WhatAsksBeforeTheLogIsReadGetsTheWholeLog) {
    const Profile block = deep();
    const std::vector<SessionLogEntry> log = pastLog(block, 3000);
    // 4000 hours reach back past the oldest of the 3000 entries, so the report covers them all.
    const Date from = at(8, 0) - std::chrono::hours(4000);
    const Date to = at(23, 0);

    // No runLogRead is set here, so this report is the yardstick for those asked for while the log
    // is read elsewhere.
    ControllerRig plain;
    seed(plain, block, log);
    const std::vector<BlockReportRow> report = plain.launch().blockReport(from, to);
    ASSERT_EQ(report.size(), 1u);
    ASSERT_EQ(report[0].total.runs, 3000);

    struct Case {
        const char *asker;
        std::function<void(SessionController &, ControllerRig &)> ask;
    } cases[] = {
        {"the log", [&](SessionController &c, ControllerRig &) { EXPECT_EQ(c.log(), log); }},
        {"the report (orvanectl, the stats)",
         [&](SessionController &c, ControllerRig &) {
             EXPECT_EQ(c.blockReport(from, to), report);
         }},
        {"a block that ends",
         [&](SessionController &c, ControllerRig &rig) {
             c.start();
             c.send(ev::Stop{});
             rig.settle();
             // The stopped block adds one entry, 3001 in all. The old ones must form the beginning
             // unchanged, which puts the new one behind them, and the file must hold the same.
             ASSERT_EQ(c.log().size(), log.size() + 1);
             EXPECT_TRUE(std::equal(log.begin(), log.end(), c.log().begin()));
             c.waitForPendingSaves();
             EXPECT_EQ(storedLog(rig), c.log());
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.asker);
        ControllerRig rig;
        seed(rig, block, log);
        // Declared after the rig and so destroyed before it: the thread is joined while the rig
        // still exists.
        HeldRead read;
        rig.runLogRead = read.place();
        SessionController &c = rig.launch();
        EXPECT_EQ(c.routines().size(), 1u) << "the rest of the files are read at once";
        // The question follows at once, so the read may well be still running when it is asked.
        read.release();
        k.ask(c, rig);
        // A single line shows that the log was taken up once, though both the asker and the
        // finished read could have done it.
        EXPECT_EQ(rig.logLinesContaining(QStringLiteral("log entries")).size(), 1);
    }
}

TEST(ControllerLogRead, ALogReadElsewhereIsTakenUpByItselfAndCountedOnce) {
    const Profile block = deep();
    ControllerRig rig;
    seed(rig, block, pastLog(block, 3000));
    HeldRead read;
    rig.runLogRead = read.place();
    rig.launch();
    EXPECT_TRUE(rig.logLinesContaining(QStringLiteral("Loaded: ")).isEmpty())
        << "counted once it is read";
    read.release();
    // The (main) tag shows that the entries are counted on the main thread, not on the one that
    // read them.
    const QString loaded = QStringLiteral("INFO  [store] (main) Loaded: state idle, 1 blocks, 1 "
                                          "timelines, 3000 log entries, 0 blocked tries");
    // qWaitFor runs the event loop, which gives the controller the chance to take up the finished
    // read.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !rig.logLinesContaining(loaded).isEmpty(); }, deadlineMs))
        << "taken up without anyone asking";
    // Asked only after the wait, since asking would itself take up the log. The list below then
    // shows that it added no second line.
    EXPECT_EQ(rig.controller->log().size(), 3000u);
    EXPECT_EQ(rig.logLinesContaining(QStringLiteral("Loaded: ")), QStringList{loaded});
}

TEST(ControllerLogRead, ABrokenLogReadElsewhereIsCopiedAsideWhetherAskedForOrNot) {
    for (bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "asked for" : "quit before anyone asked");
        ControllerRig rig;
        rig.seed({deep()}, {});
        // Raw text in place of a saved log, written after seeding and before the launch.
        rig.write("log.json", "{ not json");
        HeldRead read;
        rig.runLogRead = read.place();
        SessionController &c = rig.launch();
        read.release();
        // Either the question or the controller's destruction has to finish the read. After the
        // reset `c` refers to nothing, so the checks below go through the rig's files and log
        // lines.
        if (asked)
            EXPECT_TRUE(c.log().empty());
        else
            rig.controller.reset();
        // The copy keeps the broken bytes exactly as they were.
        EXPECT_EQ(rig.bytes("log.broken.json"), QByteArray("{ not json"));
        EXPECT_EQ(rig.logLinesContaining(QStringLiteral("log.json could not be read")).size(), 1);
        EXPECT_EQ(rig.logLinesContaining(QStringLiteral("0 log entries")).size(), 1);
    }
}
