// The break screen on a real desktop: two monitors, openbox, every real adapter with the real
// views. A break of each strictness covers both screens; the user works the main screen's
// panel with the mouse and the keyboard through xdotool (the skip, the firm wait, the typed
// exit and a refused paste); a relaunch into a pending break puts the same screen back and it
// works the same. The firm wait runs on the controller's manual clock, not on sleeping.
#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "screens/breakview.h"
#include "screens/emergencyexitview.h"
#include "shell/sessionwiring.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace orvane;
using namespace orvane::app;

namespace {

const QString sentence = u"I am choosing to stop now, and I accept losing this session."_qs;

int xdotool(const QStringList &args) {
    return QProcess::execute(QStringLiteral("xdotool"), args);
}

void clickAt(QWidget *w) {
    const QPoint at = w->mapToGlobal(w->rect().center());
    ASSERT_EQ(xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                       QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}),
              0);
}

// One run of the app: its own adapters and controller over a data folder that a relaunch
// reuses, with a clock the test moves.
struct App {
    QString folder;
    Date &clock;
    QSettings defaults;
    QSettings moodSettings;
    MoodVariety moods;
    AppLog log;
    SessionWiring wiring;
    PlatformAdapters &platform = wiring.platform;
    std::unique_ptr<SessionController> &session = wiring.session;

    App(const QString &dir, Date &c)
        : folder(dir), clock(c),
          defaults(dir + QStringLiteral("/Orvane.conf"), QSettings::IniFormat),
          moodSettings(dir + QStringLiteral("/moods.conf"), QSettings::IniFormat),
          moods(moodSettings), log(dir + QStringLiteral("/logs"), false) {
        defaults.setValue(QStringLiteral("starterLibraryAdded"), true);
        wiring = wireSession({.dataFolder = dir + QStringLiteral("/data"),
                              .defaults = &defaults,
                              .clock = [this] { return clock; },
                              .moods = &moods,
                              .log = &log,
                              .runClock = false});
    }
    ~App() {
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The break screens shown now, once every panel is up and its content faded in.
    std::vector<BreakView *> screens() const {
        std::vector<BreakView *> out;
        for (QWidget *panel : platform.overlay->panels())
            if (auto *view = panel->findChild<BreakView *>())
                out.push_back(view);
        return out;
    }
    BreakView *primary() const {
        for (BreakView *v : screens())
            if (v->isPrimary())
                return v;
        return nullptr;
    }
    bool coversEveryScreen() const {
        const auto views = screens();
        const auto all = QGuiApplication::screens();
        if (views.size() != static_cast<std::size_t>(all.size()))
            return false;
        for (BreakView *v : views) {
            QWidget *panel = v->window();
            if (!panel->isVisible() || !panel->isFullScreen() || v->contentOpacity() < 1 ||
                !QTest::qWaitForWindowExposed(panel, 10))
                return false;
        }
        return std::count_if(views.begin(), views.end(),
                             [](BreakView *v) { return v->isPrimary(); }) == 1;
    }
    bool noPanels() const {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"breakPanel"_qs && w->isVisible())
                return false;
        return true;
    }
    QStringList logLines(const QString &part) {
        log.flush();
        QFile f(log.filePath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')).filter(part);
    }
    void tick(std::chrono::seconds by) {
        clock += by;
        session->clockTick();
    }
};

struct BreakOnTheDesktop : ::testing::TestWithParam<Strictness> {
    QTemporaryDir dir;
    Date clock = makeUTCDate(2026, 12, 18, 9, 0);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{600}, std::nullopt, false);
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Routine day;
    QDir shots{QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots")};

    void SetUp() override {
        ASSERT_GE(QGuiApplication::screens().size(), 2)
            << "tools/with-desktop.sh sets up two monitors";
        shots.mkpath(QStringLiteral("."));
        day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                            {RoutineStep::fromBlock(walk), RoutineStep::fromBlock(deep)}, false,
                            GetParam());
        const QString data = dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(
            JSONStore<std::vector<Profile>>((data + QStringLiteral("/profiles.json")).toStdString())
                .save({walk, deep}));
        ASSERT_TRUE(
            JSONStore<std::vector<Routine>>((data + QStringLiteral("/routines.json")).toStdString())
                .save({day}));
    }

    std::string name() const { return std::string(toString(GetParam())); }

    // Each screen as the user sees it, into the build folder.
    void grabScreens(const QString &tag) {
        // Painted now, on the connection the grab uses, so the grab sees the latest frame.
        QCoreApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"breakPanel"_qs && w->isVisible())
                w->repaint();
        int i = 0;
        for (QScreen *screen : QGuiApplication::screens()) {
            // Without a window the grab is placed relative to the screen itself.
            const QRect g = screen->geometry();
            screen->grabWindow(0, 0, 0, g.width(), g.height())
                .save(shots.filePath(QStringLiteral("break-%1-%2-screen%3.png")
                                         .arg(QString::fromStdString(name()), tag)
                                         .arg(++i)));
        }
    }

    // What the user does on the main screen to get out of the break, as its strictness allows.
    void leaveTheBreak(App &app) {
        BreakView *view = app.primary();
        ASSERT_TRUE(view);
        const auto skipped = app.logLines(u"skipBreakRequested"_qs).size();
        switch (GetParam()) {
        case Strictness::gentle:
            ASSERT_TRUE(view->skipButton());
            ASSERT_TRUE(view->skipButton()->isEnabled());
            clickAt(view->skipButton());
            break;
        case Strictness::firm: {
            ASSERT_TRUE(view->skipButton());
            EXPECT_FALSE(view->skipButton()->isEnabled());
            // A click during the wait does nothing.
            clickAt(view->skipButton());
            QCoreApplication::processEvents();
            EXPECT_EQ(app.session->state().phase, Phase(phase::BreakPending{0}));
            app.tick(std::chrono::seconds(30));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return view->skipButton() && view->skipButton()->isEnabled(); }, 10000));
            EXPECT_EQ(view->skipButton()->text(), u"Skip break"_qs);
            clickAt(view->skipButton());
            break;
        }
        case Strictness::strict: {
            EXPECT_FALSE(view->skipButton()) << "a strict break offers no skip";
            ASSERT_TRUE(view->exitButton());
            clickAt(view->exitButton());
            ASSERT_TRUE(QTest::qWaitFor([&] { return view->exitView() != nullptr; }, 10000));
            QLineEdit *field = view->exitView()->field();
            ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 10000))
                << "the field takes the keyboard";
            grabScreens(u"exitcard"_qs);
            // Pasting the sentence is refused. The first typed character comes after the
            // paste's keys, so once it is in, the paste has been handled.
            QGuiApplication::clipboard()->setText(sentence);
            ASSERT_EQ(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")}), 0);
            ASSERT_EQ(xdotool({QStringLiteral("type"), sentence.left(1)}), 0);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return !view->exitView()->typed().isEmpty(); }, 10000));
            EXPECT_EQ(view->exitView()->typed(), sentence.left(1)) << "the paste was undone";
            EXPECT_EQ(app.session->state().phase, Phase(phase::BreakPending{0}));
            // The rest key by key, and Return.
            ASSERT_EQ(xdotool({QStringLiteral("type"), QStringLiteral("--delay"),
                               QStringLiteral("15"), sentence.mid(1)}),
                      0);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return view->exitView()->typed() == sentence; }, 15000))
                << view->exitView()->typed().toStdString();
            ASSERT_EQ(xdotool({QStringLiteral("key"), QStringLiteral("Return")}), 0);
            break;
        }
        }
        if (GetParam() == Strictness::strict) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return app.session->state().phase == Phase(phase::Idle{}); }, 10000))
                << "the exit ends the session";
            EXPECT_FALSE(app.logLines(u"emergencyExitConfirmed"_qs).isEmpty());
        } else {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return app.session->state().phase == Phase(phase::Focus{1}); }, 10000))
                << "the skip goes on to the next block";
            EXPECT_GT(app.logLines(u"skipBreakRequested"_qs).size(), skipped);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.noPanels(); }, 10000))
            << "the screens are given back";
    }
};

TEST_P(BreakOnTheDesktop, CoversBothScreensAndTheMainScreenGetsOutAsItsStrictnessAllows) {
    App app(dir.path(), clock);
    app.session->select(day);
    app.session->start();
    ASSERT_EQ(app.session->state().phase, Phase(phase::BreakPending{0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.coversEveryScreen(); }, 15000))
        << "one break screen per monitor, one of them the main one";
    for (BreakView *v : app.screens())
        EXPECT_EQ(v->window()->screen()->geometry(), v->window()->geometry());
    grabScreens(u"shown"_qs);
    leaveTheBreak(app);
}

TEST_P(BreakOnTheDesktop, ARelaunchIntoThePendingBreakPutsTheScreenBackAndItWorksTheSame) {
    {
        App first(dir.path(), clock);
        first.session->select(day);
        first.session->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.coversEveryScreen(); }, 15000));
        first.session->waitForPendingSaves();
        // Quit with the break up: the session is kept for the next launch.
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == u"breakPanel"_qs && w->isVisible())
                    return false;
            return true;
        },
        10000));

    clock += std::chrono::seconds(5);
    App again(dir.path(), clock);
    ASSERT_EQ(again.session->state().phase, Phase(phase::BreakPending{0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.coversEveryScreen(); }, 15000))
        << "the restored break covers every screen again";
    grabScreens(u"relaunched"_qs);
    leaveTheBreak(again);
}

INSTANTIATE_TEST_SUITE_P(EachStrictness, BreakOnTheDesktop,
                         ::testing::Values(Strictness::gentle, Strictness::firm,
                                           Strictness::strict),
                         [](const auto &test) { return std::string(toString(test.param)); });

} // namespace
