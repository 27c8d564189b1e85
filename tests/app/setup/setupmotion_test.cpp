// The setup's changes of choice in motion, over a real flow: each ends in its chosen state,
// with motion on and under reduce motion (where it is there at once); the steps keep their
// cards as the choice moves, and a click on one outlives its own handler.
#include "controller_support.h"
#include "fakes/manualanimationdriver.h"

#include "content/personapack.h"
#include "setup/appsstep.h"
#include "setup/pickstep.h"
#include "setup/playhead.h"
#include "setup/revealbox.h"
#include "setup/rollinglabel.h"
#include "setup/roundpreview.h"
#include "setup/selectablecard.h"
#include "setup/setupflow.h"
#include "setup/staggerin.h"
#include "setup/strictnessdemo.h"
#include "setup/strictnessstep.h"
#include "setup/whostep.h"
#include "theme/motion.h"
#include "widgets/ovbutton.h"

#include <QAnimationDriver>
#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Set after every handler the button had before it: whether the button was still there.
std::shared_ptr<bool> outlivesClick(QAbstractButton *button) {
    // The flag is shared between the test and the handler, so it can be read even when the button
    // and its connections are gone. It stays false if the click never gets as far as this handler.
    auto alive = std::make_shared<bool>(false);
    QPointer<QAbstractButton> guard(button);
    // Qt runs the handlers of a signal in the order they were connected, so call this after the
    // step is built. A handler that deletes the button either stops the signal before this one or
    // leaves the guard null; both read as false.
    QObject::connect(button, &QAbstractButton::clicked,
                     [guard, alive] { *alive = !guard.isNull(); });
    return alive;
}

// What goes once control returns to the event loop goes now.
void runDeferredDeletes() {
    // processEvents alone can leave deferred deletes waiting, so they are sent by name first. The
    // null receiver means the objects of the whole thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs the event loop until the condition is false, or gives false after 10 s. It returns true at
// once when nothing moves, so a test that wants to see motion has to check for it before calling
// this.
bool settles(const std::function<bool()> &moving) {
    return QTest::qWaitFor([&] { return !moving(); }, 10000);
}

InstalledApp app(const char *id, const char *name) {
    return InstalledApp{QString::fromLatin1(id), QString::fromUtf8(name), QIcon(), false};
}

// Each test of this fixture runs twice, the parameter being true for reduce motion. The flow is
// built on the rig's controller and log and is declared after the rig, so it is destroyed first;
// the steps are locals of the tests and go before both.
struct SetupMotion : ::testing::TestWithParam<bool> {
    ControllerRig rig;
    SessionController *c = nullptr;
    std::unique_ptr<SetupFlow> flow;

    bool reduce() const { return GetParam(); }

    void SetUp() override {
        // Set before the flow and its widgets exist, so the setting of the machine that runs the
        // tests does not decide the outcome.
        Motion::overrideReduceMotion(reduce());
        Motion::setTestFactor(1);
        c = &rig.launch();
        flow = std::make_unique<SetupFlow>(*c, *rig.log, SetupMode::welcome,
                                           c->setupDraft(SetupMode::welcome));
    }
    void TearDown() override {
        // The overrides are static and outlive the fixture, so they are lifted here or they would
        // carry over into later tests.
        Motion::overrideReduceMotion(std::nullopt);
        Motion::setTestFactor(1);
    }
    void show(QWidget &w, QSize size = {656, 540}) {
        w.resize(size);
        w.show();
        // ASSERT_TRUE leaves by a plain return, which is why this helper has to return void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    // With motion on the change is under way; under reduce motion it is done already.
    void expectMoving(bool moving, const char *what) { EXPECT_EQ(moving, !reduce()) << what; }
};

TEST(PackCardLook, TheDiscGrowsAndTiltsAsTheCheckMarkBounces) {
    // The fields are the disc's scale, its angle, how far the card is chosen and the check mark's
    // scale. The first argument drives the first three, the second the check mark.
    EXPECT_EQ(packCardLook(0, 1), (PackCardLook{1, 0, 0, 1}));
    EXPECT_EQ(packCardLook(1, 1), (PackCardLook{1.1, -6, 1, 1}));
    const PackCardLook half = packCardLook(0.5, 0.5);
    // Halfway gives half of each full change: 1 + 0.1 × 0.5 = 1.05 and -6 × 0.5 = -3. The check
    // mark is different: its scale is 1 at the end of its bounce and 1.18 in the middle.
    EXPECT_DOUBLE_EQ(half.discScale, 1.05);
    EXPECT_DOUBLE_EQ(half.discAngle, -3);
    EXPECT_DOUBLE_EQ(half.chosen, 0.5);
    EXPECT_DOUBLE_EQ(half.checkScale, 1.18);
    // The spring passes its end: the disc with it, the wash and the check mark held at chosen.
    EXPECT_GT(packCardLook(1.08, 1).discScale, 1.1);
    EXPECT_EQ(packCardLook(1.08, 1).chosen, 1);
    // Progress that is not a number falls back to the look at rest. A NaN left in a compared field
    // would fail here, since NaN equals nothing.
    EXPECT_EQ(packCardLook(std::nan(""), std::nan("")), packCardLook(0, 1));
}

TEST_P(SetupMotion, APackCardSpringsAndTheCountRolls) {
    WhoStep step(*flow);
    show(step);
    PackCard *card = step.cards().front();
    ASSERT_EQ(card->look(), packCardLook(0, 1));
    // Kept for the end of the test, where a second click must bring back the very same text.
    const QString before = step.summary();
    card->click();
    expectMoving(card->isChanging(), "the card");
    expectMoving(step.summaryLabel()->roll().isRolling(), "the count");
    // The spring and the roll are separate animations and need not end together, so the wait
    // covers both.
    ASSERT_TRUE(
        settles([&] { return card->isChanging() || step.summaryLabel()->roll().isRolling(); }));
    // An exact comparison: a spring that stopped near its end, and not on it, would fail.
    EXPECT_EQ(card->look(), packCardLook(1, 1));
    EXPECT_NE(step.summary(), before);
    // The text is worked out again from the flow's state, which ties the label to what the click
    // stored and not just to a different wording.
    EXPECT_EQ(step.summary(), whoSummary(flow->state().packs, flow->catalogue()));
    card->click();
    ASSERT_TRUE(settles([&] { return card->isChanging(); }));
    EXPECT_EQ(card->look(), packCardLook(0, 1));
    EXPECT_EQ(step.summary(), before);
}

TEST_P(SetupMotion, ChoosingATimelineKeepsItsCardsAndMovesTheRowsAndPlayhead) {
    // Chosen before the step is built, since the cards come from the chosen pack. The test relies
    // on this pack offering two timelines, the first of them selected from the start.
    flow->setPacks({QString::fromStdString(PersonaPack::all().front().id)});
    PickStep step(*flow, {}, nullptr);
    show(step);
    // A copy, so that it still holds the old pointers when it is compared with the step's cards
    // after the click.
    const std::vector<PickTimelineCard *> cards = step.cards();
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_TRUE(cards[0]->isSelected());
    // The raw pointers cannot tell whether a card was deleted; these turn null when it is.
    const QPointer<PickTimelineCard> first(cards[0]), second(cards[1]);
    const auto alive = outlivesClick(cards[1]);
    cards[1]->click();
    // Read before the event loop runs, so it catches a card deleted inside the handler. One handed
    // to deleteLater shows up after runDeferredDeletes.
    EXPECT_TRUE(*alive) << "the click handler deleted the card it ran for";
    EXPECT_EQ(flow->state().timeline, cards[1]->name());
    expectMoving(cards[1]->isChanging(), "the chosen card");
    expectMoving(cards[0]->isChanging(), "the card before");
    runDeferredDeletes();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(step.cards(), cards) << "the same cards, in their new state";
    ASSERT_TRUE(settles([&] { return cards[0]->isChanging() || cards[1]->isChanging(); }));
    EXPECT_EQ(cards[1]->selection(), 1);
    EXPECT_EQ(cards[1]->rows()->amount(), 1);
    // isVisibleTo looks at whether the widget or a parent below the step was hidden, so the answer
    // does not hang on the window itself.
    EXPECT_TRUE(cards[1]->rows()->isVisibleTo(&step));
    EXPECT_TRUE(cards[1]->playhead()->isVisibleTo(&step));
    EXPECT_EQ(cards[1]->playhead()->opacity(), 1);
    EXPECT_EQ(cards[0]->selection(), 0);
    EXPECT_EQ(cards[0]->rows()->amount(), 0);
    EXPECT_FALSE(cards[0]->rows()->isVisibleTo(&step));
    EXPECT_FALSE(cards[0]->playhead()->isVisibleTo(&step));
    // Every row of the chosen card shows whole inside it.
    const QList<QWidget *> rows =
        cards[1]->rows()->content()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Without this the checks below would pass on an empty list, as all_of is true for no
    // elements.
    ASSERT_GT(rows.size(), 1);
    // The rows come in by animations of their own, so the end of the cards' change does not prove
    // that they have arrived.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(rows.begin(), rows.end(), hasStaggeredIn); }, 10000))
        << "every row comes in";
    for (QWidget *row : rows) {
        const QRect in(row->mapTo(cards[1], QPoint()), row->size());
        // QRect::bottom() is the last pixel row inside, top + height - 1. In a card 200 high the
        // row may reach down to 184, which leaves 15 pixel rows free below it.
        EXPECT_LE(in.bottom(), cards[1]->height() - 16) << row->accessibleName().toStdString();
        // The box that reveals the rows must be high enough too: with a height of 90, the last row
        // may end at 89.
        EXPECT_LE(row->geometry().bottom(), cards[1]->rows()->height() - 1)
            << row->accessibleName().toStdString();
    }
    // The chosen card grew by its rows; the other shrank back to its header and strip.
    EXPECT_GT(cards[1]->height(), cards[0]->height());
    EXPECT_EQ(cards[0]->rows()->content()->graphicsEffect(), nullptr) << "done fading out";
    EXPECT_EQ(cards[1]->rows()->content()->graphicsEffect(), nullptr) << "drawn plainly";
}

TEST_P(SetupMotion, ChoosingALevelKeepsItsCardsAndMovesTheDemo) {
    StrictnessStep step(*flow);
    show(step, {656, 700});
    const std::vector<SelectableCard *> cards = step.cards();
    ASSERT_EQ(cards.size(), 3u);
    ASSERT_TRUE(step.demo(Strictness::gentle)->isVisibleTo(&step));
    ASSERT_FALSE(step.demo(Strictness::strict)->isVisibleTo(&step));
    // The cards stand in the order of the enum, so the level's number is the index of its card;
    // the count asserted above keeps the index in range.
    SelectableCard *strict = cards[static_cast<std::size_t>(Strictness::strict)];
    const auto alive = outlivesClick(strict);
    strict->click();
    EXPECT_TRUE(*alive) << "the click handler deleted the card it ran for";
    EXPECT_EQ(flow->strictness(), Strictness::strict);
    EXPECT_TRUE(strict->isSelected()) << "the choice is told at once";
    expectMoving(step.isChanging(), "the cards");
    // Under reduce motion there is no halfway state to look at, so these two checks are for motion
    // on.
    if (!reduce()) {
        EXPECT_LT(step.demo(Strictness::strict)->presence(), 1);
        EXPECT_TRUE(step.demo(Strictness::gentle)->isVisibleTo(&step)) << "it closes, not snaps";
    }
    runDeferredDeletes();
    EXPECT_EQ(step.cards(), cards) << "the same cards, in their new state";
    ASSERT_TRUE(settles([&] { return step.isChanging(); }));
    EXPECT_TRUE(step.demo(Strictness::strict)->isVisibleTo(&step));
    EXPECT_EQ(step.demo(Strictness::strict)->presence(), 1);
    EXPECT_FALSE(step.demo(Strictness::gentle)->isVisibleTo(&step));
    // isSelected changed with the click; this amount is the animated side and arrives with the end
    // of the motion.
    EXPECT_EQ(strict->selectionAmount(), 1);
    EXPECT_EQ(cards[0]->selectionAmount(), 0);
    EXPECT_FALSE(cards[0]->isSelected());
}

TEST_P(SetupMotion, TheAppsFooterCountsAndItsIconsComeAndGo) {
    // The order matters: the row numbers used below index this list, and the footer's icons follow
    // it too.
    const std::vector<InstalledApp> apps{app("firefox-esr", "Firefox"), app("code", "Code"),
                                         app("org.gnome.gedit", "Text Editor")};
    AppsStep step(*flow, apps);
    show(step);
    AppIconRow *icons = step.footerIcons();
    ASSERT_TRUE(icons->shownIds().isEmpty());
    const auto check = [&](int row, bool on) {
        // Changing the state makes the list widget emit itemChanged, as a tick by the user does.
        step.list()->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    check(1, true);
    expectMoving(icons->isMoving(), "the icons");
    expectMoving(step.footerLabel()->roll().isRolling(), "the count");
    if (!reduce()) {
        // Gives nothing for an id without an icon, else the icon's x and its pose.
        const auto start = icons->iconAt(QStringLiteral("code"));
        ASSERT_TRUE(start);
        EXPECT_LT(start->second.scale, 1) << "it grows in";
    }
    ASSERT_TRUE(
        settles([&] { return icons->isMoving() || step.footerLabel()->roll().isRolling(); }));
    EXPECT_EQ(icons->iconAt(QStringLiteral("code")), (std::pair{0.0, AppIconPose{1, 1}}));
    // One icon takes 22 and each further one adds 18, so two make 22 + 18 = 40, as checked below.
    EXPECT_EQ(icons->width(), 22);
    EXPECT_EQ(step.footerText(), appsFooter({"code"}, apps).text);
    // An app before it in the list: it comes in first and the other slides on by 18.
    check(0, true);
    ASSERT_TRUE(settles([&] { return icons->isMoving(); }));
    EXPECT_EQ(icons->iconAt(QStringLiteral("firefox-esr")), (std::pair{0.0, AppIconPose{1, 1}}));
    EXPECT_EQ(icons->iconAt(QStringLiteral("code")), (std::pair{18.0, AppIconPose{1, 1}}));
    EXPECT_EQ(icons->width(), 40);
    check(0, false);
    check(1, false);
    expectMoving(icons->isMoving(), "the icons going");
    // Both conditions are in one wait, so a still moment while icons remain does not end it.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !icons->isMoving() && icons->shownIds().isEmpty(); }, 10000));
    EXPECT_EQ(icons->width(), 0);
    EXPECT_EQ(step.footerText(), appsFooter({}, apps).text);
}

TEST_P(SetupMotion, TheRoundsLengthRolls) {
    RoundPreview preview;
    show(preview, {600, 80});
    const QString before = preview.labelView()->text();
    preview.setRound(50, 10, 60);
    expectMoving(preview.labelView()->roll().isRolling(), "the length");
    ASSERT_TRUE(settles([&] { return preview.labelView()->roll().isRolling(); }));
    // Guards the next check, which would also hold if setRound had changed nothing.
    EXPECT_NE(preview.labelView()->text(), before);
    EXPECT_EQ(preview.labelView()->text(), preview.label());
}

// Bool() yields false and then true, so each test is listed once as MotionOn and once as Reduced.
INSTANTIATE_TEST_SUITE_P(MotionOnAndReduced, SetupMotion, ::testing::Bool(),
                         [](const auto &test) { return test.param ? "Reduced" : "MotionOn"; });

// Red on black, so a pixel's red says how much of the item shows there.
struct Fill final : QWidget {
    QColor color;
    Fill(QColor c, QWidget *parent) : QWidget(parent), color(c) {}
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), color); }
};

// Part of the way in, an item shows faintly and lower than its place, however the window is
// drawn: rendered into a picture (as the gallery and the slide between steps take it) or
// grabbed.
TEST(StaggerIn, AnItemPartOfTheWayInIsFaintAndLower) {
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    {
        // The inner block destroys the host and the driver before the override is lifted at the
        // end.
        ManualAnimationDriver driver;
        Fill host(Qt::black, nullptr);
        host.resize(100, 100);
        // Owned by the host, its parent, and deleted with it.
        auto *item = new Fill(Qt::red, &host);
        item->setGeometry(0, 20, 100, 40);
        // Eased out over 1 s, from 10 points down.
        staggerIn(item, StaggerTiming{0, 10, false, 1.0}, Motion::easeOut());
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        QTest::qWait(50); // the item starts once it is on screen
        driver.advanceBy(0.1);
        ASSERT_FALSE(hasStaggeredIn(item));
        // A tenth of a second out of one second is progress 0.1. The eased value there is both the
        // item's opacity and how much of its 10 points of travel it has covered.
        const double shown = Motion::easeOut().valueForProgress(0.1);
        QImage rendered(host.size(), QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::black);
        host.render(&rendered);
        const QImage grabbed = host.grab().toImage();
        for (const QImage &picture : {rendered, grabbed}) {
            // In its final place the item covers y 20 to 59, so y 22 would show red. On the way
            // its top is at 20 + 10 × (1 - shown), which is below 22 as long as shown is under
            // 0.8.
            EXPECT_LT(picture.pixelColor(50, 22).red(), 10) << "above where it stands now";
            // At y 45 the item covers the pixel in both positions, so the red there is its opacity
            // alone; 12 levels of 255 are allowed for rounding.
            EXPECT_NEAR(picture.pixelColor(50, 45).red(), 255 * shown, 12);
        }
    }
    Motion::overrideReduceMotion(std::nullopt);
}

// The name chips stay whole where the step is narrow: they scroll sideways, by the wheel too,
// with no bar of their own.
TEST(AppsStepChips, ScrollSidewaysWhereTheRowIsNarrow) {
    ControllerRig rig;
    SessionController &c = rig.launch();
    SetupFlow flow(c, *rig.log, SetupMode::welcome, c.setupDraft(SetupMode::welcome));
    AppsStep step(flow, {});
    // Less than half the width the other steps are shown at, so that the chips do not fit side by
    // side.
    step.resize(320, 540);
    step.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&step));
    QScrollArea *scroll = step.chipScroll();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (OVButton *chip : step.presetChips()) {
        EXPECT_TRUE(scroll->widget()->isAncestorOf(chip));
        // A layout short of room could squeeze the chips and cut their text; at their hinted width
        // or more they are whole.
        EXPECT_GE(chip->width(), chip->sizeHint().width()) << chip->text().toStdString();
    }
    QScrollBar *bar = scroll->horizontalScrollBar();
    // A maximum above 0 means the row is wider than its viewport. At 0 the wheel would have
    // nothing to move.
    ASSERT_GT(bar->maximum(), 0);
    const QPointF at(10, 10);
    // One notch of an ordinary vertical wheel: the delta is -120 in y and 0 in x, and yet the
    // horizontal bar has to move.
    QWheelEvent wheel(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(scroll->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0) << "the wheel moves the row along";
}

} // namespace
