/*
 * Checks the tray menu in two layers. The model tests build facts from a fixed timeline, turn them
 * into a list of items and compare titles, commands and enabled flags without any widget. The
 * StatusMenu tests launch a real session controller on a test rig, build the QMenu over it and
 * look at its texts, shortcuts, rebuild count and drawn pixels. In these the menu reads its time
 * from the rig's clock, so a test moves time by ticking the rig, and calls settle() where the menu
 * must have followed a change of state.
 */
#include "shell/statusmenu.h"
#include "shell/statusmenumodel.h"

#include "controller_support.h"
#include "shell_support.h"

#include <QFontMetricsF>
#include <QImage>
#include <QKeySequence>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace orvane::app {
namespace {

using testing::ShellTimeline;

// A name as it reads inside a sentence: isolated from the words around it.
QString iso(const QString &name) {
    // U+2068 opens an isolate that takes its direction from the first strong letter inside, and
    // U+2069 closes it. Without the closing mark, the words after the name would count as part of
    // it.
    return QChar(0x2068) + name + QChar(0x2069);
}

// The parts of a menu item that a phase decides. The defaulted comparison lets a whole vector of
// rows be checked at once, order and length included.
struct Row {
    QString title;
    MenuCommand command;
    bool enabled;
    friend bool operator==(const Row &, const Row &) = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row. A
// failed comparison then prints title, command number and a mark for disabled rows.
void PrintTo(const Row &r, std::ostream *os) {
    *os << '"' << r.title.toStdString() << "\" #" << static_cast<int>(r.command)
        << (r.enabled ? "" : " (disabled)");
}

// The phase items: the rows between the first and second separator.
std::vector<Row> phaseRows(const std::vector<StatusMenuItem> &items) {
    std::vector<Row> rows;
    // The count says which section the loop is in: 0 is the header, 1 the phase items, 2 and above
    // the rest of the menu. A submenu between the first two separators is taken as a row too,
    // which is why some tests look at front() alone.
    int separators = 0;
    for (const StatusMenuItem &item : items) {
        if (item.kind == StatusMenuItem::Kind::separator) {
            ++separators;
            continue;
        }
        if (separators == 1)
            rows.push_back({item.title, item.command, item.enabled});
    }
    return rows;
}

// A missing command fails the test but still returns a default item, so the caller's next check
// does not follow a null pointer. Otherwise the reference points into `items`; a temporary list
// may be passed only if the result is used within the same expression.
const StatusMenuItem &itemOf(const std::vector<StatusMenuItem> &items, MenuCommand command) {
    const StatusMenuItem *item = findMenuItem(items, command, std::nullopt);
    EXPECT_NE(item, nullptr);
    static const StatusMenuItem none;
    return item ? *item : none;
}

// Puts the timeline's routine on offer, selected and ready to start, and looks at the state
// `secondsIn` seconds after its phase began. Tests change single fields afterwards to get the
// other situations.
StatusMenuFacts factsFor(const ShellTimeline &t, SessionState state, double secondsIn) {
    StatusMenuFacts f;
    f.state = std::move(state);
    f.now = t.after(secondsIn);
    f.routines = {t.routine};
    f.profiles = {t.work};
    f.selected = t.routine.id;
    f.selectedCanStart = true;
    return f;
}

// One state of a running session and what the menu must show for it. The header is the whole first
// line, with the isolation marks around a block's name.
struct MenuCase {
    const char *name;
    Strictness strictness;
    Phase phase;
    QString header;
    std::vector<Row> rows;
    bool aiEnabled;
    bool quitEnabled;
};

// Strictness decides how a focus block can be left: gentle stops at once, firm and strict go
// through the popover, and strict also locks Quit. A firm free break gets the plain stop back,
// while a strict session keeps Quit locked even when it only waits for its next block.
TEST(StatusMenuModelTest, OffersThePhasesActionsByStrictness) {
    const QString stop = QStringLiteral("Stop");
    const Row gentleStop{stop, MenuCommand::stop, true};
    const Row firmStop{QStringLiteral("Stop…"), MenuCommand::stopInPopover, true};
    const Row exit{QStringLiteral("Emergency exit…"), MenuCommand::stopInPopover, true};
    // Phase numbers are step indices in the timeline: the free break is 1 and the movement break
    // 2. The AI builder is expected to be disabled in each of these cases, since a session is
    // under way.
    const std::vector<MenuCase> cases = {
        {"gentle focus",
         Strictness::gentle,
         phase::Focus{0},
         iso(u"Deep & wide"_qs) + u" · 25 min left"_qs,
         {gentleStop},
         false,
         true},
        {"firm focus",
         Strictness::firm,
         phase::Focus{0},
         iso(u"Deep & wide"_qs) + u" · 25 min left"_qs,
         {firmStop},
         false,
         true},
        {"strict focus",
         Strictness::strict,
         phase::Focus{0},
         iso(u"Deep & wide"_qs) + u" · 25 min left"_qs,
         {exit},
         false,
         false},
        {"firm free break: the plain stop",
         Strictness::firm,
         phase::FreeBreak{1},
         iso(u"Rest"_qs) + u" · 25 min left"_qs,
         {{QStringLiteral("End rest now"), MenuCommand::endRest, true}, gentleStop},
         false,
         true},
        {"strict movement pending",
         Strictness::strict,
         phase::BreakPending{2},
         QStringLiteral("Screen closed: get up and move"),
         {exit},
         false,
         false},
        {"strict movement done",
         Strictness::strict,
         phase::BreakVerified{2},
         QStringLiteral("Exercise done · 25 min free"),
         {exit},
         false,
         false},
        {"next block waits",
         Strictness::strict,
         phase::ReadyForNext{0},
         QStringLiteral("Block over. Next one is waiting."),
         {{QStringLiteral("Next block"), MenuCommand::nextBlock, true},
          {QStringLiteral("End"), MenuCommand::stop, true}},
         false,
         false},
        {"gentle pause",
         Strictness::gentle,
         phase::Paused{resume::Focus{0, 100}},
         u"Paused: "_qs + iso(u"Deep & wide"_qs),
         {{QStringLiteral("Resume"), MenuCommand::resume, true}, gentleStop},
         false,
         true},
        {"strict pause",
         Strictness::strict,
         phase::Paused{resume::Focus{0, 100}},
         u"Paused: "_qs + iso(u"Deep & wide"_qs),
         {{QStringLiteral("Resume"), MenuCommand::resume, true}, exit},
         false,
         false},
    };
    for (const MenuCase &c : cases) {
        SCOPED_TRACE(c.name);
        const ShellTimeline t(c.strictness);
        // Ten seconds into 1500 leave 1490, which is 24 min 50 s; the expected "25 min left"
        // therefore also checks that a started minute is not dropped.
        const auto items = statusMenuItems(factsFor(t, t.in(c.phase), 10));
        EXPECT_EQ(items.front().title, c.header);
        EXPECT_EQ(items.front().symbol, QStringLiteral("circle.fill"));
        // The header is a label, so it must not be selectable.
        EXPECT_FALSE(items.front().enabled);
        EXPECT_EQ(phaseRows(items), c.rows);
        EXPECT_EQ(itemOf(items, MenuCommand::aiBuilder).enabled, c.aiEnabled);
        EXPECT_EQ(itemOf(items, MenuCommand::quit).enabled, c.quitEnabled);
        // canQuit() is asked directly as well, so the rule and the item shown for it cannot drift
        // apart.
        EXPECT_EQ(canQuit(t.in(c.phase)), c.quitEnabled);
        EXPECT_TRUE(itemOf(items, MenuCommand::library).enabled);
        EXPECT_TRUE(itemOf(items, MenuCommand::showLogFile).enabled);
    }
}

// With nothing running, even a strict timeline leaves Quit and the AI builder enabled. Start then
// depends on selectedCanStart alone, and the test goes on to the case with no timeline at all.
TEST(StatusMenuModelTest, IdleOffersTheSelectedTimelineOnlyWhenItCanStart) {
    const ShellTimeline t(Strictness::strict);
    StatusMenuFacts f = factsFor(t, SessionState::idle(), 0);
    auto items = statusMenuItems(f);
    EXPECT_EQ(items.front().title, u"Ready: "_qs + iso(u"Day <b>&</b> night"_qs));
    EXPECT_EQ(items.front().symbol, QStringLiteral("circle"));
    EXPECT_EQ(
        phaseRows(items).front(),
        (Row{u"Start “"_qs + iso(u"Day <b>&</b> night"_qs) + u"”"_qs, MenuCommand::start, true}));
    EXPECT_TRUE(itemOf(items, MenuCommand::quit).enabled) << "nothing runs: quitting is fine";
    EXPECT_TRUE(itemOf(items, MenuCommand::aiBuilder).enabled);
    const StatusMenuItem *choice = findMenuItem(items, MenuCommand::selectTimeline, t.routine.id);
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->checked);

    // Start stays in the menu when the timeline cannot start; it is disabled, not removed.
    f.selectedCanStart = false;
    EXPECT_FALSE(itemOf(statusMenuItems(f), MenuCommand::start).enabled);

    // Without a selection the name is empty, and the expected texts show that no isolation marks
    // are put around nothing.
    f.selected.reset();
    f.routines.clear();
    items = statusMenuItems(f);
    EXPECT_EQ(items.front().title, QStringLiteral("Ready: "));
    EXPECT_EQ(phaseRows(items).front().title, QStringLiteral("Start “”"));
    const auto timelines = std::find_if(items.begin(), items.end(), [](const auto &i) {
        return i.kind == StatusMenuItem::Kind::submenu;
    });
    ASSERT_NE(timelines, items.end());
    EXPECT_TRUE(timelines->submenu.empty()) << "no timelines, an empty submenu";
}

// The menu's own texts, as the user sees them in the QMenu.
QStringList menuTexts(const QMenu &menu) {
    // Leaves separators out, so index 0 is the header and index 1 the first phase item. The texts
    // come as the actions hold them, with a literal ampersand still doubled.
    QStringList out;
    for (QAction *a : menu.actions())
        if (!a->isSeparator())
            out << a->text();
    return out;
}

// Qt takes a single ampersand in an action's text as the mark of a shortcut letter, so "&" in a
// name has to reach the action as "&&". The second half counts builds, because replacing the items
// for no reason would disturb a menu the user has open.
TEST(StatusMenuTest, ShowsNamesWithTheirAmpersandsAndRebuildsOnlyOnChange) {
    testing::ControllerRig rig;
    const ShellTimeline t(Strictness::strict);
    rig.seed({t.work}, {t.routine});
    SessionController &session = rig.launch();
    session.select(t.routine);
    StatusMenu menu(session, *rig.log, [&] { return rig.clock; });
    const QStringList texts = menuTexts(*menu.menu());
    EXPECT_EQ(texts.value(0), u"Ready: "_qs + iso(u"Day <b>&&</b> night"_qs));
    EXPECT_EQ(texts.value(1), u"Start “"_qs + iso(u"Day <b>&&</b> night"_qs) + u"”"_qs);
    // Taken after the first texts were read, so the checks below compare with a finished menu and
    // depend on no fixed number of builds.
    const int builds = menu.builds();
    // An idle header has no countdown, so one more second changes nothing the menu shows.
    rig.tickAt(addSeconds(rig.clock, 1));
    EXPECT_EQ(menu.builds(), builds) << "nothing it shows changed";
    session.start();
    rig.settle();
    EXPECT_GT(menu.builds(), builds) << "a new phase, a new menu";
    EXPECT_EQ(menuTexts(*menu.menu()).value(0), iso(u"Deep && wide"_qs) + u" · 25 min left"_qs);
}

// A rebuild replaces the timeline submenu; the one it shows is the only one left.
TEST(StatusMenuTest, ARebuildLeavesNoOldSubmenuBehind) {
    // Two timelines are needed here, so that changing the selection moves the check mark and gives
    // the menu a reason to rebuild.
    testing::ControllerRig rig;
    const ShellTimeline t(Strictness::strict);
    Routine other = t.routine;
    other.id = Uuid::random();
    other.name = "Other";
    rig.seed({t.work}, {t.routine, other});
    SessionController &session = rig.launch();
    StatusMenu menu(session, *rig.log, [&] { return rig.clock; });
    const auto submenus = [&] {
        // A widget released with deleteLater() stays a child of the menu until this event is
        // delivered. Delivering it first means that the count holds what is really left over, not
        // what is already on its way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return menu.menu()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly).size();
    };
    const auto first = submenus();
    EXPECT_GE(first, 1);
    // The passes select `other`, `t.routine` and `other`, so neighbouring passes never ask for the
    // same timeline. If rebuilds kept their old submenus, the count below would grow with them.
    for (int i = 0; i < 3; ++i) {
        session.select(i % 2 ? t.routine : other);
        rig.settle();
        menu.refresh();
    }
    EXPECT_GT(menu.builds(), 2);
    EXPECT_EQ(submenus(), first);
}

// A timeline's name of any length or direction leaves the menu and the tray's tooltip (the
// header) as they read: elided to one short line, and isolated where it goes into a sentence.
TEST(StatusMenuTest, LongAndRightToLeftNamesAreElidedAndIsolated) {
    testing::ControllerRig rig;
    ShellTimeline t(Strictness::gentle);
    // The worst name in one string: a right-to-left override that could turn the text after it,
    // 3000 wide letters and a line break.
    t.routine.name = "\u202E" + std::string(3000, 'W') + "\n";
    rig.seed({t.work}, {t.routine});
    SessionController &session = rig.launch();
    session.select(t.routine);
    StatusMenu menu(session, *rig.log, [&] { return rig.clock; });
    const QFontMetricsF fm(menu.menu()->font());
    const QString header = statusMenuHeader(menu.facts());
    // The override has to sit inside the isolate, after U+2068, so that its effect ends where the
    // name does.
    ASSERT_TRUE(header.startsWith(u"Ready: \u2068\u202E"_qs)) << header.toStdString();
    // The order matters: eliding the finished sentence instead of the name would cut off the
    // closing mark along with the tail.
    EXPECT_TRUE(header.endsWith(u"\u2026\u2069"_qs)) << "elided, then closed";
    EXPECT_LE(fm.horizontalAdvance(header), 420);
    // This name has no ampersand, so the action's text must equal the header exactly.
    EXPECT_EQ(menuTexts(*menu.menu()).value(0), header);
    // actions() counts separators, unlike menuTexts(): header, separator and Start come first, so
    // the submenu is at index 3.
    QMenu *timelines = menu.menu()->actions().value(3)->menu();
    ASSERT_TRUE(timelines);
    const QString choice = timelines->actions().value(0)->text();
    EXPECT_TRUE(choice.endsWith(QChar(0x2026)));
    EXPECT_FALSE(choice.contains(QLatin1Char('\n')));
    EXPECT_LE(fm.horizontalAdvance(choice), 360);
}

// An open menu can be older than the session it acts on. fire() therefore has to check a command
// against the state of that moment and not rely on the item having been enabled when it was drawn.
TEST(StatusMenuTest, AnItemChosenAfterTheStateMovedOnDoesNothing) {
    testing::ControllerRig rig;
    const ShellTimeline t(Strictness::strict);
    rig.seed({t.work}, {t.routine});
    SessionController &session = rig.launch();
    session.select(t.routine);
    StatusMenu menu(session, *rig.log, [&] { return rig.clock; });
    int quits = 0;
    menu.quit = [&] { ++quits; };
    // Quit was enabled when the menu opened; a strict timeline started before it was chosen.
    QAction *quit = menu.menu()->actions().back();
    ASSERT_TRUE(quit->isEnabled());
    session.start();
    // Called directly with the command, as a click on the outdated item would end up doing.
    menu.fire(MenuCommand::quit);
    EXPECT_EQ(quits, 0) << "a strict timeline runs now";
    // And a start chosen from a menu opened while idle starts nothing twice.
    menu.fire(MenuCommand::start);
    // The block started first is still the one running, and the refusal leaves a line in the log.
    EXPECT_EQ(session.state().phase, Phase(phase::Focus{0}));
    EXPECT_FALSE(rig.logLinesContaining(QStringLiteral("no longer applies")).isEmpty());
    // Confirming the emergency exit ends the strict session, so the same command now passes. A
    // count of exactly 1 also shows that the earlier refusal was not kept and carried out later.
    session.send(ev::EmergencyExitConfirmed{});
    menu.fire(MenuCommand::quit);
    EXPECT_EQ(quits, 1);
}

// Settings and Quit can be chosen by their keys while the menu is open, and show them.
TEST(StatusMenuTest, SettingsAndQuitCarryTheirKeys) {
    testing::ControllerRig rig;
    const ShellTimeline t;
    rig.seed({t.work}, {t.routine});
    SessionController &session = rig.launch();
    StatusMenu menu(session, *rig.log, [&] { return rig.clock; });
    // Maps item text to its shortcut in the portable form, which reads the same on every platform.
    // If an item is missing, looking it up inserts an empty string and the comparison fails.
    std::map<QString, std::string> keys;
    for (QAction *a : menu.menu()->actions())
        if (!a->isSeparator())
            keys[a->text()] = a->shortcut().toString(QKeySequence::PortableText).toStdString();
    EXPECT_EQ(keys[QStringLiteral("Settings…")], "Ctrl+,");
    EXPECT_EQ(keys[QStringLiteral("Quit Orvane")], "Ctrl+Q");
    // The other direction: an item outside these two must carry no shortcut.
    for (const auto &[text, key] : keys) {
        const bool hasKeys =
            text == QStringLiteral("Settings…") || text == QStringLiteral("Quit Orvane");
        EXPECT_EQ(key.empty(), !hasKeys) << text.toStdString();
    }
}

// Where a row has ink: the columns whose pixels differ from the row's background, as runs of
// neighbouring columns from left to right. The row's edges may hold the menu's frame.
std::vector<std::pair<int, int>> inkRuns(const QImage &row) {
    // Samples the background four pixels from the right edge at half height, so it relies on the
    // row having nothing drawn there.
    const QColor background = row.pixelColor(row.width() - 4, row.height() / 2);
    std::vector<std::pair<int, int>> runs;
    for (int x = 2; x < row.width() - 2; ++x) {
        bool ink = false;
        for (int y = 2; y < row.height() - 2 && !ink; ++y) {
            const QColor c = row.pixelColor(x, y);
            // Adds the differences of the three channels, at most 765, and needs more than 60, so
            // a faint shade at the edge of a letter does not count as ink.
            ink = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                      std::abs(c.blue() - background.blue()) >
                  60;
        }
        if (!ink)
            continue;
        // Joins a column to the run that ended just before it. Ink in columns 5, 6, 7 and 12 gives
        // the runs (5, 7) and (12, 12).
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

// The timeline chosen shows a check mark before its symbol; its symbol looks as the others'.
TEST(StatusMenuTest, TheChosenTimelineShowsACheckMarkBesideItsSymbol) {
    testing::ControllerRig rig;
    const ShellTimeline t;
    // The copy keeps name and symbol and changes the id alone, so the two rows can differ in
    // nothing but the choice.
    Routine other = t.routine;
    other.id = Uuid::random();
    rig.seed({t.work}, {t.routine, other});
    SessionController &session = rig.launch();
    session.select(t.routine);
    StatusMenu menu(session, *rig.log, [&] { return rig.clock; });
    QMenu *timelines = nullptr;
    for (QAction *a : menu.menu()->actions())
        if (a->menu())
            timelines = a->menu();
    ASSERT_NE(timelines, nullptr);
    ASSERT_EQ(timelines->actions().size(), 2);
    // The submenu was never opened, so it gets its size here before it is drawn into an image.
    timelines->adjustSize();
    const QImage shot = timelines->grab().toImage();
    QAction *chosen = timelines->actions()[0];
    QAction *notChosen = timelines->actions()[1];
    ASSERT_TRUE(chosen->isChecked());
    ASSERT_FALSE(notChosen->isChecked());
    const qreal dpr = shot.devicePixelRatio();
    const auto rowImage = [&](QAction *a) {
        const QRect r = timelines->actionGeometry(a);
        return shot.copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toRect());
    };
    const QImage on = rowImage(chosen);
    const QImage off = rowImage(notChosen);
    // Columns of the two rows can be compared only if both images have the same size.
    ASSERT_EQ(on.size(), off.size());
    const auto onRuns = inkRuns(on);
    const auto offRuns = inkRuns(off);
    ASSERT_GE(offRuns.size(), 2u) << "the symbol, then the name";
    // At least one run more than the other row, for the check mark. With the check above this
    // makes three or more, so the indices used below exist.
    ASSERT_GE(onRuns.size(), offRuns.size() + 1);
    // The first run of the row not chosen is its symbol; the chosen row has the same symbol in
    // the same place and, before it, the check mark.
    const auto [symbolLeft, symbolRight] = offRuns.front();
    EXPECT_EQ(onRuns[1], offRuns.front()) << "the symbol in the same place";
    EXPECT_LT(onRuns[0].second, symbolLeft) << "the check mark before it";
    // Takes two columns more on either side, where a frame would be drawn. A symbol in columns 20
    // to 35 gives x = 18 and width 20, which covers 18 to 37.
    const QRect symbol(symbolLeft - 2, 2, symbolRight - symbolLeft + 5, on.height() - 4);
    EXPECT_EQ(on.copy(symbol), off.copy(symbol)) << "no frame round the chosen one's symbol";
}

} // namespace
} // namespace orvane::app
