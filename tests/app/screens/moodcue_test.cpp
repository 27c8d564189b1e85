/*
 * A cue is a short announcement of a mood in an island that pops out of a circle, unrolls, holds
 * and rolls up again. Curves of the elapsed seconds give its openness, pop and glow; a frame turns
 * these into rectangles, scale and offsets; a model gives the tint and the texts; and the view
 * ties them together. The tests go through these layers in that order, so a wrong curve fails near
 * the top before it shows in pixels. The view tests steer the shared frame clock by hand and set
 * process-wide motion and compositor state, which their fixture resets.
 */
#include "platform/panels/cuepanel.h"
#include "platform/panels/floatingpanel.h"
#include "screens/moodcue.h"
#include "screens/moodcuemodel.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::app;

namespace {

// As a broken time. Each comparison with NaN is false, so a plain clamp in the curves could let it
// through.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// Kept by hand: a mood added to the enum is not covered by the loops below until it is listed here
// too.
constexpr Mood allMoods[] = {Mood::idle, Mood::focus, Mood::rest, Mood::away,
                             Mood::move, Mood::media, Mood::done, Mood::paused};

// The curves ---------------------------------------------------------------------------------

TEST(CueCurvesTest, HoldTimesByMoodCloseTheIslandBeforeThePanelFades) {
    // Seconds from the appearance until the island starts to roll up.
    const std::pair<Mood, double> holds[] = {
        {Mood::focus, 2.4}, {Mood::rest, 3.7},  {Mood::away, 3.7}, {Mood::idle, 3.2},
        {Mood::move, 3.2},  {Mood::media, 3.2}, {Mood::done, 3.2}, {Mood::paused, 3.2},
    };
    for (const auto &[mood, hold] : holds) {
        EXPECT_DOUBLE_EQ(cueHoldSeconds(mood), hold) << toString(mood);
        // The display outlasts the hold by 0.8 s for each mood. It is compared within a tolerance
        // because the subtraction of two decimal fractions need not give 0.8 exactly.
        EXPECT_NEAR(cueDisplaySeconds(mood) - cueHoldSeconds(mood), 0.8, 1e-9) << toString(mood);
        // For focus the rolling up runs from 2.4 to 2.85 s while the display lasts until 3.2 s, so
        // a closed circle stands for 0.35 s. Were the close to take longer than the 0.8 s, the
        // panel would fade while still unrolled.
        EXPECT_EQ(cueOpenness(mood, hold + cueCloseSeconds, false), 0.0)
            << toString(mood) << ": a bare circle again before the panel's hide";
    }
}

TEST(CueCurvesTest, OpennessPopAndGlowAtTheirMoments) {
    struct Case {
        Mood mood;
        // Seconds since the island appeared.
        double e;
        // Openness: 0 is the circle, 1 the full width. At 0.625 s the unrolling is half done,
        // (0.625 - 0.35) / 0.55 = 0.5, and the ease-out cubic gives 1 - 0.5³ = 0.875.
        double w;
        // Pop, from 0 to 1. Most moods ease out over 0.38 s without passing 1: at 0.2 s that is
        // about 0.894. Move and done take 0.45 s and pass 1 on the way: at 0.225 s, half way, the
        // row for done expects 1 - 0.3375 + 0.425 = 1.0875.
        double p;
        // Glow: the mood's base plus half a sine wave from 0.3 to 1.7 s with a height of 0.5. The
        // base is 0 for focus and 0.16 for the others, so at 1 s focus has 0.5 and rest 0.66.
        double g;
    } const cases[] = {
        // A circle at first, unrolled between 0.35 and 0.9 s (ease-out cubic).
        {Mood::focus, 0, 0, 0, 0},
        {Mood::focus, 0.35, 0, 1 - std::pow(1 - 0.35 / 0.38, 3), 0.5 * std::sin(M_PI * 0.05 / 1.4)},
        {Mood::focus, 0.625, 1 - 0.125, 1, 0.5 * std::sin(M_PI * 0.325 / 1.4)},
        {Mood::focus, 0.9, 1, 1, 0.5 * std::sin(M_PI * 0.6 / 1.4)},
        // The flash peaks at 1 s and has faded at 1.7 s; focus keeps no glow after it.
        {Mood::focus, 1.0, 1, 1, 0.5},
        {Mood::focus, 1.7, 1, 1, 0},
        {Mood::focus, 2.4, 1, 1, 0},
        // Rolling up from the hold time with a smooth step: half way at 0.225 s.
        {Mood::focus, 2.625, 0.5, 1, 0},
        {Mood::focus, 2.85, 0, 1, 0},
        {Mood::focus, 3.2, 0, 1, 0},
        // Every other mood's glow rests at 0.16 after the flash.
        {Mood::rest, 1.0, 1, 1, 0.66},
        {Mood::rest, 1.7, 1, 1, 0.16},
        {Mood::rest, 3.7, 1, 1, 0.16},
        {Mood::away, 4.15, 0, 1, 0.16},
        {Mood::idle, 3.2, 1, 1, 0.16},
        {Mood::media, 3.65, 0, 1, 0.16},
        // Before the flash the glow is its base alone.
        {Mood::idle, 0.2, 0, 1 - std::pow(1 - 0.2 / 0.38, 3), 0.16},
        // Move and done pop with a back ease from nothing, done at 0.45 s.
        {Mood::move, 0, 0, 0, 0.16},
        {Mood::move, 0.45, 1 - std::pow(1 - 0.1 / 0.55, 3), 1,
         0.16 + 0.5 * std::sin(M_PI * 0.15 / 1.4)},
        {Mood::done, 0.225, 0, 1 - 2.7 * 0.125 + 1.7 * 0.25, 0.16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << toString(c.mood) << " at " << c.e);
        // The last argument asks for the still island; false lets the time count.
        EXPECT_NEAR(cueOpenness(c.mood, c.e, false), c.w, 1e-9);
        EXPECT_NEAR(cuePop(c.mood, c.e, false), c.p, 1e-9);
        EXPECT_NEAR(cueGlow(c.mood, c.e, false), c.g, 1e-9);
    }
}

TEST(CueCurvesTest, MoveAndDoneOvershootTheOthersNever) {
    for (Mood mood : allMoods) {
        double peak = 0;
        // Steps of 5 ms are fine enough to catch the overshoot, which lasts for a good part of the
        // 0.45 s.
        for (double e = 0; e <= 1.0; e += 0.005)
            peak = std::max(peak, cuePop(mood, e, false));
        if (mood == Mood::move || mood == Mood::done) {
            EXPECT_GT(peak, 1.05) << toString(mood);
            EXPECT_GT(cuePop(mood, 0.25, false), 1.0) << toString(mood) << " around 0.25 s";
        } else {
            // No tolerance here: an ease-out that went over 1 by a hair would enlarge the island
            // past its frame.
            EXPECT_LE(peak, 1.0) << toString(mood);
        }
        // The back ease must land on exactly 1, or move and done would stand slightly scaled for
        // the rest of the cue.
        EXPECT_EQ(cuePop(mood, 0.45, false), 1.0) << toString(mood);
    }
}

TEST(CueCurvesTest, StillStandsFullyOpenAndBadTimesCountAsTheStart) {
    for (Mood mood : allMoods) {
        // A still island ignores the time altogether, even one that is not a number or lies long
        // after the close.
        for (double e : {0.0, 1.0, 3.0, 100.0, nan}) {
            EXPECT_EQ(cueOpenness(mood, e, true), 1.0);
            EXPECT_EQ(cuePop(mood, e, true), 1.0);
            // Focus too: its glow is 0 after the flash when it moves, but the still island has
            // 0.16 in every mood.
            EXPECT_EQ(cueGlow(mood, e, true), 0.16);
        }
        // Positive infinity counts as the start as well, not as a cue long over. The emblem's
        // painter differs here: it draws infinity as its finished pose.
        for (double e : {nan, -inf, -5.0, inf}) {
            EXPECT_EQ(cueOpenness(mood, e, false), cueOpenness(mood, 0, false)) << e;
            EXPECT_EQ(cuePop(mood, e, false), cuePop(mood, 0, false)) << e;
            EXPECT_EQ(cueGlow(mood, e, false), cueGlow(mood, 0, false)) << e;
        }
    }
}

// The frame ----------------------------------------------------------------------------------

const QPointF origin(CuePanel::padding.left(), CuePanel::padding.top());

TEST(CueFrameTest, TheIslandGrowsFromACircleAboutTheFramesCentre) {
    // The fully open island, placed inside the panel's padding. The circle, the half-open width
    // and the glow below are all measured against it.
    const QRectF full(origin, QSizeF(356, 72));
    // After the mood and the elapsed time come the still flag, whether a compositor runs, and the
    // top left corner of the frame.
    const MoodCueFrame start = moodCueFrame(Mood::focus, 0, false, true, origin);
    EXPECT_EQ(start.frame, full);
    // The circle is as wide as the island is high, and (356 - 72) / 2 = 142 moves it to the
    // middle.
    EXPECT_EQ(start.island, QRectF(origin.x() + 142, origin.y(), 72, 72));
    // The pop drives both scale and drop: from 0.55 and 26 above its place at pop 0 to 1 and 0 at
    // pop 1.
    EXPECT_EQ(start.scale, 0.55);
    EXPECT_EQ(start.dy, -26);
    EXPECT_EQ(start.textOpacity, 0);
    EXPECT_EQ(start.textShift, 10);
    // The glow is wider than the open island but no wider than the circle: its width goes from 72
    // to 546 while the island goes from 72 to 356. The height of 114 stays.
    EXPECT_EQ(start.glowSize, QSizeF(72, 114));

    const MoodCueFrame open = moodCueFrame(Mood::focus, 1.0, false, true, origin);
    EXPECT_EQ(open.island, full);
    EXPECT_EQ(open.scale, 1);
    EXPECT_EQ(open.dy, 0);
    EXPECT_EQ(open.textOpacity, 1);
    EXPECT_EQ(open.textShift, 0);
    EXPECT_EQ(open.glowSize, QSizeF(546, 114));
    // The peak of the flash, with nothing under it as focus has no base glow.
    EXPECT_EQ(open.glow, 0.5);

    // The middle of the rolling up, with openness 0.5: of the 284 that the full width has over the
    // circle, half is left, 142.
    const MoodCueFrame half = moodCueFrame(Mood::focus, 2.625, false, true, origin);
    EXPECT_DOUBLE_EQ(half.island.width(), 72 + 142);
    // Both ends move alike. An island that kept its left edge would pass the width check and fail
    // here.
    EXPECT_DOUBLE_EQ(half.island.center().x(), full.center().x());
    // The text has a quarter of its opacity at half the openness, so it fades faster than the
    // island closes and is not squeezed while still readable.
    EXPECT_NEAR(half.textOpacity, 0.25, 1e-12);
}

TEST(CueFrameTest, WithoutACompositorTheIslandMovesAsEverWithoutItsGlow) {
    for (Mood mood : allMoods) {
        // One time each for the start, the pop, the unrolling and the peak of the flash, then one
        // near the roll-up and one after it for each mood.
        for (double e : {0.0, 0.2, 0.6, 1.0, 2.9, 5.0}) {
            const MoodCueFrame with = moodCueFrame(mood, e, false, true, origin);
            const MoodCueFrame without = moodCueFrame(mood, e, false, false, origin);
            SCOPED_TRACE(testing::Message() << toString(mood) << " at " << e);
            // Plain equality, as the compositor flag must not enter the geometry at all. The
            // window's shape is made from this same frame.
            EXPECT_EQ(without.island, with.island);
            EXPECT_EQ(without.scale, with.scale);
            EXPECT_EQ(without.dy, with.dy);
            EXPECT_EQ(without.textOpacity, with.textOpacity);
            EXPECT_EQ(without.glow, 0);
        }
    }
}

// The shape an uncomposited window is cut to: the island as drawn, scaled about its centre
// and dropped, its corners scaled with it.
TEST(CueFrameTest, TheWindowsShapeIsTheIslandAsDrawn) {
    const QRectF full(origin, QSizeF(356, 72));
    struct Case {
        const char *name;
        double e;
        QRectF rect;
        double radius;
    };
    // The circle of 72 at the starting scale, 39.6 across. Scaled about the centre, it begins 19.8
    // left of it and 19.8 above it, and the drop then moves it up by another 26.
    const double start = 0.55 * 72;
    const Case cases[] = {
        {"a small circle above its place at the start", 0,
         QRectF(full.center().x() - start / 2, full.center().y() - start / 2 - 26, start, start),
         28 * 0.55},
        {"fully open and in place once popped and unrolled", 1.0, full, 28},
        {"a circle again once rolled up", 3.0, QRectF(full.center().x() - 36, full.top(), 72, 72),
         28},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The shape comes from the frame alone, so the window's cut cannot run ahead of what is
        // painted.
        const CueIslandShape shape =
            cueIslandShape(moodCueFrame(Mood::focus, c.e, false, false, origin));
        // Scaling about the centre goes through halves and products, so the edges are compared
        // within a tolerance.
        EXPECT_NEAR(shape.rect.left(), c.rect.left(), 1e-9);
        EXPECT_NEAR(shape.rect.top(), c.rect.top(), 1e-9);
        EXPECT_NEAR(shape.rect.width(), c.rect.width(), 1e-9);
        EXPECT_NEAR(shape.rect.height(), c.rect.height(), 1e-9);
        EXPECT_NEAR(shape.radius, c.radius, 1e-9);
    }
    // At 0 s a moving island would be the small circle; the still flag must win over the time.
    const CueIslandShape still = cueIslandShape(moodCueFrame(Mood::focus, 0, true, false, origin));
    EXPECT_EQ(still.rect, full) << "under reduce motion it stands open from the start";
}

// The view model -----------------------------------------------------------------------------

MoodCueInfo cue(Mood mood, int scene, QString word, QString title, QString detail,
                QString symbol = QStringLiteral("laptopcomputer")) {
    MoodCueInfo info;
    // A new id for each call, so two cues with the same texts are still different cues.
    info.id = Uuid::random();
    info.mood = mood;
    info.scene = scene;
    info.word = std::move(word);
    info.title = std::move(title);
    info.detail = std::move(detail);
    info.symbol = std::move(symbol);
    return info;
}

TEST(CueModelTest, TintFromTheScenesAccentTextsAsTypedReadAsOne) {
    // The title holds markup, a place marker and an ampersand, which rich text, QString::arg() or
    // a mnemonic would each alter.
    const MoodCueModel m = makeMoodCueModel(cue(Mood::rest, 1, u"Rest"_qs, u"<b>%1 & co</b>"_qs,
                                                u"5 min"_qs, u"cup.and.saucer.fill"_qs));
    EXPECT_EQ(m.tint, QColor(0x9B, 0xD8, 0xE0)) << "rest's scene 1, not its base look";
    EXPECT_EQ(m.title, u"<b>%1 & co</b>"_qs);
    // The isolates U+2068 and U+2069 around the title keep a right-to-left name from reordering
    // the word and the detail beside it. The %1 must survive the joining, so the title may not be
    // filled in before another placeholder is.
    EXPECT_EQ(m.accessibleLabel, u"Rest, \u2068<b>%1 & co</b>\u2069, 5 min"_qs);
    EXPECT_EQ(m.symbol, u"cup.and.saucer.fill"_qs);
    // Scenes wrap like everywhere else.
    EXPECT_EQ(makeMoodCueModel(cue(Mood::away, -1, u"x"_qs, {}, {})).tint,
              QColor(0xE4, 0xB9, 0xD0));
}

TEST(CueModelTest, AnEmptyTitleAndDetailLeaveTheWordAloneCentred) {
    const MoodCueModel m = makeMoodCueModel(cue(Mood::focus, 0, u"Focus"_qs, {}, {}));
    // Empty parts leave no comma behind.
    EXPECT_EQ(m.accessibleLabel, u"Focus"_qs);
    MoodCueText text;
    layOutMoodCueText(text, m);
    EXPECT_FALSE(text.hasTitle);
    EXPECT_FALSE(text.hasDetail);
    const double height = text.word.boundingRect().height();
    // wordAt is the top of the text, so half its height is added to reach its middle, which must
    // be at 36, half of the island's 72. The pixel of slack allows for font metrics and rounding.
    EXPECT_NEAR(text.wordAt.y() + height / 2, 36, 1.0);

    MoodCueText full;
    layOutMoodCueText(
        full, makeMoodCueModel(cue(Mood::focus, 0, u"Focus"_qs, u"Deep work"_qs, u"25 min"_qs)));
    EXPECT_TRUE(full.hasTitle);
    EXPECT_TRUE(full.hasDetail);
    // These compare the tops of the three texts; the last check keeps the bottom of the detail
    // inside the island's 72.
    EXPECT_LT(full.wordAt.y(), full.titleAt.y());
    EXPECT_LT(full.titleAt.y(), full.detailAt.y());
    EXPECT_LE(full.detailAt.y() + full.detail.boundingRect().height(), 72);
}

TEST(CueModelTest, ALongDetailShrinksThenIsCutOnItsSecondLine) {
    MoodCueText text;
    // Six times over, it cannot fit on two lines at any permitted size, so both the shrinking and
    // the cut must happen.
    const QString longer = QString(u"Hides Firefox, Slack, Telegram and Discord "_qs).repeated(6);
    layOutMoodCueText(text, makeMoodCueModel(cue(Mood::focus, 0, u"Focus"_qs,
                                                 u"A title far too long to stand on one line of "
                                                 "the island, which it never leaves"_qs,
                                                 longer)));
    EXPECT_EQ(text.title.lineCount(), 1);
    EXPECT_TRUE(text.title.text().endsWith(QChar(0x2026))) << "the title is cut, not wrapped";
    EXPECT_EQ(text.detail.lineCount(), 2);
    // The smallest scale. The detail is shrunk as far as this before any of its words are given
    // up.
    EXPECT_DOUBLE_EQ(text.detailScale, 0.85);
    // The layout holds the text already cut, so the ellipsis can be read from it instead of from
    // pixels.
    EXPECT_TRUE(text.detail.text().endsWith(QChar(0x2026)));
    // naturalTextWidth() is what the glyphs take up, not the width the line was given, so a word
    // that sticks out is caught.
    for (int i = 0; i < text.detail.lineCount(); ++i)
        EXPECT_LE(text.detail.lineAt(i).naturalTextWidth(), 258.5);

    // One that fits at a slightly smaller size keeps every word.
    MoodCueText fits;
    // Chosen to lie between the two cases: long enough to need the width, short enough for two
    // lines at 0.85 or more.
    const QString two = u"1 h 30 min, Hides Firefox, Slack, Telegram, Discord, Steam and every "
                        "other app that is not on the list of allowed apps"_qs;
    layOutMoodCueText(fits, makeMoodCueModel(cue(Mood::focus, 0, u"Focus"_qs, {}, two)));
    EXPECT_LE(fits.detail.lineCount(), 2);
    EXPECT_GE(fits.detailScale, 0.85);
    // The whole text, so no ellipsis took the place of its end.
    EXPECT_EQ(fits.detail.text(), two);
}

// A step's or timeline's name is the title's whole line: a line break, a tab or a control
// character in it stays out of the island, and Qt's elision never takes the part after a
// U+009C for the title.
TEST(CueModelTest, ATitleFromElsewhereStaysOneLineAsTyped) {
    MoodCueText text;
    layOutMoodCueText(text, makeMoodCueModel(cue(Mood::done, 0, u"Timeline done"_qs,
                                                 u"Deep\nwork\t\x1b\u009cnow"_qs, {})));
    // The line break turns into one space, and the tab, the escape and U+009C in a row together
    // into one more, not three.
    EXPECT_EQ(text.title.text(), u"Deep work now"_qs);
    EXPECT_EQ(text.title.lineCount(), 1);
}

// The view -----------------------------------------------------------------------------------

struct CueViewTest : ::testing::Test {
    // The time the shared clock reports, in seconds. Tests set it by hand, then tick the clock
    // where a frame is wanted.
    double now = 1000;
    void SetUp() override {
        Motion::overrideReduceMotion(false);
        Motion::setTestFactor(1);
        setCompositorActive(true);
        // The clock outlives the fixture and this lambda holds its this pointer, so TearDown has
        // to take it out again.
        FrameClock::shared().setTimeSource([this] { return now; });
    }
    void TearDown() override {
        // Before the fixture goes: a later tick would otherwise read now from a destroyed object.
        FrameClock::shared().setTimeSource({});
        Motion::overrideReduceMotion(std::nullopt);
        Motion::setTestFactor(1);
        setCompositorActive(false);
    }
    static QImage render(QWidget &w) {
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, and the tests compare whole pictures and read alpha
        // values.
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground: what the view does not paint itself stays
        // transparent, which the alpha checks need.
        w.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }
    const MoodCueInfo info = cue(Mood::rest, 0, u"Rest"_qs, u"Short break"_qs, u"5 min"_qs);
};

TEST_F(CueViewTest, FillsThePanelAndReadsAsOneElement) {
    MoodCue view(info);
    EXPECT_EQ(view.sizeHint(), QSize(576, 126));
    // The numbers and the constants must agree. With an island of 356 by 72 the padding adds 220
    // across and 54 down.
    EXPECT_EQ(view.sizeHint(), CuePanel::islandSize.grownBy(CuePanel::padding));
    EXPECT_EQ(view.accessibleName(), u"Rest, \u2068Short break\u2069, 5 min"_qs);
    EXPECT_TRUE(view.children().isEmpty()) << "no child to read apart";
    // Clicks on the padding or the island go through to what lies beneath.
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(CueViewTest, TheIslandsTimeRunsFromItsAppearanceAndNeverBackwards) {
    MoodCue view(info);
    // Three seconds pass before show(). Were they counted, the island would appear half way
    // through its time.
    now = 1003; // made, not yet shown
    view.show();
    EXPECT_EQ(view.elapsed(), 0);
    EXPECT_TRUE(view.isAnimating());
    now = 1004.25;
    EXPECT_DOUBLE_EQ(view.elapsed(), 1.25);
    // At 1.25 s rest is past its unrolling, done at 0.9 s, and well before its hold ends at 3.7 s.
    EXPECT_EQ(view.frame().openness, 1);
    now = 990; // the clock set back
    EXPECT_EQ(view.elapsed(), 0);
    // A hidden view must let go of the clock, or it would be driven on for nothing.
    view.hide();
    EXPECT_FALSE(view.isAnimating());
}

TEST_F(CueViewTest, FrozenIslandsDoNotAnimateAndOneTimeGivesOnePicture) {
    // The second argument freezes the island at that many seconds.
    MoodCue view(info, 1.0);
    view.resize(view.sizeHint());
    view.show();
    EXPECT_FALSE(view.isAnimating());
    // The fade-in runs apart from the frozen time. Pictures taken before it ends would differ by
    // their fade and not by the island.
    QTRY_COMPARE(view.shown(), 1.0);
    EXPECT_EQ(view.elapsed(), 1.0);
    const QImage first = render(view);
    // Far from the time of the first picture; a frozen view that still read the clock would be
    // rolled up by now.
    now = 5000;
    const QImage second = render(view);
    EXPECT_EQ(first, second);
    MoodCue again(info, 1.0);
    again.resize(again.sizeHint());
    again.show();
    QTRY_COMPARE(again.shown(), 1.0);
    EXPECT_EQ(render(again), first) << "another island frozen at the same time";
    // A broken frozen time counts as the start, as it does in the curves.
    EXPECT_EQ(MoodCue(info, nan).elapsed(), 0);
}

TEST_F(CueViewTest, UnderReduceMotionFullyOpenAndStillButTheFadeRuns) {
    Motion::overrideReduceMotion(true);
    MoodCue view(info);
    view.resize(view.sizeHint());
    view.show();
    EXPECT_FALSE(view.isAnimating());
    // A fixed time instead of the clock's, so that the frame is the same whenever it is asked for.
    EXPECT_EQ(view.elapsed(), cueStillElapsed);
    const MoodCueFrame f = view.frame();
    EXPECT_EQ(f.openness, 1);
    EXPECT_EQ(f.pop, 1);
    EXPECT_EQ(f.glow, 0.16);
    EXPECT_LT(view.shown(), 1.0) << "the fade-in is a change of state";
    // Nothing moves now or ticks the clock here: the event loop alone brings the fade to its end.
    QTRY_COMPARE(view.shown(), 1.0);
}

TEST_F(CueViewTest, WithoutACompositorItIsThereAtOnce) {
    setCompositorActive(false);
    MoodCue view(info);
    view.show();
    // Checked right after show(), with no turn of the event loop between, so not even a first
    // frame is partly faded.
    EXPECT_EQ(view.shown(), 1.0);
}

// Without a compositor the panel is cut to the island on each frame: it pops out of a small
// circle and unrolls; under reduce motion it stands fully open from the start.
TEST_F(CueViewTest, WithoutACompositorThePanelIsCutToTheIslandAsItGrows) {
    setCompositorActive(false);
    const QRect full(QPoint(CuePanel::padding.left(), CuePanel::padding.top()),
                     CuePanel::islandSize);
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "full motion");
        Motion::overrideReduceMotion(reduce);
        FloatingPanel panel(PanelRole::cue, false);
        auto *view = new MoodCue(info);
        panel.setContent(view);
        panel.resize(view->sizeHint());
        // Set before show(), from which the island's time runs.
        now = 2000;
        panel.show();
        // Lets the show and the first paint happen, so that the panel has its first mask.
        QCoreApplication::processEvents();
        const QRect first = panel.mask().boundingRect();
        if (reduce) {
            EXPECT_FALSE(view->isAnimating());
            EXPECT_TRUE(full.contains(first));
            EXPECT_GE(first.width(), full.width() - 2);
            continue;
        }
        // The circle at the start is 0.55 × 72 = 39.6 across; the rest is room for the rounding to
        // whole pixels.
        EXPECT_LT(first.width(), 45) << "a small circle at first";
        EXPECT_LT(first.height(), 45);
        // At 0.6 s the unrolling is at 0.25 / 0.55 of its time, so openness is about 0.84 and the
        // width about 310: clear of both bounds.
        now = 2000.6;
        // No event loop turn follows, so the mask must be renewed within the tick itself.
        FrameClock::shared().tick();
        const QRect middle = panel.mask().boundingRect();
        EXPECT_GT(middle.width(), first.width() + 100) << "unrolling";
        EXPECT_LT(middle.width(), full.width() - 10);
        now = 2001.2;
        FrameClock::shared().tick();
        const QRect open = panel.mask().boundingRect();
        EXPECT_TRUE(full.contains(open));
        EXPECT_GE(open.width(), full.width() - 2) << "fully open";
        // For rest 3.7 s of hold, the close, and a tenth of a second beyond it.
        now = 2000 + cueHoldSeconds(Mood::rest) + cueCloseSeconds + 0.1;
        FrameClock::shared().tick();
        // The circle of 72 and one pixel for rounding.
        EXPECT_LE(panel.mask().boundingRect().width(), 73) << "rolled up again";
    }
}

// The frame as a window shows it: the glow lies in the padding, the corners are cut.
TEST_F(CueViewTest, TheGlowShowsOnlyWithACompositorAndTheCornersAreCut) {
    const MoodCueInfo away = cue(Mood::away, 0, u"Screen closed"_qs, u"Walk"_qs, {});
    // Beside the island's left end, where the glow peaks at 1 s; and just inside its corner.
    const QPoint beside(CuePanel::padding.left() - 30, CuePanel::padding.top() + 36);
    // With a corner radius of 28 this point is about 36.8 from the centre of the corner's arc, so
    // it lies outside the island.
    const QPoint corner(CuePanel::padding.left() + 2, CuePanel::padding.top() + 2);
    const QPoint inside(CuePanel::padding.left() + 178, CuePanel::padding.top() + 36);
    for (bool composited : {true, false}) {
        // Set before the view is made and shown, so that its whole life falls in one state.
        setCompositorActive(composited);
        MoodCue view(away, 1.0);
        view.resize(view.sizeHint());
        view.show();
        QTRY_COMPARE(view.shown(), 1.0);
        const QImage image = render(view);
        SCOPED_TRACE(composited ? "composited" : "uncomposited");
        // One check for both runs: some glow with a compositor, fully transparent without.
        EXPECT_EQ(qAlpha(image.pixel(beside)) > 0, composited);
        // With a compositor the glow may lie behind the corner, so its alpha says nothing about
        // the cut there.
        if (!composited) {
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "the island's rounded corner";
        }
        // The middle of the island is opaque either way; only its surroundings depend on the
        // compositor.
        EXPECT_EQ(qAlpha(image.pixel(inside)), 255);
    }
}

} // namespace
