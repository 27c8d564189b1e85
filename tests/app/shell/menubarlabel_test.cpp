/*
 * Follows the tray's display from session state to pixels. A state and a moment give a
 * MenuBarLabel, the label is painted into an image at a given pixel size, and TrayIcon swaps its
 * icon only when that picture would look different. The tests take these stages in turn: a table
 * of labels, probes of single pixels, a 25 minute block played second by second, and at the end a
 * comparison of the lazily painted icon with one that holds all its sizes from the start.
 */
#include "shell/lazyicon.h"
#include "shell/menubarlabel.h"
#include "shell/trayicon.h"

#include "shell_support.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using testing::ShellTimeline;

// One row of the table: the state is read secondsIn seconds into the phase, and text is what
// minutesText() gives, empty where the label has no minutes.
struct LabelCase {
    const char *name;
    SessionState state;
    double secondsIn;
    MenuBarLabel expected;
    QString text;
};

TEST(MenuBarLabelTest, ShowsTheImageAndMinutesOfEachPhase) {
    const ShellTimeline t;
    // A pause carries its remaining time in the resume point, so its row can pass 9999 s and still
    // expect 300.5 s left.
    SessionState paused = t.in(phase::Paused{resume::Focus{0, 300.5}}, std::nullopt);
    SessionState noEnd = t.in(phase::FreeBreak{1}, std::nullopt);
    // Minutes round up, so 0m appears only when no time is left: 50 s into a 1500 s focus leaves
    // 1450 s, or 25m, half a second is still 1m, and 300.5 s is 6m. The ring is the share of the
    // time left, 0.5 / 1500 in the half second row, and stays at 0 once the end has passed. Only
    // the paused ring is dashed.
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
        // The fraction comes from arithmetic on times, so it is compared with a tolerance and not
        // bit for bit.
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
        // Scales with the icon and rounds to the nearest row: 16 px gives row 2, 22 px row 3 and
        // 64 px row 7.
        const int y = static_cast<int>(px * 2.1 / 18.0 + 0.5);
        const QColor top = full.pixelColor(x, y);
        EXPECT_GT(top.alpha(), 200);
        EXPECT_GT(top.lightness(), 180);
        EXPECT_LT(empty.pixelColor(x, y).lightness(), top.lightness());
        EXPECT_EQ(full.pixelColor(0, 0).alpha(), 0) << "the corners stay transparent";
        const QImage idle = paintTrayImage({}, px);
        int lit = 0;
        // Counts the pixels that are more than half opaque. At 16 px more than 25 of the 256 have
        // to be lit.
        for (int yy = 0; yy < px; ++yy)
            for (int xx = 0; xx < px; ++xx)
                lit += idle.pixelColor(xx, yy).alpha() > 128;
        EXPECT_GT(lit, px * px / 10) << "the app's artwork is drawn while idle";
    }
}

// The largest difference in red, green, blue or alpha at one pixel, from 0 for equal images up to
// 255. b is read at the coordinates of a, so both need the same size.
int largestChannelChange(const QImage &a, const QImage &b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            most = std::max({most, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                             std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
        }
    return most;
}

// A running block's label changes every second; the tray gets a new icon only when the picture
// does: each minute, and when the ring moved far enough to show. An icon kept looks as the
// new label would.
TEST(MenuBarLabelTest, ABlocksSecondsHandTheTrayANewIconOnlyWhenThePictureChanges) {
    TrayIcon tray(nullptr); // no tray here: the icon is made at its largest size
    constexpr int seconds = 25 * 60;
    MenuBarLabel shown;
    int worst = 0;
    // Runs through both ends, so the full ring at 0 s and the empty one at 1500 s are shown as
    // well.
    for (int s = 0; s <= seconds; s += 1) {
        const int left = seconds - s;
        // Adding 59 before the integer division rounds up: 1441 s left is 25 minutes, 1440 s is
        // 24, 1 s is 1 and 0 s is 0.
        const MenuBarLabel label{LabelImage::ring, (left + 59) / 60,
                                 static_cast<double>(left) / seconds, false};
        const int before = tray.iconChanges();
        tray.show(label, QStringLiteral("line"));
        EXPECT_EQ(tray.label(), label) << "the label is the latest, drawn or not";
        // The change counter tells whether this second made a new icon; shown then keeps the label
        // that icon was made for, and later seconds are measured against it.
        if (tray.iconChanges() != before) {
            shown = label;
            continue;
        }
        ASSERT_EQ(label.minutes, shown.minutes) << s << " s: a new minute is a new icon";
        // Only one second in seven is painted and compared. As 7 and 60 share no factor, the
        // samples fall on different seconds from minute to minute.
        if (s % 7 == 0)
            worst = std::max(
                worst, largestChannelChange(paintTrayImage(shown, 64), paintTrayImage(label, 64)));
    }
    EXPECT_LT(tray.iconChanges(), seconds / 2) << "not one icon a second";
    EXPECT_LE(worst, 96) << "a kept icon differs only on the ring's antialiased end";

    struct Case {
        const char *name;
        MenuBarLabel label;
        bool newIcon;
    };
    // The rows build on each other: each is compared with the label shown before it, starting from
    // the empty ring the loop ended on. Moving a row changes what the others should expect.
    for (const Case &c : {
             Case{"paused", {LabelImage::ring, 1, 0.0, true}, true},
             Case{"a break", {LabelImage::cup, 5, 0, false}, true},
             Case{"the break's ring share draws nothing", {LabelImage::cup, 5, 0.5, false}, false},
             Case{"stopped", {}, true},
             Case{"still stopped", {}, false},
         }) {
        SCOPED_TRACE(c.name);
        const int before = tray.iconChanges();
        tray.show(c.label, QStringLiteral("line"));
        EXPECT_EQ(tray.iconChanges(), before + (c.newIcon ? 1 : 0));
    }
    // The last quarter pixel of a ring still shows an arc; none shows none.
    EXPECT_NE(trayPictureOf({LabelImage::ring, 1, 1e-6, false}, 64),
              trayPictureOf({LabelImage::ring, 1, 0.0, false}, 64));
}

TEST(MenuBarLabelTest, TheTooltipShowsMarkupAsText) {
    // The ampersands of the new entities must not be escaped again, so a less-than sign ends as
    // &lt; and not as &amp;lt;.
    EXPECT_EQ(escapedForTooltip(QStringLiteral("<b>Day</b> & night")),
              QStringLiteral("&lt;b&gt;Day&lt;/b&gt; &amp; night"));
}

// The tray shows its icon at one size: a new picture is painted at the sizes asked for, and
// each of them, whatever size is asked, looks as an icon painted at every size looks.
TEST(MenuBarLabelTest, TheTrayIconPaintsTheSizesAskedForAndLooksAsOneMadeAtEverySize) {
    std::vector<int> painted;
    // The painter notes each size it is asked to paint, which makes the moment and the number of
    // paintings visible. It holds painted by reference, so the vector has to outlive the icon.
    const QIcon lazy = lazyIcon({16, 24, 32}, [&painted](int px) {
        painted.push_back(px);
        return paintTrayImage({LabelImage::ring, 7, 0.4, false}, px);
    });
    EXPECT_TRUE(painted.empty()) << "nothing painted before it is asked";
    (void)lazy.pixmap(QSize(24, 24));
    (void)QIcon(lazy).pixmap(QSize(24, 24));
    EXPECT_EQ(painted, std::vector<int>{24}) << "one size, once, for the icon and its copies";

    painted.clear();
    const QIcon unkept = lazyIcon(
        {16, 24, 32},
        [&painted](int px) {
            painted.push_back(px);
            return paintTrayImage({}, px);
        },
        IconPictures::paintedEachTime);
    (void)unkept.pixmap(QSize(32, 32));
    (void)unkept.pixmap(QSize(20, 20));
    // 20 is not among the sizes offered, so the next larger one, 24, is painted for it.
    EXPECT_EQ(painted, (std::vector<int>{32, 24})) << "each question painted afresh, kept for none";

    for (const MenuBarLabel &label : {MenuBarLabel{LabelImage::ring, 25, 0.6, false},
                                      MenuBarLabel{LabelImage::ring, 3, 0.2, true}, MenuBarLabel{},
                                      MenuBarLabel{LabelImage::figureWalk, 4, 0, false}}) {
        const QIcon icon = trayIconFor(label);
        // The reference is a plain QIcon filled up front with the same pictures, so Qt's own
        // choice and scaling of sizes sets what the lazy icon has to match.
        QIcon whole;
        for (const QSize &size : icon.availableSizes())
            whole.addPixmap(QPixmap::fromImage(paintTrayImage(label, size.width())));
        ASSERT_EQ(icon.availableSizes(), whole.availableSizes());
        ASSERT_FALSE(icon.isNull());
        for (int px : {12, 16, 20, 22, 24, 28, 32, 40, 48, 64, 100}) {
            SCOPED_TRACE(px);
            const QSize size(px, px);
            EXPECT_EQ(icon.actualSize(size), whole.actualSize(size));
            EXPECT_EQ(icon.pixmap(size).toImage(), whole.pixmap(size).toImage());
            // Paints the icon into an image of size times ratio pixels whose coordinates stay in
            // points: 24 points at ratio 2 fill 48 pixels. This goes through QIcon::paint, a
            // different route from the pixmap() calls above.
            const auto drawn = [&](const QIcon &i, int ratio) {
                QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                // A new QImage has undefined contents, so without this the comparison could differ
                // in pixels the icon never touched.
                image.fill(Qt::transparent);
                QPainter p(&image);
                i.paint(&p, QRect(QPoint(), size));
                return image;
            };
            for (int ratio : {1, 2})
                EXPECT_EQ(drawn(icon, ratio), drawn(whole, ratio))
                    << "as a tray's window paints it, at " << ratio << " pixels a point";
        }
    }
}

} // namespace
} // namespace orvane::app
