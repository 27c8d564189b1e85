// The popover opened through the real tray icon, driven by keys as a user drives it: Space
// starts, Ctrl+. stops, and in a strict run the typed sentence ends it. Each phase, opened from
// the tray, is grabbed from the screen in both appearances.

#include "app/palette_support.h"
#include "trayshell_support.h"

#include "content/exitsentence.h"
#include "controller/sessioncontroller.h"
#include "orvane/store/jsonstore.h"
#include "screens/emergencyexitview.h"
#include "shell/popover/actionsrow.h"
#include "shell/popover/popoverview.h"
#include "shell/popover/popoverwindow.h"
#include "shell/popover/todaycard.h"
#include "shell/statusmenu.h"
#include "theme/theme.h"
#include "widgets/ovbutton.h"
#include "widgets/statuschip.h"

#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QPalette>
#include <QScreen>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace orvane::app {
namespace {

using testing::click;
using testing::HeldClaim;
using testing::Home;
using testing::KeyboardChanges;
using testing::LoopGaps;
using testing::PaintCounter;
using testing::paletteFor;
using testing::popupReport;
using testing::restingIcon;
using testing::shots;
using testing::TrayHost;
using testing::xdotool;

constexpr int deadlineMs = 20000;

// A key as the keyboard sends it: to the window that holds the keyboard, the popup.
void key(const char *keys) {
    xdotool({QStringLiteral("key"), QLatin1String(keys)});
}

// Counts the key presses that reach a window's widgets.
struct KeyCounter : QObject {
    explicit KeyCounter(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() == QEvent::KeyPress)
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->window() == window_)
                ++count;
        return false;
    }
    QWidget *window_;
    int count = 0;
};

// The shell with its icon in a real tray.
struct TrayShell {
    TrayHost tray;
    Home home;
    HeldClaim claim;
    Date clock = systemNow();
    std::unique_ptr<AppShell> shell;
    QRect icon;
    // Every paint of the popover and every key that reached it, for the report of a failed
    // wait.
    std::unique_ptr<PaintCounter> paints;
    std::unique_ptr<KeyCounter> keys;
    QString failure;

    explicit TrayShell(Strictness strictness = Strictness::gentle) {
        LoopGaps::watch();
        if (!tray.waitUntilReady()) {
            ADD_FAILURE() << "trayer came up";
            return;
        }
        if (strictness != Strictness::gentle) {
            home.timeline.routine.strictness = strictness;
            const QString data = home.dir.filePath(QStringLiteral("XDG_DATA_HOME/Orvane"));
            EXPECT_TRUE(JSONStore<std::vector<Routine>>(
                            (data + QStringLiteral("/routines.json")).toStdString())
                            .save({home.timeline.routine}));
        }
        shell = std::make_unique<AppShell>(claim, nullptr, [this] { return clock; });
        paints = std::make_unique<PaintCounter>(&popover());
        keys = std::make_unique<KeyCounter>(&popover());
        const auto resting = restingIcon(tray, *shell);
        if (!resting) {
            ADD_FAILURE() << "the tray took the icon in";
            return;
        }
        icon = *resting;
    }
    bool ready() const { return shell && !icon.isEmpty(); }
    PopoverWindow &popover() { return shell->popover(); }
    SessionController &session() { return shell->session(); }

    // A left click on the icon, until the popover holds the keyboard.
    bool openFromTheTray() {
        if (popover().isOpen())
            return true;
        // Where the icon rests now: the tray may have moved it, or taken it in anew.
        const auto resting = restingIcon(tray, *shell);
        if (!resting)
            return failed("the icon never came to rest");
        icon = *resting;
        click(icon.center(), 1);
        if (!QTest::qWaitFor([&] { return popover().isOpen(); }, deadlineMs))
            return failed("the click opened no popover");
        if (!QTest::qWaitForWindowActive(&popover(), deadlineMs))
            return failed("the popover never became active");
        if (!QTest::qWaitFor(
                [] {
                    return QWidget::keyboardGrabber() != nullptr ||
                           QApplication::activePopupWidget() != nullptr;
                },
                deadlineMs))
            return failed("Qt never asked for the keyboard");
        if (!keysReachThePopover())
            return failed("no key reached the popover");
        return true;
    }
    // Qt counts the popup as holding the keyboard once it asked for the grab; the server may
    // grant it a little later on a busy machine, and a key sent before goes elsewhere. A Shift
    // press, which no part of the popover acts on, is sent until one arrives there.
    bool keysReachThePopover() {
        KeyCounter seen(&popover());
        return QTest::qWaitFor(
            [&] {
                if (seen.count > 0)
                    return true;
                key("shift");
                return QTest::qWaitFor([&] { return seen.count > 0; }, 500);
            },
            deadlineMs);
    }
    bool closeWithEscape() {
        key("Escape");
        return QTest::qWaitFor([&] { return !popover().isOpen(); }, deadlineMs) ||
               failed("Escape closed nothing");
    }
    // The popup has its column's height (its height follows a change of page or rows) and
    // has just painted itself, so the screen shows what it drew.
    bool settledAndPainted() {
        PopoverWindow &w = popover();
        // The today card's numbers count up when they change in sight.
        if (!QTest::qWaitFor(
                [&] {
                    return w.height() == w.view()->sizeHint().height() &&
                           !w.view()->todayCard()->isAnimating();
                },
                deadlineMs))
            return failed("the popover never settled");
        PaintCounter painted(&w);
        w.repaint();
        const bool done = QTest::qWaitFor([&] { return painted.count > 0; }, deadlineMs);
        QCoreApplication::processEvents();
        return done || failed("the popover never painted");
    }
    // What went wrong last, and what the popover and the server showed then.
    bool failed(const char *what) {
        failure = QLatin1String(what);
        return false;
    }
    std::string report() {
        PopoverWindow &w = popover();
        const OVButton *primary = w.view()->actionsRow()->primaryButton();
        const QString facts =
            QStringLiteral("height %1 for a hint of %2, today's numbers %3, %4 paints, %5 key "
                           "presses in, the primary button %6")
                .arg(w.height())
                .arg(w.view()->sizeHint().height())
                .arg(w.view()->todayCard()->isAnimating() ? QStringLiteral("moving")
                                                          : QStringLiteral("still"))
                .arg(paints ? paints->count : 0)
                .arg(keys ? keys->count : 0)
                .arg(!primary               ? QStringLiteral("absent")
                     : primary->isEnabled() ? primary->text()
                                            : primary->text() + QStringLiteral(" (disabled)"));
        return failure.toStdString() + popupReport(tray, &w, facts);
    }
    QImage grab(const QString &name) {
        const QRect g = popover().frameGeometry();
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, g.x(), g.y(), g.width(), g.height())
                                .toImage();
        EXPECT_TRUE(shot.save(shots().filePath(name)));
        return shot;
    }
    bool inPhase(const Phase &p) {
        return QTest::qWaitFor([&] { return session().state().phase == p; }, deadlineMs) ||
               failed("the phase never came");
    }
};

TEST(PopoverTrayDesktopTest, SpaceStartsAndCtrlPeriodStopsFromThePopover) {
    TrayShell t;
    ASSERT_TRUE(t.ready());
    ASSERT_EQ(t.session().state().phase, Phase(phase::Idle{}));
    ASSERT_TRUE(t.openFromTheTray()) << t.report();
    key("space");
    EXPECT_TRUE(t.inPhase(phase::Focus{0})) << "Space pressed Start: " << t.report();
    EXPECT_TRUE(t.popover().isOpen()) << "a focus block keeps the popover up";
    key("ctrl+period");
    EXPECT_TRUE(t.inPhase(phase::Idle{})) << "Ctrl+. pressed Stop: " << t.report();

    // Once more after closing it: the keys reach it however often it opens.
    ASSERT_TRUE(t.closeWithEscape()) << t.report();
    ASSERT_TRUE(t.openFromTheTray()) << t.report();
    key("space");
    EXPECT_TRUE(t.inPhase(phase::Focus{0})) << "Space pressed Start again: " << t.report();
}

TEST(PopoverTrayDesktopTest, TypingTheSentenceEndsAStrictRun) {
    TrayShell t(Strictness::strict);
    ASSERT_TRUE(t.ready());
    ASSERT_TRUE(t.openFromTheTray()) << t.report();
    key("space");
    ASSERT_TRUE(t.inPhase(phase::Focus{0})) << "Space pressed Start: " << t.report();
    PopoverView *view = t.popover().view();
    OVButton *exit = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (exit = view->actionsRow()->emergencyButton()) && exit->isVisible(); },
        deadlineMs))
        << "a strict run offers the emergency exit, not Stop";

    // Ctrl+. has no Stop to press here; the click after it comes later on the same display.
    key("ctrl+period");
    const QPoint onExit = exit->mapToGlobal(exit->rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(onExit.x()), QString::number(onExit.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isShowingEmergencyExit(); }, deadlineMs))
        << "the click opened the sheet";
    EXPECT_EQ(t.session().state().phase, Phase(phase::Focus{0})) << "Ctrl+. stopped nothing";
    EmergencyExitView *sheet = view->emergencyExit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->field()->hasFocus(); }, deadlineMs));

    // Space in the field is a letter of the sentence, never the Start button.
    xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), exitSentence()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->typed() == exitSentence(); }, deadlineMs))
        << "typed: " << sheet->typed().toStdString();
    EXPECT_EQ(t.session().state().phase, Phase(phase::Focus{0}));
    EXPECT_TRUE(t.settledAndPainted()) << t.report();
    t.grab(QStringLiteral("popover-tray-strict-sheet.png"));
    key("Return");
    EXPECT_TRUE(t.inPhase(phase::Idle{})) << "the exact sentence ended the run";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isShowingEmergencyExit(); }, deadlineMs));
    ASSERT_FALSE(t.session().log().empty());
    EXPECT_EQ(t.session().log().back().outcome, Outcome::emergencyExit);
}

// Qt counts the application as inactive a moment after the last of its windows lost the
// keyboard, unless another of them gets it first, and closes every popup then. When the app is
// busy just as a popup opens right after the popover closed, that moment runs out after the
// new popup asked for the keyboard and before the server's answer is read. The popup must stay
// open and take the keys, as it does on a quiet machine.
TEST(PopoverTrayDesktopTest, APopupOpenedJustAfterThePopoverClosedStaysOpenOnABusyMachine) {
    TrayShell t;
    ASSERT_TRUE(t.ready());
    QMenu *menu = t.shell->statusMenu().menu();
    struct Case {
        const char *name;
        std::function<QWidget *()> open;
        // It takes keys and lets go of them: Space starts, or Escape closes the menu.
        std::function<bool()> keysWork;
    };
    const Case cases[] = {
        {"the popover again",
         [&]() -> QWidget * {
             emit t.shell->tray().leftClicked();
             return &t.popover();
         },
         [&] {
             if (!t.keysReachThePopover())
                 return false;
             key("space");
             const bool started = t.inPhase(phase::Focus{0});
             t.session().send(ev::Stop{});
             return started && t.closeWithEscape();
         }},
        {"the tray menu",
         [&]() -> QWidget * {
             // Where a right click on the icon opens it.
             menu->popup(t.icon.center());
             return menu;
         },
         [&] {
             PaintCounter painted(menu);
             if (!QTest::qWaitFor(
                     [&] {
                         menu->update();
                         return painted.count > 0;
                     },
                     deadlineMs))
                 return false;
             key("Escape");
             return QTest::qWaitFor([&] { return !menu->isVisible(); }, deadlineMs);
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(t.openFromTheTray()) << t.report();
        {
            KeyboardChanges popover(&t.popover());
            ASSERT_TRUE(t.closeWithEscape()) << t.report();
            ASSERT_TRUE(QTest::qWaitFor([&] { return popover.lost > 0; }, deadlineMs))
                << "Qt read that the popover lost the keyboard";
        }
        QWidget *popup = k.open();
        ASSERT_TRUE(popup->isVisible());
        KeyboardChanges keyboard(popup);
        // The app is busy for longer than Qt's moment (a tenth of a second) as the popup
        // shows: no event is handled meanwhile. This holds the GUI thread, it waits for
        // nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The server's answer to the popup's grab is read, and Qt gives the popup the focus
        // (on the way it may have counted the application inactive).
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return keyboard.gained > 0 &&
                       QGuiApplication::focusWindow() == popup->windowHandle() &&
                       QGuiApplication::applicationState() == Qt::ApplicationActive;
            },
            deadlineMs))
            << popupReport(t.tray, popup);
        const bool stayed = popup->isVisible();
        EXPECT_TRUE(stayed) << "it stayed open" << popupReport(t.tray, popup);
        if (stayed) {
            EXPECT_TRUE(k.keysWork()) << t.failure.toStdString() << popupReport(t.tray, popup);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }, deadlineMs));
    }
}

// Another writer of the settings file holds its lock from a thread of its own: a save of the
// settings waits until it lets go, as a save waits for a busy disk. It lets go when told to, or
// after longer than all the waits of a test put together, so that a save on the GUI thread
// cannot hang the test for good, and a busy machine's slow steps do not pass for one.
class SettingsFileBusy {
public:
    explicit SettingsFileBusy(const QString &file) {
        std::promise<void> held;
        std::future<void> taken = held.get_future();
        holder_ = std::thread([this, file, &held] {
            QLockFile lock(file + QStringLiteral(".lock"));
            lock.lock();
            held.set_value();
            std::unique_lock wait(mutex_);
            done_.wait_for(wait, std::chrono::milliseconds(6 * deadlineMs),
                           [this] { return letGo_; });
            lock.unlock();
            released_ = true;
        });
        taken.wait();
    }
    ~SettingsFileBusy() { letGo(); }
    SettingsFileBusy(const SettingsFileBusy &) = delete;
    SettingsFileBusy &operator=(const SettingsFileBusy &) = delete;
    void letGo() {
        {
            std::lock_guard hold(mutex_);
            letGo_ = true;
        }
        done_.notify_all();
        if (holder_.joinable())
            holder_.join();
    }
    bool released() const { return released_; }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool letGo_ = false;
    std::atomic<bool> released_{false};
    std::thread holder_;
};

// A new phase chooses the scene of its mood as it shows, and the choice is kept in the
// settings: saving it must not hold the popover opened from the tray while the disk is busy.
TEST(PopoverTrayDesktopTest, OpensAndPaintsWhileTheSettingsFileIsBusy) {
    TrayShell t;
    ASSERT_TRUE(t.ready());
    const QString file = t.home.dir.filePath(QStringLiteral("XDG_CONFIG_HOME/Orvane/Orvane.conf"));
    const auto onDisk = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    t.session().start();
    // Whatever the start-up left to save is saved now, before the file turns busy.
    QCoreApplication::sendPostedEvents();
    const QByteArray before = onDisk();
    SettingsFileBusy busy(file);
    // The focus block ends in a free break, whose scene is chosen now.
    t.clock = addSeconds(t.clock, 25 * 60);
    t.session().clockTick();
    ASSERT_EQ(t.session().state().phase, Phase(phase::FreeBreak{1}));
    ASSERT_TRUE(t.openFromTheTray()) << t.report();
    ASSERT_TRUE(t.settledAndPainted()) << t.report();
    EXPECT_FALSE(busy.released()) << "the popover waited for the settings file";
    ASSERT_TRUE(t.closeWithEscape()) << t.report();
    EXPECT_EQ(onDisk(), before) << "saved past the lock";
    busy.letGo();
    // The scenes shown are saved as the app quits.
    t.shell.reset();
    EXPECT_TRUE(onDisk().contains("moodScene.rest=")) << onDisk().toStdString();
}

// How far apart two colours are, summed over the channels.
int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

TEST(PopoverTrayDesktopTest, EachPhaseOpenedFromTheTrayInBothAppearances) {
    const QPalette saved = QApplication::palette();
    TrayShell t;
    ASSERT_TRUE(t.ready());
    SessionController &s = t.session();
    struct Case {
        const char *name;
        std::function<void()> reach;
        QString status;
    };
    const Case cases[] = {
        {"idle", [] {}, QStringLiteral("Ready")},
        {"focus", [&] { s.start(); }, QStringLiteral("Running")},
        {"focus-10m",
         [&] {
             t.clock = addSeconds(t.clock, 15 * 60);
             s.clockTick();
         },
         QStringLiteral("Running")},
        {"paused",
         [&] {
             t.clock = addSeconds(t.clock, 60);
             s.clockTick();
             s.send(ev::UserIdle{addSeconds(t.clock, -30)});
         },
         QStringLiteral("Paused")},
        {"free-break",
         [&] {
             s.send(ev::Stop{});
             s.start();
             t.clock = addSeconds(t.clock, 25 * 60);
             s.clockTick();
         },
         QStringLiteral("Free rest")},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        k.reach();
        for (Appearance a : {Appearance::dark, Appearance::light}) {
            const char *look = a == Appearance::dark ? "dark" : "light";
            SCOPED_TRACE(look);
            QApplication::setPalette(paletteFor(a));
            ASSERT_TRUE(t.openFromTheTray()) << t.report();
            PopoverView *view = t.popover().view();
            EXPECT_EQ(view->statusChip()->text(), k.status);
            ASSERT_TRUE(t.settledAndPainted()) << t.report();
            EXPECT_EQ(view->todayCard()->model().metrics.size(), 3u) << "today's numbers";
            const QRect g = t.popover().frameGeometry();
            const QImage shot = t.grab(QStringLiteral("popover-tray-%1-%2.png")
                                           .arg(QLatin1String(k.name), QLatin1String(look)));
            EXPECT_LE(g.top() - t.icon.bottom(), 40) << "hangs just under the icon";
            EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(g));
            // The column's background shows the appearance: between the footer's buttons at
            // the bottom, the popover's own base colour.
            const QColor corner = shot.pixelColor(shot.width() / 2, shot.height() - 4);
            const QColor base = Theme(a).color(OVColor::bgBase);
            const QColor other = Theme(a == Appearance::dark ? Appearance::light : Appearance::dark)
                                     .color(OVColor::bgBase);
            EXPECT_LT(distance(corner, base), distance(corner, other))
                << corner.name().toStdString();
            ASSERT_TRUE(t.closeWithEscape()) << t.report();
        }
    }
    QApplication::setPalette(saved);
}

} // namespace
} // namespace orvane::app
