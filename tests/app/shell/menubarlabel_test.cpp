#include "shell/menubarlabel.h"
#include "shell/trayicon.h"

#include "shell_support.h"

#include <QImage>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using testing::ShellTimeline;

struct LabelCase {
    const char *name;
    SessionState state;
    double secondsIn;
    MenuBarLabel expected;
    QString text;
};

TEST(MenuBarLabelTest, ShowsTheImageAndMinutesOfEachPhase) {
    const ShellTimeline t;
    SessionState paused = t.in(phase::Paused{resume::Focus{0, 300.5}}, std::nullopt);
    SessionState noEnd = t.in(phase::FreeBreak{1}, std::nullopt);
    const std::vector<LabelCase> cases = {
        {"idle", SessionState::idle(), 0, {LabelImage::appIcon, std::nullopt, 0, false}, {}},
        {"focus with 24 min 10 s left",
         t.in(phase::Focus{0}),
         50,
         {LabelImage::ring, 25, 1.0 - 50.0 / 1500.0, false},
         QStringLiteral("25m")},
        {"focus at its end",
         t.in(phase::Focus{0}),
         1500,
         {LabelImage::ring, 0, 0, false},
         QStringLiteral("0m")},
        {"focus past its end",
         t.in(phase::Focus{0}),
         1600,
         {LabelImage::ring, 0, 0, false},
         QStringLiteral("0m")},
        {"half a second left",
         t.in(phase::Focus{0}),
         1499.5,
         {LabelImage::ring, 1, 0.5 / 1500.0, false},
         QStringLiteral("1m")},
        {"free break",
         t.in(phase::FreeBreak{1}, 300),
         60,
         {LabelImage::cup, 4},
         QStringLiteral("4m")},
        {"free break without an end", noEnd, 60, {LabelImage::cup, 0}, QStringLiteral("0m")},
        {"movement pending",
         t.in(phase::BreakPending{2}, 600),
         60,
         {LabelImage::figureStand, std::nullopt},
         {}},
        {"movement verified",
         t.in(phase::BreakVerified{2}, 600),
         60,
         {LabelImage::figureWalk, 9},
         QStringLiteral("9m")},
        {"next block waits",
         t.in(phase::ReadyForNext{0}, std::nullopt),
         60,
         {LabelImage::forward, std::nullopt},
         {}},
        {"paused with 300.5 s left",
         paused,
         9999,
         {LabelImage::ring, 6, 300.5 / 1500.0, true},
         QStringLiteral("6m")},
    };
    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.name);
        const MenuBarLabel label = MenuBarLabel::of(c.state, t.after(c.secondsIn));
        EXPECT_EQ(label.image, c.expected.image);
        EXPECT_EQ(label.minutes, c.expected.minutes);
        EXPECT_NEAR(label.ringFraction, c.expected.ringFraction, 1e-9);
        EXPECT_EQ(label.dashed, c.expected.dashed);
        EXPECT_EQ(label.minutesText(), c.text);
    }
}

// The icon is what the tray shows: probe it where a pixel tells the phase apart.
TEST(MenuBarLabelTest, TheIconShowsTheRingAndLeavesTheRestTransparent) {
    for (int px : {16, 22, 24, 32, 48, 64}) {
        SCOPED_TRACE(px);
        const QImage full = paintTrayImage({LabelImage::ring, 25, 1.0, false}, px);
        const QImage empty = paintTrayImage({LabelImage::ring, 0, 0.0, false}, px);
        ASSERT_EQ(full.size(), QSize(px, px));
        // The top of the ring: opaque light stroke when full, the faint track when empty.
        const int x = px / 2;
        const int y = static_cast<int>(px * 2.1 / 18.0 + 0.5);
        const QColor top = full.pixelColor(x, y);
        EXPECT_GT(top.alpha(), 200);
        EXPECT_GT(top.lightness(), 180);
        EXPECT_LT(empty.pixelColor(x, y).lightness(), top.lightness());
        EXPECT_EQ(full.pixelColor(0, 0).alpha(), 0) << "the corners stay transparent";
        const QImage idle = paintTrayImage({}, px);
        int lit = 0;
        for (int yy = 0; yy < px; ++yy)
            for (int xx = 0; xx < px; ++xx)
                lit += idle.pixelColor(xx, yy).alpha() > 128;
        EXPECT_GT(lit, px * px / 10) << "the app's artwork is drawn while idle";
    }
}

TEST(MenuBarLabelTest, TheTooltipShowsMarkupAsText) {
    EXPECT_EQ(escapedForTooltip(QStringLiteral("<b>Day</b> & night")),
              QStringLiteral("&lt;b&gt;Day&lt;/b&gt; &amp; night"));
}

} // namespace
} // namespace orvane::app
