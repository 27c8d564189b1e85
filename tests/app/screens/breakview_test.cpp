// The break screen on a controller over fakes: what each kind of screen shows, the skip and
// the emergency exit it sends, the keyboard for the exit's field, the kept look, the fade under
// reduce motion, and renders where a pixel shows the fault.
#include "app/controller_support.h"
#include "app/panels/avi.h"
#include "fakes/manualanimationdriver.h"
#include "keptpicture.h"
#include "screens/breakview.h"
#include "screens/emergencyexitview.h"
#include "screens/moodbackdrop.h"
#include "screens/moodchip.h"
#include "theme/motion.h"
#include "theme/outsidename.h"
#include "widgets/loopingvideo.h"
#include "widgets/mascotviews.h"
#include "widgets/ovbutton.h"
#include "widgets/videocontrols.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

#include <chrono>
#include <utility>

namespace orvane::app {
namespace {

using testing::ControllerRig;
using testing::ManualAnimationDriver;

struct BreakScreen : ::testing::Test {
    ControllerRig rig;
    // Beside the data, as the session's wiring places it.
    QString mediaFolder = rig.data + u"/Media"_qs;
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                                  movement::TimerOnly{60}, std::nullopt, false);

    void SetUp() override {
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
    }
    void TearDown() override {
        Motion::setTestFactor(0);
        Motion::overrideReduceMotion(std::nullopt);
    }

    SessionController &breakOf(Strictness strictness, const Profile &breakBlock) {
        const Routine day = Routine::make(
            Uuid::random(), "Day", "sun.max.fill",
            {RoutineStep::fromBlock(breakBlock), RoutineStep::fromBlock(deep)}, false, strictness);
        // A new run each time: no session of an earlier case to take up.
        rig.controller.reset();
        QFile::remove(rig.file("state.json"));
        rig.seed({breakBlock, deep}, {day});
        auto &c = rig.launch();
        c.select(day);
        c.start();
        rig.settle();
        EXPECT_EQ(c.state().phase, Phase(phase::BreakPending{0}));
        return c;
    }
    SessionController &breakOf(Strictness strictness) { return breakOf(strictness, walk); }

    // A screen as the panel shows it, at a small size that keeps the renders quick.
    std::unique_ptr<BreakView> screen(SessionController &c, bool primary) {
        auto view = std::make_unique<BreakView>(c, rig.moods, mediaFolder, primary);
        view->resize(1280, 800);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->finishFadeIn();
        QCoreApplication::processEvents();
        return view;
    }
};

QList<QWidget *> visibleParts(const BreakView &view) {
    QList<QWidget *> out;
    for (QWidget *w : view.findChildren<QWidget *>())
        if (w->isVisibleTo(&view))
            out << w;
    return out;
}

TEST_F(BreakScreen, ASecondScreenShowsTheBackdropAndTheGaugeOnlyEvenWhenStrict) {
    auto &c = breakOf(Strictness::strict);
    auto view = screen(c, false);
    EXPECT_EQ(view->currentLayout(), BreakLayout::gaugeOnly);
    ASSERT_TRUE(view->gauge());
    EXPECT_EQ(view->gauge()->diameter(), 220);
    EXPECT_FALSE(view->chip());
    EXPECT_FALSE(view->skipButton());
    EXPECT_FALSE(view->exitButton());
    EXPECT_FALSE(view->headlineLabel());
    EXPECT_FALSE(view->nextLine());
    for (QWidget *w : visibleParts(*view))
        EXPECT_FALSE(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w))
            << w->metaObject()->className();

    // Pixels: away from the gauge, the screen is the bare backdrop (no chip at the top, no
    // buttons at the bottom).
    MoodBackdrop bare(view->model().mood, view->model().scene);
    bare.setCalendar(c.calendar());
    bare.resize(view->size());
    const QImage shown = view->grab().toImage();
    const QImage backdrop = bare.grab().toImage();
    for (const QPoint p : {QPoint(640, 48), QPoint(1180, 760), QPoint(100, 760), QPoint(640, 700)})
        EXPECT_EQ(shown.pixel(p), backdrop.pixel(p)) << p.x() << "," << p.y();
    EXPECT_NE(shown.pixel(640, 400 - 110 + 11), backdrop.pixel(640, 400 - 110 + 11))
        << "the ring's track is there";
}

TEST_F(BreakScreen, ThePrimaryScreenShowsTextsGaugeNextLineChipAndTheSkipOfItsStrictness) {
    struct Case {
        Strictness strictness;
        bool skip;
        bool skipEnabled;
        bool exit;
    } const cases[] = {
        {Strictness::gentle, true, true, false},
        {Strictness::firm, true, false, false},
        {Strictness::strict, false, false, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(toString(k.strictness).data());
        auto &c = breakOf(k.strictness);
        auto view = screen(c, true);
        EXPECT_EQ(view->currentLayout(), BreakLayout::plain);
        ASSERT_TRUE(view->headlineLabel());
        EXPECT_EQ(view->headlineLabel()->text(), u"Walk"_qs);
        EXPECT_EQ(view->headlineLabel()->textFormat(), Qt::PlainText);
        ASSERT_TRUE(view->gauge());
        EXPECT_EQ(view->gauge()->diameter(), 280);
        EXPECT_EQ(view->gauge()->text(), u"01:00"_qs);
        EXPECT_EQ(view->gauge()->accessibleName(), u"Break, 60 seconds left"_qs);
        ASSERT_TRUE(view->nextLine());
        EXPECT_EQ(view->nextLine()->line().text,
                  u"Next: "_qs + nameInSentence(u"Deep work"_qs) + u", 25 min"_qs);
        ASSERT_TRUE(view->chip());
        EXPECT_TRUE(view->chip()->isVisible());
        EXPECT_EQ(view->chip()->word(), u"Health"_qs);
        EXPECT_EQ(view->skipButton() != nullptr, k.skip);
        if (view->skipButton()) {
            EXPECT_EQ(view->skipButton()->isEnabled(), k.skipEnabled);
        }
        EXPECT_EQ(view->exitButton() != nullptr, k.exit);
    }
}

// The first column of a button's picture where its title has ink.
int firstTitleInk(const QImage &button) {
    // Compared with the button's own surface in its padding, on the same line.
    constexpr int padding = 8;
    for (int x = padding; x < button.width(); ++x)
        for (int y = button.height() / 2 - 4; y <= button.height() / 2 + 4; ++y)
            if (std::abs(qGray(button.pixel(x, y)) - qGray(button.pixel(padding, y))) > 40)
                return x;
    return -1;
}

TEST_F(BreakScreen, TheSkipSendsTheSkipAndAFirmOneWaitsForTheControllersClock) {
    auto &c = breakOf(Strictness::firm);
    auto view = screen(c, true);
    QPointer<OVButton> skip = view->skipButton();
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->text(), u"Skip in 30 s"_qs);
    EXPECT_EQ(skip->accessibleName(), u"Skip in 30 s"_qs);
    QTest::mouseClick(skip, Qt::LeftButton);
    rig.settle();
    EXPECT_EQ(c.state().phase, Phase(phase::BreakPending{0})) << "a disabled button sends nothing";

    // The counting title keeps one width from two digits to one, and its words stand still.
    const auto measure = [&] {
        QCoreApplication::processEvents();
        const QImage shot = view->skipButton()->grab().toImage();
        return std::pair{view->skipButton()->geometry(), firstTitleInk(shot)};
    };
    const auto at30 = measure();
    ASSERT_GE(at30.second, 0);
    rig.tickAt(addSeconds(rig.clock, 21));
    EXPECT_EQ(view->skipButton()->text(), u"Skip in 9 s"_qs);
    const auto at9 = measure();
    rig.tickAt(addSeconds(rig.clock, 8.2));
    EXPECT_EQ(view->skipButton()->text(), u"Skip in 1 s"_qs);
    const auto at1 = measure();
    EXPECT_EQ(at9.first, at30.first);
    EXPECT_EQ(at1.first, at30.first);
    EXPECT_EQ(at9.second, at30.second);
    EXPECT_EQ(at1.second, at30.second);
    EXPECT_FALSE(view->skipButton()->isEnabled());
    rig.tickAt(addSeconds(rig.clock, 0.8));
    ASSERT_TRUE(view->skipButton());
    EXPECT_EQ(view->skipButton()->text(), u"Skip break"_qs);
    EXPECT_EQ(view->skipButton()->accessibleName(), u"Skip break"_qs)
        << "assistive tools read what the button says";
    ASSERT_TRUE(view->skipButton()->isEnabled());

    const auto mark = rig.mark();
    QTest::mouseClick(view->skipButton(), Qt::LeftButton);
    rig.settle();
    EXPECT_EQ(c.state().phase, Phase(phase::Focus{1}));
    EXPECT_FALSE(rig.linesSince(mark).filter(u"skipBreakRequested"_qs).isEmpty());
}

TEST_F(BreakScreen, PastTheEndTheContentGoesAtOnceAndTheBackdropKeepsTheLookOfTheBreak) {
    auto &c = breakOf(Strictness::gentle);
    auto view = screen(c, true);
    const Mood mood = view->model().mood;
    const auto scene = view->model().scene;
    ASSERT_TRUE(view->kept());
    QTest::mouseClick(view->skipButton(), Qt::LeftButton);
    rig.settle();
    ASSERT_EQ(c.state().phase, Phase(phase::Focus{1}));
    EXPECT_EQ(view->contentOpacity(), 0);
    EXPECT_FALSE(view->content()->isVisible());
    EXPECT_FALSE(view->chip()->isVisible());
    EXPECT_EQ(view->backdrop()->mood(), mood) << "not the focus mood of the next step";
    EXPECT_EQ(view->backdrop()->scene(), scene);
}

TEST_F(BreakScreen, TheEmergencyExitTakesTheKeyboardAndSendsTheExitOnTheSentence) {
    auto &c = breakOf(Strictness::strict);
    auto view = screen(c, true);
    // Another window holds the focus, as when a strict break could not take the keyboard.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    ASSERT_TRUE(view->exitButton());
    QTest::mouseClick(view->exitButton(), Qt::LeftButton);
    ASSERT_TRUE(view->isShowingEmergencyExit());
    EXPECT_EQ(view->currentLayout(), BreakLayout::exitCard);
    ASSERT_TRUE(view->exitView());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == view.get(); }, 5000))
        << "the panel is made the active window";
    EXPECT_EQ(QApplication::focusWidget(), view->exitView()->field());
    EXPECT_FALSE(view->chip()->isVisible()) << "no chip over the card";

    // Escape cancels back to the content; the card starts empty the next time.
    QTest::keyClicks(view->exitView()->field(), u"I am"_qs);
    QTest::keyClick(view->exitView()->field(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isShowingEmergencyExit(); }, 5000));
    EXPECT_EQ(view->currentLayout(), BreakLayout::plain);
    EXPECT_EQ(c.state().phase, Phase(phase::BreakPending{0}));

    QTest::mouseClick(view->exitButton(), Qt::LeftButton);
    ASSERT_TRUE(view->exitView());
    EXPECT_TRUE(view->exitView()->typed().isEmpty());
    QTest::keyClicks(view->exitView()->field(),
                     u"I am choosing to stop now, and I accept losing this session."_qs);
    QTest::keyClick(view->exitView()->field(), Qt::Key_Return);
    rig.settle();
    EXPECT_EQ(c.state().phase, Phase(phase::Idle{}));
    EXPECT_FALSE(rig.logLinesContaining(u"emergencyExitConfirmed"_qs).isEmpty());
}

TEST_F(BreakScreen, UnderReduceMotionTheContentStillFadesInWithoutTheRise) {
    auto &c = breakOf(Strictness::gentle);
    Motion::setTestFactor(1);
    // The fades run on a clock moved by hand: on a busy machine one slow frame of the wall
    // clock could carry the whole fade past unseen. Only the short wait before it starts is
    // on the wall clock.
    ManualAnimationDriver driver;
    BreakView view(c, rig.moods, mediaFolder, true);
    view.resize(1280, 800);
    EXPECT_EQ(view.contentOpacity(), 0);
    view.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view.isFadingIn() || view.contentOpacity() == 1; }, 10000));
    double seenBetween = -1;
    EXPECT_TRUE(driver.advanceUntil([&] {
        const double o = view.contentOpacity();
        if (o > 0 && o < 1) {
            seenBetween = o;
            EXPECT_EQ(view.contentOffset(), 0) << "no rise under reduce motion";
            EXPECT_EQ(view.content()->y(), 0);
        }
        return o == 1;
    }));
    EXPECT_GT(seenBetween, 0) << "the fade ran instead of jumping";
    EXPECT_EQ(view.content()->y(), 0);

    // With motion on, the content rises 10 points into place as it fades.
    Motion::overrideReduceMotion(false);
    BreakView moving(c, rig.moods, mediaFolder, true);
    moving.resize(1280, 800);
    EXPECT_EQ(moving.contentOffset(), 10);
    moving.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return moving.isFadingIn() || moving.contentOpacity() == 1; },
                                10000));
    EXPECT_TRUE(driver.advanceUntil([&] { return moving.contentOpacity() == 1; }));
    EXPECT_EQ(moving.contentOffset(), 0);
}

TEST_F(BreakScreen, AtZeroProgressTheOrbStillDrawsItsDot) {
    Profile away = walk;
    away.closesWholeBlock = true;
    away.movement = movement::TimerOnly{600};
    const Routine day = Routine::make(Uuid::random(), "Off", "moon.fill",
                                      {RoutineStep::fromBlock(away), RoutineStep::fromBlock(deep)},
                                      false, Strictness::gentle);
    rig.seed({away, deep}, {day});
    auto &c = rig.launch();
    c.select(day);
    c.start();
    rig.settle();
    auto view = screen(c, false);
    ASSERT_TRUE(view->gauge()->isOrb());
    ASSERT_EQ(view->model().progress, 0);
    const QImage image = view->grab().toImage();
    // The arc sits 0.07 of the diameter outside the orb and starts at the top.
    const QPoint centre = view->gauge()->geometry().center();
    const int radius = static_cast<int>(220 * 0.57);
    const QColor dot = image.pixelColor(centre.x(), centre.y() - radius);
    const QColor beside = image.pixelColor(centre.x() - 24, centre.y() - radius + 2);
    EXPECT_GT(dot.lightness(), beside.lightness() + 40)
        << "the dot: " << dot.name().toStdString() << " beside it: " << beside.name().toStdString();
}

// A step's video plays with its floating controls on a gentle or a firm break; a strict
// break's screen offers nothing to click but its emergency exit, so its video has none.
TEST_F(BreakScreen, AStepsVideoHasItsControlsExceptInAStrictBreak) {
    const QString &media = mediaFolder;
    ASSERT_TRUE(QDir().mkpath(media));
    std::vector<QImage> frames(6, QImage(64, 48, QImage::Format_RGB32));
    for (QImage &f : frames)
        f.fill(QColor(0x2E, 0x9E, 0x5A));
    ASSERT_TRUE(testing::AviWriter::write(QDir(media).filePath(u"listen.avi"_qs), frames, 12));
    const Profile listen = Profile::block(BlockMode::mediaOnly, "Listening", "headphones", 5, {},
                                          movement::TimerOnly{120},
                                          StepMedia{StepMedia::Kind::video, "listen.avi"}, false);
    for (const Strictness strictness : {Strictness::gentle, Strictness::firm, Strictness::strict}) {
        SCOPED_TRACE(toString(strictness).data());
        const bool strict = strictness == Strictness::strict;
        auto &c = breakOf(strictness, listen);
        auto view = screen(c, true);
        ASSERT_EQ(view->currentLayout(), BreakLayout::full);
        auto *video = view->findChild<LoopingVideo *>();
        ASSERT_TRUE(video);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !video->currentFrame().isNull(); }, 20000));
        EXPECT_EQ(video->controls() != nullptr, !strict);
        EXPECT_EQ(video->findChildren<QAbstractButton *>().isEmpty(), strict);
        EXPECT_EQ(video->focusPolicy() == Qt::NoFocus, strict);

        const QPointF middle(video->width() / 2.0, video->height() / 2.0);
        QEnterEvent enter(middle, middle, video->mapToGlobal(middle));
        QApplication::sendEvent(video, &enter);
        EXPECT_EQ(video->controlsShown(), !strict);
        // Over the lower left of the picture, where the controls' dark bar would be.
        const QRectF bar = videoControlsRect(QSizeF(video->size()));
        const QImage shot = video->grab().toImage();
        const QColor under =
            shot.pixelColor(static_cast<int>(bar.left()) + 4, static_cast<int>(bar.center().y()));
        EXPECT_EQ(under.green() > 110, strict) << "green " << under.green();
        view->grab().save(
            u"break-video-screen-%1.png"_qs.arg(QString::fromLatin1(toString(strictness).data())));
    }
}

// The chip stands over the content at the top: on every common screen it keeps clear of the
// mascot (or the picture, when the step has one) and stays on the screen, for each kind of
// break the primary screen shows.
// The texts and the skip keep pictures of themselves while the scene behind them moves; a
// change of what they show must reach the screen.
TEST_F(BreakScreen, TheTextsAndTheSkipShowWhatChangedAfterTheirLastPaint) {
    auto &c = breakOf(Strictness::gentle);
    auto view = screen(c, true);
    QLabel *headline = view->headlineLabel();
    ASSERT_TRUE(headline);
    const QImage first = testing::onScreen(*headline);
    EXPECT_EQ(testing::onScreen(*headline), first) << "a kept picture equals the first paint";
    headline->setText(u"Stretch"_qs);
    EXPECT_NE(testing::onScreen(*headline), first);
    headline->setText(u"Walk"_qs);
    EXPECT_EQ(testing::onScreen(*headline), first);
    QPalette dim = headline->palette();
    dim.setColor(QPalette::WindowText, Qt::gray);
    headline->setPalette(dim);
    EXPECT_NE(testing::onScreen(*headline), first);

    OVButton *skip = view->skipButton();
    ASSERT_TRUE(skip);
    const QImage shown = testing::onScreen(*skip);
    // Beside it, so that it takes the screen's palette as the skip does.
    OVButton fresh(skip->text(), skip->buttonStyle(), skip->parentWidget());
    fresh.setSymbol(skip->symbol());
    fresh.setCountingWidest(skip->countingWidest());
    fresh.resize(skip->size());
    fresh.setEnabled(false);
    skip->setEnabled(false);
    EXPECT_NE(testing::onScreen(*skip), shown);
    EXPECT_EQ(testing::onScreen(*skip), testing::onScreen(fresh));
}

TEST_F(BreakScreen, TheChipKeepsClearOfTheMascotOnEveryCommonScreen) {
    Profile stretch =
        Profile::block(BlockMode::blockAll, "Stretch & breathe", "figure.walk", 5, {},
                       movement::PoseReps{Exercise::neckStretch, 10}, std::nullopt, false);
    Profile away = walk;
    away.closesWholeBlock = true;
    away.movement = movement::TimerOnly{600};
    Profile picture = Profile::block(BlockMode::mediaOnly, "Look outside", "photo", 5, {},
                                     movement::TimerOnly{120},
                                     StepMedia{StepMedia::Kind::image, "gone.png"}, false);
    struct Kind {
        const char *name;
        Profile block;
        Strictness strictness;
        std::optional<Mood> mood;
    } const kinds[] = {
        {"timer", walk, Strictness::gentle, std::nullopt},
        {"exercise, strict", stretch, Strictness::strict, std::nullopt},
        {"screen closed", away, Strictness::firm, std::nullopt},
        {"exercise done", walk, Strictness::gentle, Mood::done},
        {"picture", picture, Strictness::gentle, std::nullopt},
    };
    const QSize sizes[] = {{1280, 800}, {1366, 768}, {1920, 1080}, {1024, 768}};
    for (const Kind &k : kinds) {
        auto &c = breakOf(k.strictness, k.block);
        for (const QSize size : sizes) {
            SCOPED_TRACE(::testing::Message()
                         << k.name << " at " << size.width() << "x" << size.height());
            BreakView view(c, rig.moods, mediaFolder, true, k.mood);
            view.resize(size);
            view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
            view.finishFadeIn();
            QCoreApplication::processEvents();
            ASSERT_TRUE(view.chip() && view.chip()->isVisible());
            const QRect chip = view.chip()->geometry();
            EXPECT_TRUE(view.rect().contains(chip)) << "chip at " << chip.x() << "," << chip.y();
            QWidget *below = view.mascot();
            if (!below)
                below = view.findChild<QWidget *>(u"breakMedia"_qs);
            ASSERT_TRUE(below);
            const QRect under(below->mapTo(&view, QPoint()), below->size());
            EXPECT_FALSE(chip.intersects(under))
                << "chip " << chip.y() << "–" << chip.bottom() << ", "
                << below->metaObject()->className() << " " << under.y() << "–" << under.bottom();
        }
    }
}

} // namespace
} // namespace orvane::app
