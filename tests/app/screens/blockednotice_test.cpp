/*
 * Checks the notice a person sees on opening a blocked app, from its wording to its place on the
 * screen. The first tests pass content, a plain struct of names, numbers and callbacks, through
 * makeBlockedNoticeModel and compare the texts and fractions that come back. The widget tests
 * build a view from the same content and read its layout, its current animation frame and its
 * rendered pixels. The last ones let a panel create the view through a factory, with faked
 * platform and hand-moved timers. Motion and compositor settings are global, so the fixture sets
 * them before each widget test and resets them after.
 */
#include "fakes/fakepanelplatform.h"
#include "fakes/manualanimationdriver.h"
#include "fakes/manualtimers.h"
#include "platform/panels/noticepanel.h"
#include "screens/blockednotice.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/theme.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvane::app {
namespace {

using testing::ManualAnimationDriver;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The defaults describe a plain first try at half of the block. onClose gets an empty function,
// while onAllow stays unset, so a test that wants the allow button has to add that action itself.
BlockedNoticeContent content(const QString &app = QStringLiteral("Firefox"),
                             std::int64_t tryNumber = 1, double done = 0.5,
                             std::int64_t minutes = 12) {
    BlockedNoticeContent c;
    c.appName = app;
    c.blockName = QStringLiteral("Deep work");
    c.minutesLeft = minutes;
    c.blockDone = done;
    c.tryNumber = tryNumber;
    c.onClose = [] {};
    return c;
}

// A name as it reads inside a sentence: isolated from the words around it.
QString iso(const QString &name) {
    // U+2068 opens an isolate that takes its direction from the first strong character of the
    // name, and U+2069 closes it. A Hebrew name therefore runs right to left while the English
    // around it does not.
    return QChar(0x2068) + name + QChar(0x2069);
}

// The view model -----------------------------------------------------------------------------

TEST(BlockedNoticeModel, HeadlineAndDotsFollowTheTryNumber) {
    struct Case {
        std::int64_t tryNumber;
        const char *headline;
        int dots;
        const char *help;
    };
    // A first try shows neither dots nor help, and the second starts with two dots. Dots stop at
    // five while the help text keeps the true count: try 7 gives 5 dots and "Tries in this block:
    // 7".
    const Case cases[] = {
        {1, "Not now, \u2068Firefox\u2069 can wait", 0, ""},
        {2, "Again? \u2068Firefox\u2069 is still on pause", 2, "Tries in this block: 2"},
        {3, "Try 3. Stay with it, you are doing well", 3, "Tries in this block: 3"},
        {5, "Try 5. Stay with it, you are doing well", 5, "Tries in this block: 5"},
        {7, "Try 7. Stay with it, you are doing well", 5, "Tries in this block: 7"},
        // Counts that should never come: a headline, and nothing drawn for them.
        {0, "Try 0. Stay with it, you are doing well", 0, ""},
        {-3, "Try -3. Stay with it, you are doing well", 0, ""},
        {std::numeric_limits<std::int64_t>::max(),
         "Try 9223372036854775807. Stay with it, you are doing well", 5,
         "Tries in this block: 9223372036854775807"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tryNumber);
        const BlockedNoticeModel m = makeBlockedNoticeModel(content(u"Firefox"_qs, c.tryNumber));
        EXPECT_EQ(m.headline, QString::fromUtf8(c.headline));
        EXPECT_EQ(m.dots, c.dots);
        EXPECT_EQ(m.triesHelp, QString::fromUtf8(c.help));
    }
}

TEST(BlockedNoticeModel, PercentageIsRoundedAndUnlimitedButTheBarStaysWithinItsTrack) {
    struct Case {
        double done;
        std::int64_t percent;
        double fraction;
    };
    // Text and bar treat odd input differently. For -0.125 the text rounds -12.5 to -13 while the
    // bar stops at 0. Infinity reads as 0 percent, yet its bar is full.
    const Case cases[] = {
        {0, 0, 0},
        {0.125, 13, 0.125}, // halves away from zero
        {0.994, 99, 0.994},
        {1, 100, 1},
        {1.5, 150, 1}, // past the end: the text goes on, the bar is full
        {-0.125, -13, 0},
        {nan, 0, 0},
        {inf, 0, 1},
        {-inf, 0, 0},
        {1e300, std::numeric_limits<std::int64_t>::max(), 1}, // bounded before it is an integer
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.done);
        const BlockedNoticeModel m = makeBlockedNoticeModel(content(u"Firefox"_qs, 1, c.done));
        EXPECT_EQ(m.percent, c.percent);
        EXPECT_EQ(m.percentText, QString::number(c.percent) + u"% done"_qs);
        EXPECT_DOUBLE_EQ(m.barFraction, c.fraction);
    }
}

TEST(BlockedNoticeModel, TheBlockBarIsNeverNarrowerThanSixPoints) {
    struct Case {
        double track, fraction, width;
    };
    // The minimum is applied last. With a track of 200 and a fraction of 0.01 the product is 2,
    // raised to 6; a fraction of 3 is first held to 1 and gives 200. A track of 3 still gets 6, so
    // the minimum wins even over the width of the track.
    const Case cases[] = {
        {200, 0, 6},   {200, 0.01, 6}, {200, 0.5, 100}, {200, 1, 200}, {200, 3, 200},
        {200, nan, 6}, {200, -1, 6},   {3, 0.5, 6},     {nan, 0.5, 6}, {-10, 1, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.track << " x " << c.fraction);
        EXPECT_DOUBLE_EQ(blockBarFillWidth(c.track, c.fraction), c.width);
    }
}

TEST(BlockedNoticeModel, NamesAreShownAsTypedAndFilledInOnePass) {
    // The names contain place markers of their own. Filling the sentence with one arg() call after
    // another would put the block name into the "%1" inside the app name; filling both at once
    // leaves it alone. The ampersand and the tags must also come out unescaped, since the model
    // holds plain text.
    BlockedNoticeContent c = content(u"50%1 off %2 & <b>more</b>"_qs, 2, 0.5, 7);
    c.blockName = u"%1 “Deep”"_qs;
    c.onAllow = [] {};
    const BlockedNoticeModel m = makeBlockedNoticeModel(c);
    const QString app = iso(u"50%1 off %2 & <b>more</b>"_qs);
    EXPECT_EQ(m.headline, u"Again? "_qs + app + u" is still on pause"_qs);
    EXPECT_EQ(m.timeLine,
              app + u" opens in 7 min, when “"_qs + iso(u"%1 “Deep”"_qs) + u"” ends."_qs);
    EXPECT_EQ(m.allowTitle, u"Allow "_qs + app);
    EXPECT_EQ(m.allowHelp,
              u"Adds "_qs + app + u" to this block's allowed apps for this session"_qs);
    // The spoken label writes "minutes" in full where the visible line has "min", and it leaves
    // the block name out.
    EXPECT_EQ(m.accessibleLabel, app + u" is blocked. It opens in 7 minutes."_qs);
}

TEST(BlockedNoticeModel, AllowOnlyWithAnActionAndMinutesNeverBelowZero) {
    // Minus five minutes, as when a block has run over, must read as 0 min.
    BlockedNoticeContent c = content(u"Slack"_qs, 1, 0.2, -5);
    BlockedNoticeModel m = makeBlockedNoticeModel(c);
    EXPECT_FALSE(m.offersAllow);
    EXPECT_TRUE(m.allowTitle.isEmpty());
    EXPECT_EQ(m.timeLine, iso(u"Slack"_qs) + u" opens in 0 min, when “"_qs + iso(u"Deep work"_qs) +
                              u"” ends."_qs);
    EXPECT_EQ(m.backTitle, u"Back to work"_qs);
    c.onAllow = [] {};
    // The model is a value worked out from the content at the time of the call, so an action added
    // later shows up only in a newly built one.
    m = makeBlockedNoticeModel(c);
    EXPECT_TRUE(m.offersAllow);
    EXPECT_EQ(m.allowTitle, u"Allow "_qs + iso(u"Slack"_qs));
}

// The widget ---------------------------------------------------------------------------------

// Each test picks motion and compositor itself; nothing is left set for the next.
struct NoticeView : ::testing::Test {
    void SetUp() override {
        // With motion reduced, a factor of 0 and no compositor, a view is at its end state as soon
        // as it is shown. Layout tests can then read it without waiting.
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
        setCompositorActive(false);
    }
    void TearDown() override {
        Motion::setTestFactor(1);
        // An empty optional removes the override, which is different from forcing reduced motion
        // off.
        Motion::overrideReduceMotion(std::nullopt);
        setCompositorActive(false);
        // Objects released with deleteLater() normally wait for an event loop to come round.
        // Sending those events here destroys them before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(NoticeView, TheCardIs440WideTwelveInAndItsRowStaysInsideIt) {
    for (const QString &name :
         {u"Firefox"_qs, u"A very long application name that goes on and on and on"_qs,
          u"Averyveryverylongapplicationnamewithoutanyspacesatallinsideitsomehow"_qs,
          u"微信 企业版 工作台"_qs}) {
        SCOPED_TRACE(name.toStdString());
        // Try 9 reaches the cap of five dots, and the action added below brings the allow button,
        // so the row is as full as it can get.
        BlockedNoticeContent c = content(name, 9, 0.3);
        c.onAllow = [] {};
        BlockedNoticeView view(c);
        const BlockedNoticeLayout &l = view.noticeLayout();
        EXPECT_EQ(l.card, QRectF(12, 12, 440, l.card.height()));
        // The hint is the card plus a margin of 12 on both sides: 440 + 24 = 464 wide. The height
        // depends on the text, so it is taken from the layout instead of being fixed.
        EXPECT_EQ(view.sizeHint(), QSize(464, static_cast<int>(l.card.height()) + 24));
        const QRectF inner = l.card.adjusted(16, 16, -16, -16);
        for (const QRectF &part :
             {l.headline, l.timeLine, l.track, l.percent, l.back, l.allow, l.dots})
            EXPECT_TRUE(inner.contains(part)) << "part at " << part.x() << "," << part.y();
        EXPECT_LE(l.allow.right() + 8, l.dots.left()) << "the dots keep their place";
        EXPECT_GE(l.headline.height(), 16);
        EXPECT_DOUBLE_EQ(l.fill, std::max(6.0, l.track.width() * 0.3));
        // Five dots of 6 points with four gaps of 3 between them make 42.
        EXPECT_EQ(l.dots.width(), 5 * 6 + 4 * 3);
        // The countdown bar is set in 22 points from both sides of the card, which leaves 396, and
        // its 3 points of height end 6 above the card's bottom edge.
        EXPECT_EQ(l.countdown, QRectF(12 + 22, l.card.bottom() - 6 - 3, 440 - 44, 3));
    }
}

TEST_F(NoticeView, ReturnGoesBackToWorkAndAllowLetsTheAppThrough) {
    // The counters are declared before the view because its callbacks hold references to them, and
    // locals are destroyed in reverse order.
    int closed = 0, allowed = 0;
    BlockedNoticeContent c = content(u"R&D Tool"_qs);
    c.onClose = [&] { ++closed; };
    c.onAllow = [&] { ++allowed; };
    BlockedNoticeView view(c);
    view.show();
    ASSERT_TRUE(view.allowButton());
    EXPECT_EQ(view.allowButton()->text(), u"Allow "_qs + iso(u"R&D Tool"_qs)) << "shown as typed";

    QTest::keyClick(view.backButton(), Qt::Key_Return);
    EXPECT_EQ(closed, 1);
    // The focus is on the allow button here, yet the key must count as closing. Otherwise a
    // habitual press of Return could let the app through.
    QTest::keyClick(view.allowButton(), Qt::Key_Enter);
    EXPECT_EQ(closed, 2) << "Return is the default action whichever button has the focus";
    EXPECT_EQ(allowed, 0);
    QTest::mouseClick(view.allowButton(), Qt::LeftButton);
    EXPECT_EQ(allowed, 1);
    QTest::mouseClick(view.backButton(), Qt::LeftButton);
    EXPECT_EQ(closed, 3);
}

TEST_F(NoticeView, AnAmpersandInTheNameIsNoKeyThatAllowsTheApp) {
    int allowed = 0;
    BlockedNoticeContent c = content(u"R&D Tool"_qs);
    c.onAllow = [&] { ++allowed; };
    BlockedNoticeView view(c);
    view.show();
    view.activateWindow();
    // Qt delivers shortcuts to the active window, so without this wait the key press below might
    // do nothing and the test would pass for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // A mnemonic presses its button at once and clicks it a moment later.
    QTest::keyClick(&view, Qt::Key_D, Qt::AltModifier);
    // Looking at the pressed state straight after the key catches a mnemonic even if its delayed
    // click has not arrived by the time the counter is read.
    EXPECT_FALSE(view.allowButton()->isDown());
    QCoreApplication::processEvents();
    EXPECT_EQ(allowed, 0);
}

TEST_F(NoticeView, WithoutAllowTheRowHoldsOnlyBackToWork) {
    BlockedNoticeView view(content(u"Slack"_qs, 1));
    EXPECT_EQ(view.allowButton(), nullptr);
    EXPECT_TRUE(view.noticeLayout().allow.isEmpty());
    EXPECT_TRUE(view.noticeLayout().dots.isEmpty());
    EXPECT_EQ(view.accessibleName(), iso(u"Slack"_qs) + u" is blocked. It opens in 12 minutes."_qs);
}

// Where the glyph of the character at `at` is drawn, across its line.
double glyphX(const QTextLayout &layout, int at) {
    const QList<QGlyphRun> runs = layout.glyphRuns(at, 1);
    // A character may have no glyph of its own. NaN makes both < and > false, so readsInOrder then
    // reports a failure instead of passing by chance.
    if (runs.isEmpty() || runs.front().positions().isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    return runs.front().positions().front().x();
}

// Whether the characters of `part` follow each other on screen in the direction asked, in
// the laid-out text: each next one right of the last (left of it for `rightToLeft`), wherever
// both lie on one line.
bool readsInOrder(const QTextLayout &layout, const QString &part, bool rightToLeft = false) {
    const qsizetype start = layout.text().indexOf(part);
    if (start < 0) {
        ADD_FAILURE() << "not in the text: " << part.toStdString();
        return false;
    }
    bool inOrder = true;
    for (qsizetype i = start; i + 1 < start + part.size(); ++i) {
        const int at = static_cast<int>(i);
        // Positions start again at the edge of a new line, so a pair split by a line break says
        // nothing about direction and is skipped.
        if (layout.lineForTextPosition(at).lineNumber() !=
            layout.lineForTextPosition(at + 1).lineNumber())
            continue;
        const double here = glyphX(layout, at);
        const double next = glyphX(layout, at + 1);
        inOrder = inOrder && (rightToLeft ? next < here : next > here);
    }
    return inOrder;
}

// A bidi override in a name stays inside the name: the sentence after it still reads left to
// right. A name in a right-to-left script still reads right to left.
TEST_F(NoticeView, ABidiControlInANameDoesNotReorderTheSentenceAroundIt) {
    struct Case {
        const char *what;
        QString app;
        QString block;
    };
    // Each name attacks the isolate in its own way. A leading U+2069 closes it early, so the
    // override behind it would act on the sentence. An isolate left open uses up the closing mark
    // meant for the outer one, and the words after the name would stay inside.
    const Case cases[] = {
        {"override", u"\u202Eevil"_qs, u"\u202Edeep"_qs},
        {"override closing the isolate first", u"x\u2069\u202Eevil"_qs, u"\u2069\u202Edeep"_qs},
        {"isolate left open", u"\u2067evil"_qs, u"\u2068deep"_qs},
        {"right-to-left names", u"עורך"_qs, u"עבודה עמוקה"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The first try is needed here: its headline has fixed words right after the name, whereas
        // from the third try on the headline does not contain the name at all.
        BlockedNoticeContent notice = content(c.app, 1, 0.5, 12);
        notice.blockName = c.block;
        BlockedNoticeView view(notice);
        EXPECT_TRUE(readsInOrder(view.art().headline, u" can wait"_qs));
        EXPECT_TRUE(readsInOrder(view.art().timeLine, u" opens in 12 min, when “"_qs));
        EXPECT_TRUE(readsInOrder(view.art().timeLine, u"” ends."_qs));
    }
    BlockedNoticeContent hebrew = content(u"עורך"_qs, 1, 0.5, 12);
    hebrew.blockName = u"עבודה עמוקה"_qs;
    BlockedNoticeView view(hebrew);
    EXPECT_TRUE(readsInOrder(view.art().headline, u"עורך"_qs, true));
    EXPECT_TRUE(readsInOrder(view.art().timeLine, u"עבודה"_qs, true));
}

TEST_F(NoticeView, ReduceMotionFadesInPlaceWithoutShakingAndTheCountdownStillRuns) {
    setCompositorActive(true);
    Motion::setTestFactor(0.5); // 0.1 s fade, 2.5 s countdown
    BlockedNoticeView view(content(u"Firefox"_qs, 2));
    view.show();
    EXPECT_LT(view.frame().shown, 1.0) << "fades in";
    bool moved = false, shook = false;
    // Frames are sampled while waiting, because a shift or a shake that had already ended would
    // leave no trace in the final frame.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const BlockedNoticeFrame f = view.frame();
            moved = moved || blockedNoticeCardOffset(f) != 0.0;
            shook = shook || f.shake != 0.0;
            return f.shown == 1.0;
        },
        10000));
    EXPECT_FALSE(moved);
    // The fade is much shorter than the countdown, so when the fade has finished the countdown
    // must be partly used up: below 1 but not yet 0.
    const double countdown = view.frame().countdown;
    EXPECT_GT(countdown, 0.0);
    EXPECT_LT(countdown, 1.0) << "the countdown is a change of state";
    // The shake is watched until the countdown has run out, so that one starting after the fade is
    // noticed too.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            shook = shook || view.frame().shake != 0.0;
            return view.frame().countdown == 0.0;
        },
        20000));
    EXPECT_FALSE(shook);
}

TEST_F(NoticeView, WithMotionTheCardDropsInAndTheBadgeShakes) {
    // Both the compositor and motion have to be on, since the notice skips its entrance without a
    // compositor.
    setCompositorActive(true);
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    // Every frame of the drop and the shake comes from a clock moved by hand: on a busy machine
    // one slow frame of the wall clock would pass over the whole shake unseen.
    ManualAnimationDriver driver;
    // The driver exists before the view, so the animations that show() starts are under its
    // control from the first frame.
    BlockedNoticeView view(content(u"Firefox"_qs, 2));
    view.show();
    EXPECT_NEAR(blockedNoticeCardOffset(view.frame()), -24, 1) << "starts 24 points up";
    // The buttons are child widgets and not part of the painted card, so they have to be moved by
    // the same 24 points to drop in with it.
    EXPECT_NEAR(view.backButton()->y(), view.noticeLayout().back.y() - 24, 1);
    double widestSwing = 0;
    ASSERT_TRUE(driver.advanceUntil([&] {
        // The badge ends where it began, so the largest swing on the way is the only evidence that
        // it moved.
        widestSwing = std::max(widestSwing, std::abs(blockedNoticeShakeOffset(view.frame().shake)));
        // Waiting for the button's graphics effect to be gone as well as for the shake to end
        // means the geometry below is read at rest.
        return view.frame().shake == 1.0 && !view.backButton()->graphicsEffect();
    }));
    EXPECT_GT(widestSwing, 0.5);
    EXPECT_EQ(view.backButton()->geometry(), view.noticeLayout().back.toRect());
    // An eighth of the way through, the sine is at its peak of 1 and 0.875 of the strength is
    // left: 5 × 1 × 0.875 = 4.375 points.
    EXPECT_NEAR(blockedNoticeShakeOffset(0.125), 5 * std::sin(std::numbers::pi / 2) * 0.875, 1e-9);
    EXPECT_EQ(blockedNoticeShakeOffset(1), 0);
}

TEST_F(NoticeView, WithoutACompositorItShowsAtOnceInPlace) {
    // Motion is allowed and runs at full length, so the compositor switched off in SetUp is the
    // one reason left for skipping the entrance.
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    BlockedNoticeView view(content());
    view.show();
    EXPECT_EQ(view.frame().shown, 1.0);
    EXPECT_EQ(blockedNoticeCardOffset(view.frame()), 0.0);
    EXPECT_EQ(view.backButton()->geometry(), view.noticeLayout().back.toRect());
}

// The block bar's six-point start shows even at 0 done; past 1 it fills the track but no
// further. Probed on the bar's centre line.
TEST_F(NoticeView, TheBlockBarStartsAtSixPointsAndEndsAtItsTrack) {
    QApplication::setPalette(QPalette(QColor(0x0B, 0x0D, 0x12)));
    // The dark focus colour is mostly blue; the track and the card around it are near black.
    auto isFocus = [&](const QImage &image, double x, double y) {
        return image.pixelColor(static_cast<int>(x), static_cast<int>(y)).blue() > 120;
    };
    for (double done : {0.0, nan, 4.0}) {
        SCOPED_TRACE(done);
        BlockedNoticeView view(content(u"Firefox"_qs, 1, done));
        view.show();
        QImage image(view.size(), QImage::Format_ARGB32);
        // A new QImage has undefined contents. Black has no blue in it, so a pixel the view leaves
        // unpainted cannot be taken for the bar.
        image.fill(Qt::black);
        view.render(&image);
        const QRectF track = view.noticeLayout().track;
        const double y = track.center().y();
        EXPECT_TRUE(isFocus(image, track.left() + 4, y)) << "the start is filled";
        // Four points in lies within the minimum of six and nine lies beyond it, so for 0 and NaN
        // the bar must have stopped between the two probes. At 4.0 it must reach the far end as
        // well.
        EXPECT_EQ(isFocus(image, track.left() + 9, y), done == 4.0);
        EXPECT_EQ(isFocus(image, track.right() - 4, y), done == 4.0);
        EXPECT_FALSE(isFocus(image, track.right() + 2, y)) << "nothing past the track";
    }
}

TEST(BlockedNoticeIcon, TheBadgeIsDesaturatedAndMissingPicturesFallBack) {
    QPixmap red(32, 32);
    red.fill(QColor(255, 0, 0));
    const QImage badge = desaturatedIcon(QIcon(red), 1);
    ASSERT_FALSE(badge.isNull());
    const QColor c = badge.pixelColor(16, 16);
    // The badge is grey 54 with a fifth of the original colour mixed back in. Red becomes 54 + 0.2
    // × 201 = 94.2 and green 54 - 0.2 × 54 = 43.2, with 2 levels of tolerance for rounding.
    EXPECT_NEAR(c.red(), 54 + 0.2 * (255 - 54), 2);
    EXPECT_NEAR(c.green(), 54 * 0.8, 2);
    EXPECT_TRUE(desaturatedIcon(QIcon(), 2).isNull());
}

// The notice in its panel ----------------------------------------------------------------------

TEST_F(NoticeView, ThePanelIsCutToTheCardAndHidesItAfterFiveSeconds) {
    auto platform = std::make_shared<testing::FakePanelPlatform>();
    auto timers = std::make_shared<testing::ManualTimers>();
    NoticePanel panel(&makeBlockedNoticeView, platform, timers);
    int closed = 0;
    BlockedNoticeContent c = content();
    c.onClose = [&] { ++closed; };
    panel.show(c);
    QWidget *window = panel.panel();
    ASSERT_TRUE(window && window->isVisible());
    // The panel makes the view through the factory it was given, so the test has to look it up
    // inside the window.
    auto *view = window->findChild<BlockedNoticeView *>();
    ASSERT_TRUE(view);
    const QRect card = view->noticeLayout().card.toRect();
    EXPECT_EQ(window->size(), view->sizeHint());
    const QRegion mask = window->mask();
    // The point (5, 5) lies in the 12-point margin. The probes below it show that the mask follows
    // the rounded card: the corner pixel is out, while the middle of the top edge, just as far
    // down, is in.
    EXPECT_FALSE(mask.contains(QPoint(5, 5))) << "the margin around the card is cut away";
    EXPECT_FALSE(mask.contains(card.topLeft() + QPoint(1, 1))) << "so are the card's corners";
    EXPECT_TRUE(mask.contains(card.center()));
    EXPECT_TRUE(mask.contains(QPoint(card.center().x(), card.top() + 1)));
    EXPECT_EQ(view->frame().countdown, 0.0) << "the test factor ends the countdown at once";
    EXPECT_EQ(closed, 0) << "the view never closes itself";

    // Stopping a tenth of a second short shows that the panel is not hidden early. The next step
    // covers that tenth and the fade-out together.
    timers->advance(NoticePanel::displaySeconds - 0.1);
    EXPECT_TRUE(window->isVisible());
    timers->advance(0.1 + NoticePanel::fadeOutSeconds);
    EXPECT_FALSE(window->isVisible()) << "the host hides it when the countdown ends";
    // Running out of time is not the same as going back to work: hiding the panel must not call
    // onClose either.
    EXPECT_EQ(closed, 0);
}

// A name of thousands of characters is elided to the card's column: the card stays well within
// a 1920 × 1080 screen and both its buttons on it.
TEST_F(NoticeView, AVeryLongNameKeepsTheCardAndItsButtonsOnTheScreen) {
    QScreen *screen = QGuiApplication::primaryScreen();
    // The size checks below mean something only on this screen, so a different setup ends the test
    // here.
    ASSERT_EQ(screen->geometry(), QRect(0, 0, 1920, 1080));
    auto platform = std::make_shared<testing::FakePanelPlatform>();
    auto timers = std::make_shared<testing::ManualTimers>();
    NoticePanel panel(&makeBlockedNoticeView, platform, timers);
    // Both names are 3000 characters long. The first can wrap at its spaces; the second offers no
    // place to break, so it tests the width as well as the height.
    for (const QString &name : {u"Evil "_qs.repeated(600), QString(3000, QLatin1Char('W'))}) {
        // The second try keeps the name in the headline, which the check for an ellipsis below
        // relies on.
        BlockedNoticeContent c = content(name, 2);
        c.blockName = name;
        c.onAllow = [] {};
        panel.show(c);
        QWidget *window = panel.panel();
        ASSERT_TRUE(window && window->isVisible());
        auto *view = window->findChild<BlockedNoticeView *>();
        ASSERT_TRUE(view);
        EXPECT_TRUE(screen->availableGeometry().contains(window->geometry()))
            << window->height() << " high";
        for (QWidget *button : {static_cast<QWidget *>(view->backButton()),
                                static_cast<QWidget *>(view->allowButton())}) {
            ASSERT_TRUE(button);
            // A button's geometry is relative to its parent, so its corner is mapped to global
            // coordinates before it is compared with the screen.
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(screen->geometry().contains(onScreen));
            EXPECT_TRUE(view->noticeLayout().card.contains(button->geometry()));
        }
        EXPECT_TRUE(view->model().headline.contains(QChar(0x2026))) << "elided";
        EXPECT_TRUE(view->model().allowHelp.contains(QChar(0x2026))) << "so is its tooltip";
        // Lets the notice run out and fade, so the next name is shown by a panel that has been
        // hidden again.
        timers->advance(NoticePanel::displaySeconds + NoticePanel::fadeOutSeconds);
    }
}

} // namespace
} // namespace orvane::app
