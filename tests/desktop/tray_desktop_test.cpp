// The shell in this process, with a real XEmbed tray: the icon is taken in, clicks on it open
// the popover and the menu, and its picture follows the phase.

#include "trayshell_support.h"

#include "../app/shell/shell_support.h"
#include "controller/sessioncontroller.h"
#include "fakes/fakedbusservice.h"
#include "orvane/store/jsonstore.h"
#include "platform/ports/instanceclaim.h"
#include "shell/appshell.h"
#include "shell/popover/popoverwindow.h"
#include "shell/statusmenu.h"
#include "shell/trayicon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace orvane::app {
namespace {

using testing::TrayHost;
using testing::xdotool;

using testing::click;
using testing::HeldClaim;
using testing::Home;
using testing::PaintCounter;
using testing::popupReport;
using testing::restingIcon;
using testing::shots;
using testing::trayWidget;

TEST(TrayDesktopTest, TheIconIsTakenInAndClicksOpenThePopoverAndTheMenu) {
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady());
    Home home;
    HeldClaim claim;
    Date clock = systemNow();
    AppShell shell(claim, nullptr, [&] { return clock; });
    testing::LoopGaps::watch();
    ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());

    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QWidget *icon = trayWidget();
            return icon && icon->isVisible() && tray.isEmbedded(icon->winId()) &&
                   shell.tray().anchor();
        },
        20000))
        << "the tray took the icon in";
    // The tray moves the icon into place after taking it in: follow it until it rests. On the
    // way trayer grows from the screen's edge, the icon past it, and Qt may agree with the
    // server on that place for a moment.
    QRect onServer;
    const bool settled = QTest::qWaitFor(
        [&] {
            QWidget *icon = trayWidget();
            if (!icon || !tray.isEmbedded(icon->winId()))
                return false;
            onServer = tray.rootGeometry(icon->winId());
            return shell.tray().anchor() == onServer &&
                   QGuiApplication::primaryScreen()->geometry().contains(onServer);
        },
        10000);
    EXPECT_TRUE(settled) << "Qt says " << shell.tray().anchor()->x() << ","
                         << shell.tray().anchor()->y() << "; the server " << onServer.x() << ","
                         << onServer.y();
    const QRect where = onServer;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(where)) << "a real place on the screen";
    EXPECT_LE(where.top(), 24) << "in the panel at the top";
    EXPECT_GE(where.width(), 16);
    EXPECT_FALSE(shell.popover().isOpen());

    click(where.center(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.popover().isOpen(); }, 10000))
        << "a left click opens the popover" << popupReport(tray, &shell.popover());
    EXPECT_GE(shell.popover().geometry().top(), where.bottom()) << "under the icon";
    click(where.center(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shell.popover().isOpen(); }, 10000))
        << "and a second one closes it" << popupReport(tray, &shell.popover());

    click(where.center(), 3);
    QMenu *menu = shell.statusMenu().menu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 10000))
        << "a right click opens the menu" << popupReport(tray, menu);
    EXPECT_FALSE(shell.popover().isOpen());
    PaintCounter painted(menu);
    auto grabMenu = [&](const char *name) {
        // The screen shows the menu once it has painted itself.
        const int before = painted.count;
        ASSERT_TRUE(menu->isVisible()) << name << popupReport(tray, menu);
        // Asked again on every turn of the wait: on a busy machine the menu can be visible to Qt
        // before the server has mapped it, and a paint asked for then never comes.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                if (painted.count > before)
                    return true;
                menu->update();
                return false;
            },
            10000))
            << name << ": the menu painted " << painted.count - before << " times"
            << popupReport(tray, menu);
        QCoreApplication::processEvents();
        QGuiApplication::primaryScreen()
            ->grabWindow(0, menu->x() - 40, 0, menu->width() + 80, menu->y() + menu->height() + 10)
            .save(shots().filePath(QLatin1String(name)));
    };
    grabMenu("tray-menu-idle.png");
    const QRect panel(screen.right() - 300, 0, 301, 24);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 10000))
        << "Escape closes the menu" << popupReport(tray, menu);

    // The icon by phase, as Qt draws it into the tray's window, and the panel around it.
    // Each phase's icon also goes, eight times enlarged, onto one sheet to look at.
    std::vector<QImage> sheet;
    auto grab = [&](const char *name) {
        const QString n = QLatin1String(name);
        QWidget *icon = trayWidget();
        ASSERT_TRUE(icon);
        const QImage picture = icon->grab().toImage();
        EXPECT_TRUE(picture.save(
            shots().filePath(QStringLiteral("tray-icon-") + n + QStringLiteral(".png"))));
        sheet.push_back(
            picture.scaled(picture.size() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QGuiApplication::primaryScreen()
            ->grabWindow(0, panel.x(), panel.y(), panel.width(), panel.height())
            .save(shots().filePath(QStringLiteral("tray-panel-") + n + QStringLiteral(".png")));
    };
    SessionController &session = shell.session();
    grab("idle");
    const int iconsIdle = shell.tray().iconChanges();
    clock = addSeconds(clock, 1);
    session.clockTick();
    EXPECT_EQ(shell.tray().iconChanges(), iconsIdle) << "nothing new to show, no new icon";

    session.start();
    ASSERT_EQ(session.state().phase, Phase(phase::Focus{0}));
    EXPECT_EQ(shell.tray().label().image, LabelImage::ring);
    EXPECT_EQ(shell.tray().item().toolTip(), u"\u2068Deep &amp; wide\u2069 · 25 min left"_qs);
    grab("focus-start");
    clock = addSeconds(clock, 15 * 60);
    session.clockTick();
    EXPECT_EQ(shell.tray().label().minutes, 10);
    grab("focus-10m");
    clock = addSeconds(clock, 10 * 60);
    session.clockTick();
    ASSERT_EQ(session.state().phase, Phase(phase::FreeBreak{1}));
    grab("free-break");
    int shows = 0, hides = 0;
    QObject::connect(menu, &QMenu::aboutToShow, [&] { ++shows; });
    QObject::connect(menu, &QMenu::aboutToHide, [&] { ++hides; });
    click(where.center(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 10000))
        << shows << " shown, " << hides << " hidden" << popupReport(tray, menu);
    grabMenu("tray-menu-free-break.png");
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    clock = addSeconds(clock, 5 * 60);
    session.clockTick();
    ASSERT_EQ(session.state().phase, Phase(phase::BreakPending{2}));
    EXPECT_EQ(shell.tray().label().image, LabelImage::figureStand);
    grab("break-pending");
    session.send(ev::MovementVerified{});
    ASSERT_EQ(session.state().phase, Phase(phase::BreakVerified{2}));
    grab("break-verified");
    session.send(ev::Stop{});
    EXPECT_EQ(shell.tray().label().image, LabelImage::appIcon);

    QImage all(static_cast<int>(sheet.size()) * 200, 200, QImage::Format_ARGB32);
    all.fill(QColor(0x33, 0x33, 0x38));
    QPainter p(&all);
    for (std::size_t i = 0; i < sheet.size(); ++i)
        p.drawImage(static_cast<int>(i) * 200 + 12, 12, sheet[i]);
    p.end();
    EXPECT_TRUE(all.save(shots().filePath(QStringLiteral("tray-icons-by-phase.png"))));
}

// The icon is shown first; what waits for it follows once the tray has taken it in, or at once
// when there is no tray: the run marker reaches the disk, and the popover is built before any
// click asks for it.
TEST(TrayDesktopTest, TheRunMarkerAndThePopoverFollowTheIcon) {
    for (const bool withTray : {true, false}) {
        SCOPED_TRACE(withTray ? "with a tray" : "without a tray");
        std::optional<TrayHost> tray;
        if (withTray) {
            tray.emplace();
            ASSERT_TRUE(tray->waitUntilReady());
        }
        Home home;
        HeldClaim claim;
        const QString settingsFile =
            home.dir.filePath(QStringLiteral("XDG_CONFIG_HOME/Orvane/Orvane.conf"));
        const auto markerOnDisk = [&] {
            QFile file(settingsFile);
            return file.open(QIODevice::ReadOnly) &&
                   file.readAll().contains("log.runInProgress=true");
        };
        const auto popoverBuilt = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.begin(), windows.end(),
                               [](QWidget *w) { return qobject_cast<PopoverWindow *>(w); });
        };
        AppShell shell(claim, nullptr);
        EXPECT_FALSE(markerOnDisk()) << "the icon waits for no disk";
        if (withTray) {
            EXPECT_FALSE(popoverBuilt()) << "nor for the popover";
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    QWidget *icon = trayWidget();
                    return icon && tray->isEmbedded(icon->winId());
                },
                20000))
                << "the tray took the icon in";
        }
        EXPECT_TRUE(QTest::qWaitFor(markerOnDisk, 20000));
        EXPECT_TRUE(QTest::qWaitFor(popoverBuilt, 20000));
    }
}

// The icon's first paint waits for no text: the menu's first build and the tooltip, set in a
// font, follow it. The menu opens whole all the same when asked for before that: at once, before
// the event loop's first turn, or with a right click as soon as the tray took the icon in.
TEST(TrayDesktopTest, TheMenuAndTheTooltipFollowTheIconAndTheMenuOpensAtOnce) {
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady());
    for (const bool beforeTheLoop : {true, false}) {
        SCOPED_TRACE(beforeTheLoop ? "opened before the event loop ran"
                                   : "opened with a right click as the icon came");
        Home home;
        HeldClaim claim;
        AppShell shell(claim, nullptr);
        StatusMenu &status = shell.statusMenu();
        QMenu *menu = status.menu();
        EXPECT_EQ(status.builds(), 0) << "the icon waits for no text";
        EXPECT_TRUE(shell.tray().item().toolTip().isEmpty());
        const auto offersQuit = [&] {
            const QList<QAction *> actions = menu->actions();
            return std::any_of(actions.begin(), actions.end(), [](QAction *a) {
                return a->text() == QStringLiteral("Quit Orvane") && a->isEnabled();
            });
        };
        if (beforeTheLoop) {
            // What the tray's right click does.
            menu->popup(QPoint(200, 200));
            EXPECT_TRUE(offersQuit()) << "the menu builds itself as it opens";
            menu->hide();
        } else {
            const std::optional<QRect> icon = restingIcon(tray, shell);
            ASSERT_TRUE(icon) << "the tray took the icon in";
            click(icon->center(), 3);
            EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 10000))
                << "a right click opens the menu" << popupReport(tray, menu);
            EXPECT_TRUE(offersQuit());
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 10000));
        }
        const QString line = escapedForTooltip(statusMenuHeader(status.facts()));
        EXPECT_FALSE(line.isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return shell.tray().item().toolTip() == line; }, 20000))
            << "the tooltip follows: " << shell.tray().item().toolTip().toStdString();
        EXPECT_GE(status.builds(), 1);
    }
}

TEST(TrayDesktopTest, ARunningTimelineGoesOnAfterAQuit) {
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady());
    Home home;
    HeldClaim claim;
    Date clock = systemNow();
    {
        AppShell shell(claim, nullptr, [&] { return clock; });
        shell.session().start();
        ASSERT_EQ(shell.session().state().phase, Phase(phase::Focus{0}));
    }
    clock = addSeconds(clock, 60);
    AppShell again(claim, nullptr, [&] { return clock; });
    EXPECT_EQ(again.session().state().phase, Phase(phase::Focus{0}));
    EXPECT_EQ(again.tray().label().image, LabelImage::ring);
}

TEST(TrayDesktopTest, AStrictTimelineRefusesEveryQuit) {
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady());
    Home home;
    home.timeline.routine.strictness = Strictness::strict;
    const QString data = home.dir.filePath(QStringLiteral("XDG_DATA_HOME/Orvane"));
    ASSERT_TRUE(
        JSONStore<std::vector<Routine>>((data + QStringLiteral("/routines.json")).toStdString())
            .save({home.timeline.routine}));
    HeldClaim claim;
    Date clock = systemNow();
    AppShell shell(claim, nullptr, [&] { return clock; });
    // Qt shows its icon's window anew as the tray takes it in, and that closes any open popup:
    // the popover opens once the icon rests in the tray, as a user finds it.
    ASSERT_TRUE(testing::restingIcon(tray, shell)) << "the tray took the icon in";
    shell.session().start();
    shell.statusMenu().fire(MenuCommand::quit);
    emit shell.popover().quitRequested();
    shell.popover().showNear(std::nullopt);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.popover(), 10000))
        << popupReport(tray, &shell.popover());
    QTest::keyClick(&shell.popover(), Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shell.canQuit());
    shell.log().flush();
    QFile f(shell.log().filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_EQ(text.count(QStringLiteral("Status menu: an item that no longer applies")), 1)
        << "the menu's Quit asks again when chosen";
    // The popover's own Quit is disabled in a strict run, so its Ctrl+Q never asks; a request
    // that reaches the shell anyway is refused there.
    EXPECT_EQ(text.count(QStringLiteral("Quit refused (popover)")), 1)
        << "the popover's request: " << text.toStdString();
}

TEST(TrayDesktopTest, ARelaunchThatCannotStartKeepsThisCopyRunning) {
    Home home;
    HeldClaim claim;
    AppShell shell(claim, nullptr);
    shell.session().start();
    const QString missing = home.dir.filePath(QStringLiteral("no-such-program"));
    EXPECT_FALSE(shell.relaunch(missing));
    QFile notAProgram(home.dir.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(notAProgram.open(QIODevice::WriteOnly));
    notAProgram.close();
    EXPECT_FALSE(shell.relaunch(notAProgram.fileName()));
    EXPECT_EQ(shell.session().state().phase, Phase(phase::Focus{0})) << "the session goes on";
    shell.log().flush();
    QFile f(shell.log().filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_EQ(text.count(QStringLiteral("ERROR [app] (main) Relaunch: ")), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Quitting normally")));
}

// The file manager is asked to show the log with its every line on the disk.
TEST(TrayDesktopTest, ShowLogFileFlushesTheLogAndAsksTheFileManager) {
    Home home;
    test::FakeDBusService fileManager(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                      QStringLiteral("org.freedesktop.FileManager1"));
    ASSERT_TRUE(fileManager.ownsName());
    fileManager.handle(QStringLiteral("/org/freedesktop/FileManager1"),
                       QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"),
                       [](const QDBusMessage &) { return QVariantList{}; });
    HeldClaim claim;
    AppShell shell(claim, nullptr);
    shell.log().info(LogArea::ui, QStringLiteral("the line just before"));
    const std::uint64_t written = shell.log().linesOnDisk();
    shell.statusMenu().fire(MenuCommand::showLogFile);
    EXPECT_GT(shell.log().linesOnDisk(), written) << "flushed before the file manager looks";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !fileManager.calls(QStringLiteral("ShowItems")).empty(); }, 10000));
    const QDBusMessage call = fileManager.calls(QStringLiteral("ShowItems")).front();
    EXPECT_EQ(
        call.arguments().value(0).toStringList(),
        QStringList{QUrl::fromLocalFile(shell.log().filePath()).toString(QUrl::FullyEncoded)});
}

} // namespace
} // namespace orvane::app
