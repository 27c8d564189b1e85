#include "fakes/paintcounter.h"
#include "screens/breathorb.h"
#include "screens/moodcanvas.h"
#include "screens/orbpixels.h"
#include "screens/tickbyhand.h"
#include "theme/frameclock.h"
#include "theme/motion.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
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

// How far two pictures of an orb differ: the largest difference of a channel, and how many
// pixels away from the core's edge and border (`edge`, the device pixels from the centre
// where they cross) differ by more than a level or two.
struct Difference {
    int largest = 0;
    int offEdge = 0;
};

Difference differenceOf(const QImage &a, const QImage &b, QPointF centre,
                        std::pair<double, double> edge) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            int most = 0;
            for (int shift = 0; shift < 32; shift += 8)
                most =
                    std::max(most, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
            d.largest = std::max(d.largest, most);
            const double r = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            if (most > 2 && (r < edge.first - 1 || r > edge.second + 1))
                ++d.offEdge;
        }
    return d;
}

// A scene-like ground under the orb: a colour that changes across it, opaque.
QImage ground(QSize size, double ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(20 + x % 60, 30 + y % 50, 70 + (x + y) % 40));
    return image;
}

// A painter clipped to everything draws through QPainter itself: the orb as it always was.
void paintThroughQPainter(QPainter &p, QPointF c, double d, const BreathOrbModel &m,
                          const QColor &tint) {
    p.setClipRect(QRectF(-1e5, -1e5, 2e5, 2e5));
    paintBreathOrb(p, c, d, m, tint);
}

struct OrbCase {
    double diameter, ratio, t, progress;
    QPointF centre;
    // Where the core's border lies, in device pixels from the centre.
    std::pair<double, double> border(const BreathOrbModel &m) const {
        const double s = std::max(0.0, m.coreScale), core = 0.5 * diameter * s;
        return {ratio * (core - 1.5 * s), ratio * core};
    }
};

const OrbCase orbCases[] = {
    {220, 1, 0.0, 0.0, {160, 160}},     {220, 1, 2.0, 0.3, {160, 160}},
    {280, 1, 4.0, 0.65, {160.5, 160}},  {280, 1, 7.0, 1.3, {160, 160}},
    {200, 1, 9.3, 0.5, {160.3, 159.7}}, {220, 2, 5.5, 0.8, {160, 160}},
};

// The orb swells with every frame, so it is written straight into the pixels rather than
// painted through QPainter: the picture must stay what QPainter drew, to a level or two where
// an edge crosses a pixel.
TEST(BreathOrbPaintTest, WrittenStraightItLooksAsQPainterDrewIt) {
    const QColor tint(164, 180, 255);
    for (const OrbCase &c : orbCases) {
        const BreathOrbModel m = makeBreathOrbModel(c.t, c.progress, false);
        QImage straight = ground(QSize(320, 320), c.ratio), painted = straight;
        {
            QPainter p(&straight);
            paintBreathOrb(p, c.centre, c.diameter, m, tint);
        }
        {
            QPainter p(&painted);
            paintThroughQPainter(p, c.centre, c.diameter, m, tint);
        }
        const Difference d = differenceOf(straight, painted, c.centre * c.ratio, c.border(m));
        EXPECT_LE(d.largest, 2) << c.diameter << " at t = " << c.t;
        EXPECT_EQ(d.offEdge, 0) << c.diameter << " at t = " << c.t;
    }
}

// The widget lays its orb over the scene as a picture of it would be laid: halo, core and
// border, the arc over them, the whole over the scene, in one pass.
TEST(BreathOrbPaintTest, LaidOverTheSceneItLooksAsAPictureOfItWould) {
    const QColor tint(164, 180, 255);
    for (const OrbCase &c : orbCases) {
        const BreathOrbModel m = makeBreathOrbModel(c.t, c.progress, false);
        const QImage scene = ground(QSize(320, 320), c.ratio);
        const QRect bounds(0, 0, 320, 320);
        // Before: a picture of the whole orb, copied over the scene.
        QImage picture(bounds.size() * c.ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(c.ratio);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            paintThroughQPainter(p, c.centre, c.diameter, m, tint);
        }
        QImage copied = scene;
        {
            QPainter p(&copied);
            p.drawImage(0, 0, picture);
        }
        // Now: the body written over the scene with a picture of the arc alone.
        BreathOrbModel noBody = m;
        noBody.haloScale = 0;
        noBody.coreScale = 0;
        QImage arc(bounds.size() * c.ratio, QImage::Format_ARGB32_Premultiplied);
        arc.setDevicePixelRatio(c.ratio);
        arc.fill(Qt::transparent);
        {
            QPainter p(&arc);
            paintBreathOrb(p, c.centre, c.diameter, noBody, tint);
        }
        const double k = c.ratio;
        const double s = std::max(0.0, m.coreScale), core = 0.5 * c.diameter * s;
        const orbpixels::Body body{c.centre * k,
                                   k * 0.62 * c.diameter * m.haloScale,
                                   k * core,
                                   core > 1.5 * s ? k * 1.5 * s : 0.0,
                                   orbpixels::fillColour([&] {
                                       QColor q = tint;
                                       q.setAlphaF(float(m.coreOpacity));
                                       return q;
                                   }()),
                                   orbpixels::fillColour([&] {
                                       QColor q = tint;
                                       q.setAlphaF(0.55f);
                                       return q;
                                   }())};
        QRadialGradient fade;
        {
            QColor q = tint;
            q.setAlphaF(0.34f);
            fade.setColorAt(0, q);
            q.setAlphaF(0.1f);
            fade.setColorAt(0.5, q);
            q.setAlphaF(0.0f);
            fade.setColorAt(1, q);
        }
        const orbpixels::FadeTable table = orbpixels::fadeTable(fade);
        // The arc's ring: a stroke 3 wide on the circle of 0.57 diameters, and its shading.
        orbpixels::Body ringed = body;
        ringed.arcInner = k * (0.57 * c.diameter - 2.5);
        ringed.arcReach = k * (0.57 * c.diameter + 2.5);
        for (orbpixels::Kernel kernel : {orbpixels::Kernel::plain, orbpixels::Kernel::avx2}) {
            if (!orbpixels::hasKernel(kernel))
                continue;
            QImage laid = scene;
            orbpixels::layOver(laid, QRegion(laid.rect()), body, table, &arc, QPoint(0, 0), kernel);
            const Difference d = differenceOf(laid, copied, c.centre * k, c.border(m));
            EXPECT_LE(d.largest, 3) << c.diameter << " at t = " << c.t;
            EXPECT_EQ(d.offEdge, 0) << c.diameter << " at t = " << c.t;
            // Told where the arc lies, the same pixels visiting only its ring.
            QImage ringLaid = scene;
            orbpixels::layOver(ringLaid, QRegion(ringLaid.rect()), ringed, table, &arc,
                               QPoint(0, 0), kernel);
            EXPECT_EQ(ringLaid, laid) << c.diameter << " at t = " << c.t;
            // Only the pixels asked for.
            QImage part = scene;
            const QRegion area = QRegion(QRect(0, 0, int(100 * k), int(400 * k))) +
                                 QRegion(QRect(int(150 * k), int(150 * k), 7, 9));
            orbpixels::layOver(part, area, body, table, &arc, QPoint(0, 0), kernel);
            for (int y = 0; y < part.height(); y += 3)
                for (int x = 0; x < part.width(); ++x)
                    ASSERT_EQ(part.pixel(x, y),
                              area.contains(QPoint(x, y)) ? laid.pixel(x, y) : scene.pixel(x, y))
                        << x << ", " << y;
        }
    }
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

// Between changes the label is copied from a kept picture: a new colour or a new label must
// show at once, as an orb made with them draws it.
TEST_F(BreathOrbWidgetTest, TheKeptLabelShowsANewColourAndANewLabel) {
    const auto orbIn = [](QWidget &host, const QPalette &palette) {
        host.setPalette(palette);
        auto *orb = new BreathOrb(200, &host);
        host.resize(300, 300);
        orb->move(50, 50);
        host.show();
        return orb;
    };
    QPalette red = QPalette();
    red.setColor(QPalette::WindowText, Qt::red);
    QWidget host;
    BreathOrb *orb = orbIn(host, QPalette());
    const QImage first = orb->grab().toImage();
    EXPECT_EQ(orb->grab().toImage(), first) << "drawn again from the picture, the same";

    host.setPalette(red);
    const QImage recoloured = orb->grab().toImage();
    EXPECT_NE(recoloured, first);
    {
        QWidget fresh;
        EXPECT_EQ(orbIn(fresh, red)->grab().toImage(), recoloured);
    }

    now += 4.1; // breathe out, shown at once with no fade under a motion factor of 0
    FrameClock::shared().tick();
    ASSERT_EQ(orb->shownLabel(), Label::breatheOut);
    const QImage breathingOut = orb->grab().toImage();
    EXPECT_NE(breathingOut, recoloured);
    QWidget fresh;
    EXPECT_EQ(orbIn(fresh, red)->grab().toImage(), breathingOut);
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
