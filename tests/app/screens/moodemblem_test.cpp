/*
 * An emblem's picture follows from its mood, symbol, tint and a scene time, and these tests check
 * each step on the way to it. The pose function turns mood and time into the glyph's transform,
 * the emblem clock turns the frame clock's time into a scene time, and the painter draws that
 * moment. The widgets add a kept picture, which must never show an outdated state or cause extra
 * repaints of a scene beneath. Widget tests that depend on time set it by hand and then tick the
 * shared frame clock.
 */
#include "fakes/paintcounter.h"
#include "keptpicture.h"
#include "screens/breakview.h"
#include "screens/moodcanvas.h"
#include "screens/moodchip.h"
#include "screens/moodemblem.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "widgets/accessiblehidden.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace orvane::app;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// Each mood must be in this list to have its scene checked for movement and for broken times.
constexpr Mood allMoods[] = {Mood::idle, Mood::focus, Mood::rest, Mood::away,
                             Mood::move, Mood::media, Mood::done, Mood::paused};

TEST(EmblemGlyphTest, PosesByMoodAndTime) {
    struct Case {
        Mood mood;
        // Scene time in seconds.
        double t;
        // In order: horizontal scale, vertical scale, rotation, vertical offset (negative is up)
        // and opacity. Done at 0.62 s is 0.12 s into its pop: the wobble 0.32 · e^-0.6 · cos 1.32
        // adds about 0.044 to the scale. Move at 0.3 s is in the middle of its hop, stretched and
        // 5.5 up.
        EmblemGlyphPose pose;
    } const cases[] = {
        // The done glyph is invisible for half a second, then pops in with a wobble.
        {Mood::done, 0.3, {0.001, 0.001, 0, 0, 1}},
        {Mood::done, 0.5, {0.001, 0.001, 0, 0, 1}},
        {Mood::done, 0.62, {1 + 0.32 * std::exp(-0.6) * std::cos(1.32), 0, 0, 0, 1}},
        {Mood::done, 60, {1, 1, 0, 0, 1}},
        // The others grow in from 0.4 between 0.45 and 1 s.
        {Mood::idle, 0, {0.4, 0.4, 0, 0, 0}},
        {Mood::focus, 1.0, {1, 1, 0, 0, 1}},
        {Mood::media, 60, {1, 1, 0, 0, 1}},
        // Away drops in and fades in.
        {Mood::away, 0, {1, 1, 0, 8, 0}},
        {Mood::away, 1.6, {1, 1, 0, 0, 1}},
        // Move hops every 0.6 s, squashed on landing.
        {Mood::move, 0, {1.1, 0.86, 0, 0, 1}},
        {Mood::move, 0.3, {0.96, 1.1, 0, -5.5, 1}},
        {Mood::paused, 0, {1, 1, 0, 0, 0.7}},
        {Mood::rest, 0, {1, 1, 0, -1, 1}},
    };
    for (const Case &c : cases) {
        const EmblemGlyphPose g = emblemGlyphPose(c.mood, c.t);
        // The row for done at 0.62 s leaves its vertical scale at 0 instead of repeating the long
        // formula; the wobble is the same both ways, so sx stands for both.
        const double sy = c.mood == Mood::done && c.t == 0.62 ? c.pose.sx : c.pose.sy;
        EXPECT_NEAR(g.sx, c.pose.sx, 1e-6) << int(c.mood) << " at " << c.t;
        EXPECT_NEAR(g.sy, sy, 1e-6) << int(c.mood) << " at " << c.t;
        EXPECT_NEAR(g.rotation, c.pose.rotation, 1e-6) << int(c.mood) << " at " << c.t;
        EXPECT_NEAR(g.dy, c.pose.dy, 1e-6) << int(c.mood) << " at " << c.t;
        EXPECT_NEAR(g.opacity, c.pose.opacity, 1e-6) << int(c.mood) << " at " << c.t;
    }
}

TEST(EmblemClockTest, SettlesAfterThreeSecondsOnlyForTheMoodsThatEnd) {
    struct Case {
        Mood mood;
        // Seconds after the restart. Negative means that the clock was set back since.
        double elapsed;
        bool reduceMotion;
        // Whether the clock may stop. Reduce motion does not set it: focus at 0.2 s is drawn as
        // finished and yet is not settled.
        bool settled;
        // The time to draw. It jumps to 60 once settled, long after every intro, so the last frame
        // is the same whenever it falls.
        double time;
    } const cases[] = {
        {Mood::idle, 0, false, false, 0},
        {Mood::idle, 2.9, false, false, 2.9},
        {Mood::idle, 3.0, false, true, 60},
        {Mood::done, 3.5, false, true, 60},
        {Mood::media, 100, false, true, 60},
        {Mood::rest, 100, false, false, 100},
        {Mood::away, 1000, false, false, 1000},
        {Mood::move, 4, false, false, 4},
        {Mood::paused, 3, false, false, 3},
        {Mood::rest, 1.5, true, false, 60},
        {Mood::focus, 0.2, true, false, 60},
        // A clock set back never gives a negative time.
        {Mood::rest, -20, false, false, 0},
        {Mood::idle, -20, false, false, 0},
    };
    for (const Case &c : cases) {
        EmblemClock clock;
        // Started at 5000 and not at 0, so a clock that returned the current time instead of the
        // difference would fail.
        clock.restart(c.mood, 5000);
        EXPECT_EQ(clock.settled(5000 + c.elapsed), c.settled) << int(c.mood) << " " << c.elapsed;
        EXPECT_NEAR(clock.sceneTime(5000 + c.elapsed, c.reduceMotion), c.time, 1e-9)
            << int(c.mood) << " " << c.elapsed;
    }
    EmblemClock clock;
    // NaN as a start would spread to each later difference; taken as 0, the time 1.0 is simply one
    // second in.
    clock.restart(Mood::idle, nan);
    EXPECT_DOUBLE_EQ(clock.sceneTime(1.0, false), 1.0) << "a broken start counts as 0";
}

// A margin of 10 is left around the emblem at its usual size, so parts that hop or overshoot still
// land in the image.
QImage render(Mood mood, double t, double size = 60) {
    QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintMoodEmblem(p, QRectF(10, 10, size, size), mood, QStringLiteral("figure.walk"),
                    QColor(0x81, 0x8C, 0xF8), t);
    return image;
}

TEST(EmblemPaintTest, TheSameTimeGivesTheSamePictureAndScenesMove) {
    for (Mood mood : allMoods) {
        // The painter may keep no state and use no chance between calls: widgets copy kept
        // pictures and rely on this.
        EXPECT_EQ(render(mood, 1.234), render(mood, 1.234)) << int(mood);
        // Both times fall before the end of the 3 s after which some moods stand still.
        EXPECT_NE(render(mood, 0.4), render(mood, 1.234)) << int(mood) << " moves";
    }
    // Broken times and sizes draw a still scene or nothing, never fail.
    for (Mood mood : allMoods) {
        // An endless time counts as long finished, so it gives the pose at 60 s.
        EXPECT_EQ(render(mood, std::numeric_limits<double>::infinity()), render(mood, 60));
        // The picture is not compared; the call only has to return.
        render(mood, nan);
        // Two different moods can match only when neither draws anything, which covers both a zero
        // and a negative size.
        EXPECT_EQ(render(mood, 1, 0), render(Mood::idle, 1, -1)) << "nothing at size 0";
    }
}

class EmblemWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Motion::overrideReduceMotion(false);
        // The lambda reads now through the fixture, and the shared clock outlives it; TearDown has
        // to remove it.
        FrameClock::shared().setTimeSource([this] { return now; });
    }
    void TearDown() override {
        FrameClock::shared().setTimeSource({});
        Motion::overrideReduceMotion(std::nullopt);
    }
    // In seconds. Moving it changes nothing on screen until the frame clock ticks.
    double now = 2000.0;
};

TEST_F(EmblemWidgetTest, OwnClockSettlesAndRestartsOnAMoodChange) {
    MoodEmblem emblem(Mood::idle, QStringLiteral("laptopcomputer"), Qt::blue, 46);
    emblem.show();
    EXPECT_TRUE(emblem.isAnimating());
    now += 1.0;
    // The tick is what lets the emblem take in the new time.
    FrameClock::shared().tick();
    EXPECT_DOUBLE_EQ(emblem.sceneTime(), 1.0);
    // 3.5 s in all, past the 3 s after which idle settles.
    now += 2.5;
    FrameClock::shared().tick();
    EXPECT_FALSE(emblem.isAnimating()) << "settled: the clock lets go";
    EXPECT_DOUBLE_EQ(emblem.sceneTime(), emblemPoseTime);

    // The emblem had let go of the clock, so the new mood has to subscribe again and take the
    // current time as its start.
    emblem.setMood(Mood::done);
    EXPECT_TRUE(emblem.isAnimating());
    EXPECT_DOUBLE_EQ(emblem.sceneTime(), 0.0) << "the intro starts again";

    // Rest never settles, so after 100 s its time is still 100 and not the pose time.
    emblem.setMood(Mood::rest);
    now += 100;
    FrameClock::shared().tick();
    EXPECT_TRUE(emblem.isAnimating()) << "rest loops for as long as it is shown";
    EXPECT_DOUBLE_EQ(emblem.sceneTime(), 100.0);
}

TEST_F(EmblemWidgetTest, ElapsedOrReduceMotionRunNoClock) {
    MoodEmblem driven(Mood::move, QStringLiteral("figure.walk"), Qt::red, 46);
    // From here on the time comes from the caller, as when several emblems must show the same
    // moment.
    driven.setElapsed(0.75);
    driven.show();
    EXPECT_FALSE(driven.isAnimating());
    // Must have no effect: a driven emblem that also read the clock would jump.
    now += 10;
    EXPECT_DOUBLE_EQ(driven.sceneTime(), 0.75);

    // Switched on before the emblem is made, so it never begins an intro.
    Motion::overrideReduceMotion(true);
    MoodEmblem still(Mood::done, QStringLiteral("checkmark"), Qt::green, 46);
    still.show();
    EXPECT_FALSE(still.isAnimating());
    EXPECT_DOUBLE_EQ(still.sceneTime(), emblemPoseTime) << "the finished pose";
}

// The emblem keeps a picture of its frame and copies it over the moving scene: a frame at
// another time, mood or tint must show that frame, as the scene drawn straight shows it (to a
// few levels on its antialiased edges).
TEST_F(EmblemWidgetTest, AKeptFrameShowsWhatItsTimeMoodAndTintDraw) {
    MoodEmblem emblem(Mood::move, QStringLiteral("figure.walk"), Qt::white, 46);
    emblem.resize(46, 46);
    // Over the window's background, as the emblem drawn on its own is.
    const QColor background = emblem.palette().color(emblem.backgroundRole());
    // The reference picture. It starts from the same background, since half-transparent edges take
    // on the colour beneath them and would otherwise differ everywhere.
    const auto straight = [&background](Mood mood, const QColor &tint, double t) {
        QImage image(46, 46, QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        QPainter p(&image);
        paintMoodEmblem(p, QRectF(0, 0, 46, 46), mood, QStringLiteral("figure.walk"), tint, t);
        return image;
    };
    // The largest difference in one colour channel of one pixel. An average would hide a small
    // part that is drawn wrongly. Alpha is left out, as both pictures lie over a filled
    // background.
    const auto farthest = [](const QImage &a, const QImage &b) {
        int worst = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)),
                                  std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            }
        return worst;
    };
    struct Frame {
        Mood mood;
        QColor tint;
        double t;
    };
    // The order matters, as one emblem goes through all of them. The second frame changes only the
    // time, the third only the tint and the fourth only the mood, so each must discard the kept
    // picture on its own.
    for (const Frame &f : {Frame{Mood::move, Qt::white, 0.1}, Frame{Mood::move, Qt::white, 0.4},
                           Frame{Mood::move, Qt::red, 0.4}, Frame{Mood::rest, Qt::red, 0.4},
                           Frame{Mood::paused, Qt::red, 1.3}, Frame{Mood::done, Qt::red, 0.9}}) {
        emblem.setMood(f.mood);
        emblem.setTint(f.tint);
        emblem.setElapsed(f.t);
        EXPECT_LE(farthest(orvane::app::testing::onScreen(emblem), straight(f.mood, f.tint, f.t)),
                  3)
            << int(f.mood) << " at " << f.t;
    }
}

using orvane::app::testing::PaintCounter;

// The chip of a break screen stands over the moving scene: each of its frames repaints the
// scene beneath it as well. It moves on the scene's frames and adds none of its own, and a
// value set again as it stands repaints nothing.
TEST_F(EmblemWidgetTest, AChipOverAMovingSceneRepaintsOnlyOnTheScenesFrames) {
    QWidget screen;
    screen.resize(400, 300);
    const MoodLook &moving = look(Mood::move, 0);
    // Without a motif there would be no moving scene to count frames of.
    ASSERT_NE(moving.motif, MoodLook::Motif::none);
    // Made before the chip, so it lies beneath it. Both belong to the window, which deletes them.
    auto *scene = new MoodCanvas(moving, false, &screen);
    scene->setGeometry(screen.rect());
    auto *chip = new MoodChip(Mood::move, QStringLiteral("figure.walk"), QStringLiteral("Walk"),
                              Qt::white, 46, &screen);
    chip->setGeometry(QRect(QPoint(100, 24), chip->sizeHint()));
    screen.show();
    // A window not yet exposed gets no paints, and the counts would stay at 0.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // Delivers the pending repaints at once and nothing else. Three rounds, since handling one
    // update may post another.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    };
    // The first paints have to be over before the counters start.
    settle();
    PaintCounter scenePaints(scene), emblemPaints(chip->emblem());

    // A second of ticks at 60 a second, as a faster subscriber elsewhere would drive them.
    const double interval = scene->frameInterval();
    int sceneFrames = 0;
    // So far back that the first tick counts as a frame.
    double lastFrame = -1e300;
    for (int i = 0; i < 60; ++i) {
        now += 1.0 / 60;
        // Mirrors how the scene picks its frames. The 4 ms of slack accept a tick that falls just
        // short: if the interval were 1/30 s, two steps of 1/60 could sum to slightly less by
        // rounding, and the frame would slip to the third tick.
        if (now - lastFrame + 0.004 >= interval) {
            ++sceneFrames;
            lastFrame = now;
        }
        FrameClock::shared().tick();
        // After each tick: repaints left pending would merge into one paint and hide an extra one.
        settle();
    }
    EXPECT_GE(emblemPaints.count, sceneFrames) << "the emblem moves";
    // Exactly equal: an emblem that repainted between the scene's frames would make the scene
    // beneath paint too and raise this count.
    EXPECT_EQ(scenePaints.count, sceneFrames) << "the scene repaints on its own frames alone";

    const int before = scenePaints.count;
    // The same tint, symbol and mood as before, so each setter has to compare before it asks for a
    // repaint.
    chip->setTint(Qt::white);
    chip->setSymbol(QStringLiteral("figure.walk"));
    chip->setMood(Mood::move);
    settle();
    EXPECT_EQ(scenePaints.count, before) << "nothing changed, nothing repaints";
}

TEST(MoodChipTest, ReadsAsItsWordAloneShownAsTyped) {
    const QString word = QStringLiteral("<b>Walk</b> %1 & more");
    MoodChip chip(Mood::move, QStringLiteral("figure.walk"), word, Qt::red, 46);
    EXPECT_EQ(chip.accessibleName(), word);
    // The emblem would only be a second, nameless element beside the word.
    EXPECT_TRUE(isHiddenFromAccessibility(chip.emblem()));
    const QSize hint = chip.sizeHint();
    // 46 × 1.3 = 59.8, rounded up to 60 so that nothing is cut off.
    EXPECT_EQ(hint.height(), static_cast<int>(std::ceil(46 * 1.3)));
    EXPECT_GT(hint.width(), static_cast<int>(46 * 1.86));
    chip.setWord(QStringLiteral("Go"));
    // The width follows the word, so the hint may not be kept from the longer one.
    EXPECT_LT(chip.sizeHint().width(), hint.width());
}

// Chips and the next line copy a kept picture of themselves while the scene behind them moves;
// a change of what they show must reach the screen, as a fresh widget would draw it.
TEST(KeptPictureTest, AChipOrNextLineShowsWhatChangedAfterItsLastPaint) {
    // One fixed size for all, so that the pictures can be compared whichever text they hold.
    const QSize size(240, 60);
    MoodChip chip(Mood::move, QStringLiteral("figure.walk"), QStringLiteral("Walk"), Qt::red, 46);
    chip.resize(size);
    const QImage walk = orvane::app::testing::onScreen(chip);
    // The second call may use the kept picture; it has to match the direct paint to the pixel.
    EXPECT_EQ(orvane::app::testing::onScreen(chip), walk)
        << "a kept picture equals the first paint";
    chip.setWord(QStringLiteral("Stretch"));
    chip.setTint(Qt::green);
    // Built with the final word and tint, so it has no earlier picture to fall back on.
    MoodChip fresh(Mood::move, QStringLiteral("figure.walk"), QStringLiteral("Stretch"), Qt::green,
                   46);
    fresh.resize(size);
    // First that the old picture is gone, then that the new one is right; the second check alone
    // would not tell that the change can be seen.
    EXPECT_NE(orvane::app::testing::onScreen(chip), walk);
    EXPECT_EQ(orvane::app::testing::onScreen(chip), orvane::app::testing::onScreen(fresh));

    const BreakNextLine first{QStringLiteral("laptopcomputer"), orvane::Rgb{0x285AC8},
                              orvane::Rgb{0xFFFFFF}, QStringLiteral("Next: Deep work, 25 min")};
    // Differs in its text alone, so a comparison that looked only at symbol and colours would keep
    // the old picture.
    BreakNextLine second = first;
    second.text = QStringLiteral("Next: Email, 10 min");
    BreakNextLineView line, freshLine;
    line.resize(size);
    freshLine.resize(size);
    line.setLine(first);
    // Paints the first line, so there is a kept picture that the next setLine() has to replace.
    const QImage deep = orvane::app::testing::onScreen(line);
    line.setLine(second);
    freshLine.setLine(second);
    EXPECT_NE(orvane::app::testing::onScreen(line), deep);
    // The reused view must match one that only ever held the second line.
    EXPECT_EQ(orvane::app::testing::onScreen(line), orvane::app::testing::onScreen(freshLine));
}

} // namespace
