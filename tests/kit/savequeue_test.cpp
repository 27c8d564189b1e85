#include "orvane/model/sessionlogentry.h"
#include "orvane/store/jsonstore.h"
#include "orvane/store/savebackoff.h"
#include "orvane/store/savequeue.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

using orvane::testing::TempFolder;

std::vector<std::string> namesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Holds the queue's thread inside a save until released, so that what is asked for meanwhile
// waits behind it.
class Gate {
public:
    SaveQueue::Save save() {
        return [this]() -> Result<void> {
            std::unique_lock lock(m_);
            entered_ = true;
            cv_.notify_all();
            cv_.wait(lock, [&] { return open_; });
            return {};
        };
    }
    void waitUntilEntered() {
        std::unique_lock lock(m_);
        cv_.wait(lock, [&] { return entered_; });
    }
    void open() {
        std::lock_guard lock(m_);
        open_ = true;
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool entered_ = false;
    bool open_ = false;
};

Error failure(std::string message) {
    Error e;
    e.kind = Error::Kind::writeFailed;
    e.message = std::move(message);
    return e;
}

SaveQueue::Save failing(std::string message) {
    return [message]() -> Result<void> { return fail(failure(message)); };
}

} // namespace

TEST(SaveQueue, RunsInCallOrderAndALaterSaveOfAWaitingFileReplacesIt) {
    std::mutex m;
    std::vector<std::string> ran;
    auto record = [&](std::string what) -> SaveQueue::Save {
        return [&, what]() -> Result<void> {
            std::lock_guard lock(m);
            ran.push_back(what);
            return {};
        };
    };
    SaveQueue queue;
    Gate gate;
    queue.submit("gate", gate.save());
    gate.waitUntilEntered();
    queue.submit("a.json", record("a1"));
    queue.submit("b.json", record("b1"));
    queue.submit("a.json", record("a2"));
    queue.submit("c.json", record("c1"));
    queue.submit("b.json", record("b2"));
    gate.open();
    queue.waitUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "c1", "b2"}));
}

TEST(SaveQueue, TellsEachFailureAndEndsOnlyAfterWhatWasWaiting) {
    std::mutex m;
    std::vector<SaveReport> reports;
    int ran = 0;
    {
        SaveQueue queue([&](const SaveReport &r) {
            std::lock_guard lock(m);
            reports.push_back(r);
        });
        Gate gate;
        queue.submit("gate", gate.save());
        gate.waitUntilEntered();
        queue.submit("bad.json", failing("disk full"));
        queue.submit("good.json", [&]() -> Result<void> {
            ++ran;
            return {};
        });
        gate.open();
    } // the destructor carries out both before it returns
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(reports.size(), 1u) << "a success after no failure is not told";
    EXPECT_EQ(reports[0].file, "bad.json");
    ASSERT_TRUE(reports[0].error);
    EXPECT_EQ(reports[0].error->message, "disk full");
    EXPECT_EQ(reports[0].failuresInARow, 1);
}

// The queue never retries: it keeps, per file, whether the latest save failed, so that its caller
// can save the newest value again. A file with a save waiting or running is not unsaved: that
// save decides.
TEST(SaveQueue, AFileStaysUnsavedFromItsFailedSaveUntilALaterSaveOfItSucceeds) {
    std::mutex m;
    std::vector<SaveReport> reports;
    SaveQueue queue([&](const SaveReport &r) {
        std::lock_guard lock(m);
        reports.push_back(r);
    });
    queue.submit("a.json", failing("disk full"));
    queue.submit("b.json", failing("read-only"));
    queue.waitUntilIdle();
    queue.submit("a.json", failing("still full"));
    queue.waitUntilIdle();
    EXPECT_EQ(queue.unsaved(), (std::vector<SaveQueue::Unsaved>{
                                   {"a.json", failure("still full"), 2},
                                   {"b.json", failure("read-only"), 1},
                               }));
    EXPECT_TRUE(queue.underWay().empty());

    Gate gate;
    queue.submit("gate", gate.save());
    gate.waitUntilEntered();
    queue.submit("b.json", [] { return Result<void>{}; });
    EXPECT_EQ(queue.unsaved(),
              (std::vector<SaveQueue::Unsaved>{{"a.json", failure("still full"), 2}}));
    EXPECT_EQ(queue.underWay(), (std::vector<fs::path>{"gate", "b.json"}));
    gate.open();
    queue.waitUntilIdle();
    EXPECT_EQ(queue.unsaved(),
              (std::vector<SaveQueue::Unsaved>{{"a.json", failure("still full"), 2}}));
    queue.submit("a.json", [] { return Result<void>{}; });
    queue.waitUntilIdle();
    EXPECT_TRUE(queue.unsaved().empty());
    std::lock_guard lock(m);
    EXPECT_EQ(reports, (std::vector<SaveReport>{
                           {"a.json", failure("disk full"), 1},
                           {"b.json", failure("read-only"), 1},
                           {"a.json", failure("still full"), 2},
                           {"b.json", std::nullopt, 1},
                           {"a.json", std::nullopt, 2},
                       }));
}

// Whoever hears of a failure and asks at once finds the file unsaved, never still being
// written (else a retry would never be planned).
TEST(SaveQueue, AFailureIsUnsavedByTheTimeItIsTold) {
    std::vector<std::vector<SaveQueue::Unsaved>> seen;
    SaveQueue *self = nullptr;
    SaveQueue queue([&](const SaveReport &) { seen.push_back(self->unsaved()); });
    self = &queue;
    queue.submit("a.json", failing("disk full"));
    queue.waitUntilIdle();
    EXPECT_EQ(seen, (std::vector<std::vector<SaveQueue::Unsaved>>{
                        {{"a.json", failure("disk full"), 1}}}));
}

TEST(SaveQueue, AWaitWithADeadlineEndsAtItWhenASaveIsStillUnderWay) {
    SaveQueue queue;
    Gate gate;
    queue.submit("gate", gate.save());
    gate.waitUntilEntered();
    EXPECT_FALSE(queue.waitUntilIdle(std::chrono::steady_clock::now()));
    EXPECT_FALSE(
        queue.waitUntilIdle(std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
    gate.open();
    EXPECT_TRUE(queue.waitUntilIdle(std::chrono::steady_clock::now() + std::chrono::hours(1)));
}

TEST(SaveQueue, TheFirstSaveOfAFileRemovesWhatInterruptedSavesLeft) {
    TempFolder tmp;
    const JSONStore<std::vector<SessionLogEntry>> store(tmp.path() / "log.json");
    std::ofstream(tmp.path() / ".log.json.Ab12Cd") << "[{\"half";
    std::ofstream(tmp.path() / ".state.json.Ab12Cd") << "another file's";
    SaveQueue queue;
    queue.submit(store.url(), [store] { return store.save({}); });
    queue.waitUntilIdle();
    EXPECT_EQ(namesIn(tmp.path()), (std::vector<std::string>{".state.json.Ab12Cd", "log.json"}));
}

// A start-up asks for the cleanup of every file it may save; it happens even when no save of the
// file follows, before every save asked for after it, and once.
TEST(SaveQueue, ACleanupRunsWithoutASaveBeforeTheSavesAskedAfterIt) {
    TempFolder tmp;
    const JSONStore<std::vector<SessionLogEntry>> log(tmp.path() / "log.json");
    const JSONStore<std::vector<SessionLogEntry>> state(tmp.path() / "state.json");
    std::ofstream(tmp.path() / ".log.json.Ab12Cd") << "[{\"half";
    std::ofstream(tmp.path() / ".log.json.Ef34Gh") << "[{\"half";
    std::ofstream(tmp.path() / ".state.json.Ab12Cd") << "[{\"half";
    std::mutex m;
    std::vector<std::pair<std::string, std::size_t>> cleaned;
    std::vector<std::string> namesAtSave;
    const auto tell = [&](const fs::path &file, const Result<std::size_t> &removed) {
        std::lock_guard lock(m);
        cleaned.emplace_back(file.filename().string(), removed.value_or(99));
    };
    SaveQueue queue;
    Gate gate;
    queue.submit("gate", gate.save());
    gate.waitUntilEntered();
    queue.removeStaleTemporaryFiles(log.url(), tell);
    queue.removeStaleTemporaryFiles(state.url(), tell);
    queue.submit(state.url(), [&] {
        namesAtSave = namesIn(tmp.path());
        return state.save({});
    });
    queue.removeStaleTemporaryFiles(log.url(), tell);
    gate.open();
    queue.waitUntilIdle();
    EXPECT_TRUE(namesAtSave.empty()) << "cleaned before the save";
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"state.json"});
    EXPECT_EQ(cleaned, (std::vector<std::pair<std::string, std::size_t>>{
                           {"log.json", 2}, {"state.json", 1}, {"log.json", 0}}));
}

TEST(SaveBackoff, DoublesFromTheFirstWaitUpToTheLongest) {
    struct Case {
        SaveBackoff backoff;
        int attempt;
        Seconds delay;
    };
    const SaveBackoff standard;
    for (const Case &c : {
             Case{standard, 1, 5},
             Case{standard, 2, 10},
             Case{standard, 3, 20},
             Case{standard, 6, 160},
             Case{standard, 7, 300},
             Case{standard, 8, 300},
             Case{standard, 0, 5},
             Case{standard, -4, 5},
             Case{standard, std::numeric_limits<int>::max(), 300},
             Case{{1, 4}, 3, 4},
             Case{{1, 4}, 2, 2},
             Case{{10, 3}, 1, 3},
         })
        EXPECT_EQ(c.backoff.delay(c.attempt), c.delay)
            << "first " << c.backoff.first << ", longest " << c.backoff.longest << ", attempt "
            << c.attempt;
}

namespace {

// Value number k of a file: a log long enough that a save takes a while, whose every entry
// names k, and whose length depends on k, so that a mix of two values cannot pass for one.
std::vector<SessionLogEntry> numberedLog(int k) {
    std::vector<SessionLogEntry> log(3000 + static_cast<std::size_t>(k % 7));
    const Date start = makeUTCDate(2026, 1, 1, 9, 0, 0);
    for (std::size_t i = 0; i < log.size(); ++i) {
        log[i].startedAt = start + std::chrono::minutes(i);
        log[i].endedAt = log[i].startedAt + std::chrono::minutes(25);
        log[i].blockName = "value " + std::to_string(k);
    }
    return log;
}

// -1 when the file is missing, else the k of the whole value it holds; fails the test when it
// holds anything else.
int valueIn(const fs::path &file) {
    auto loaded = JSONStore<std::vector<SessionLogEntry>>(file).load();
    EXPECT_TRUE(loaded) << file << ": " << (loaded ? "" : loaded.error().message);
    if (!loaded || !*loaded)
        return -1;
    const auto &log = **loaded;
    if (log.empty() || !log[0].blockName) {
        ADD_FAILURE() << file << " holds no numbered value";
        return -2;
    }
    const int k = std::atoi(log[0].blockName->c_str() + 6);
    EXPECT_EQ(log, numberedLog(k)) << file;
    return k;
}

// Saves a and then b with the values first, first + 1, … and reports each finished pair.
[[noreturn]] void saveForeverAndReport(const fs::path &folder, int first, int progress) {
    SaveQueue queue;
    const JSONStore<std::vector<SessionLogEntry>> a(folder / "a.json"), b(folder / "b.json");
    for (int k = first;; ++k) {
        queue.submit(a.url(), [a, k] { return a.save(numberedLog(k)); });
        queue.submit(b.url(), [b, k] { return b.save(numberedLog(k)); });
        queue.waitUntilIdle();
        const char done = 1;
        if (::write(progress, &done, 1) != 1)
            std::_Exit(3);
    }
}

} // namespace

// A process saving over and over is killed at random moments: each file always holds one whole
// value, old or new, and the next run's first saves leave no temporary file behind.
TEST(SaveQueue, AKillAtAnyMomentLeavesEachFileOldOrNewAndTheNextRunNoTemporaryFile) {
    TempFolder tmp;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pause(0, 4000);
    int interrupted = 0;
    for (int kill = 0; kill < 30; ++kill) {
        // Each run counts on from a number of its own, above every earlier run's.
        const int first = (kill + 1) * 100000;
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            saveForeverAndReport(tmp.path(), first, pipe[1]);
        }
        ::close(pipe[1]);
        // Kill it somewhere inside its next few saves, once it has finished one.
        char done = 0;
        ASSERT_EQ(::read(pipe[0], &done, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(pipe[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";

        // This run finished one pair, so both files hold one of its values; b is saved after
        // a, so it holds a's value or the one before.
        const int a = valueIn(tmp.path() / "a.json");
        const int b = valueIn(tmp.path() / "b.json");
        EXPECT_GE(b, first);
        EXPECT_TRUE(b == a || b == a - 1) << "a " << a << ", b " << b;
        if (HasFailure())
            return;
        const auto names = namesIn(tmp.path());
        interrupted += std::count_if(names.begin(), names.end(),
                                     [](const std::string &n) { return n[0] == '.'; }) > 0;
    }
    // How often a kill caught a save half-way (it varies from run to run).
    RecordProperty("kills_that_left_a_temporary_file", interrupted);

    SaveQueue nextRun;
    for (const char *name : {"a.json", "b.json"}) {
        const JSONStore<std::vector<SessionLogEntry>> store(tmp.path() / name);
        nextRun.submit(store.url(), [store] { return store.save(numberedLog(0)); });
    }
    nextRun.waitUntilIdle();
    EXPECT_EQ(namesIn(tmp.path()), (std::vector<std::string>{"a.json", "b.json"}));
}
