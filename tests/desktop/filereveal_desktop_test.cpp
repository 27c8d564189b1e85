// Show Log File on the private session bus: the file manager is asked to show the file, and
// when none takes the request the folder is opened instead, through a fake opener standing for
// the desktop's URL handler.

#include "../app/shell/shell_support.h"
#include "fakes/fakedbusservice.h"
#include "platform/log/applog.h"
#include "platform/ports/filereveal.h"
#include "platform/ports/instanceclaim.h"
#include "shell/appshell.h"
#include "shell/statusmenu.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orvane::app {
namespace {

constexpr int deadlineMs = 15000;

const QString fileManagerName = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

QString busAddress() {
    return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
}

// Every reply already sent to this process's session connection has been taken in and its
// handlers have run.
void settleSessionBus() {
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QString logText(AppLog &log) {
    log.flush();
    QFile f(log.filePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Opener {
    bool works = true;
    std::vector<QUrl> opened;
    FolderOpener function() {
        return [this](const QUrl &folder) {
            opened.push_back(folder);
            return works;
        };
    }
};

TEST(FileRevealTest, TheFolderOpensWhenNoFileManagerShowsTheFile) {
    // One without ShowItems answers the call with an error, as a file manager does that
    // cannot show files.
    enum class FileManager { absent, failing, showing };
    struct Case {
        const char *name;
        FileManager fileManager;
        bool openerWorks;
        bool folderOpened;
        QString logLine;
    };
    const Case cases[] = {
        {"no file manager on the bus", FileManager::absent, true, true,
         QStringLiteral("No file manager shows items (org.freedesktop.DBus.Error.ServiceUnknown); "
                        "opening the log folder")},
        {"a file manager that refuses", FileManager::failing, true, true,
         QStringLiteral("No file manager shows items (org.freedesktop.DBus.Error.Unknown")},
        {"a file manager that shows it", FileManager::showing, true, false, QString()},
        {"nothing opens the folder either", FileManager::absent, false, true,
         QStringLiteral("WARN  [ui] (main) The log folder could not be opened: ")},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        QTemporaryDir dir;
        AppLog log(dir.filePath(QStringLiteral("logs")), false);
        log.info(LogArea::app, QStringLiteral("started"));
        std::optional<test::FakeDBusService> fileManager;
        if (k.fileManager != FileManager::absent) {
            fileManager.emplace(busAddress(), fileManagerName);
            ASSERT_TRUE(fileManager->ownsName());
            if (k.fileManager == FileManager::showing)
                fileManager->handle(fileManagerPath, fileManagerName, QStringLiteral("ShowItems"),
                                    [](const QDBusMessage &) { return QVariantList{}; });
        }
        Opener opener{k.openerWorks, {}};
        const auto reveal = makeFileReveal(log, opener.function());
        reveal->reveal(log.filePath());

        const QUrl folder = QUrl::fromLocalFile(QFileInfo(log.filePath()).absolutePath());
        if (k.folderOpened) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.opened.empty(); }, deadlineMs));
            EXPECT_EQ(opener.opened, std::vector<QUrl>{folder}) << "once, the file's own folder";
        } else {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !fileManager->calls(QStringLiteral("ShowItems")).empty(); },
                deadlineMs));
            settleSessionBus();
            EXPECT_TRUE(opener.opened.empty()) << "the file manager showed it";
        }
        const QString text = logText(log);
        if (k.logLine.isEmpty())
            EXPECT_FALSE(text.contains(QStringLiteral("No file manager"))) << text.toStdString();
        else
            EXPECT_TRUE(text.contains(k.logLine)) << text.toStdString();
        if (!k.openerWorks) {
            EXPECT_TRUE(text.contains(folder.toLocalFile())) << "the warning names the folder";
        }
    }
}

// A reply that comes after the reveal is gone reaches nothing.
TEST(FileRevealTest, AReplyAfterTheRevealIsGoneIsDropped) {
    QTemporaryDir dir;
    AppLog log(dir.filePath(QStringLiteral("logs")), false);
    // No file manager: the bus answers at once with an error, which would open the folder.
    Opener opener;
    auto reveal = makeFileReveal(log, opener.function());
    reveal->reveal(log.filePath());
    reveal.reset();
    settleSessionBus();
    EXPECT_TRUE(opener.opened.empty());
    // The same request with the reveal kept does open it: the reply had come.
    auto kept = makeFileReveal(log, opener.function());
    kept->reveal(log.filePath());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opener.opened.empty(); }, deadlineMs));
}

class HeldClaim final : public InstanceClaim {
public:
    Outcome outcome() const override { return Outcome::ours; }
    QString means() const override { return QStringLiteral("test"); }
    bool askOwnerToShow() override { return false; }
};

// The desktop's URL handler for file URLs, taken over for the test.
class FileUrlHandler : public QObject {
    Q_OBJECT
public:
    FileUrlHandler() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FileUrlHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    std::vector<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.push_back(url); }
};

// The whole way from the menu: with no file manager, the shell's own reveal opens the log's
// folder through the desktop's handler.
TEST(FileRevealTest, TheMenusShowLogFileOpensTheFolderWithoutAFileManager) {
    QTemporaryDir dir;
    for (const char *name : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(name, dir.filePath(QLatin1String(name)).toLocal8Bit());
    FileUrlHandler handler;
    HeldClaim claim;
    AppShell shell(claim, nullptr);
    shell.statusMenu().fire(MenuCommand::showLogFile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !handler.opened.empty(); }, deadlineMs));
    EXPECT_EQ(handler.opened.front(),
              QUrl::fromLocalFile(QFileInfo(shell.log().filePath()).absolutePath()));
    EXPECT_EQ(handler.opened.size(), 1u);
}

} // namespace
} // namespace orvane::app

#include "filereveal_desktop_test.moc"
