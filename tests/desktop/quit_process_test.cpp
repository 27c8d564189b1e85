// The program as a user starts it on a desktop without a tray, where its popover is a window of
// its own: one quit ends it, whichever other window is open beside the popover and whichever
// way the quit comes.

#include "activationrequests.h"
#include "app/shell/shell_support.h"
#include "orvane/session/sessionstate.h"
#include "orvane/store/jsonstore.h"
#include "orvaneprocess.h"
#include "shell/popover/popoverview.h"
#include "trayhost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

namespace orvane::app {
namespace {

using testing::ActivationRequests;
using testing::UserFolders;
using testing::visibleWindowsNamed;
using testing::xdotool;

const QString busName = QStringLiteral("org.orvane.Orvane");
// Generous: the machine may be busy; a quit that is refused never ends at all.
constexpr int deadline = 30000;

struct Orvane : testing::OrvaneProcess {
    explicit Orvane(const UserFolders &folders)
        : OrvaneProcess(QStringLiteral(ORVANE_PROGRAM), folders) {}
};

bool nameOwned() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(busName).value();
}

bool run(const QString &program, const QStringList &args) {
    return QProcess::execute(program, args) == 0;
}

QString activeWindow() {
    return xdotool({QStringLiteral("getactivewindow")});
}

// Brings `window` to the front with the keyboard, and waits until the window manager says so.
// A window of ours that opened just before may still take the focus once it is mapped (Qt
// activates a window when it shows): each time another window becomes the active one, asked
// again.
bool activate(const QString &window) {
    QString last = QStringLiteral("none yet");
    return QTest::qWaitFor(
        [&] {
            const QString now = activeWindow();
            if (now == window)
                return true;
            if (now != last) {
                last = now;
                run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), window});
            }
            return false;
        },
        30000);
}

// A click at `at` inside `window`.
bool clickAt(const QString &window, QPoint at) {
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                           window, QString::number(at.x()), QString::number(at.y()),
                                           QStringLiteral("click"), QStringLiteral("1")});
}

// The same in a window brought to the front first: another of our windows may lie over it.
bool click(const QString &window, QPoint at) {
    return activate(window) && clickAt(window, at);
}

// The inside of `window`, as xdotool measures it.
QSize sizeOf(const QString &window) {
    const QString out =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    const auto value = [&](const QString &key) {
        const QRegularExpressionMatch m =
            QRegularExpression(QLatin1Char('^') + key + QStringLiteral("=(\\d+)$"),
                               QRegularExpression::MultilineOption)
                .match(out);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    return {value(QStringLiteral("WIDTH")), value(QStringLiteral("HEIGHT"))};
}

// The visible windows of the process `pid`.
QStringList windowsOf(qint64 pid) {
    const QString out = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--pid"), QString::number(pid)});
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

// The popover's window: titled "Orvane" and one column wide (the cue has the same title).
QString popoverWindow() {
    for (const QString &w : visibleWindowsNamed(QStringLiteral("Orvane")))
        if (sizeOf(w).width() == PopoverView::columnWidth)
            return w;
    return {};
}

// A window of `pid` that was not on screen in `before`, once one shows.
QString waitForNewWindow(qint64 pid, const QStringList &before) {
    QString found;
    const bool shown = QTest::qWaitFor(
        [&] {
            for (const QString &w : windowsOf(pid))
                if (!before.contains(w))
                    found = w;
            return !found.isEmpty();
        },
        deadline);
    return shown ? found : QString();
}

// What is open beside the popover window when the quit comes; a strict run also shows its cue.
enum class Beside { setup, cue, settings, library, strictRun };
// How the quit comes: a logout's SIGTERM, Ctrl+Q in the popover, Quit in its More menu, a
// change of language in the language menu (a relaunch).
enum class Way { sigterm, ctrlQ, menuQuit, language };

struct Case {
    Beside beside;
    Way way;
};

std::string nameOf(const Case &c) {
    static const char *beside[] = {"Setup", "Cue", "Settings", "Library", "StrictRun"};
    static const char *way[] = {"Sigterm", "CtrlQ", "MenuQuit", "Language"};
    return std::string(beside[static_cast<int>(c.beside)]) + "By" + way[static_cast<int>(c.way)];
}
void PrintTo(const Case &c, std::ostream *os) {
    *os << nameOf(c);
}

// Where the footer's buttons and the language menus sit, in the windows' own points: the
// footer's four equal buttons end 16 points above the popover's bottom edge.
QPoint footerButton(QSize popover, int index) {
    const int share = PopoverView::columnWidth / 4;
    return {share * index + share / 2, popover.height() - 36};
}
constexpr QPoint settingsLanguage{378, 157};
constexpr QPoint setupLanguage{153, 638};

// The pid the last launch header in `log` names.
std::optional<qint64> lastLaunchedPid(const QString &log) {
    std::optional<qint64> pid;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral(", pid (\\d+)$"), QRegularExpression::MultilineOption)
            .globalMatch(log);
    while (it.hasNext())
        pid = it.next().captured(1).toLongLong();
    return pid;
}

// Gives `folders` one strict timeline, chosen, in place of the starter library.
void seedStrictTimeline(const UserFolders &folders) {
    const testing::ShellTimeline timeline(Strictness::strict);
    const QString data = folders.data + QStringLiteral("/Orvane");
    ASSERT_TRUE(
        JSONStore<std::vector<Profile>>((data + QStringLiteral("/profiles.json")).toStdString())
            .save({timeline.work}));
    ASSERT_TRUE(
        JSONStore<std::vector<Routine>>((data + QStringLiteral("/routines.json")).toStdString())
            .save({timeline.routine}));
    QSettings s(folders.config + QStringLiteral("/Orvane/Orvane.conf"), QSettings::IniFormat);
    s.setValue(QStringLiteral("starterLibraryAdded"), true);
    s.setValue(QStringLiteral("selectedRoutine"),
               QString::fromStdString(timeline.routine.id.toString()));
}

// The copy a relaunch started is no child of this test: it is stopped by its pid.
struct Relaunched {
    std::optional<qint64> pid;
    ~Relaunched() {
        if (pid)
            ::kill(static_cast<pid_t>(*pid), SIGKILL);
    }
};

class QuitWithoutTrayTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ASSERT_FALSE(nameOwned()) << "another Orvane runs on this bus"; }
};

TEST_P(QuitWithoutTrayTest, OneQuitEndsTheProcess) {
    const Case c = GetParam();
    UserFolders folders(c.beside != Beside::setup);
    if (c.beside == Beside::strictRun) {
        ASSERT_NO_FATAL_FAILURE(seedStrictTimeline(folders));
    }
    ActivationRequests requests;
    Orvane app(folders);
    const qint64 pid = app.process.processId();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QString log = folders.logText();
            return nameOwned() && log.contains(QStringLiteral("Launched: ")) &&
                   log.contains(QStringLiteral("No system tray"));
        },
        deadline))
        << "up without a tray: " << folders.logText().toStdString();
    // A window that opens asks to be brought forward once it is mapped; the window manager may
    // have focused it by itself well before. Until that request has come, a window the test
    // brings forward can have the focus taken back from it, and a key sent then goes astray.
    const auto askedToOpen = [&](const QString &window) {
        return requests.askedFor(static_cast<xcb_window_t>(window.toULong()));
    };
    QString popover;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !(popover = popoverWindow()).isEmpty() && askedToOpen(popover); }, deadline));
    const QSize popoverSize = sizeOf(popover);

    // Until the window is up, has asked for the focus as it opens and has taken it.
    const auto waitForWindow = [&](const QString &title) {
        return QTest::qWaitFor(
            [&] {
                const QStringList shown = visibleWindowsNamed(title);
                return !shown.isEmpty() && askedToOpen(shown.front()) &&
                       activeWindow() == shown.front();
            },
            deadline);
    };
    const auto openSettings = [&] {
        ASSERT_TRUE(click(popover, footerButton(popoverSize, 2)));
        ASSERT_TRUE(waitForWindow(QStringLiteral("Settings")));
    };
    switch (c.beside) {
    case Beside::setup:
        ASSERT_TRUE(waitForWindow(QStringLiteral("Welcome to Orvane")));
        break;
    case Beside::cue:
    case Beside::strictRun: {
        // The start's cue hides by itself after a few seconds; the quit follows as soon as it
        // shows.
        const QStringList before = windowsOf(pid);
        ASSERT_TRUE(run(QStringLiteral(ORVANECTL_PROGRAM), {QStringLiteral("start")}));
        ASSERT_FALSE(waitForNewWindow(pid, before).isEmpty()) << "the start's cue shows";
        break;
    }
    case Beside::settings:
        ASSERT_NO_FATAL_FAILURE(openSettings());
        break;
    case Beside::library:
        ASSERT_TRUE(click(popover, footerButton(popoverSize, 0)));
        ASSERT_TRUE(waitForWindow(QStringLiteral("Timelines and Blocks")));
        break;
    }

    const auto chooseFromMenu = [&](const QString &window, QPoint opener, bool lastItem) {
        const QStringList before = windowsOf(pid);
        ASSERT_TRUE(click(window, opener));
        const QString menu = waitForNewWindow(pid, before);
        ASSERT_FALSE(menu.isEmpty()) << "the menu opens";
        const QSize size = sizeOf(menu);
        // A menu is never activated: it takes the pointer and keyboard while it is open.
        ASSERT_TRUE(clickAt(menu, QPoint(size.width() / 2, lastItem ? size.height() - 13 : 14)));
    };
    switch (c.way) {
    case Way::sigterm:
        app.signal(SIGTERM);
        break;
    case Way::ctrlQ:
        ASSERT_TRUE(activate(popover));
        ASSERT_TRUE(
            run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")}));
        break;
    case Way::menuQuit:
        // More, then its last item.
        ASSERT_NO_FATAL_FAILURE(chooseFromMenu(popover, footerButton(popoverSize, 3), true));
        break;
    case Way::language:
        // The language menu lives in the setup and in the settings; its first item is "System
        // language". While a timeline runs it is off, and a cue comes only with a run.
        if (c.beside == Beside::setup) {
            ASSERT_NO_FATAL_FAILURE(
                chooseFromMenu(visibleWindowsNamed(QStringLiteral("Welcome to Orvane")).value(0),
                               setupLanguage, false));
        } else {
            if (c.beside != Beside::settings) {
                ASSERT_NO_FATAL_FAILURE(openSettings());
            }
            ASSERT_NO_FATAL_FAILURE(chooseFromMenu(
                visibleWindowsNamed(QStringLiteral("Settings")).value(0), settingsLanguage, false));
        }
        break;
    }

    ASSERT_TRUE(app.process.waitForFinished(deadline))
        << "the quit was taken and the process runs on: " << folders.logText().toStdString();
    EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit) << app.errors();
    EXPECT_EQ(app.process.exitCode(), 0);
    const QString asked = c.way == Way::sigterm    ? QStringLiteral("Signal 15: quitting")
                          : c.way == Way::language ? QStringLiteral("Quit (language)")
                                                   : QStringLiteral("Quit (popover)");
    EXPECT_EQ(folders.logText().count(asked), 1) << folders.logText().toStdString();
    EXPECT_GE(folders.logText().count(QStringLiteral("Quitting normally")), 1);

    if (c.way != Way::language) {
        EXPECT_TRUE(folders.logText().trimmed().endsWith(QStringLiteral("Quitting normally")));
        EXPECT_TRUE(QTest::qWaitFor([] { return !nameOwned(); }, deadline));
        // A logout that waits for the process and then kills it finds it gone: the next launch
        // reads no unclean quit.
        QSettings settings(folders.config + QStringLiteral("/Orvane/Orvane.conf"),
                           QSettings::IniFormat);
        EXPECT_FALSE(settings.value(QStringLiteral("log.runInProgress")).toBool());
        if (c.beside == Beside::strictRun) {
            const auto saved =
                JSONStore<SessionState>(
                    (folders.data + QStringLiteral("/Orvane/state.json")).toStdString())
                    .load();
            ASSERT_TRUE(saved && *saved) << "the run is saved";
            EXPECT_EQ((*saved)->phase, Phase(phase::Focus{0}));
            EXPECT_EQ((*saved)->strictness(), Strictness::strict);
        }
        return;
    }

    // One new copy takes over, after a clean end of the old one.
    Relaunched next;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QString log = folders.logText();
            return log.count(QStringLiteral("Launched: ")) == 2 && nameOwned();
        },
        deadline))
        << folders.logText().toStdString();
    const QString log = folders.logText();
    next.pid = lastLaunchedPid(log);
    ASSERT_TRUE(next.pid);
    EXPECT_NE(*next.pid, pid);
    EXPECT_FALSE(log.contains(QStringLiteral("did not quit cleanly"))) << log.toStdString();
    ::kill(static_cast<pid_t>(*next.pid), SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return folders.logText().count(QStringLiteral("Quitting normally")) == 2 &&
                   !nameOwned();
        },
        deadline))
        << "the new copy quits too: " << folders.logText().toStdString();
    if (!nameOwned())
        next.pid.reset();
    EXPECT_EQ(folders.logText().count(QStringLiteral("Launched: ")), 2) << "and no other started";
}

INSTANTIATE_TEST_SUITE_P(
    EachWindowAndWay, QuitWithoutTrayTest,
    ::testing::Values(Case{Beside::setup, Way::sigterm}, Case{Beside::setup, Way::ctrlQ},
                      Case{Beside::setup, Way::menuQuit}, Case{Beside::setup, Way::language},
                      Case{Beside::cue, Way::sigterm}, Case{Beside::cue, Way::ctrlQ},
                      Case{Beside::cue, Way::menuQuit}, Case{Beside::settings, Way::sigterm},
                      Case{Beside::settings, Way::ctrlQ}, Case{Beside::settings, Way::menuQuit},
                      Case{Beside::settings, Way::language}, Case{Beside::library, Way::sigterm},
                      Case{Beside::library, Way::ctrlQ}, Case{Beside::library, Way::menuQuit},
                      Case{Beside::library, Way::language},
                      // A logout is not asked: it ends even a strict run, which goes on at the
                      // next launch.
                      Case{Beside::strictRun, Way::sigterm}),
    [](const ::testing::TestParamInfo<Case> &param) { return nameOf(param.param); });

} // namespace
} // namespace orvane::app
