// Saves that fail: retried with the newest value until the disk takes them, and once more at
// quit; and what saves killed half-way left, removed at start-up.
#include "controller_support.h"

#include "orvane/store/jsonstore.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// A focus block of 25 minutes, then a short walk.
struct Library {
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk)}, false,
                                Strictness::gentle);

    void seed(ControllerRig &rig) const { rig.seed({deep, walk}, {day}); }
};

std::vector<SessionLogEntry> storedLog(const ControllerRig &rig) {
    auto loaded =
        JSONStore<std::vector<SessionLogEntry>>(rig.file("log.json").toStdString()).load();
    return loaded && *loaded ? **loaded : std::vector<SessionLogEntry>{};
}

std::optional<SessionSettings> storedSettings(const ControllerRig &rig) {
    auto loaded = JSONStore<SessionSettings>(rig.file("settings.json").toStdString()).load();
    return loaded && *loaded ? std::optional(**loaded) : std::nullopt;
}

// Runs the first block of the day to its end while the disk is full: the block's log entry
// and the new state are in memory only.
void runABlockOnAFullDisk(ControllerRig &rig, SessionController &c) {
    c.start();
    rig.settle();
    c.waitForPendingSaves();
    rig.diskFull = true;
    rig.tickAt(at(9, 25));
    c.waitForPendingSaves();
    ASSERT_EQ(c.log().size(), 1u);
    ASSERT_TRUE(storedLog(rig).empty());
}

} // namespace

// A block run while the disk was full reaches the disk once there is room again, with no
// further change, and is there after a relaunch.
TEST(ControllerSaves, AFailedSaveIsWrittenOnceWritingWorksAgainWithoutAnotherChange) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    runABlockOnAFullDisk(rig, c);
    const auto log = c.log();
    const auto state = c.state();
    EXPECT_EQ(
        rig.logLinesContaining(QStringLiteral("ERROR [store] (main) Saving log.json failed: "))
            .size(),
        1);
    // One retry is planned. It names what had failed when the first failure was heard: the
    // log's and the state's saves fail on their own threads, either can be heard first, and
    // the retry takes both all the same.
    const QStringList planned = rig.logLinesContaining(QStringLiteral("Saving again in 5 s: "));
    ASSERT_EQ(planned.size(), 1);
    EXPECT_TRUE(planned.front().contains(QStringLiteral("log.json")) ||
                planned.front().contains(QStringLiteral("state.json")))
        << planned.front().toStdString();

    rig.diskFull = false;
    rig.timers.advance(SaveBackoff{}.delay(1));
    c.waitForPendingSaves();
    EXPECT_EQ(storedLog(rig), log);
    EXPECT_EQ(rig.logLinesContaining(QStringLiteral("INFO  [store] (main) Saved log.json after 1 "
                                                    "failed try"))
                  .size(),
              1);
    EXPECT_EQ(rig.timers.pendingOnce(), 0u) << "nothing left to retry";

    // The relaunch notes its own interruption behind the block's entry.
    auto &again = rig.launch();
    ASSERT_FALSE(again.log().empty());
    EXPECT_EQ(again.log().front(), log.front());
    EXPECT_EQ(again.state().phase, state.phase);
}

// While the disk stays full, each retry waits twice as long as the one before, and a retry
// that fails as before adds no error line of its own.
TEST(ControllerSaves, RetriesBackOffWhileTheDiskStaysFull) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    c.waitForPendingSaves();
    rig.diskFull = true;
    c.setSettings(SessionSettings{false, true});
    c.waitForPendingSaves();
    ASSERT_EQ(rig.writesTo("settings.json"), 1);

    const SaveBackoff backoff;
    for (int retry = 1; retry <= 4; ++retry) {
        const Seconds wait = backoff.delay(retry);
        rig.timers.advance(wait - 0.5);
        c.waitForPendingSaves();
        EXPECT_EQ(rig.writesTo("settings.json"), retry) << "before retry " << retry;
        rig.timers.advance(0.5);
        c.waitForPendingSaves();
        EXPECT_EQ(rig.writesTo("settings.json"), retry + 1) << "retry " << retry;
    }
    EXPECT_EQ(rig.logLinesContaining(QStringLiteral("Saving settings.json failed")).size(), 1);
    for (const char *line :
         {"Saving again in 5 s: settings.json", "Saving again in 10 s", "Saving again in 20 s",
          "Saving again in 40 s", "Saving again in 80 s"})
        EXPECT_EQ(rig.logLinesContaining(QLatin1String(line)).size(), 1) << line;
    EXPECT_EQ(rig.timers.pendingOnce(), 1u) << "still trying";
    EXPECT_FALSE(storedSettings(rig));
}

// A retry writes the value in memory, which may be newer than the one that failed; and a file
// that a newer save has written since is not retried at all.
TEST(ControllerSaves, ARetryNeverWritesAnOlderValueOverANewerOne) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    auto &c = rig.launch();
    c.waitForPendingSaves();
    const SessionSettings older{false, true};
    const SessionSettings newer{true, false};
    ASSERT_FALSE(older == newer);

    rig.diskFull = true;
    c.setSettings(older);
    c.waitForPendingSaves();
    c.setSettings(newer);
    c.waitForPendingSaves();
    rig.diskFull = false;
    rig.timers.advance(SaveBackoff{}.delay(1));
    c.waitForPendingSaves();
    EXPECT_EQ(storedSettings(rig), newer);

    rig.diskFull = true;
    c.setSettings(older);
    c.waitForPendingSaves();
    rig.diskFull = false;
    c.setSettings(newer);
    c.waitForPendingSaves();
    const int writes = rig.writesTo("settings.json");
    rig.timers.advance(3600);
    c.waitForPendingSaves();
    EXPECT_EQ(rig.writesTo("settings.json"), writes) << "no retry after the newer save";
    EXPECT_EQ(storedSettings(rig), newer);
}

// Quitting tries every file that failed once more, even before its retry is due, and says
// which ones it could not save.
TEST(ControllerSaves, QuittingTriesTheFailedFilesOnceMoreAndLogsWhatIsNotSaved) {
    struct Case {
        const char *name;
        bool diskFreedBeforeQuit;
    };
    for (const Case &k : {Case{"room again", true}, Case{"still full", false}}) {
        ControllerRig rig;
        Library lib;
        lib.seed(rig);
        auto &c = rig.launch();
        runABlockOnAFullDisk(rig, c);
        const auto log = c.log();
        rig.diskFull = !k.diskFreedBeforeQuit;
        const auto mark = rig.mark();

        c.flushSavesForQuit();
        const QStringList notSaved = rig.linesSince(mark).filter(QStringLiteral("Quitting with"));
        if (k.diskFreedBeforeQuit) {
            EXPECT_TRUE(notSaved.isEmpty()) << k.name;
            EXPECT_EQ(storedLog(rig), log) << k.name;
        } else {
            ASSERT_EQ(notSaved.size(), 2) << k.name;
            EXPECT_TRUE(notSaved[0].startsWith(
                QStringLiteral("ERROR [store] (main) Quitting with log.json not saved; its latest "
                               "changes are lost: ")))
                << notSaved[0].toStdString();
            EXPECT_TRUE(notSaved[0].contains(QStringLiteral("No space left on device")))
                << notSaved[0].toStdString();
            EXPECT_TRUE(notSaved[1].contains(QStringLiteral("state.json not saved")))
                << notSaved[1].toStdString();
            EXPECT_TRUE(storedLog(rig).empty()) << k.name;
        }
        EXPECT_EQ(rig.timers.pendingOnce(), 0u) << k.name << ": no retry after quit";
    }
}

// A save that hangs does not hold the quit beyond its limit; what was still being written is
// named in the log.
TEST(ControllerSaves, QuittingWaitsNoLongerThanItsLimit) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    std::mutex m;
    std::condition_variable cv;
    bool hold = false;
    const FileWriter real = rig.writeFile;
    rig.writeFile = [&](const std::filesystem::path &path,
                        const ByteProducer &produce) -> Result<void> {
        {
            std::unique_lock lock(m);
            cv.wait(lock, [&] { return !hold || path.filename() != "settings.json"; });
        }
        return real(path, produce);
    };
    auto &c = rig.launch();
    c.waitForPendingSaves();
    {
        std::lock_guard lock(m);
        hold = true;
    }
    c.setSettings(SessionSettings{false, true});
    const auto mark = rig.mark();

    c.flushSavesForQuit(0.05);
    const QStringList lines = rig.linesSince(mark);
    {
        std::lock_guard lock(m);
        hold = false;
    }
    cv.notify_all();
    EXPECT_EQ(lines
                  .filter(QStringLiteral("ERROR [store] (main) Quitting while settings.json is "
                                         "still being saved"))
                  .size(),
              1)
        << lines.join(QLatin1Char('\n')).toStdString();
    c.waitForPendingSaves();
    EXPECT_EQ(storedSettings(rig), (SessionSettings{false, true})) << "the save went on";
}

// Temporary files that saves killed half-way left are gone after start-up even when this run
// saves none of their files; nothing else in the folder is touched.
TEST(ControllerSaves, AStartUpRemovesWhatKilledSavesLeftEvenWithoutASave) {
    ControllerRig rig;
    Library lib;
    lib.seed(rig);
    const std::filesystem::path data = rig.data.toStdString();
    const std::vector<std::string> stale = {".state.json.Ab12Cd", ".log.json.Xy98Zw",
                                            ".log.json.Qq11Ww", ".attempts.json.Pp22Oo",
                                            ".settings.json.Zz00Yy"};
    const std::vector<std::string> kept = {".state.json.Ab12C", ".notes.json.Ab12Cd",
                                           "state.json.Ab12Cd", "mine.txt"};
    for (const auto &n : stale)
        std::ofstream(data / n) << "[{\"half";
    for (const auto &n : kept)
        std::ofstream(data / n) << "someone else's";
    std::filesystem::create_symlink(data / "mine.txt", data / ".log.json.Link01");

    auto &c = rig.launch();
    c.waitForPendingSaves();
    for (const auto &n : stale)
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data / n))) << n;
    for (const auto &n : kept)
        EXPECT_TRUE(std::filesystem::exists(data / n)) << n;
    EXPECT_TRUE(std::filesystem::is_symlink(data / ".log.json.Link01"));
    EXPECT_FALSE(QFileInfo::exists(rig.file("state.json"))) << "nothing saved the state";
    EXPECT_EQ(rig.logLinesContaining(
                     QStringLiteral("INFO  [store] (main) Removed the temporary files left by "
                                    "interrupted saves of log.json: 2"))
                  .size(),
              1);
}
