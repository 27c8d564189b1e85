/*
 * Exercises a store that keeps one JSON value in one file: round trips, failed loads and saves,
 * replacement of the old file, cleanup of leftover temporary files, and the choice of folder.
 * Fixture tests work inside a temporary folder, with a data folder below it that does not exist
 * until something makes it. Results are checked by loading and also by raw bytes and folder
 * listings, because a forgotten temporary file shows only there. Some tests change environment
 * variables, a signal handler or a resource limit for the whole process; scoped helpers put these
 * back, so such tests must not share the process with others running at the same time.
 */
#include "samples.h"

#include "orvane/store/jsonstore.h"
#include "orvane/store/storelocation.h"

#include "tempfolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

using orvane::testing::TempFolder;

// A missing file reads as an empty string, just like an empty one, so tests that care about the
// difference check existence separately.
std::string contents(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. The folder must exist already, since a stream creates none, and the
// bytes are in the file on return because the stream closes here.
void write(const fs::path &p, std::string_view text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Directory order is unspecified, so the names are sorted to compare with a fixed list. Hidden
// files, links and folders are listed too, which is how leftovers come to light. Throws if the
// folder is missing.
std::vector<std::string> namesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The result has two layers: the outer one says whether the load worked, the inner one whether
// there was a file. Either lacking is recorded as a failure and gives a default T, so the caller's
// comparison still runs.
template <class T> T loaded(const JSONStore<T> &store) {
    auto r = store.load();
    EXPECT_TRUE(r) << r.error().message;
    EXPECT_TRUE(r && *r);
    return r && *r ? **r : T{};
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    // A null value unsets the variable, which differs from setting it to an empty string. The old
    // value is copied because setenv may invalidate the pointer getenv returned. The name is kept
    // as a pointer and must outlive the object; the callers pass literals.
    ScopedEnv(const char *name, const char *value) : name_(name) {
        if (const char *old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char *name_;
    // Empty when the variable was not set before, so that the destructor unsets it rather than
    // leaving an empty value.
    std::optional<std::string> old_;
};

class JSONStoreTest : public ::testing::Test {
protected:
    TempFolder tmp;
    // Two levels below the temporary folder, neither of them made in advance, so a save has to
    // create both.
    fs::path data() const { return tmp.path() / "share" / "Orvane"; }
};

} // namespace

TEST_F(JSONStoreTest, EveryStoredTypeRoundTripsThroughItsFile) {
    // With an empty path the stores would write relative to the working directory.
    ASSERT_FALSE(tmp.path().empty());
    const JSONStore<std::vector<Profile>> profiles(data() / "profiles.json");
    const JSONStore<std::vector<Routine>> routines(data() / "routines.json");
    const JSONStore<std::vector<SessionLogEntry>> log(data() / "log.json");
    const JSONStore<std::vector<BlockedAttempt>> attempts(data() / "attempts.json");
    ASSERT_TRUE(profiles.save(samples::profiles()));
    ASSERT_TRUE(routines.save(samples::routines()));
    ASSERT_TRUE(log.save(samples::log()));
    ASSERT_TRUE(attempts.save(samples::attempts()));
    EXPECT_EQ(loaded(profiles), samples::profiles());
    EXPECT_EQ(loaded(routines), samples::routines());
    EXPECT_EQ(loaded(log), samples::log());
    EXPECT_EQ(loaded(attempts), samples::attempts());
    // The exact listing also proves that no temporary file stayed behind after the saves.
    EXPECT_EQ(namesIn(data()), (std::vector<std::string>{"attempts.json", "log.json",
                                                         "profiles.json", "routines.json"}));
}

// The added fraction is one microsecond short of a second. Cutting it off gives back the sample
// dates, whereas rounding would move each to the next second.
TEST_F(JSONStoreTest, DatesComeBackWithoutTheirFractionOfASecond) {
    auto attempts = samples::attempts();
    for (auto &a : attempts)
        a.at += std::chrono::microseconds(999'999);
    const JSONStore<std::vector<BlockedAttempt>> store(data() / "attempts.json");
    ASSERT_TRUE(store.save(attempts));
    EXPECT_EQ(loaded(store), samples::attempts());
}

TEST_F(JSONStoreTest, MissingFileGivesNoValueAndCreatesNothing) {
    const JSONStore<std::vector<SessionLogEntry>> store(data() / "log.json");
    // A missing file is a successful load without a value, so callers can tell a first run from a
    // file they cannot read.
    auto r = store.load();
    ASSERT_TRUE(r);
    EXPECT_FALSE(*r);
    EXPECT_FALSE(fs::exists(tmp.path() / "share"));

    // Nothing can exist below a regular file either.
    write(tmp.path() / "plain", "x");
    // The system reports ENOTDIR for such a path, not the ENOENT of a plain missing file; both
    // have to count as no file.
    r = JSONStore<std::vector<SessionLogEntry>>(tmp.path() / "plain" / "log.json").load();
    ASSERT_TRUE(r);
    EXPECT_FALSE(*r);

    // A link to nowhere is nothing too.
    fs::create_symlink(tmp.path() / "nowhere.json", tmp.path() / "dangling.json");
    r = JSONStore<std::vector<SessionLogEntry>>(tmp.path() / "dangling.json").load();
    ASSERT_TRUE(r);
    EXPECT_FALSE(*r);
}

TEST_F(JSONStoreTest, EmptyOrBrokenFileIsADecodingError) {
    fs::create_directories(data());
    // An empty file, text cut off in the middle, and valid JSON of the wrong shape: an object
    // where a list is expected. The last may be reported as a type mismatch, so the loop accepts
    // either kind.
    for (std::string_view text :
         {std::string_view(""), std::string_view("[{\"id\""), std::string_view("{\"id\": 1}")}) {
        write(data() / "log.json", text);
        auto r = JSONStore<std::vector<SessionLogEntry>>(data() / "log.json").load();
        ASSERT_FALSE(r) << text;
        EXPECT_TRUE(r.error().kind == Error::Kind::dataCorrupted ||
                    r.error().kind == Error::Kind::typeMismatch)
            << text;
    }
    // The empty file is tried again on its own to pin down its kind and message, which the loop
    // leaves open.
    write(data() / "log.json", "");
    auto r = JSONStore<std::vector<SessionLogEntry>>(data() / "log.json").load();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, Error::Kind::dataCorrupted);
    EXPECT_EQ(r.error().message, "The given data was not valid JSON.");
}

TEST_F(JSONStoreTest, LoadFollowsALinkToARegularFile) {
    const JSONStore<std::vector<BlockedAttempt>> real(tmp.path() / "real.json");
    ASSERT_TRUE(real.save(samples::attempts()));
    fs::create_symlink(tmp.path() / "real.json", tmp.path() / "link.json");
    EXPECT_EQ(loaded(JSONStore<std::vector<BlockedAttempt>>(tmp.path() / "link.json")),
              samples::attempts());
}

// A folder or a FIFO where the file should be is a read error; the FIFO is never opened for a
// read that would wait for a writer.
TEST_F(JSONStoreTest, SomethingOtherThanAFileIsAReadErrorAndNeverHangs) {
    fs::create_directories(tmp.path() / "folder.json");
    ASSERT_EQ(::mkfifo((tmp.path() / "fifo.json").c_str(), 0600), 0);
    for (const char *name : {"folder.json", "fifo.json"}) {
        auto r = JSONStore<std::vector<Profile>>(tmp.path() / name).load();
        ASSERT_FALSE(r) << name;
        EXPECT_EQ(r.error().kind, Error::Kind::readFailed) << name;
        EXPECT_NE(r.error().code, 0);
        // The message has to name the file concerned.
        EXPECT_NE(r.error().message.find(name), std::string::npos) << r.error().message;
    }
}

TEST_F(JSONStoreTest, UnreadableFileIsAReadError) {
    // Permission bits do not stop root from reading, so the load would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const JSONStore<std::vector<Profile>> store(tmp.path() / "profiles.json");
    ASSERT_TRUE(store.save(samples::profiles()));
    // Taken away after the save, which needed to create the file. The folder keeps its
    // permissions, so the file can still be deleted later.
    fs::permissions(store.url(), fs::perms::none);
    auto r = store.load();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, Error::Kind::readFailed);
}

// Four folders are missing on the way to the file.
TEST_F(JSONStoreTest, SaveCreatesMissingFoldersThenTheFile) {
    const fs::path deep = tmp.path() / "a" / "b" / "c" / "Orvane" / "routines.json";
    ASSERT_TRUE(JSONStore<std::vector<Routine>>(deep).save(samples::routines()));
    EXPECT_TRUE(fs::is_regular_file(deep));
    EXPECT_EQ(namesIn(deep.parent_path()), std::vector<std::string>{"routines.json"});
}

TEST_F(JSONStoreTest, SecondSaveLeavesTheSecondValuePrettyPrintedWithKeysAscending) {
    const JSONStore<std::vector<Profile>> store(data() / "profiles.json");
    ASSERT_TRUE(store.save(samples::profiles()));
    auto second = samples::profiles();
    // Leaves a single profile, so anything remaining from the longer first save would break the
    // parse or the size check.
    second.erase(second.begin());
    second[0].name = "Walk outside";
    ASSERT_TRUE(store.save(second));
    EXPECT_EQ(loaded(store), second);

    const std::string text = contents(store.url());
    // ordered_json keeps the keys as the file has them. The plain json type sorts them itself, and
    // the check for ascending keys would then pass whatever the file held.
    const auto j = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(j.size(), 1u);
    std::vector<std::string> keys;
    for (const auto &item : j[0].items())
        keys.push_back(item.key());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // Changing which keys a profile is written with changes this number.
    EXPECT_EQ(keys.size(), 11u);
    // Dumping the parsed value again must give the same bytes, which fixes the indent of two and
    // the final newline.
    EXPECT_EQ(j.dump(2) + "\n", text);
    EXPECT_EQ(namesIn(data()), std::vector<std::string>{"profiles.json"});
}

// The new contents go to a new file that replaces the old one, so a reader that opened the old
// file still reads it whole.
TEST_F(JSONStoreTest, SaveReplacesTheFileInOneStep) {
    const JSONStore<std::vector<BlockedAttempt>> store(data() / "attempts.json");
    ASSERT_TRUE(store.save(samples::attempts()));
    const std::string before = contents(store.url());
    // Opened before the second save and read after it. Its descriptor stays with the old file, so
    // a save that rewrote the file in place would show here as changed text.
    std::ifstream reader(store.url(), std::ios::binary);
    ASSERT_TRUE(store.save({}));
    std::stringstream old;
    old << reader.rdbuf();
    EXPECT_EQ(old.str(), before);
    // An empty list is still written as a list, not as an empty file.
    EXPECT_EQ(contents(store.url()), "[]\n");
}

namespace {
// Files may grow no larger than `bytes` while it lives; a larger write fails with EFBIG
// (even for root) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Comes before the limit is lowered, because the default action of SIGXFSZ ends the
        // process. The destructor goes the other way round: limit first, handler last.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard one stays, so the old value can be restored
        // without privileges.
        limit.rlim_cur = bytes;
        // A refused limit would let the save succeed, so the test asserts ok() before relying on
        // it.
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
    bool ok_ = false;
};
} // namespace

TEST_F(JSONStoreTest, FailedSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
    const JSONStore<std::vector<SessionLogEntry>> store(data() / "log.json");
    auto small = samples::log();
    // One entry makes a file smaller than the full log, which the limit below depends on.
    small.resize(1);
    ASSERT_TRUE(store.save(small));
    const std::string before = contents(store.url());

    // The write itself fails half-way.
    {
        // The limit is the exact size of the one-entry file, so writing the full log gets under
        // way and then fails with EFBIG. It holds for every file the process writes, hence the
        // narrow scope.
        FileSizeLimit limit(before.size());
        ASSERT_TRUE(limit.ok());
        auto r = store.save(samples::log());
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().kind, Error::Kind::writeFailed);
        EXPECT_EQ(r.error().code, EFBIG);
    }
    EXPECT_EQ(contents(store.url()), before);
    EXPECT_EQ(namesIn(data()), std::vector<std::string>{"log.json"});

    // The value cannot be encoded: the file is not touched.
    auto unwritable = samples::log();
    // A date this far out has no written form, so encoding fails. The error names the value by its
    // place in the list and its field, and its kind is invalidValue, not writeFailed.
    unwritable[0].endedAt = Date::max();
    auto r = store.save(unwritable);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, Error::Kind::invalidValue);
    EXPECT_EQ(r.error().pathText(), "Index 0.endedAt");
    EXPECT_EQ(contents(store.url()), before);
    EXPECT_EQ(namesIn(data()), std::vector<std::string>{"log.json"});
}

TEST_F(JSONStoreTest, SaveOverAFolderFailsAndLeavesItAsItWas) {
    // The inner folder lets the test see that the contents survived too.
    fs::create_directories(data() / "log.json" / "inside");
    auto r = JSONStore<std::vector<SessionLogEntry>>(data() / "log.json").save(samples::log());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, Error::Kind::writeFailed);
    EXPECT_TRUE(fs::is_directory(data() / "log.json" / "inside"));
    EXPECT_EQ(namesIn(data()), std::vector<std::string>{"log.json"});
}

TEST_F(JSONStoreTest, SaveWhereNoFolderCanBeMadeFails) {
    // A regular file stands where a folder is needed, so no folder can be created below it.
    write(tmp.path() / "plain", "keep");
    auto r = JSONStore<std::vector<Profile>>(tmp.path() / "plain" / "Orvane" / "profiles.json")
                 .save(samples::profiles());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, Error::Kind::writeFailed);
    EXPECT_EQ(contents(tmp.path() / "plain"), "keep");
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"plain"});
}

TEST(StoreLocation, DataFolderFollowsXdgDataHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        ScopedEnv home("HOME", "/home/ada");
        EXPECT_EQ(*StoreLocation::applicationSupport("log.json"),
                  fs::path("/srv/data/Orvane/log.json"));
        EXPECT_EQ(*StoreLocation::applicationSupport("Media"), fs::path("/srv/data/Orvane/Media"));
    }
    // Unset, empty and relative values all fall back to .local/share below HOME. A null pointer
    // makes ScopedEnv unset the variable, and each round restores it before the next.
    for (const char *xdg : {static_cast<const char *>(nullptr), "", "relative/data"}) {
        ScopedEnv x("XDG_DATA_HOME", xdg);
        ScopedEnv home("HOME", "/home/ada");
        EXPECT_EQ(*StoreLocation::applicationSupport("profiles.json"),
                  fs::path("/home/ada/.local/share/Orvane/profiles.json"))
            << (xdg ? xdg : "unset");
    }
    // Forming the location creates nothing.
    TempFolder tmp;
    // Declared after the folder, so the variable is put back before the folder it names goes away.
    ScopedEnv x("XDG_DATA_HOME", tmp.path().c_str());
    ASSERT_TRUE(StoreLocation::applicationSupport("state.json"));
    EXPECT_TRUE(namesIn(tmp.path()).empty());
}

TEST_F(JSONStoreTest, ASaveFromAViewOfTheElementsWritesTheSameFile) {
    const JSONStore<std::vector<SessionLogEntry>> store(data() / "log.json");
    // Kept in a local because the spans below only point into it.
    const auto log = samples::log();
    ASSERT_TRUE(store.save(log));
    const std::string whole = contents(store.url());
    // The view covers the first two entries, so the file must hold just those. The full view
    // afterwards has to reproduce the vector's file byte for byte.
    ASSERT_TRUE(store.save(std::span<const SessionLogEntry>(log.data(), 2)));
    auto firstTwo = log;
    firstTwo.resize(2);
    EXPECT_EQ(loaded(store), firstTwo);
    ASSERT_TRUE(store.save(std::span<const SessionLogEntry>(log)));
    EXPECT_EQ(contents(store.url()), whole);
}

// Only what an interrupted save of this very file leaves behind goes: its own hidden name with
// six random letters or digits, as a regular file. Links are neither followed nor removed.
TEST_F(JSONStoreTest, StaleTemporaryFilesOfThisFileAreRemovedAndNothingElse) {
    const JSONStore<std::vector<SessionLogEntry>> store(data() / "log.json");
    // A missing folder is a success with nothing removed. An error would turn into 99, a count
    // that no check here expects.
    EXPECT_EQ(store.removeStaleTemporaryFiles().value_or(99), 0u) << "no folder yet";
    fs::create_directories(data());
    write(tmp.path() / "outside.txt", "keep");
    const std::vector<std::string> removed = {".log.json.aB3xY9", ".log.json.000000"};
    // Each name misses the pattern in one respect: four or seven characters instead of six, a
    // hyphen, no leading dot, another store's file, or an X where the dot belongs. The link and
    // the folder fit by name, and only their type keeps them; log.json is the stored file itself.
    const std::vector<std::string> kept = {
        "log.json",         ".log.json.aB3x",   ".log.json.aB3xY9Z",
        ".log.json.aB3-Y9", "log.json.aB3xY9",  ".profiles.json.aB3xY9",
        ".log.json.link01", ".log.json.folder", ".log.jsonXaB3xY9"};
    for (const auto &n : removed)
        write(data() / n, "half a file");
    for (const auto &n : kept)
        if (n != ".log.json.link01" && n != ".log.json.folder")
            write(data() / n, "someone else's");
    // Points at a file outside the folder, so following the link would damage something the test
    // can check.
    fs::create_symlink(tmp.path() / "outside.txt", data() / ".log.json.link01");
    fs::create_directories(data() / ".log.json.folder" / "inside");
    // "Folder" is six letters as well, so the name still fits the pattern. The expected list takes
    // over the new spelling.
    fs::rename(data() / ".log.json.folder", data() / ".log.json.Folder");
    auto keptNames = kept;
    std::replace(keptNames.begin(), keptNames.end(), std::string(".log.json.folder"),
                 std::string(".log.json.Folder"));

    auto r = store.removeStaleTemporaryFiles();
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(*r, removed.size());
    // The replaced name sorts differently, and namesIn returns sorted names.
    std::sort(keptNames.begin(), keptNames.end());
    EXPECT_EQ(namesIn(data()), keptNames);
    EXPECT_EQ(contents(tmp.path() / "outside.txt"), "keep");
    EXPECT_TRUE(fs::is_directory(data() / ".log.json.Folder" / "inside"));
}

// A cleanup, in this process or another, never takes the file of a write under way for one an
// interrupted write left: a temporary file that is locked stays, the write it belongs to ends
// well, and an unlocked one beside it goes.
TEST_F(JSONStoreTest, ACleanupLeavesTheTemporaryFileOfAWriteUnderWay) {
    const JSONStore<std::vector<SessionLogEntry>> store(data() / "log.json");
    fs::create_directories(data());
    write(data() / ".log.json.Stale1", "half a file");
    // Stays empty if the producer is never called, which the assertion below tells apart from a
    // cleanup that failed.
    std::optional<Result<std::size_t>> duringWrite;
    auto saved = writeFileAtomically(store.url(), [&](const ByteSink &sink) -> Result<void> {
        // The sink returns false when it could not take the bytes, and the producer passes that on
        // as a failed write.
        if (!sink("[]"))
            return fail(Error{});
        // At this point the folder holds both the stale file and the writer's own temporary file.
        // A count of 1 means the writer's was left alone; had it gone too, the save could not
        // finish.
        duringWrite = store.removeStaleTemporaryFiles();
        return {};
    });
    ASSERT_TRUE(saved) << saved.error().message;
    ASSERT_TRUE(duringWrite && *duringWrite);
    EXPECT_EQ(**duringWrite, 1u) << "only the stale one goes";
    EXPECT_EQ(namesIn(data()), std::vector<std::string>{"log.json"});
    EXPECT_EQ(contents(store.url()), "[]");

    // A file another writer holds locked, by its own open of the file.
    write(data() / ".log.json.Held01", "being written");
    // flock belongs to the open file, not to the process, so this second open conflicts with the
    // cleanup's own even inside one process. That lets the test play another writer.
    const int held = ::open((data() / ".log.json.Held01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // LOCK_NB makes a lock already taken fail at once instead of waiting.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(store.removeStaleTemporaryFiles().value_or(99), 0u);
    EXPECT_TRUE(fs::exists(data() / ".log.json.Held01"));
    ::close(held);
    // Closing the descriptor released the lock, so the same file now counts as left behind.
    EXPECT_EQ(store.removeStaleTemporaryFiles().value_or(99), 1u) << "once its writer is gone";
    EXPECT_EQ(namesIn(data()), std::vector<std::string>{"log.json"});
}

// The store writes through the writer it was given, which sees the store's own path and the
// same bytes a save to the disk writes; the writer's error is the save's.
TEST_F(JSONStoreTest, ASaveGoesThroughTheStoresWriterAndReturnsItsError) {
    const auto value = samples::log();
    // An ordinary save whose bytes serve as the reference for the comparison at the end.
    const JSONStore<std::vector<SessionLogEntry>> direct(data() / "direct.json");
    ASSERT_TRUE(direct.save(value));
    // The writer holds this by reference, so changing it later switches the same const store from
    // failing to writing.
    bool failing = true;
    std::vector<fs::path> asked;
    const JSONStore<std::vector<SessionLogEntry>> store(
        data() / "log.json",
        [&](const fs::path &path, const ByteProducer &produce) -> Result<void> {
            // Recorded before the failure, so the failed save and the good one each leave an entry
            // in the final list.
            asked.push_back(path);
            if (failing) {
                Error e;
                e.kind = Error::Kind::writeFailed;
                e.message = "the disk is full";
                return fail(e);
            }
            // The producer is run only here. On the failing path it is dropped unused, so no file
            // appears.
            return writeFileAtomically(path, produce);
        });
    auto r = store.save(value);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "the disk is full");
    EXPECT_FALSE(fs::exists(store.url()));
    failing = false;
    // Saving from a span must go through the given writer as well, not straight to the disk.
    ASSERT_TRUE(store.save(std::span<const SessionLogEntry>(value)));
    EXPECT_EQ(asked, (std::vector<fs::path>{store.url(), store.url()}));
    EXPECT_EQ(contents(store.url()), contents(direct.url()));
}

TEST(StoreLocation, EachUserFolderFollowsItsVariableOrFallsBackBelowHome) {
    using StoreLocation::UserFolder;
    struct Case {
        UserFolder folder;
        const char *variable;
        const char *belowHome;
    };
    // Each folder is paired with its variable and the path used below HOME when that variable
    // gives no usable value.
    for (const Case &c : {Case{UserFolder::data, "XDG_DATA_HOME", ".local/share"},
                          Case{UserFolder::state, "XDG_STATE_HOME", ".local/state"},
                          Case{UserFolder::config, "XDG_CONFIG_HOME", ".config"}}) {
        ScopedEnv home("HOME", "/home/ada");
        {
            ScopedEnv xdg(c.variable, "/srv/x");
            // The variable's value comes back as it is; the "Orvane" part is added by
            // applicationSupport, not here.
            EXPECT_EQ(*StoreLocation::userFolder(c.folder), fs::path("/srv/x")) << c.variable;
        }
        // A relative path counts as no value, just like an unset or empty variable, so the result
        // does not depend on the working directory.
        for (const char *value : {static_cast<const char *>(nullptr), "", "relative/x"}) {
            ScopedEnv xdg(c.variable, value);
            EXPECT_EQ(*StoreLocation::userFolder(c.folder), fs::path("/home/ada") / c.belowHome)
                << c.variable << "=" << (value ? value : "unset");
        }
    }
}
