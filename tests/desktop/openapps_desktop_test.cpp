// The block editor's "Open now" with real X clients: the library window's blocks tab, its apps
// scanned as the shell scans them (the desktop entries of a private XDG data folder and the
// window list of the real desktop), clients from x11-apps started and stopped under openbox.
#include "library/blocks_support.h"

#include "library/appspanel.h"
#include "library/librarywindow.h"
#include "platform/guard/appguard.h"
#include "platform/guard/guardfactory.h"
#include "widgets/segmentbar.h"
#include "xdesk.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace orvane::app {
namespace {

using testing::BlocksTab;
using testing::clickSegment;
using testing::modeBlock;
using testing::tileNames;
using testing::workBlock;
using testing::XClient;

constexpr int deadline = 20000; // ms; generous, a window usually shows within a few

class OpenApps : public BlocksTab {
protected:
    OpenApps() {
        // Only our own entries: the data home is the rig's (BlocksTab), the data dirs ours.
        qputenv("XDG_DATA_DIRS", entries.path().toUtf8());
        QDir().mkpath(entries.filePath(QStringLiteral("applications")));
        writeEntry("org.example.Eyes", "Eyes", "XEyes", "xeyes");
        writeEntry("org.example.Logo", "Logo", "XLogo", "xlogo");
        writeEntry("org.example.Clock", "Clock", "XClock", "xclock");
    }
    ~OpenApps() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clients.clear();
        guard.guard.reset();
        if (previousDataDirs)
            qputenv("XDG_DATA_DIRS", *previousDataDirs);
        else
            qunsetenv("XDG_DATA_DIRS");
    }

    void SetUp() override {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            GTEST_SKIP() << "needs the desktop of tools/with-desktop.sh";
        ASSERT_TRUE(desk.ok());
        // As the shell builds its scan: one entry index, shared with the guard's workspace.
        index = std::make_shared<DesktopEntryIndex>();
        guard = makeAppGuard(GuardEnvironment::fromProcess(), index, *rig.log);
        ASSERT_EQ(guard.backend, GuardBackend::x11);
        context.installedApps = [this] {
            ++scans;
            return index->installedApps(guard.guard->workspace());
        };
    }

    void writeEntry(const char *id, const char *name, const char *wmClass, const char *exec) {
        QFile f(entries.filePath(QStringLiteral("applications/%1.desktop").arg(QLatin1String(id))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[Desktop Entry]\nType=Application\nName=") + name +
                "\nStartupWMClass=" + wmClass + "\nExec=" + exec + '\n');
    }

    Workspace &workspace() { return guard.guard->workspace(); }

    bool listed(qint64 pid) { return workspace().app(qint32(pid)).has_value(); }

    // What the desktop runs, with the owner of each app, for a failure to say where an app
    // the test did not expect came from.
    std::string runningNow() {
        QStringList out;
        for (const WorkspaceApp &a : workspace().runningApps()) {
            QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(a.pid));
            const QByteArray line = cmd.open(QIODevice::ReadOnly) ? cmd.readAll() : QByteArray();
            out << QStringLiteral("%1 pid %2 (%3)")
                       .arg(a.appId)
                       .arg(a.pid)
                       .arg(QString::fromLocal8Bit(line)
                                .replace(QChar(u'\0'), QChar(u' '))
                                .trimmed());
        }
        return (QStringLiteral("running: ") + out.join(QStringLiteral("; "))).toStdString();
    }

    // Starts a client and waits until the workspace lists it with an ordinary window.
    XClient &start(const QString &program) {
        clients.push_back(std::make_unique<XClient>(
            program, QStringList{QStringLiteral("-geometry"), QStringLiteral("120x120")}));
        XClient &c = *clients.back();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto app = workspace().app(qint32(c.pid()));
                return app && app->regular;
            },
            deadline))
            << program.toStdString() << " never showed a window";
        return c;
    }

    // The library window on the blocks tab with this block's editor, as "Edit block" opens it.
    void openBlocks(Uuid id) {
        if (!window) {
            window = std::make_unique<LibraryWindow>(*rig.controller, context);
            rig.controller->openLibrary = [this] { window->show(); };
        }
        rig.controller->showBlocks(id);
        settle();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), deadline));
        ASSERT_TRUE(blocks() && blocks()->editor());
        ASSERT_TRUE(panel());
    }

    BlocksPane *blocks() const { return qobject_cast<BlocksPane *>(window->pane()); }
    AppsPanel *panel() const { return blocks()->editor()->appsPanel(); }

    QTemporaryDir entries;
    std::optional<QByteArray> previousDataDirs = qEnvironmentVariableIsSet("XDG_DATA_DIRS")
                                                     ? std::optional(qgetenv("XDG_DATA_DIRS"))
                                                     : std::nullopt;
    testing::XDesk desk;
    std::shared_ptr<DesktopEntryIndex> index;
    GuardChoice guard;
    std::vector<std::unique_ptr<XClient>> clients;
    std::unique_ptr<LibraryWindow> window;
};

// Two processes of one app, another app of our entries and one that no entry names: each is
// listed once, with the dot, named by its entry where there is one; the installed app that is
// not open is not. Search narrows the list; a click writes the app into the block on disk.
TEST_F(OpenApps, OpenNowListsEachRunningAppOnceAndAClickChoosesIt) {
    const Profile deep = workBlock("Deep");
    launch({deep, workBlock("Other")});
    start(QStringLiteral("xeyes"));
    start(QStringLiteral("xeyes"));
    start(QStringLiteral("xlogo"));
    start(QStringLiteral("xcalc")); // no desktop entry names it
    ASSERT_NO_FATAL_FAILURE(openBlocks(deep.id));
    EXPECT_EQ(scans, 1);

    AppsPanel *grid = panel();
    clickSegment(grid->filterBar(), 2);
    EXPECT_EQ(tileNames(*grid), (QStringList{u"Eyes"_qs, u"Logo"_qs, u"XCalc"_qs}));
    for (AppTile *t : grid->shownTiles())
        EXPECT_TRUE(t->isRunning()) << t->text().toStdString();
    EXPECT_EQ(grid->shownTiles()[0]->appId(), u"org.example.Eyes"_qs);
    EXPECT_EQ(grid->shownTiles()[2]->appId(), u"xcalc"_qs);
    EXPECT_FALSE(grid->grab().isNull()); // every tile paints, the one without an icon too

    clickSegment(grid->filterBar(), 1); // the installed app that is not open follows them
    EXPECT_EQ(tileNames(*grid), (QStringList{u"Eyes"_qs, u"Logo"_qs, u"XCalc"_qs, u"Clock"_qs}));
    EXPECT_FALSE(grid->tile(u"org.example.Clock"_qs)->isRunning());

    clickSegment(grid->filterBar(), 2);
    QTest::keyClicks(grid->searchField(), u"LO"_qs);
    EXPECT_EQ(tileNames(*grid), QStringList{u"Logo"_qs});
    grid->searchField()->clear();
    QTest::keyClicks(grid->searchField(), u"clock"_qs); // installed, but not open
    EXPECT_TRUE(grid->shownTiles().empty());
    EXPECT_TRUE(grid->emptyLabel()->isVisible());
    EXPECT_EQ(grid->emptyLabel()->text(), u"No apps found."_qs);
    grid->searchField()->clear();
    EXPECT_EQ(tileNames(*grid), (QStringList{u"Eyes"_qs, u"Logo"_qs, u"XCalc"_qs}));

    click(grid->tile(u"org.example.Eyes"_qs));
    click(grid->tile(u"xcalc"_qs));
    settle();
    EXPECT_EQ(storedBlock(deep.id)->macBundleIDs,
              (std::set<std::string>{"org.example.Eyes", "xcalc"}));
    EXPECT_EQ(grid->countLabel()->text(), u"2 chosen"_qs);
    EXPECT_EQ(grid->tile(u"org.example.Eyes"_qs)->markSymbol(), u"checkmark.circle.fill"_qs);
    EXPECT_EQ(tileNames(*grid), (QStringList{u"Eyes"_qs, u"Logo"_qs, u"XCalc"_qs}))
        << "choosing keeps the open apps in view";
    EXPECT_EQ(scans, 1);
}

// The editor scans once, when it shows: a client that quits stays listed there, and the next
// editor, after another block was selected, scans again without it and with one started since;
// this program's own window is never among them.
TEST_F(OpenApps, AClientThatQuitsLeavesTheListOfTheNextEditor) {
    const Profile mail = modeBlock(BlockMode::blockApps, "Mail");
    const Profile other = workBlock("Other");
    launch({mail, other});
    XClient &eyes = start(QStringLiteral("xeyes"));
    start(QStringLiteral("xlogo"));
    ASSERT_NO_FATAL_FAILURE(openBlocks(mail.id));
    clickSegment(panel()->filterBar(), 2);
    ASSERT_EQ(tileNames(*panel()), (QStringList{u"Eyes"_qs, u"Logo"_qs}));

    const qint64 eyesPid = eyes.pid();
    eyes.kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listed(eyesPid); }, deadline));
    start(QStringLiteral("xclock"));
    settle();
    EXPECT_EQ(tileNames(*panel()), (QStringList{u"Eyes"_qs, u"Logo"_qs}))
        << "the open editor keeps the apps it scanned";
    EXPECT_EQ(scans, 1);

    // By now the desktop lists this window too; the program's own windows are never offered.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return listed(QCoreApplication::applicationPid()); }, deadline));
    click(blocks()->row(other.id));
    settle();
    click(blocks()->row(mail.id));
    settle();
    EXPECT_EQ(scans, 3);
    AppsPanel *fresh = panel();
    EXPECT_EQ(fresh->filterBar()->selectedIndex(), 0) << "a new editor starts on Chosen";
    clickSegment(fresh->filterBar(), 2);
    EXPECT_EQ(tileNames(*fresh), (QStringList{u"Clock"_qs, u"Logo"_qs})) << runningNow();
    for (AppTile *t : fresh->shownTiles())
        EXPECT_TRUE(t->isRunning()) << t->text().toStdString();

    // A block that hides apps: the chosen one is marked so on disk and on its tile.
    click(fresh->tile(u"org.example.Clock"_qs));
    settle();
    EXPECT_EQ(storedBlock(mail.id)->macBundleIDs, std::set<std::string>{"org.example.Clock"});
    EXPECT_EQ(fresh->tile(u"org.example.Clock"_qs)->markSymbol(), u"nosign"_qs);
}

} // namespace
} // namespace orvane::app
