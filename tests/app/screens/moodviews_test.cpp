// The backdrop's keys and changes, the wash's branches, and what assistive tools see.
#include "app/widgets/widgettest.h"
#include "content/mood.h"
#include "screens/moodbackdrop.h"
#include "screens/moodcanvas.h"
#include "screens/moodwash.h"
#include "theme/frameclock.h"
#include "widgets/accessiblehidden.h"

#include <QAccessible>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;

namespace {

TEST(MoodBackdropModel, KeyNamesMoodAndScene) {
    EXPECT_EQ(moodSceneKey(Mood::rest, 2), QStringLiteral("rest.2"));
    // The scene number goes in as given: -1 is neither wrapped nor refused.
    EXPECT_EQ(moodSceneKey(Mood::away, -1), QStringLiteral("away.-1"));
    EXPECT_EQ(moodSceneKey(Mood::paused, 0), QStringLiteral("paused.0"));
}

TEST(MoodBackdropModel, OnlyAMoodChangeCrossFades) {
    struct Case {
        Mood fromMood;
        int fromScene;
        Mood toMood;
        int toScene;
        BackdropChange change;
    };
    // A new mood fades even when the scene number stays the same, and `none` needs both to match.
    // A jump from scene 1 to 4 is a swap just as 0 to 2 is.
    const Case cases[] = {{Mood::rest, 0, Mood::rest, 2, BackdropChange::swap},
                          {Mood::rest, 0, Mood::away, 0, BackdropChange::crossFade},
                          {Mood::rest, 1, Mood::away, 1, BackdropChange::crossFade},
                          {Mood::rest, 1, Mood::rest, 1, BackdropChange::none},
                          {Mood::rest, 1, Mood::rest, 4, BackdropChange::swap}};
    for (const Case &c : cases)
        EXPECT_EQ(backdropChange(c.fromMood, c.fromScene, c.toMood, c.toScene), c.change);
}

TEST(MoodWashModel, StopsOfBothAppearances) {
    const QGradientStops media = lightWashStops(look(Mood::media));
    ASSERT_EQ(media.size(), 3);
    EXPECT_EQ(media[0].second.rgb(), media[1].second.rgb()); // its one glow, both stops
    EXPECT_EQ(media[0].second.rgb(), QColor(0x1C, 0x25, 0x35).rgb());
    // The tolerance leaves room for alpha rounded to 8 bits: 0.16 * 255 = 40.8 becomes 41, which
    // reads back as 0.1608.
    EXPECT_NEAR(media[0].second.alphaF(), 0.16, 0.003);
    EXPECT_NEAR(media[1].second.alphaF(), 0.06, 0.003);
    EXPECT_EQ(media[2].second.alpha(), 0);
    // Rest has two glows, so its first two stops differ in colour.
    const QGradientStops rest = lightWashStops(look(Mood::rest));
    EXPECT_EQ(rest[0].second.rgb(), QColor(0x2F, 0x9E, 0x7E).rgb());
    EXPECT_EQ(rest[1].second.rgb(), QColor(0x8C, 0xC7, 0x9B).rgb());
    // With a default look no stop may show, so painting them leaves the background as it is.
    for (const auto &stop : lightWashStops(MoodLook{}))
        EXPECT_EQ(stop.second.alpha(), 0);

    const QGradientStops mask = darkWashMask();
    ASSERT_EQ(mask.size(), 3);
    EXPECT_NEAR(mask[0].second.alphaF(), 0.85, 0.003);
    // Three quarters of the top stop: 0.85 * 0.75 = 0.6375. The last stop is 0, so the band fades
    // out without an edge.
    EXPECT_NEAR(mask[1].second.alphaF(), 0.85 * 0.75, 0.003);
    EXPECT_EQ(mask[2].second.alpha(), 0);
}

class MoodViews : public WidgetTest {};

TEST_F(MoodViews, SceneChangeSwapsMoodChangeCrossFades) {
    Motion::setTestFactor(1); // changes of state animate even under reduce motion
    MoodBackdrop backdrop(Mood::rest, 0);
    backdrop.resize(200, 120);
    backdrop.setMood(Mood::rest, 2);
    EXPECT_EQ(backdrop.key(), QStringLiteral("rest.2"));
    // look() gives the target as soon as setMood returns, in a swap as in a fade; isFading is what
    // tells the two apart.
    EXPECT_EQ(backdrop.canvas()->look(), look(Mood::rest, 2));
    EXPECT_FALSE(backdrop.canvas()->isFading());
    backdrop.setMood(Mood::away, 0);
    EXPECT_EQ(backdrop.canvas()->look(), look(Mood::away, 0));
    // Read straight after setMood, while the fade still runs; with a factor of 0 it could already
    // be over.
    EXPECT_TRUE(backdrop.canvas()->isFading());
    Motion::setTestFactor(0);
}

TEST_F(MoodViews, ReducedMotionGivesTheStillPictureAndNoTicks) {
    MoodBackdrop backdrop(Mood::away, 3);
    backdrop.resize(240, 160);
    backdrop.show();
    // The test sets no motion preference itself and relies on the one in force when it starts. The
    // picture then stays at time 0, and even a visible canvas does not keep the clock ticking.
    EXPECT_EQ(backdrop.canvas()->currentFrame().t, 0.0);
    EXPECT_FALSE(FrameClock::shared().isTicking());
    EXPECT_DOUBLE_EQ(backdrop.canvas()->frameInterval(), 1.0 / 30);
    const QImage a = render(backdrop);
    const QImage b = render(backdrop);
    // Two renders in a row match pixel for pixel, so nothing in the still picture may depend on
    // when it is painted.
    EXPECT_EQ(a, b);
    // The background gradient shows undimmed at the top edge's middle, under the vignette's
    // clear centre only at the middle: compare the middle with the look's colours instead.
    EXPECT_NE(a.pixelColor(120, 80), QColor(0x0B, 0x0D, 0x12));
}

TEST_F(MoodViews, AZeroSizedBackdropPaintsNothing) {
    MoodBackdrop backdrop(Mood::move, 1);
    backdrop.resize(0, 0);
    backdrop.show();
    // Runs the events of showing at zero size as well, before the render into a separate image.
    QCoreApplication::processEvents();
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    backdrop.render(&image);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(MoodViews, WashPaintsItsBandByAppearance) {
    MoodWash wash(Mood::rest, 0, 60);
    wash.resize(120, 200);
    wash.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(wash.appearance(), Appearance::dark);
    EXPECT_TRUE(wash.canvas()->isVisible());
    // The canvas takes the full width but only the band's height, 60 of the 200 pixels.
    EXPECT_EQ(wash.canvas()->geometry(), QRect(0, 0, 120, 60));
    const QImage dark = render(wash);
    EXPECT_NE(dark.pixelColor(60, 2), QColor(0x0B, 0x0D, 0x12));   // the scene at the top
    EXPECT_EQ(dark.pixelColor(60, 100), QColor(0x0B, 0x0D, 0x12)); // nothing below the band

    QPalette light;
    light.setColor(QPalette::Window, QColor(0xF6, 0xF7, 0xF9));
    // The palette's Window colour decides the appearance. In the light one the canvas is hidden
    // and the wash paints its gradient itself.
    wash.setPalette(light);
    QCoreApplication::processEvents();
    EXPECT_EQ(wash.appearance(), Appearance::light);
    EXPECT_FALSE(wash.canvas()->isVisible());
    QImage image(wash.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // DrawChildren without DrawWindowBackground keeps the window's own background off the image,
    // so the tint lies on plain white and the pixel below the band can be compared with white.
    wash.render(&image, {}, {}, QWidget::DrawChildren);
    const QColor top = image.pixelColor(60, 0);
    // Over white, red comes to about 255 - 0.16 * (255 - 47) = 222 and green to about 255 - 0.16 *
    // (255 - 158) = 239, hence green above red.
    EXPECT_LT(top.red(), 245); // tinted by the first glow, 0x2F9E7E at 0.16
    EXPECT_GT(top.green(), top.red());
    EXPECT_EQ(image.pixelColor(60, 100), QColor(Qt::white));
}

TEST_F(MoodViews, HiddenFromAccessibility) {
    MoodBackdrop backdrop(Mood::idle, 0);
    MoodWash wash(Mood::idle, 0, 40);
    // The casts give the braced list one element type, which the range-for needs to deduce it.
    for (QWidget *w : {static_cast<QWidget *>(&backdrop), static_cast<QWidget *>(backdrop.canvas()),
                       static_cast<QWidget *>(&wash), static_cast<QWidget *>(wash.canvas())}) {
        EXPECT_TRUE(isHiddenFromAccessibility(w));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        // The checks below read through the pointer, so a null has to end the test here.
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(iface->state().invisible);
        EXPECT_EQ(iface->role(), QAccessible::NoRole);
        EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty());
    }
}

} // namespace
