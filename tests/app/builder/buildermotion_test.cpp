// The AI builder's motion on clocks the tests move by hand: each transition, spring and roll
// ends in its final state, and is still under reduce motion.
#include "app/builderwindow_support.h"
#include "app/controller_support.h"
#include "builder/aibuilderview.h"
#include "builder/dealt.h"
#include "builder/drafteditor.h"
#include "builder/draftrow.h"
#include "builder/draftrows.h"
#include "builder/presence.h"
#include "builder/rockingmascot.h"
#include "builder/rollingtext.h"
#include "builder/sendbutton.h"
#include "builder/thinkingcard.h"
#include "fakes/fakemodelserver.h"
#include "fakes/logtail.h"
#include "fakes/manualanimationdriver.h"
#include "fakes/manualtimers.h"
#include "orvane/design/tokens.h"
#include "platform/ai/modelserversettings.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/theme.h"
#include "widgets/cardtransition.h"

#include <QApplication>
#include <QBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace orvane::app {
namespace {

using testing::ControllerRig;
using testing::FakeModelServer;
using testing::LogTail;
using testing::ManualAnimationDriver;
using testing::ManualTimers;

// Milliseconds of real time for waits that run the event loop, as `qWaitFor` does in
// `WindowRig::ready`. `longest` below is in seconds of the hand-moved clock, so the two cannot
// stand in for each other.
constexpr int patience = 20000;
// How much time a settling motion may take on the hand-moved clock before the test gives up:
// far more than any of them needs.
constexpr double longest = 10;

// Forces reduce motion on or off for one scope, so the machine's own setting cannot sway a test.
// Declare it before the rig: it is then in force while the rig is built and lifted only after the
// rig is gone. The destructor also clears an override the test body set later by itself.
struct Motionless {
    explicit Motionless(bool reduce) { Motion::overrideReduceMotion(reduce); }
    ~Motionless() { Motion::overrideReduceMotion(std::nullopt); }
};

// Moves the clock a frame at a time until `done`, within `longest` seconds.
bool settles(ManualAnimationDriver &driver, const std::function<bool()> &done,
             const std::function<void(double)> &also = {}) {
    // Frames of 0.016 s, so about 625 of them before it gives up. The condition is checked before
    // each step: a motion that has already ended uses no time.
    for (double t = 0; t < longest; t += 0.016) {
        if (done())
            return true;
        // The extra clock gets the same step just before the driver does, so timers and animations
        // stay level frame by frame.
        if (also)
            also(0.016);
        driver.advanceBy(0.016);
    }
    // One more look, since the last frame may be the one that finished the motion.
    return done();
}

// Compares each channel on its own and leaves out alpha. The tolerance is there for pixels that
// scaling or blending has shifted a little.
bool near(QColor a, QColor b, int tolerance = 24) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// --- The looks -------------------------------------------------------------------------------

TEST(CardTransition, LooksRunFromTheShapeToPlainAndOnlyFadeWhenStill) {
    // At progress 0 this shape is 0.96 of full size, 10 below its place and anchored at the middle
    // of the top edge.
    const TransitionShape shape{0.96, QPointF(0.5, 0), 0, 10};
    const struct {
        // Moving, scale is 0.96 + 0.04 × progress and dy is 10 × (1 − progress): at 0.5 they are
        // 0.98 and 5. At 1.05 both run past their ends, to 1.002 and -0.5, while opacity stops at
        // 1. Still, only the opacity follows progress.
        double progress;
        bool moves;
        double opacity, scale, dy;
    } cases[] = {
        {0, true, 0, 0.96, 10},       {0.5, true, 0.5, 0.98, 5}, {1, true, 1, 1, 0},
        {1.05, true, 1, 1.002, -0.5}, // a spring's overshoot: past the place, never more than whole
        {0, false, 0, 1, 0},          {0.5, false, 0.5, 1, 0},   {1, false, 1, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.progress << (c.moves ? "" : " still"));
        const TransitionLook look = transitionLook(shape, c.progress, c.moves);
        EXPECT_NEAR(look.opacity, c.opacity, 1e-9);
        EXPECT_NEAR(look.scale, c.scale, 1e-9);
        EXPECT_NEAR(look.dy, c.dy, 1e-9);
        EXPECT_EQ(look.anchor, QPointF(0.5, 0));
    }
    // Plain means fully arrived: at 0.999 the look is still a little faded and small, so it must
    // go through the effect.
    EXPECT_TRUE(transitionLook(shape, 1).isPlain());
    EXPECT_FALSE(transitionLook(shape, 0.999).isPlain());
}

// A widget with children drawn through the effect: shrunk about its leading edge its right
// part is bare, faded it is lighter, clear it is not drawn, plain it draws as ever.
TEST(CardTransition, TheEffectDrawsTheWidgetAtItsLook) {
    QWidget host;
    host.resize(200, 60);
    auto *card = new QWidget(&host);
    card->setGeometry(0, 0, 200, 60);
    // A plain child widget does not fill itself with its palette colour unless told to. Blue for
    // the card and red for its child let one pixel tell which of them drew it.
    card->setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::blue);
    card->setPalette(pal);
    auto *child = new QLabel(card);
    child->setGeometry(150, 10, 40, 40);
    child->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, Qt::red);
    child->setPalette(pal);
    // Building the effect on the card is enough to put it to work; the test never installs it
    // separately.
    auto *effect = new TransitionEffect(card);
    const auto render = [&] {
        QImage image(host.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        // `DrawChildren` alone leaves out the host's own background, so wherever the card does not
        // draw, the white fill shows.
        host.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };

    EXPECT_FALSE(effect->isEnabled()) << "a plain look costs nothing";
    QImage plain = render();
    // The child covers x from 150 to 190 and y from 10 to 50, so this point lies well inside it.
    EXPECT_EQ(plain.pixelColor(170, 30), QColor(Qt::red));

    // Half size about the middle of the left edge puts the card at x 0 to 100 and y 15 to 45. The
    // row y = 30 is the fixed line, so the three points read below differ only in x.
    effect->setLook({1, 0.5, QPointF(0, 0.5), 0, 0});
    EXPECT_TRUE(effect->isEnabled());
    QImage half = render();
    EXPECT_EQ(half.pixelColor(170, 30), QColor(Qt::white)) << "shrunk towards its leading edge";
    EXPECT_TRUE(near(half.pixelColor(85, 30), Qt::red)) << "the child comes along: 170 × 0.5";
    EXPECT_TRUE(near(half.pixelColor(20, 30), Qt::blue));

    effect->setLook({0.5, 1, QPointF(0.5, 0.5), 0, 0});
    // Half of blue over white: red and green come to about 127, blue stays 255.
    EXPECT_TRUE(near(render().pixelColor(20, 30), QColor(127, 127, 255)));

    effect->setLook({0, 1, QPointF(0.5, 0.5), 0, 0});
    EXPECT_EQ(render().pixelColor(20, 30), QColor(Qt::white));

    // A default look is the plain one. It switches the effect off again, and the picture must then
    // equal the first one pixel for pixel.
    effect->setLook({});
    EXPECT_FALSE(effect->isEnabled());
    EXPECT_EQ(render(), plain);
}

// A part of a card that counts how often it is painted.
class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    // Counts every paint event, whether it draws to the window or into a picture the effect keeps,
    // so a cached picture shows as a count that stands still.
    void paintEvent(QPaintEvent *) override {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::green);
    }
};

// A tall card coming in through a short scroll area: a frame paints what can show of it, not
// the rows scrolled out of view; on its way out it is painted once and its picture kept.
TEST(CardTransition, AFramePaintsOnlyWhatShowsAndALeavingCardOnce) {
    Motionless motion(false);
    ManualAnimationDriver driver;
    QScrollArea scroll;
    scroll.resize(300, 200);
    scroll.setWidgetResizable(true);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *card = new QWidget(content);
    // Six times the height of the scroll area: the part at y = 10 can show, the one at y = 1100
    // cannot.
    card->setFixedHeight(1200);
    auto *top = new PaintCounter(card);
    top->setGeometry(10, 10, 100, 40);
    auto *far = new PaintCounter(card);
    far->setGeometry(10, 1100, 100, 40);
    column->addWidget(card);
    scroll.setWidget(content);
    // Hidden before `Presence` takes it, so the card starts out absent and the first
    // `setPresent(true)` has a transition to run.
    card->hide();
    // The function gives the column index at which the card goes back, here 0 as the column holds
    // nothing else. The viewport is the stage on which the card fades once it has left the column.
    auto *presence = new Presence(
        card, TransitionShape{0.97, QPointF(0.5, 0), 0, 0}, column, [] { return 0; },
        scroll.viewport());
    scroll.show();
    // An unexposed window may get no paint events, and the counts below would then mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scroll));
    const TransitionTiming spring{0.5, QEasingCurve(QEasingCurve::OutCubic), true};

    presence->setPresent(true, spring);
    for (int i = 0; i < 5; ++i) {
        driver.advanceBy(0.016);
        // `repaint` paints before it returns, where `update` would wait for the event loop and
        // could merge several frames into one.
        scroll.viewport()->repaint();
    }
    // Five frames are 0.08 s of a 0.5 s spring. Were it over already, the counts would say nothing
    // about painting during the motion.
    ASSERT_TRUE(presence->isAnimating());
    EXPECT_GE(top->paints, 5) << "what shows is painted each frame";
    EXPECT_EQ(far->paints, 0) << "what is scrolled out of view is not";
    ASSERT_TRUE(settles(driver, [&] { return !presence->isAnimating(); }));

    // Its first frames on the stage: it is shown there, then painted into its picture.
    presence->setPresent(false, spring);
    for (int i = 0; i < 2; ++i) {
        driver.advanceBy(0.016);
        scroll.viewport()->repaint();
    }
    // Taken after the first two frames, so the paint that makes the picture is not held against
    // the card.
    const int once = top->paints;
    for (int i = 0; i < 5; ++i) {
        driver.advanceBy(0.016);
        scroll.viewport()->repaint();
    }
    // Seven frames, about 0.11 s, have passed since it began to leave. It must still be on its way
    // out, or an unchanged count would prove nothing.
    ASSERT_TRUE(presence->isLeaving());
    EXPECT_EQ(top->paints, once) << "a leaving card keeps its picture";
    ASSERT_TRUE(settles(driver, [&] { return !presence->isAnimating(); }));
    EXPECT_TRUE(card->isHidden());
}

// The frame holds the card's place in the column while the effect alone makes it grow, so its
// neighbours do not shift as it comes in.
TEST(Dealt, ACardGrowsFromItsLeadingEdgeAfterItsDelayAndEndsPlain) {
    Motionless motion(false);
    ManualAnimationDriver driver;
    QWidget host;
    host.resize(400, 200);
    auto *column = new QVBoxLayout(&host);
    auto *card = new QLabel(QStringLiteral("Writing · 45 min"));
    auto *frame = new DealtFrame(card, 3, true);
    column->addWidget(frame);
    host.show();
    auto *effect = qobject_cast<TransitionEffect *>(card->graphicsEffect());
    ASSERT_TRUE(effect);
    // This step ends at 0.1 s, just short of the delay; the next one ends at 0.2 s, past it. The
    // pair brackets the moment the growth starts.
    driver.advanceBy(0.1);
    EXPECT_DOUBLE_EQ(frame->progress(), 0) << "index 3 waits 0.12 s";
    // During the wait the card already has its starting look, so the first moving frame does not
    // jump.
    EXPECT_EQ(effect->look().scale, 0.92);
    EXPECT_EQ(effect->look().anchor, QPointF(0, 0.5));
    driver.advanceBy(0.1);
    EXPECT_GT(frame->progress(), 0);
    ASSERT_TRUE(settles(driver, [&] { return !frame->isAnimating(); }));
    EXPECT_DOUBLE_EQ(frame->progress(), 1);
    EXPECT_TRUE(effect->look().isPlain());
    EXPECT_FALSE(effect->isEnabled());
    EXPECT_EQ(card->geometry(), frame->rect()) << "the card itself never moves";
}

// There is no animation driver here and no clock is moved: all that is checked after `setDealt`
// has to be true as soon as the call returns.
TEST(Dealt, AnUndealtCardTakesNoClicksAndUnderReduceMotionComesInWhole) {
    Motionless motion(true);
    auto *card = new QLabel(QStringLiteral("Writing · 45 min"));
    DealtFrame frame(card, 3, false);
    // The frame has no layout above it to size it, so the test gives it its own hint.
    frame.resize(frame.sizeHint());
    frame.show();
    // Clicks pass through a card that is not dealt yet, so nobody can press what they cannot see.
    EXPECT_TRUE(card->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Under reduce motion this skips the delay of index 3 as well as the growth.
    frame.setDealt(true);
    EXPECT_DOUBLE_EQ(frame.progress(), 1);
    EXPECT_FALSE(frame.isAnimating());
    EXPECT_FALSE(card->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(qobject_cast<TransitionEffect *>(card->graphicsEffect())->look().isPlain());
}

// --- Coming and going in a column ------------------------------------------------------------

struct ColumnRig {
    // Builds a column of `first`, `card` and `last` in a scroll area. The card is not hidden, so
    // its presence starts as present.
    ColumnRig() {
        scroll.resize(300, 200);
        scroll.setWidgetResizable(true);
        auto *content = new QWidget;
        column = new QVBoxLayout(content);
        first = new QLabel(QStringLiteral("first"), content);
        card = new QLabel(QStringLiteral("card"), content);
        card->setMinimumHeight(60);
        last = new QLabel(QStringLiteral("last"), content);
        column->addWidget(first);
        column->addWidget(card);
        column->addWidget(last);
        column->addStretch(1);
        scroll.setWidget(content);
        // The index is asked for when it is needed, not stored, because it changes. With the card
        // out, `last` is at 1, and putting the card in at 1 lands it just before `last`.
        presence = new Presence(
            card, TransitionShape{0.97, QPointF(0.5, 0), 0, 0}, column,
            [this] { return column->indexOf(last); }, scroll.viewport());
        scroll.show();
        // Lets the layout run, so the positions the tests read are the real ones.
        QCoreApplication::processEvents();
    }
    // Declared ahead of the widgets, so it is in place before they are built and is destroyed
    // after them.
    ManualAnimationDriver driver;
    QScrollArea scroll;
    QVBoxLayout *column = nullptr;
    QLabel *first = nullptr;
    QLabel *card = nullptr;
    QLabel *last = nullptr;
    Presence *presence = nullptr;
    const TransitionTiming spring{0.5, QEasingCurve(QEasingCurve::OutCubic), true};
};

TEST(Presence, ALeavingCardFadesWhereItStoodAndGoesBackToItsPlace) {
    ColumnRig r;
    // Noted before the change, as the card gets another parent when it leaves and its own
    // coordinates change with that.
    const QPoint onScreen = r.card->mapTo(&r.scroll, QPoint());
    ASSERT_TRUE(r.presence->isPresent());
    // The card moves to the viewport within this call, before any frame. The column can close up
    // at once while the card fades above it.
    r.presence->setPresent(false, r.spring);
    EXPECT_TRUE(r.presence->isLeaving());
    EXPECT_EQ(r.column->indexOf(r.card), -1) << "out of the column's way at once";
    EXPECT_EQ(r.card->parentWidget(), r.scroll.viewport());
    EXPECT_EQ(r.card->mapTo(&r.scroll, QPoint()), onScreen) << "it stays where it was seen";
    EXPECT_TRUE(r.card->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A fifth of the 0.5 s spring, so progress has to be strictly between its ends.
    r.driver.advanceBy(0.1);
    EXPECT_GT(r.presence->progress(), 0);
    EXPECT_LT(r.presence->progress(), 1);
    ASSERT_TRUE(settles(r.driver, [&] { return !r.presence->isAnimating(); }));
    EXPECT_TRUE(r.card->isHidden());
    EXPECT_FALSE(r.presence->isLeaving());
    // Once faded it returns to its old parent and slot, hidden. The next `setPresent(true)` then
    // finds it in place.
    EXPECT_EQ(r.card->parentWidget(), r.first->parentWidget());
    EXPECT_EQ(r.column->indexOf(r.card), r.column->indexOf(r.last) - 1) << "back before `last`";

    r.presence->setPresent(true, r.spring);
    EXPECT_FALSE(r.card->isHidden());
    EXPECT_FALSE(r.card->testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_TRUE(settles(r.driver, [&] { return !r.presence->isAnimating(); }));
    EXPECT_DOUBLE_EQ(r.presence->progress(), 1);
    EXPECT_FALSE(r.card->graphicsEffect()->isEnabled()) << "in place it draws as ever";
}

TEST(Presence, ACardCalledBackWhileLeavingReturnsToItsPlace) {
    ColumnRig r;
    r.presence->setPresent(false, r.spring);
    // Just a tenth of the way out, so the card is still on the stage when it is called back.
    r.driver.advanceBy(0.05);
    r.presence->setPresent(true, r.spring);
    // The return to the column happens in the call itself; only the look still has to run back to
    // whole.
    EXPECT_EQ(r.card->parentWidget(), r.first->parentWidget());
    EXPECT_EQ(r.column->indexOf(r.card), r.column->indexOf(r.last) - 1);
    ASSERT_TRUE(settles(r.driver, [&] { return !r.presence->isAnimating(); }));
    EXPECT_TRUE(r.card->isVisible());
    EXPECT_DOUBLE_EQ(r.presence->progress(), 1);
}

// The driver is never moved here, so even the trip out to the stage and back must be over when
// `setPresent` returns.
TEST(Presence, WithoutATimingEveryChangeIsAtOnce) {
    ColumnRig r;
    r.presence->setPresent(false, TransitionTiming::none());
    EXPECT_FALSE(r.presence->isAnimating());
    EXPECT_TRUE(r.card->isHidden());
    EXPECT_EQ(r.column->indexOf(r.card), r.column->indexOf(r.last) - 1);
    r.presence->setPresent(true, TransitionTiming::none());
    EXPECT_FALSE(r.presence->isAnimating());
    EXPECT_DOUBLE_EQ(r.presence->progress(), 1);
    EXPECT_FALSE(r.card->graphicsEffect()->isEnabled());
}

// --- The builder window ----------------------------------------------------------------------

DraftTimeline threeBlocks() {
    // Lengths of 25, 5 and 25 make 55 minutes, the sum the total's tests start from. Each call
    // makes new ids, so two drafts never share a block.
    DraftTimeline d;
    d.name = "Morning";
    for (const auto &[name, minutes] : {std::pair{"Email", 25}, {"Walk", 5}, {"Reports", 25}})
        d.blocks.push_back(
            {Uuid::random(), name, minutes, BlockMode::blockApps, "envelope.fill", "sky"});
    return d;
}

// A builder window whose requests the test answers by hand, on clocks it moves by hand.
struct WindowRig : testing::BuilderWindowRig {
    // Waits on the real event loop, not the hand-moved clocks. Nothing can be asked before the
    // conversation shows, so every test calls this first.
    bool ready() {
        view->show();
        return QTest::qWaitFor([&] { return view->showsConversation(); }, patience);
    }
    // Goes through the real field and button, so the whole path of a user's request is under test.
    void ask(const QString &text) {
        view->requestField()->setPlainText(text);
        view->sendButton()->click();
    }
    // The answer, once the thinking card has had its minimum time.
    void answer(ProposeOutcome outcome) {
        // Takes the callback out before calling it, so a new request made during the call is not
        // overwritten. A moved-from function may hold anything, hence the explicit clearing;
        // without it the check below could pass on a stale callback.
        auto done = std::move(pending);
        pending = {};
        // A fatal failure here leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(done);
        done(std::move(outcome));
        timers.advance(AIBuilderModel::minimumThinkingSeconds);
    }
    bool settles(const std::function<bool()> &done) {
        // The full name is needed because this member hides the free function. It moves the
        // model's timers in step with the driver.
        return orvane::app::settles(driver, done, [this](double s) { timers.advance(s); });
    }
    // Covers only the two cards that trade places. Bubbles, the mascot and the strip have their
    // own `isAnimating`, and a test must ask them itself.
    bool still() {
        return !view->thinkingPresence().isAnimating() && !view->editorPresence().isAnimating();
    }
};

// Needs a card whose graphics effect is a `TransitionEffect`, as `Presence` provides; the cast is
// not checked.
const TransitionEffect &effectOf(const Presence &p) {
    return *qobject_cast<const TransitionEffect *>(p.card()->graphicsEffect());
}

TEST(AIBuilderMotion, ARequestRisesInAndTheThinkingCardGrowsInThenGivesWayToTheEditor) {
    Motionless motion(false);
    WindowRig r;
    ASSERT_TRUE(r.ready());
    r.ask(QStringLiteral("Email, then reports"));
    // Index 0 is the first request in the conversation.
    Presence *bubble = r.view->bubblePresence(0);
    ASSERT_TRUE(bubble);
    Presence &thinking = r.view->thinkingPresence();
    EXPECT_TRUE(thinking.isPresent());
    r.driver.advanceBy(0.05);
    // A copy, so the values stay those of this frame while the clock moves on.
    const TransitionLook rising = effectOf(*bubble).look();
    EXPECT_GT(rising.dy, 0) << "below its place, rising";
    EXPECT_LT(rising.dy, 10);
    EXPECT_GT(rising.opacity, 0);
    EXPECT_LT(rising.opacity, 1);
    const TransitionLook growing = effectOf(thinking).look();
    EXPECT_GT(growing.scale, 0.96);
    EXPECT_LT(growing.scale, 1);
    EXPECT_EQ(growing.anchor, QPointF(0.5, 0.5));
    ASSERT_TRUE(r.settles([&] { return !bubble->isAnimating() && r.still(); }));
    EXPECT_TRUE(effectOf(*bubble).look().isPlain());
    EXPECT_DOUBLE_EQ(thinking.progress(), 1);
    EXPECT_TRUE(effectOf(thinking).look().isPlain());

    r.answer(threeBlocks());
    // The model is done the moment the answer is in, while the card's way out has only begun.
    // State and picture are checked apart for that reason.
    ASSERT_FALSE(r.view->model().working());
    EXPECT_TRUE(thinking.isLeaving());
    EXPECT_EQ(r.view->thinkingCard(), nullptr) << "on its way out";
    EXPECT_TRUE(r.view->editorPresence().isPresent());
    r.driver.advanceBy(0.05);
    EXPECT_LT(effectOf(r.view->editorPresence()).look().scale, 1);
    // The editor grows from its top edge, unlike the thinking card, which grows from its centre.
    EXPECT_EQ(effectOf(r.view->editorPresence()).look().anchor, QPointF(0.5, 0));
    ASSERT_TRUE(r.settles([&] { return r.still(); }));
    // `thinkingCard()` gives null from the moment the card starts to leave, but the widget lives
    // on, hidden, and `findChild` still finds it.
    EXPECT_TRUE(r.view->findChild<ThinkingCard *>()->isHidden());
    EXPECT_FALSE(thinking.isLeaving());
    EXPECT_TRUE(r.view->editor()->isVisible());
    EXPECT_DOUBLE_EQ(r.view->editorPresence().progress(), 1);
    EXPECT_FALSE(r.view->editor()->graphicsEffect()->isEnabled());

    // Asked again, the editor leaves as the new card comes.
    r.ask(QStringLiteral("Add more breaks"));
    EXPECT_TRUE(r.view->editorPresence().isLeaving());
    // Waits for both cards, since the editor's exit and the thinking card's entry run side by
    // side.
    ASSERT_TRUE(r.settles([&] { return r.still(); }));
    EXPECT_TRUE(r.view->editor()->isHidden());
    EXPECT_TRUE(r.view->thinkingCard());
}

TEST(AIBuilderMotion, UnderReduceMotionARequestAndItsAnswerShowAtOnce) {
    Motionless motion(true);
    WindowRig r;
    ASSERT_TRUE(r.ready());
    // No frame is advanced in this test after the request, so everything below must hold without
    // any help from the animation clock.
    r.ask(QStringLiteral("Email, then reports"));
    ASSERT_TRUE(r.view->bubblePresence(0));
    EXPECT_FALSE(r.view->bubblePresence(0)->isAnimating());
    EXPECT_TRUE(effectOf(*r.view->bubblePresence(0)).look().isPlain());
    EXPECT_TRUE(r.still());
    EXPECT_DOUBLE_EQ(r.view->thinkingPresence().progress(), 1);
    EXPECT_FALSE(r.view->sendButton()->isPulsing());
    EXPECT_DOUBLE_EQ(r.view->sendButton()->symbolOpacity(), 1);
    r.answer(threeBlocks());
    EXPECT_TRUE(r.still());
    EXPECT_FALSE(r.view->thinkingPresence().isLeaving());
    EXPECT_TRUE(r.view->findChild<ThinkingCard *>()->isHidden());
    EXPECT_DOUBLE_EQ(r.view->editorPresence().progress(), 1);
    // The expected layout is worked out from the model's own ids, as the draft's are random, with
    // all 3 blocks dealt and at the strip's real width.
    EXPECT_EQ(r.view->editor()->strip()->shown(),
              draftStripLayout({{r.view->model().draft()->blocks[0].id, "sky", 25},
                                {r.view->model().draft()->blocks[1].id, "sky", 5},
                                {r.view->model().draft()->blocks[2].id, "sky", 25}},
                               3, r.view->editor()->strip()->width()))
        << "all blocks at once";
}

// A failure ends the work with the default animation even under reduce motion; there the
// cards only fade, in place and at full size.
TEST(AIBuilderMotion, AFailureFadesTheThinkingCardOutEvenUnderReduceMotion) {
    Motionless motion(true);
    WindowRig r;
    ASSERT_TRUE(r.ready());
    r.ask(QStringLiteral("Email, then reports"));
    // An outcome that is a string stands for a failure, where a draft would be a success.
    r.answer(QStringLiteral("no answer"));
    Presence &thinking = r.view->thinkingPresence();
    ASSERT_TRUE(thinking.isLeaving());
    r.driver.advanceBy(0.15);
    const TransitionLook fading = effectOf(thinking).look();
    EXPECT_GT(fading.opacity, 0);
    EXPECT_LT(fading.opacity, 1);
    // Full size and no offset, so only the opacity tells that the card is leaving: the still form
    // of the look.
    EXPECT_EQ(fading.scale, 1);
    EXPECT_EQ(fading.dy, 0);
    ASSERT_TRUE(r.settles([&] { return r.still(); }));
    EXPECT_TRUE(r.view->findChild<ThinkingCard *>()->isHidden());
    // The user sees the builder's fixed text, not the reason handed in above.
    EXPECT_EQ(r.view->errorText(), builderFailureText());
}

TEST(AIBuilderMotion, TheMascotRocksWhileTheModelWorksAndGoesBackUpright) {
    Motionless motion(false);
    WindowRig r;
    ASSERT_TRUE(r.ready());
    RockingMascot *mascot = r.view->mascot();
    r.ask(QStringLiteral("Email, then reports"));
    EXPECT_TRUE(mascot->rocking());
    r.driver.advanceBy(0.3);
    // The first swing goes to the negative side and reaches at most 6 that way.
    EXPECT_LT(mascot->angle(), 0);
    EXPECT_GE(mascot->angle(), -6);
    r.answer(threeBlocks());
    EXPECT_FALSE(mascot->rocking());
    EXPECT_LT(mascot->angle(), 0) << "it goes back, it does not jump";
    ASSERT_TRUE(r.settles([&] { return !mascot->isAnimating(); }));
    // Exactly zero, not just near it, so the mascot is drawn level at rest.
    EXPECT_EQ(mascot->angle(), 0);

    // Changes the setting in mid-test; the next request must read it anew. `motion` still clears
    // it at the end.
    Motion::overrideReduceMotion(true);
    r.ask(QStringLiteral("Add more breaks"));
    EXPECT_FALSE(mascot->rocking());
    EXPECT_FALSE(mascot->isAnimating());
    EXPECT_EQ(mascot->angle(), 0);
}

TEST(SendButton, PulsesOnTheSharedClockOnlyWhileTheModelWorks) {
    // The pulse repeats every second: opacity falls from 1 to 0.4 at the half second and is back
    // at 1 on the whole one. So 7.5 reads the same as 0.5.
    const struct {
        double t, opacity;
    } pulse[] = {{0, 1}, {0.25, 0.7}, {0.5, 0.4}, {1, 1}, {7.5, 0.4}};
    for (const auto &p : pulse)
        EXPECT_NEAR(sendPulseOpacity(p.t), p.opacity, 1e-9) << p.t;

    Motionless motion(false);
    // A whole number of seconds, so the pulse starts at its top and 100.5 below falls on its
    // lowest point.
    double t = 100;
    // The frame clock is shared by the whole process and the time source refers to a local `t`.
    // The destructor takes it away before `t` goes, and the rig, declared later, is gone before
    // that.
    struct Clock {
        explicit Clock(double &t) {
            FrameClock::shared().setTimeSource([&t] { return t; });
        }
        ~Clock() { FrameClock::shared().setTimeSource({}); }
    } clock(t);
    WindowRig r;
    ASSERT_TRUE(r.ready());
    SendButton *send = r.view->sendButton();
    EXPECT_FALSE(send->isPulsing());
    r.ask(QStringLiteral("Email, then reports"));
    EXPECT_TRUE(send->isPulsing());
    EXPECT_EQ(send->symbolName(), QStringLiteral("ellipsis.circle.fill"));
    t = 100.5;
    // Read straight from the shared clock: moving `t` is enough and no frame has to be advanced.
    EXPECT_NEAR(send->symbolOpacity(), 0.4, 1e-9);
    r.answer(threeBlocks());
    EXPECT_FALSE(send->isPulsing()) << "still, and off the clock, once the answer is in";
    EXPECT_EQ(send->symbolName(), QStringLiteral("arrow.up.circle.fill"));

    Motion::overrideReduceMotion(true);
    r.ask(QStringLiteral("Add more breaks"));
    EXPECT_FALSE(send->isPulsing());
    EXPECT_DOUBLE_EQ(send->symbolOpacity(), 1);
}

// --- The draft editor ------------------------------------------------------------------------

TEST(DraftStrip, SegmentsMoveFromWhereTheyWereAndNewOnesGrowFromNothing) {
    const Uuid a = Uuid::random(), b = Uuid::random(), c = Uuid::random();
    // Each segment is an id, a colour, x, width and opacity. The second starts at 103, which is
    // the first's width of 100 and a gap of 3.
    const std::vector<StripSegment> from{{a, "sky", 0, 100, 1}, {b, "coral", 103, 50, 1}};
    const std::vector<StripSegment> to{{b, "coral", 0, 60, 1}, {c, "sky", 63, 90, 1}};
    const std::vector<StripSegment> half = draftStripBlend(from, to, 0.5);
    ASSERT_EQ(half.size(), 3u);
    // Segments are matched by id, not by position: `b` was second and is now first. Halfway its x
    // is between 103 and 0, its width between 50 and 60. Segments of the new layout come first,
    // those that are gone follow.
    EXPECT_EQ(half[0], (StripSegment{b, "coral", 51.5, 55, 1})) << "moved and resized";
    EXPECT_EQ(half[1], (StripSegment{c, "sky", 63, 45, 0.5})) << "new: from nothing, in place";
    EXPECT_EQ(half[2], (StripSegment{a, "sky", 0, 50, 0.5})) << "gone: to nothing, in place";
    // A segment that is gone stays in the list at the end of the blend, with no width.
    EXPECT_EQ(draftStripBlend(from, to, 1).size(), 3u);
    EXPECT_EQ(draftStripBlend(from, to, 1)[2].width, 0);
    // Unclamped, 1.1 would make the width 100 × (1 − 1.1) = -10.
    EXPECT_EQ(draftStripBlend(from, to, 1.1)[2].width, 0) << "an overshoot never makes it negative";
    // The layout at rest: side by side, a block not dealt yet waiting with no width.
    const auto rest = draftStripLayout({{a, "sky", 25}, {b, "coral", 5}, {c, "sky", 25}}, 2, 400);
    EXPECT_NEAR(rest[1].x, rest[0].width + 3, 1e-9);
    // The count passed is 2, so the third block has its entry but takes up no room yet.
    EXPECT_EQ(rest[2].width, 0);
    EXPECT_EQ(rest[2].opacity, 0);
}

// An editor on a draft of three blocks, every block dealt.
struct EditorRig {
    EditorRig() {
        // The model's answer function replies within this call, so from here on only the timers
        // hold the draft back.
        model.ask(QStringLiteral("Plan my day"));
        timers.advance(2); // the thinking card's minimum, then the deal
        editor.resize(600, 600);
        editor.show();
        QCoreApplication::processEvents();
        editor.repaint();
        // The rows' first appearance.
        driver.advanceBy(1.5);
    }
    // The order of these members matters: the model is given `timers` and the log, and the editor
    // is given the model. Each is built after what it uses and destroyed before it.
    ManualAnimationDriver driver;
    ManualTimers timers;
    LogTail tail{LogArea::ai};
    AIBuilderModel model{
        [](const QString &, std::function<void(ProposeOutcome)> done) { done(threeBlocks()); },
        PlanNames{}, timers, tail.log()};
    DraftEditor editor{model};
};

TEST(DraftEditorMotion, TheStripSpringsToItsNewWidthsAndIsStillUnderReduceMotion) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "motion");
        // Inside the loop, so each pass sets its own override before its editor is built.
        Motionless motion(reduce);
        EditorRig r;
        DraftStrip *strip = r.editor.strip();
        // `widths()` gives the layout the strip is heading for, `shown()` what it draws right now.
        // After a change the first is new at once and the second catches up.
        const std::vector<double> before = strip->widths();
        r.model.change(edit::Adjust{1, 25});
        const std::vector<double> after = strip->widths();
        ASSERT_NE(before, after);
        if (reduce) {
            EXPECT_FALSE(strip->isAnimating());
        } else {
            EXPECT_TRUE(strip->isAnimating());
            r.driver.advanceBy(0.05);
            // Block 1 is the one that was lengthened, so in mid-spring it must be strictly between
            // its old and new widths.
            const double w = strip->shown()[1].width;
            EXPECT_GT(w, before[1]);
            EXPECT_LT(w, after[1]);
            ASSERT_TRUE(settles(r.driver, [&] { return !strip->isAnimating(); }));
        }
        const std::vector<StripSegment> shown = strip->shown();
        ASSERT_EQ(shown.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(shown[i].width, after[i]) << i;
    }
}

TEST(DraftEditorMotion, LengthsRollTheWayTheyWentAndTheTotalCountsUp) {
    Motionless motion(false);
    EditorRig r;
    RollingText *row = r.editor.row(0)->lengthView();
    RollingText *total = r.editor.lengthView();
    // One click adds 5 minutes: the row goes from 25 to 30, the total from 55 to 60.
    r.editor.row(0)->moreButton()->click();
    EXPECT_TRUE(row->roll().isRolling());
    EXPECT_EQ(row->roll().direction(), RollDirection::up);
    EXPECT_TRUE(total->roll().isRolling());
    ASSERT_TRUE(
        settles(r.driver, [&] { return !row->roll().isRolling() && !total->roll().isRolling(); }));
    EXPECT_EQ(row->text(), QStringLiteral("30 min"));
    EXPECT_EQ(row->accessibleName(), QStringLiteral("30 min"));

    // Two clicks take off 10 minutes: the row goes from 30 to 20, the total from 60 to 50. So the
    // total rolls up even though it falls.
    r.editor.row(0)->lessButton()->click();
    r.editor.row(0)->lessButton()->click();
    EXPECT_EQ(row->roll().direction(), RollDirection::down);
    EXPECT_EQ(total->roll().direction(), RollDirection::up) << "the total always counts up";
    ASSERT_TRUE(
        settles(r.driver, [&] { return !row->roll().isRolling() && !total->roll().isRolling(); }));
    EXPECT_EQ(row->text(), QStringLiteral("20 min"));
    EXPECT_EQ(total->text(), QStringLiteral("50 min"));
    // While it rolls the total is as wide as the wider of its two texts: neither is cut off.
    r.model.change(edit::Remove{2});
    // The hint has to cover the text that is rolling away too, not just the new one, as both are
    // drawn during the roll.
    EXPECT_GE(
        total->sizeHint().width(),
        static_cast<int>(QFontMetricsF(total->font()).horizontalAdvance(total->roll().previous())));

    Motion::overrideReduceMotion(true);
    r.editor.row(0)->moreButton()->click();
    // The texts still change under reduce motion; they are just swapped without a roll.
    EXPECT_FALSE(r.editor.row(0)->lengthView()->roll().isRolling());
    EXPECT_FALSE(total->roll().isRolling());
}

// The drop line lies in the gap above its row, where the row does not cut it off: before, the
// row drew it inside its own top edge.
TEST(DraftEditorMotion, TheDropLineStandsInTheGapAboveItsRowAndFades) {
    Motionless motion(false);
    EditorRig r;
    r.editor.setDropTarget(2);
    // No frame has passed yet, so the line has not fully come in.
    EXPECT_LT(r.editor.dropLineOpacity(2), 1);
    ASSERT_TRUE(settles(r.driver, [&] { return r.editor.dropLineOpacity(2) == 1; }));
    const QRectF line = r.editor.dropLineRect(2);
    // Rows are mapped into the editor's coordinates, the ones `dropLineRect` is compared in.
    const QRect row = QRect(r.editor.row(2)->mapTo(&r.editor, QPoint()), r.editor.row(2)->size());
    const QRect above = QRect(r.editor.row(1)->mapTo(&r.editor, QPoint()), r.editor.row(1)->size());
    EXPECT_DOUBLE_EQ(line.bottom(), row.top()) << "moved up by its own 3 points";
    EXPECT_DOUBLE_EQ(line.height(), 3);
    // `QRect::bottom` is the last row of pixels inside, one less than top plus height, so the line
    // may touch the row above but not reach into it.
    EXPECT_GE(line.top(), above.bottom());
    EXPECT_EQ(line.width(), row.width());

    QImage image(r.editor.size(), QImage::Format_ARGB32);
    // Black where nothing is drawn, so a gap without the line would not pass for the focus colour.
    image.fill(Qt::black);
    r.editor.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor focus = Theme::current().color(OVColor::focus);
    // Two above the row's top is within the line, which spans the 3 points above it.
    EXPECT_TRUE(near(image.pixelColor(row.center().x(), row.top() - 2), focus, 30))
        << "the line shows in the gap";

    // Over the next row: the old line fades out as the new one comes in.
    r.editor.setDropTarget(0);
    r.driver.advanceBy(0.05);
    // Each row's line has its own opacity, so both can be part way at once.
    EXPECT_GT(r.editor.dropLineOpacity(2), 0);
    EXPECT_LT(r.editor.dropLineOpacity(2), 1);
    EXPECT_GT(r.editor.dropLineOpacity(0), 0);
    ASSERT_TRUE(settles(r.driver, [&] {
        return r.editor.dropLineOpacity(2) == 0 && r.editor.dropLineOpacity(0) == 1;
    }));
    r.editor.clearDropTarget(0);
    ASSERT_TRUE(settles(r.driver, [&] { return r.editor.dropLineOpacity(0) == 0; }));

    Motion::overrideReduceMotion(true);
    r.editor.setDropTarget(1);
    EXPECT_EQ(r.editor.dropLineOpacity(1), 1) << "at once under reduce motion";
    // -1 stands for no target at all. Here the old line must be gone without a frame passing.
    r.editor.setDropTarget(-1);
    EXPECT_EQ(r.editor.dropLineOpacity(1), 0);
}

} // namespace
} // namespace orvane::app
