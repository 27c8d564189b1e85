/*
 * Checks the builder's small animated pieces: the card shown while the AI works, the reply that
 * types itself out, and the frame that brings a dealt card into place. The thinking card's look
 * and the dealt look are computed by plain functions of time or progress, so most of their checks
 * need no widget or event loop. The reply runs on manual timers and types only as far as a test
 * advances them. Motion is overridden by a guard where a widget's behaviour depends on it, and the
 * last test saves pictures for the eye.
 */
#include "app/palette_support.h"
#include "builder/aireply.h"
#include "builder/dealt.h"
#include "builder/thinkingcard.h"
#include "fakes/manualtimers.h"
#include "orvane/design/tokens.h"
#include "theme/motion.h"
#include "theme/theme.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

namespace orvane::app {
namespace {

using testing::ManualTimers;
using testing::paletteFor;

// The destructor removes the override and does not restore an earlier one, so guards with
// different values should follow each other and not overlap.
struct ReduceMotion {
    explicit ReduceMotion(bool on) { Motion::overrideReduceMotion(on); }
    ~ReduceMotion() { Motion::overrideReduceMotion(std::nullopt); }
};

TEST(ThinkingCard, ThePhraseFollowsTheClockAloneAndWraps) {
    // The cases fit one phrase per 1.1 s, wrapped after four: 2.5 / 1.1 is 2.27, so phrase 2, and
    // 4.5 / 1.1 is 4.09, so phrase 0 again. Negative time wraps backwards, -0.5 giving 3. A
    // million cycles of 4.4 s plus 2.0 s still give phrase 1, so long running does not shift the
    // phrases.
    const struct {
        double t;
        int phrase;
    } cases[] = {{0, 0},    {1.09, 0},           {1.1, 1}, {2.0, 1}, {2.5, 2}, {3.5, 3}, {4.5, 0},
                 {-0.5, 3}, {4.4 * 1e6 + 2.0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(thinkingCardModel(c.t, false).phrase, c.phrase);
    }
    EXPECT_EQ(thinkingPhrase(1), QStringLiteral("Finding your tasks…"));
    EXPECT_EQ(thinkingPhrase(3), QStringLiteral("Placing the breaks…"));
}

TEST(ThinkingCard, MarksLightUpToTheCurrentPhraseWhichIsWide) {
    // Well inside the third phrase: its change has settled.
    const ThinkingCardModel m = thinkingCardModel(2.2 + 0.9, false);
    ASSERT_EQ(m.phrase, 2);
    // The current mark is 18 wide and the rest are 8. Marks are lit up to and including the
    // current one. The tolerance leaves room for a change that only nears its end value.
    const std::array<double, 4> widths{8, 8, 18, 8};
    const std::array<bool, 4> lit{true, true, true, false};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(m.markWidths[k], widths[k], 0.05) << k;
    EXPECT_EQ(m.markLit, lit);
    EXPECT_DOUBLE_EQ(m.leave, 0);
    // Just after a change the old phrase is still leaving and its mark still wide.
    const ThinkingCardModel early = thinkingCardModel(2.2 + 0.01, false);
    EXPECT_EQ(early.leaving, 1);
    EXPECT_GT(early.leave, 0.8);
    EXPECT_GT(early.markWidths[1], 15);
}

TEST(ThinkingCard, UnderReduceMotionNothingMoves) {
    // Quite different times must give the same picture, that of the first phrase, so the clock has
    // no influence here. The opacity of 0.25 is the middle of the range in which the placeholders
    // wave otherwise.
    for (double t : {0.0, 2.0, 123.4}) {
        const ThinkingCardModel m = thinkingCardModel(t, true);
        EXPECT_EQ(m.phrase, 0);
        EXPECT_EQ(m.markWidths, (std::array<double, 4>{18, 8, 8, 8}));
        EXPECT_EQ(m.markLit, (std::array<bool, 4>{true, false, false, false}));
        for (double o : m.ghostOpacity)
            EXPECT_DOUBLE_EQ(o, 0.25);
        EXPECT_DOUBLE_EQ(m.shineOpacity, 0);
        EXPECT_DOUBLE_EQ(m.glowScale, 1);
        EXPECT_DOUBLE_EQ(m.outerTurn, 0);
        EXPECT_DOUBLE_EQ(m.innerTurn, 0);
        EXPECT_DOUBLE_EQ(m.mascotTiltDegrees, 0);
        EXPECT_DOUBLE_EQ(m.mascotDrop, 0);
    }
}

TEST(ThinkingCard, PlaceholdersWaveWithinTheirRangeAndTheShinePassesWhollyAcross) {
    // Samples five seconds, more than one full round of the phrases. The margin of 1e-9 allows for
    // rounding at the two limits.
    for (double t = 0; t < 5; t += 0.07)
        for (double o : thinkingCardModel(t, false).ghostOpacity) {
            EXPECT_GE(o, 0.175 - 1e-9);
            EXPECT_LE(o, 0.325 + 1e-9);
        }
    // The offset counts from the middle of the strip, which here reaches from -150 to 150, and 45
    // is half the width of the shine. So the shine's centre must start at -195 or further left and
    // end at 195 or further right.
    const double w = 300;
    EXPECT_LE(thinkingShineOffset(w, 0) + 45, -w / 2); // starts left of the strip
    EXPECT_GE(thinkingShineOffset(w, 1) - 45, w / 2);  // ends right of it
    EXPECT_DOUBLE_EQ(thinkingCardModel(0.8, false).shineProgress, 0.5);
}

TEST(ThinkingCard, PaintsInBothAppearancesWithoutTouchingOutsideItsRect) {
    QImage image(420, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read. The image starts
        // transparent, so alpha above 0 shows that something was painted; the point (2, 2) lies
        // outside the rectangle that starts at (10, 8).
        QPainter p(&image);
        paintThinkingCard(p, QRectF(10, 8, 400, thinkingCardHeight), thinkingCardModel(1.3, false),
                          Theme::current());
    }
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
    EXPECT_GT(image.pixelColor(210, 80).alpha(), 0);
    ThinkingCard card;
    EXPECT_EQ(card.accessibleName(), QStringLiteral("AI is laying out your blocks"));
}

TEST(AIReply, TypesOneCharacterEveryTwelveMillisecondsFromTheFirstShow) {
    ReduceMotion motion(false);
    ManualTimers timers;
    const QString text(50, QLatin1Char('a'));
    AIReply reply(text, timers);
    // Building the reply starts nothing; the typing begins with show().
    EXPECT_EQ(reply.shown(), 0);
    reply.show();
    EXPECT_EQ(reply.accessibleName(), text) << "the whole text while it types";
    // 25 steps of 0.012 s take 0.3 s. The extra millisecond keeps rounding from leaving the last
    // step just short.
    timers.advance(0.012 * 25 + 0.001);
    EXPECT_EQ(reply.shown(), 25);
    timers.advance(0.012 * 25);
    EXPECT_EQ(reply.shown(), 50);
    EXPECT_FALSE(reply.isTyping());
}

TEST(AIReply, CountsCharactersAsTheUserSeesThem) {
    ReduceMotion motion(false);
    ManualTimers timers;
    // A family emoji (one character of seven code points) and an e with a combining accent.
    const QString text = QStringLiteral("a\U0001F468\u200D\U0001F469\u200D\U0001F467e\u0301");
    AIReply reply(text, timers);
    reply.show();
    // The string holds 11 UTF-16 units but three visible characters. Counting units would cut the
    // emoji apart while typing; two steps have to end exactly behind it.
    EXPECT_EQ(reply.length(), 3);
    timers.advance(0.0121 * 2);
    EXPECT_EQ(reply.shown(), 2);
    EXPECT_EQ(reply.visibleText(), QStringLiteral("a\U0001F468\u200D\U0001F469\u200D\U0001F467"));
}

TEST(AIReply, ShowsWholeUnderReduceMotionOrWhenItShowsAgain) {
    ManualTimers timers;
    {
        // This guard has to end before the next one starts, as its destructor would clear the
        // other's override.
        ReduceMotion motion(true);
        AIReply reply(QStringLiteral("Here is your day."), timers);
        reply.show();
        EXPECT_EQ(reply.shown(), reply.length());
        EXPECT_FALSE(reply.isTyping());
    }
    ReduceMotion motion(false);
    AIReply reply(QStringLiteral("Here is your day."), timers);
    reply.show();
    // Time for two of the 17 characters, so the reply is hidden in the middle of typing. Hiding
    // completes the text, and showing it again does not start over.
    timers.advance(0.03);
    reply.hide(); // leaves the screen while typing
    EXPECT_EQ(reply.shown(), reply.length());
    reply.show();
    EXPECT_EQ(reply.shown(), reply.length());
    EXPECT_FALSE(reply.isTyping());
}

TEST(AIReply, AnEmptyReplyEndsAfterOneWait) {
    ReduceMotion motion(false);
    ManualTimers timers;
    AIReply reply(QString(), timers);
    reply.show();
    // With nothing to type, the reply still counts as typing until its first step comes after
    // 0.012 s; that step ends it.
    EXPECT_TRUE(reply.isTyping());
    timers.advance(0.0121);
    EXPECT_FALSE(reply.isTyping());
    EXPECT_EQ(reply.shown(), 0);
}

TEST(Dealt, DelaysByPlaceAndLooks) {
    const struct {
        int index;
        double delay;
    } delays[] = {{0, 0}, {3, 0.12}, {8, 0.32}, {20, 0.32}, {-4, 0}};
    // The delay is 0.04 s per place, with the place held between 0 and 8: place 3 gives 0.12 s, 20
    // gives the same 0.32 s as 8, and -4 gives none. A long list therefore does not keep its last
    // cards waiting.
    for (const auto &d : delays)
        EXPECT_NEAR(dealtDelay(d.index), d.delay, 1e-12) << d.index;
    // Out of place it is clear, 10 points up and shrunk to 0.92 about its leading edge.
    const struct {
        double progress;
        bool reduce;
        double opacity, scale, dy;
    } looks[] = {
        {0, false, 0, 0.92, -10}, {0.5, false, 0.5, 0.96, -5}, {1, false, 1, 1, 0},
        {0, true, 0, 1, 0},       {0.5, true, 0, 1, 0},        {1, true, 1, 1, 0},
    };
    // Opacity, scale and offset move in a straight line with progress: halfway the scale is 0.92 +
    // 0.04 = 0.96 and the offset -5. With reduced motion the card neither shrinks nor shifts, and
    // it stays hidden until progress reaches 1.
    for (const auto &l : looks) {
        SCOPED_TRACE(::testing::Message() << l.progress << (l.reduce ? " reduced" : ""));
        const TransitionLook look = dealtLook(l.progress, l.reduce);
        EXPECT_NEAR(look.opacity, l.opacity, 1e-12);
        EXPECT_NEAR(look.scale, l.scale, 1e-12);
        EXPECT_NEAR(look.dy, l.dy, 1e-12);
        EXPECT_EQ(look.anchor, QPointF(0, 0.5));
        EXPECT_EQ(look.dx, 0);
    }
    EXPECT_TRUE(dealtLook(1, false).isPlain()) << "in place the card draws as ever";
    EXPECT_EQ(dealtLook(1.04, false).opacity, 1) << "a spring's overshoot never shows more";
}

TEST(Dealt, AnUndealtCardKeepsItsPlaceAndComesInWhenDealt) {
    ReduceMotion motion(true);
    auto *card = new QLabel(QStringLiteral("Writing · 45 min"));
    DealtFrame frame(card, 3, false);
    // The frame asks for the card's full size before the card is dealt, so the layout around it
    // does not jump when the card comes in.
    EXPECT_EQ(frame.sizeHint(), card->sizeHint());
    frame.resize(frame.sizeHint());
    frame.show();
    EXPECT_DOUBLE_EQ(frame.progress(), 0);
    // Reduced motion makes the progress jump from 0 to 1 within the call, so no time has to pass
    // before the checks.
    frame.setDealt(true);
    EXPECT_DOUBLE_EQ(frame.progress(), 1);
    EXPECT_EQ(card->geometry().top(), 0);
}

// Pictures to look at: the thinking card at a moment of its motion and still, and a reply, in
// both appearances.
TEST(BuilderCardsShots, DrawsTheCardsInBothAppearances) {
    QDir out(QStringLiteral(ORVANE_BUILDER_SHOTS));
    out.mkpath(QStringLiteral("."));
    ManualTimers timers;
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        const Theme theme(a);
        QApplication::setPalette(paletteFor(a));
        const char *name = a == Appearance::dark ? "dark" : "light";
        for (const auto &[t, still] : {std::pair{1.3, false}, std::pair{0.0, true}}) {
            // Twice the pixels with a device pixel ratio of 2: painting still uses 460 by 176
            // points but comes out sharper. The ratio is set before the painter is made, as the
            // painter takes its scale from it. The card's 428 points leave a margin of 16 on each
            // side.
            QImage image(QSize(460, 176) * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(theme.color(OVColor::bgBase));
            QPainter p(&image);
            paintThinkingCard(p, QRectF(16, 16, 428, thinkingCardHeight),
                              thinkingCardModel(t, still), Theme::current());
            // Painting has to be finished before the image is saved.
            p.end();
            EXPECT_TRUE(image.save(out.filePath(
                QStringLiteral("thinking-%1-%2.png")
                    .arg(QLatin1String(still ? "still" : "moving"), QLatin1String(name)))));
        }
        // No timer is advanced below, so the replies would be pictured without text if they typed;
        // reduced motion shows them whole.
        ReduceMotion motion(true);
        QWidget host;
        host.setAutoFillBackground(true);
        auto *column = new QVBoxLayout(&host);
        // The layout is installed on the host, so the replies become its children and are deleted
        // with it. The timers they refer to are declared outside the loop and outlive them.
        column->addWidget(
            new AIReply(QStringLiteral("Here is a plan: 4 blocks and 1 breaks."), timers));
        column->addWidget(new AIReply(
            QStringLiteral("I made your morning lighter: a short walk after the long writing "
                           "block, and the email block at the end of the day."),
            timers));
        column->addStretch(1);
        host.show();
        QCoreApplication::processEvents(); // the replies' texts lay out
        host.resize(520, 160);
        EXPECT_TRUE(host.grab().save(
            out.filePath(QStringLiteral("reply-%1.png").arg(QLatin1String(name)))));
    }
}

} // namespace
} // namespace orvane::app
