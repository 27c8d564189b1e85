// Saves on a real file system that runs out of room or turns read-only: a small tmpfs over the
// data folder, in a mount namespace of this process's own, so nothing outside the test sees it.
// Its own main enters the namespace before any thread starts; where that is not allowed (no
// root, no CAP_SYS_ADMIN) every test here is skipped.
#include "controller_support.h"

#include "orvane/store/jsonstore.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

bool privateMounts = false;

constexpr const char *tmpfsOptions = "size=1m,mode=0755";

// A tmpfs of one MiB over `folder` for the life of the value.
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder) : folder_(folder.toStdString()) {
        mounted_ = ::mount("orvane-test", folder_.c_str(), "tmpfs", 0, tmpfsOptions) == 0;
        EXPECT_TRUE(mounted_) << "mount " << folder_ << ": " << std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Takes every free byte, as a download that filled the disk would.
    void fill() {
        const auto filler = folder_ / "filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::string chunk(4096, 'x');
        for (std::size_t size : {chunk.size(), std::size_t{1}})
            while (::write(fd, chunk.data(), size) > 0) {
            }
        ::close(fd);
    }
    void makeRoom() { std::filesystem::remove(folder_ / "filler"); }

    void setReadOnly(bool readOnly) {
        unsigned long flags = MS_REMOUNT;
        if (readOnly)
            flags |= MS_RDONLY;
        ASSERT_EQ(::mount(nullptr, folder_.c_str(), nullptr, flags, tmpfsOptions), 0)
            << std::strerror(errno);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto &e : std::filesystem::directory_iterator(folder_))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

// The ways a disk stops taking writes, and how each one is mended.
struct Breakage {
    const char *name;
    const char *error;
    void (*breakIt)(SmallDisk &);
    void (*mend)(SmallDisk &);
};

const Breakage breakages[] = {
    {"full", "No space left on device", [](SmallDisk &d) { d.fill(); },
     [](SmallDisk &d) { d.makeRoom(); }},
    {"read-only", "Read-only file system", [](SmallDisk &d) { d.setReadOnly(true); },
     [](SmallDisk &d) { d.setReadOnly(false); }},
};

struct Library {
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk)}, false,
                                Strictness::gentle);
};

std::vector<SessionLogEntry> storedLog(const ControllerRig &rig) {
    auto loaded =
        JSONStore<std::vector<SessionLogEntry>>(rig.file("log.json").toStdString()).load();
    return loaded && *loaded ? **loaded : std::vector<SessionLogEntry>{};
}

// A rig that writes with the real atomic writer onto a small disk over its data folder.
struct DiskRig {
    ControllerRig rig;
    SmallDisk disk{rig.data};
    Library lib;
    DiskRig() {
        rig.writeFile = {};
        rig.seed({lib.deep, lib.walk}, {lib.day});
    }
    // The controller goes first, while its folder is still the small disk.
    ~DiskRig() { rig.controller.reset(); }
};

#define REQUIRE_PRIVATE_MOUNTS()                                                                   \
    if (!privateMounts)                                                                            \
    GTEST_SKIP() << "needs a mount namespace of its own (root or CAP_SYS_ADMIN)"

} // namespace

// A block that ends while the disk takes no writes reaches the disk once it does again, with no
// further change; the failed tries leave no temporary file behind.
TEST(SavesOnARealDisk, ABlockRunWhileTheDiskFailedReachesItOnceTheDiskIsMended) {
    REQUIRE_PRIVATE_MOUNTS();
    for (const Breakage &b : breakages) {
        DiskRig d;
        auto &c = d.rig.launch();
        c.start();
        d.rig.settle();
        c.waitForPendingSaves();

        b.breakIt(d.disk);
        d.rig.tickAt(at(9, 25));
        c.waitForPendingSaves();
        ASSERT_EQ(c.log().size(), 1u) << b.name;
        const QStringList failed =
            d.rig.logLinesContaining(QStringLiteral("Saving log.json failed"));
        ASSERT_EQ(failed.size(), 1) << b.name;
        EXPECT_TRUE(failed[0].contains(QLatin1String(b.error))) << failed[0].toStdString();
        EXPECT_TRUE(storedLog(d.rig).empty()) << b.name;

        b.mend(d.disk);
        d.rig.timers.advance(SaveBackoff{}.delay(1));
        c.waitForPendingSaves();
        EXPECT_EQ(storedLog(d.rig), c.log()) << b.name;
        for (const std::string &n : d.disk.names())
            EXPECT_NE(n[0], '.') << b.name << ": " << n;

        const auto entry = c.log().front();
        auto &again = d.rig.launch();
        ASSERT_FALSE(again.log().empty()) << b.name;
        EXPECT_EQ(again.log().front(), entry) << b.name;
    }
}

// A quit while the disk still takes nothing logs each file it could not save.
TEST(SavesOnARealDisk, AQuitWhileTheDiskStillFailsLogsWhatWasNotSaved) {
    REQUIRE_PRIVATE_MOUNTS();
    for (const Breakage &b : breakages) {
        DiskRig d;
        auto &c = d.rig.launch();
        c.start();
        d.rig.settle();
        c.waitForPendingSaves();
        b.breakIt(d.disk);
        d.rig.tickAt(at(9, 25));
        const auto mark = d.rig.mark();

        c.flushSavesForQuit();
        const QStringList lost =
            d.rig.linesSince(mark).filter(QStringLiteral("ERROR [store] (main) Quitting with "));
        ASSERT_EQ(lost.size(), 2) << b.name;
        EXPECT_TRUE(lost[0].startsWith(QStringLiteral("ERROR [store] (main) Quitting with log.json "
                                                      "not saved; its latest changes are lost: ")))
            << lost[0].toStdString();
        EXPECT_TRUE(lost[0].contains(QLatin1String(b.error))) << lost[0].toStdString();
        EXPECT_TRUE(lost[1].contains(QStringLiteral("state.json not saved"))) << b.name;
        b.mend(d.disk);
    }
}

// An unreadable file found on a full disk cannot be copied aside: it is moved aside whole, and
// the retries that later write the file anew never touch it.
TEST(SavesOnARealDisk, ABrokenFileOnAFullDiskIsMovedAsideAndNeverOverwritten) {
    REQUIRE_PRIVATE_MOUNTS();
    DiskRig d;
    const QByteArray broken = QByteArray("[{\"broken\": ") + QByteArray(20000, '7');
    d.rig.write("log.json", broken);
    d.disk.fill();
    auto &c = d.rig.launch();
    EXPECT_TRUE(c.log().empty());
    c.start();
    d.rig.settle();
    d.rig.tickAt(at(9, 25));
    c.waitForPendingSaves();
    ASSERT_EQ(c.log().size(), 1u);
    EXPECT_EQ(d.rig.bytes("log.broken.json"), broken);

    d.disk.makeRoom();
    d.rig.timers.advance(SaveBackoff{}.delay(1));
    c.waitForPendingSaves();
    EXPECT_EQ(storedLog(d.rig), c.log());
    EXPECT_EQ(d.rig.bytes("log.broken.json"), broken);
}

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    // Before any thread exists, so that every thread of the process shares the namespace; the
    // mounts made below it are never seen outside.
    if (!listing)
        privateMounts = ::unshare(CLONE_NEWNS) == 0 &&
                        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QStringLiteral(ORVANE_TEST_HOME "/run-XXXXXX"));
    for (const char *name : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, (home.path() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
