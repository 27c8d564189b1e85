// The block editor's choices with motion on, on a clock moved by hand: a rule card springs to
// chosen and the lower panel of the new rule comes in; a way of closing the screen springs its
// cards and the split bar, and the exercise row comes back in. Each ends exactly in its place,
// and under reduce motion each shows its end at once.
#include "library/blocks_support.h"

#include "fakes/manualanimationdriver.h"
#include "library/exercisepanel.h"
#include "library/fadein.h"
#include "library/modepanel.h"
#include "theme/motion.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

struct MotionOn {
    explicit MotionOn(bool reduce) {
        Motion::overrideReduceMotion(reduce);
        Motion::setTestFactor(1);
    }
    ~MotionOn() { Motion::overrideReduceMotion(std::nullopt); }
};

ModeCard *cardOf(BlockEditor &editor, BlockMode mode) {
    for (ModeCard *card : editor.modePanel()->cards())
        if (card->mode() == mode)
            return card;
    ADD_FAILURE() << "no card";
    return nullptr;
}

// Choosing "Block every app" on a block of chosen apps: the old card lets go, the new one
// springs to chosen and the exercise panel comes in, each ending whole; under reduce motion all
// of it is there at once, the first frame already the last.
TEST_F(BlocksTab, ARuleCardSpringsToChosenAndItsPanelComesIn) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "motion");
        ManualAnimationDriver driver;
        MotionOn motion(reduce);
        const Profile deep = workBlock("Deep");
        rig.controller.reset();
        launch({deep});
        showPane();
        ModeCard *before = cardOf(editor(), BlockMode::onlyApps);
        ModeCard *after = cardOf(editor(), BlockMode::blockAll);
        ASSERT_EQ(before->chosenAmount(), 1);
        click(after);
        ASSERT_TRUE(editor().exercisePanel());
        QWidget *panel = editor().details();
        if (!reduce) {
            driver.advanceBy(0.08);
            EXPECT_GT(after->chosenAmount(), 0);
            EXPECT_LT(after->chosenAmount(), 1);
            EXPECT_GT(before->chosenAmount(), 0);
            EXPECT_TRUE(isFadingIn(panel));
            // The new panel comes in whole: its own cards and bar are already at rest.
            ExercisePanel *exercise = editor().exercisePanel();
            EXPECT_FALSE(exercise->exerciseCard()->isChanging());
            EXPECT_EQ(exercise->exerciseCard()->chosenAmount(), 1);
            EXPECT_FALSE(exercise->splitBar()->isChanging());
            ASSERT_TRUE(driver.advanceUntil([&] {
                return !after->isChanging() && !before->isChanging() && !isFadingIn(panel);
            }));
        }
        EXPECT_EQ(after->chosenAmount(), 1);
        EXPECT_EQ(before->chosenAmount(), 0);
        EXPECT_TRUE(after->isChosen());
        EXPECT_FALSE(before->isChosen());
        EXPECT_FALSE(isFadingIn(panel));
        EXPECT_EQ(panel->graphicsEffect(), nullptr) << "a panel at rest paints straight";
        EXPECT_EQ(storedBlock(deep.id)->blockMode(), BlockMode::blockAll);
        pane.reset();
    }
}

// A block filled in from the store shows its chosen card at once: only a choice springs.
TEST_F(BlocksTab, AnEditorOpensWithItsCardsAtRest) {
    ManualAnimationDriver driver;
    MotionOn motion(false);
    launch({modeBlock(BlockMode::blockApps, "Mail")});
    showPane();
    for (ModeCard *card : editor().modePanel()->cards()) {
        EXPECT_FALSE(card->isChanging());
        EXPECT_EQ(card->chosenAmount(), card->mode() == BlockMode::blockApps ? 1 : 0);
    }
    EXPECT_FALSE(isFadingIn(editor().details()));
}

// "Closed the whole block" and back: the cards spring, the closed part grows to the whole bar
// and back to its share with the open part beside it, and the exercise row comes back in.
TEST_F(BlocksTab, TheCloseChoiceSpringsTheCardsAndTheSplitBar) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "motion");
        ManualAnimationDriver driver;
        MotionOn motion(reduce);
        Profile walk = modeBlock(BlockMode::blockAll, "Walk");
        walk.movement = movement::PoseReps{Exercise::armsUp, 10};
        rig.controller.reset();
        launch({walk});
        showPane();
        ExercisePanel *panel = editor().exercisePanel();
        ASSERT_TRUE(panel);
        SplitBar *bar = panel->splitBar();
        const double share = bar->closedRect().width();
        ASSERT_LT(share, bar->width() - 100);

        click(panel->wholeCard());
        if (!reduce) {
            driver.advanceBy(0.08);
            const double w = bar->shownClosedRect().width();
            EXPECT_GT(w, share);
            EXPECT_LT(w, bar->width());
            EXPECT_GT(bar->shownOpenRect().width(), 0) << "the open part gives way beside it";
            EXPECT_GT(panel->wholeCard()->chosenAmount(), 0);
            EXPECT_LT(panel->wholeCard()->chosenAmount(), 1);
            ASSERT_TRUE(driver.advanceUntil(
                [&] { return !bar->isChanging() && !panel->wholeCard()->isChanging(); }));
        }
        EXPECT_EQ(bar->shownClosedRect(), bar->closedRect());
        EXPECT_EQ(bar->shownClosedRect().width(), bar->width());
        EXPECT_TRUE(bar->shownOpenRect().isEmpty());
        EXPECT_EQ(panel->wholeCard()->chosenAmount(), 1);
        EXPECT_EQ(panel->exerciseCard()->chosenAmount(), 0);
        EXPECT_TRUE(panel->exerciseRow()->isHidden());

        click(panel->exerciseCard());
        EXPECT_TRUE(panel->exerciseRow()->isVisible());
        if (!reduce) {
            driver.advanceBy(0.08);
            EXPECT_TRUE(isFadingIn(panel->exerciseRow()));
            EXPECT_GT(bar->shownClosedRect().width(), share);
            ASSERT_TRUE(driver.advanceUntil(
                [&] { return !bar->isChanging() && !isFadingIn(panel->exerciseRow()); }));
        }
        EXPECT_FALSE(isFadingIn(panel->exerciseRow()));
        EXPECT_EQ(bar->shownClosedRect(), bar->closedRect());
        EXPECT_EQ(bar->shownClosedRect().width(), share);
        EXPECT_EQ(bar->shownOpenRect(), bar->openRect());
        EXPECT_EQ(panel->exerciseCard()->chosenAmount(), 1);
        pane.reset();
    }
}

} // namespace
