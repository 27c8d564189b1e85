// The real program in a StatusNotifierItem tray: gtk-sni-tray-standalone with its own watcher
// on the private session bus. The item is read back as that tray reads it, over D-Bus: its
// registration, title, icon, tooltip and menu, the menu following the phase, its entries
// clicked, and a left click opening the popover.

#include "orvaneprocess.h"
#include "snihost.h"
#include "trayhost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using testing::DBusMenuNode;
using testing::SniHost;
using testing::SniItem;
using testing::SniItemAddress;
using testing::UserFolders;
using testing::visibleWindowsNamed;

constexpr int deadlineMs = 30000;

struct Orvane : testing::OrvaneProcess {
    explicit Orvane(const UserFolders &folders)
        : OrvaneProcess(QStringLiteral(ORVANE_PROGRAM), folders) {}
};

// What orvanectl printed, and its exit code.
struct Ctl {
    int code = -1;
    QString out;
};

Ctl orvanectl(const QStringList &args) {
    QProcess p;
    p.start(QStringLiteral(ORVANECTL_PROGRAM), args);
    if (!p.waitForFinished(deadlineMs))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

// The watcher's entry for the item of the process `pid`, once it has one.
std::optional<SniItemAddress> itemOf(const SniHost &host, qint64 pid) {
    for (const QString &entry : host.registeredItems()) {
        const SniItemAddress address = SniItemAddress::of(entry);
        const auto owner = QDBusConnection::sessionBus().interface()->servicePid(address.service);
        if (owner.isValid() && static_cast<qint64>(owner.value()) == pid)
            return address;
    }
    return std::nullopt;
}

class SniTrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.orvane.Orvane")))
            << "another Orvane runs on this bus";
        ASSERT_TRUE(host.waitUntilReady()) << "the SNI tray and its watcher came up";
        // Only now: Qt looks for a watcher once, when the tray icon is made.
        app.emplace(folders);
        ASSERT_TRUE(app->process.waitForStarted(deadlineMs));
        std::optional<SniItemAddress> address;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (address = itemOf(host, app->process.processId())).has_value(); },
            deadlineMs))
            << "the program registered its item with the watcher; it holds "
            << host.registeredItems().join(QLatin1Char(' ')).toStdString();
        item.emplace(*address);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return folders.logText().contains(QStringLiteral("Launched: ")); }, deadlineMs));
    }

    // The menu once `wanted` is in it: the program rebuilds it as its state changes.
    std::optional<DBusMenuNode> menuWith(const QString &wanted) {
        std::optional<DBusMenuNode> menu;
        const bool found = QTest::qWaitFor(
            [&] {
                menu = item->menu();
                return menu && menu->find(wanted);
            },
            deadlineMs);
        return found ? menu : std::nullopt;
    }
    QString toolTipText() {
        const auto t = item->toolTip();
        return t ? t->title + QLatin1Char('|') + t->text : QString();
    }

    SniHost host;
    UserFolders folders;
    std::optional<Orvane> app;
    std::optional<SniItem> item;
};

TEST_F(SniTrayTest, TheItemShowsItsTitleIconTooltipAndMenu) {
    EXPECT_EQ(item->title(), QStringLiteral("Orvane"));
    EXPECT_EQ(item->status(), QStringLiteral("Active"));
    const auto pixmaps = item->iconPixmaps();
    ASSERT_FALSE(pixmaps.empty()) << "the icon goes over the bus as pixels";
    for (const auto &p : pixmaps) {
        EXPECT_EQ(p.argb.size(), qsizetype(p.width) * p.height * 4);
        EXPECT_TRUE(p.showsSomething()) << p.width;
    }
    // The header line is the tooltip: the starter library's first timeline is selected.
    const auto tip = item->toolTip();
    ASSERT_TRUE(tip);
    // The name goes into the sentence isolated; the timelines' submenu gives it alone.
    ASSERT_TRUE(tip->title.startsWith(u"Ready: \u2068"_qs)) << tip->title.toStdString();
    ASSERT_TRUE(tip->title.endsWith(QChar(0x2069))) << tip->title.toStdString();
    const QString selected = tip->title.mid(7);
    const QString selectedName = selected.mid(1, selected.size() - 2);

    const auto menu = menuWith(QStringLiteral("Quit Orvane"));
    ASSERT_TRUE(menu);
    const QStringList labels = menu->labels();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.front(), tip->title) << "the menu opens with the same line";
    EXPECT_FALSE(menu->children.front().enabled()) << "the header is no action";
    const DBusMenuNode *start = menu->find(QStringLiteral("Start “%1”").arg(selected));
    ASSERT_TRUE(start) << labels.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(start->enabled());
    const DBusMenuNode *timelines = menu->find(QStringLiteral("Timeline"));
    ASSERT_TRUE(timelines);
    EXPECT_TRUE(timelines->find(selectedName)) << "the timelines to choose from, in a submenu";
    for (const char *wanted : {"Timelines and Blocks…", "This week's report", "Settings…", "Help",
                               "Show Log File", "Quit Orvane"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(wanted)))
            << wanted << " in " << labels.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(menu->find(QStringLiteral("Quit Orvane"))->enabled());
}

TEST_F(SniTrayTest, TheMenuFollowsThePhaseAndItsEntriesAct) {
    const Ctl list = orvanectl({QStringLiteral("timelines")});
    ASSERT_EQ(list.code, 0);
    const QString first = list.out.section(QLatin1Char('\n'), 0, 0);
    const QString id = first.section(QLatin1Char('\t'), 0, 0).trimmed();
    ASSERT_FALSE(id.isEmpty()) << list.out.toStdString();
    const QString idleTip = toolTipText();

    ASSERT_EQ(orvanectl({QStringLiteral("start"), id}).code, 0);
    auto running = menuWith(QStringLiteral("Stop"));
    ASSERT_TRUE(running) << "the menu of a running timeline offers Stop";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return toolTipText().contains(QStringLiteral(" · 25 min left|")); }, deadlineMs))
        << toolTipText().toStdString();
    EXPECT_TRUE(running->labels().front().endsWith(QStringLiteral(" · 25 min left")));
    EXPECT_FALSE(running->labels().join(QLatin1Char('/')).contains(QStringLiteral("Start “")))
        << "no start while running";

    // Chosen in the tray, Stop ends the run: the menu offers a start again.
    const DBusMenuNode *stop = running->find(QStringLiteral("Stop"));
    ASSERT_TRUE(stop->enabled());
    ASSERT_TRUE(item->clickMenuEntry(stop->id));
    const auto idle = [&] {
        const auto menu = item->menu();
        return menu && !menu->find(QStringLiteral("Stop"));
    };
    EXPECT_TRUE(QTest::qWaitFor(idle, deadlineMs)) << "the run stopped";
    EXPECT_TRUE(QTest::qWaitFor([&] { return toolTipText() == idleTip; }, deadlineMs))
        << toolTipText().toStdString();

    // Quit from the tray quits normally.
    const auto menu = menuWith(QStringLiteral("Quit Orvane"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(item->clickMenuEntry(menu->find(QStringLiteral("Quit Orvane"))->id));
    ASSERT_TRUE(app->process.waitForFinished(deadlineMs));
    EXPECT_EQ(app->process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app->process.exitCode(), 0);
    EXPECT_TRUE(folders.logText().trimmed().endsWith(QStringLiteral("Quitting normally")));
}

// The keys of a menu entry as dbusmenu carries them: each key of the sequence as its parts
// joined by "+".
QStringList shortcutOf(const DBusMenuNode &entry) {
    const QVariant value = entry.properties.value(QStringLiteral("shortcut"));
    if (!value.canConvert<QDBusArgument>())
        return {};
    const QDBusArgument arg = value.value<QDBusArgument>();
    QStringList keys;
    arg.beginArray();
    while (!arg.atEnd()) {
        QStringList parts;
        arg >> parts;
        keys << parts.join(QLatin1Char('+'));
    }
    arg.endArray();
    return keys;
}

// What a tray shows of the menu beyond the labels: the keys of Settings and Quit, and which
// timeline is the chosen one.
TEST_F(SniTrayTest, TheMenuCarriesTheKeysAndTheChosenTimelinesCheckMark) {
    const auto tip = item->toolTip();
    ASSERT_TRUE(tip && tip->title.startsWith(QStringLiteral("Ready: ")));
    // The tooltip isolates the name inside its sentence; the menu's entry is the name alone.
    const QString selected = tip->title.mid(7).remove(QChar(0x2068)).remove(QChar(0x2069));
    const auto menu = menuWith(QStringLiteral("Quit Orvane"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(shortcutOf(*menu->find(QStringLiteral("Settings…"))),
              QStringList{QStringLiteral("Control+,")});
    EXPECT_EQ(shortcutOf(*menu->find(QStringLiteral("Quit Orvane"))),
              QStringList{QStringLiteral("Control+Q")});
    EXPECT_TRUE(shortcutOf(*menu->find(QStringLiteral("Help"))).isEmpty());

    const DBusMenuNode *timelines = menu->find(QStringLiteral("Timeline"));
    ASSERT_TRUE(timelines);
    ASSERT_GE(timelines->children.size(), 2u) << "the starter library's timelines";
    int chosen = 0;
    for (const DBusMenuNode &entry : timelines->children) {
        EXPECT_EQ(entry.properties.value(QStringLiteral("toggle-type")).toString(),
                  QStringLiteral("checkmark"))
            << entry.label().toStdString();
        const bool on = entry.properties.value(QStringLiteral("toggle-state")).toInt() == 1;
        EXPECT_EQ(on, entry.label() == selected) << entry.label().toStdString();
        chosen += on;
    }
    EXPECT_EQ(chosen, 1);
}

// The tray gives no place for its icon: the popover opens at the top of the screen under the
// pointer, inside the screen.
TEST_F(SniTrayTest, ALeftClickOpensThePopoverAtTheTopOfTheScreen) {
    ASSERT_TRUE(visibleWindowsNamed(QStringLiteral("Orvane")).isEmpty());
    // The pointer is where the last test on this display left it, perhaps on the other
    // monitor: put it where a click on this tray's icon would be.
    testing::xdotool({QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("12")});
    ASSERT_TRUE(item->activate(1900, 12));
    QStringList shown;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !(shown = visibleWindowsNamed(QStringLiteral("Orvane"))).isEmpty(); },
        deadlineMs));
    const QString geometry = testing::xdotool(
        {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), shown.front()});
    const auto value = [&](const char *key) {
        for (const QString &line : geometry.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String(key) + QLatin1Char('=')))
                return line.section(QLatin1Char('='), 1).toInt();
        return -1;
    };
    EXPECT_LT(value("Y"), 80) << geometry.toStdString();
    EXPECT_GE(value("X"), 0);
    EXPECT_LE(value("X") + value("WIDTH"), 1920)
        << "on the screen under the pointer\n"
        << geometry.toStdString();
}

} // namespace
} // namespace orvane::app
