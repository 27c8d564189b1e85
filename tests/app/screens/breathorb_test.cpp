#include "fakes/paintcounter.h"
#include "screens/breathorb.h"
#include "screens/moodcanvas.h"
#include "screens/tickbyhand.h"
#include "theme/frameclock.h"
#include "theme/motion.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace orvane;
using namespace orvane::app;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
using Label = BreathOrbModel::Label;

TEST(BreathOrbModelTest, BreathesFourSecondsInAndSixOut) {
    struct Case {
        double t;
        double level;
        Label label;
    } const cases[] = {
        {0.0, 0.0, Label::breatheIn},
        {2.0, 0.5, Label::breatheIn},
        {3.99, 0.5 - 0.5 * std::cos(std::numbers::pi * 3.99 / 4), Label::breatheIn},
        {4.0, 1.0, Label::breatheOut},
        {7.0, 0.5, Label::breatheOut},
        {10.0, 0.0, Label::breatheIn},
        {800000000.0 + 4.5, 0.5 - 0.5 * std::cos(std::numbers::pi * (1 - 0.5 / 6)),
         Label::breatheOut},
        // Before the reference date the breath runs on in the same rhythm.
        {-1.0, 0.5 - 0.5 * std::cos(std::numbers::pi / 6), Label::breatheOut},
        // A clock that is not a number is the start of a breath.
        {nan, 0.0, Label::breatheIn},
        {inf, 0.0, Label::breatheIn},
    };
    for (const Case &c : cases) {
        const BreathOrbModel m = makeBreathOrbModel(c.t, 0.5, false);
        EXPECT_NEAR(m.level, c.level, 1e-6) << "t = " << c.t;
        EXPECT_EQ(m.label, c.label) << "t = " << c.t;
        EXPECT_NEAR(m.haloScale, 0.8 + 0.2 * c.level, 1e-6);
        EXPECT_NEAR(m.coreScale, 0.84 + 0.16 * c.level, 1e-6);
    }
}

TEST(BreathOrbModelTest, ReduceMotionHoldsTheLevelAndNamesTheRhythm) {
    for (double t : {0.0, 2.0, 5.0, nan}) {
        const BreathOrbModel m = makeBreathOrbModel(t, 0.3, true);
        EXPECT_DOUBLE_EQ(m.level, 0.6);
        EXPECT_DOUBLE_EQ(m.haloScale, 0.92);
        EXPECT_DOUBLE_EQ(m.coreScale, 0.936);
        EXPECT_EQ(m.label, Label::steady);
    }
    EXPECT_EQ(breathLabelText(Label::steady), QStringLiteral("In for 4, out for 6"));
    EXPECT_EQ(breathLabelText(Label::breatheIn), QStringLiteral("Breathe in"));
    EXPECT_EQ(breathLabelText(Label::breatheOut), QStringLiteral("Breathe out"));
}

TEST(BreathOrbModelTest, TheArcIsClampedToADotAndAFullCircle) {
    struct Case {
        double progress;
        double arc;
    } const cases[] = {{0.0, 0.0001}, {-3.0, 0.0001}, {nan, 0.0001}, {-inf, 0.0001},
                       {0.5, 0.5},    {1.0, 1.0},     {1.3, 1.0},    {inf, 1.0}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(makeBreathOrbModel(0, c.progress, false).arc, c.arc) << c.progress;
}

// At progress 0 the round caps still leave a dot at the top, just outside the orb.
TEST(BreathOrbModelTest, TheArcIsDrawnToAQuarterPixelWithItsEndsKept) {
    const double step = 0.25 / (2 * std::numbers::pi * 0.57 * 220);
    EXPECT_DOUBLE_EQ(breathOrbDrawnArc(0, 220, 1), 0.0001);
    EXPECT_DOUBLE_EQ(breathOrbDrawnArc(1, 220, 1), 1.0);
    EXPECT_DOUBLE_EQ(breathOrbDrawnArc(std::nan(""), 220, 1), 0.0001);
    EXPECT_NEAR(breathOrbDrawnArc(0.4, 220, 1), 0.4, step / 2);
    EXPECT_EQ(breathOrbDrawnArc(0.4, 220, 1), breathOrbDrawnArc(0.4 + 0.3 * step, 220, 1));
    EXPECT_NE(breathOrbDrawnArc(0.4, 220, 1), breathOrbDrawnArc(0.4 + 2 * step, 220, 1));
}

TEST(BreathOrbPaintTest, ProgressZeroDrawsADotAtTheTop) {
    const double d = 200;
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        paintBreathOrb(p, QPointF(200, 200), d, makeBreathOrbModel(0, 0, false), Qt::white);
    }
    const int arcY = static_cast<int>(200 - 0.57 * d);
    EXPECT_GT(qAlpha(image.pixel(200, arcY)), 150) << "the dot";
    EXPECT_EQ(qAlpha(image.pixel(static_cast<int>(200 + 0.57 * d), 200)), 0)
        << "no arc on the right at progress 0, and the halo is small at the breath's start";

    // Drawing with a zero or broken size draws nothing and does not fail.
    QImage empty(50, 50, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    {
        QPainter p(&empty);
        for (double bad : {0.0, -5.0, nan, inf})
            paintBreathOrb(p, QPointF(25, 25), bad, makeBreathOrbModel(0, 0.5, false), Qt::white);
    }
    EXPECT_EQ(empty, [] {
        QImage i(50, 50, QImage::Format_ARGB32_Premultiplied);
        i.fill(Qt::transparent);
        return i;
    }());
}

class BreathOrbWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Motion::overrideReduceMotion(false);
        Motion::setTestFactor(0);
        FrameClock::shared().setTimeSource([this] { return now; });
    }
    void TearDown() override {
        FrameClock::shared().setTimeSource({});
        Motion::overrideReduceMotion(std::nullopt);
        Motion::setTestFactor(1);
    }
    double now = 1000.0; // a multiple of 10: the start of a breath
};

TEST_F(BreathOrbWidgetTest, TheLabelFollowsTheBreathAndTheCentreSitsAboveIt) {
    QWidget host;
    auto *orb = new BreathOrb(200, &host);
    orb->setCenter(new QLabel(QStringLiteral("4:59")));
    orb->setProgress(0.4);
    host.resize(300, 300);
    orb->move(50, 50);
    host.show();
    EXPECT_EQ(orb->shownLabel(), Label::breatheIn);
    EXPECT_EQ(orb->accessibleName(), QStringLiteral("Breathe in"));

    now += 3.9;
    FrameClock::shared().tick();
    EXPECT_EQ(orb->shownLabel(), Label::breatheIn);
    now += 0.2;
    FrameClock::shared().tick();
    EXPECT_EQ(orb->shownLabel(), Label::breatheOut);
    EXPECT_EQ(orb->accessibleName(), QStringLiteral("Breathe out"));

    EXPECT_DOUBLE_EQ(orb->model(now).arc, 0.4);
    const QRect centre = orb->center()->geometry();
    EXPECT_LT(centre.bottom(), orb->height() / 2 + 20) << "the label takes the space below";
    EXPECT_EQ(orb->sizeHint(), QSize(200, 200));

    orb->setProgress(nan);
    EXPECT_DOUBLE_EQ(orb->model(now).arc, 0.0001);
}

// The orb's arc eases and its label fades on Qt's animation timer, which runs twice as often
// as the scene under it: each of those steps that repainted by itself would compose the scene
// once more between its own frames.
TEST(BreathOrbOverSceneTest, AnEaseAndAFadeRepaintOnlyOnTheClocksTicks) {
    Motion::overrideReduceMotion(false);
    double now = 3003.9; // a tenth of a second before a breath turns: the label fades
    FrameClock::shared().setTimeSource([&now] { return now; });
    {
        QWidget screen;
        screen.resize(400, 300);
        auto *scene = new MoodCanvas(look(Mood::away, 1), false, &screen);
        scene->setGeometry(screen.rect());
        auto *orb = new BreathOrb(160, &screen);
        orb->setGeometry(120, 70, 160, 160);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        ASSERT_TRUE(FrameClock::shared().isTicking());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        app::testing::PaintCounter scenePaints(scene), orbPaints(orb);

        orb->setProgress(0.5);
        const int ticks = app::testing::tickByHandFor(now, scene->frameInterval(), 600);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        EXPECT_EQ(orb->shownLabel(), Label::breatheOut);
        EXPECT_GE(orbPaints.count, 2) << "the orb shows its ease and its fade";
        EXPECT_LE(scenePaints.count, ticks) << "no paint of the scene between its frames";
    }
    FrameClock::shared().setTimeSource({});
    Motion::overrideReduceMotion(std::nullopt);
}

} // namespace
