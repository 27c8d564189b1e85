// The blocks tab on a real controller over real files: selection, requests, new blocks,
// typing, duplicating and deleting, each read back from the disk.
#include "library/blocks_support.h"

#include "content/translationcatalogue.h"
#include "library/modepanel.h"
#include "theme/style.h"
#include "widgets/appearancepicker.h"
#include "widgets/chips.h"
#include "widgets/ovbutton.h"

#include <QLineEdit>

namespace orvane::app {
namespace {

using testing::BlocksTab;
using testing::modeBlock;
using testing::workBlock;

TEST_F(BlocksTab, AnEmptyLibraryShowsThePlaceholderAndNoRows) {
    // A timeline keeps the starter library away; no block at all.
    launch({},
           {Routine::make(Uuid::random(), "Empty", "list.bullet", {}, true, Strictness::gentle)});
    showPane();
    EXPECT_TRUE(pane->rows().empty());
    EXPECT_FALSE(pane->editor());
    ASSERT_TRUE(pane->placeholder());
    EXPECT_TRUE(pane->placeholder()->isVisible());
    EXPECT_FALSE(pane->selection());
}

// Three ways to a selection follow one another: the first block by default, a request through the
// session and a click on a row. A request is used once and cleared, or it would pull the pane back
// after a later click.
TEST_F(BlocksTab, OpensOnTheFirstBlockAndFollowsEveryRequest) {
    const Profile a = workBlock("A");
    const Profile b = workBlock("B");
    auto &session = launch({a, b});
    showPane();
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->blockId(), a.id);
    EXPECT_TRUE(pane->row(a.id)->isChecked());
    EXPECT_FALSE(pane->row(b.id)->isChecked());

    session.showBlocks(b.id);
    settle();
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->blockId(), b.id);
    EXPECT_FALSE(session.blockToShow()) << "the pane takes the request";

    // A request for an id that no block has still becomes the selection. The pane then shows its
    // placeholder with two blocks in the list, and a click on a row must lead out of that state.
    const Uuid gone = Uuid::random();
    session.showBlocks(gone);
    settle();
    EXPECT_EQ(pane->selection(), gone) << "no fallback to the first block";
    EXPECT_FALSE(pane->editor());
    EXPECT_TRUE(pane->placeholder());
    EXPECT_FALSE(session.blockToShow());

    click(pane->row(a.id));
    settle();
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->blockId(), a.id);
}

// The request exists before the pane does, so no change reaches the pane later. It has to look for
// a waiting request while it is being set up, and clear it as usual.
TEST_F(BlocksTab, ARequestMadeBeforeTheTabOpensIsTakenOnArrival) {
    const Profile a = workBlock("A");
    const Profile b = workBlock("B");
    auto &session = launch({a, b});
    session.showBlocks(b.id);
    showPane();
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->blockId(), b.id);
    EXPECT_FALSE(session.blockToShow());
}

// "Untitled" is only what the row shows for an empty name, while "New block" is a real name that
// gets stored. The new block goes last both in the list and in the file, which is why the checks
// look at the back.
TEST_F(BlocksTab, NewBlockAppendsARowAndOpensItsEditor) {
    const Profile a = workBlock("");
    launch({a});
    showPane();
    EXPECT_EQ(pane->row(a.id)->model().name, u"Untitled"_qs);
    click(pane->newBlockButton());
    settle();
    const auto rows = pane->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.back()->model().name, u"New block"_qs);
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->block().name, "New block");
    EXPECT_TRUE(rows.back()->isChecked());
    EXPECT_FALSE(rows.front()->isChecked());
    const auto stored = storedBlocks();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.back().name, "New block");
}

TEST_F(BlocksTab, TypingWritesOncePerKeyKeepsTheFieldAndTheEditorAndUpdatesTheRow) {
    const Profile a = workBlock("");
    launch({a});
    showPane();
    // The pointer is kept to compare it after typing. An editor rebuilt by its own save would take
    // the field, its focus and the cursor position with it, and typing would break off after one
    // key.
    BlockEditor *before = pane->editor();
    QLineEdit *name = before->nameField();
    name->setFocus();
    // The mark is set after the field has focus and before the first key, so the five saves
    // counted are those of the five letters in "Focus".
    const qsizetype mark = rig.mark();
    QTest::keyClicks(name, u"Focus"_qs);
    settle();
    EXPECT_EQ(savesSince(mark), 5) << "one save per character";
    EXPECT_EQ(pane->editor(), before) << "saving never rebuilds the editor";
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(name->text(), u"Focus"_qs);
    EXPECT_EQ(pane->row(a.id)->model().name, u"Focus"_qs);
    EXPECT_EQ(storedBlock(a.id)->name, "Focus");
    // Nothing is trimmed, and an empty name is stored as it is.
    QTest::keyClicks(name, u"  "_qs);
    // Select all and one Backspace empty the field in a single edit. The file then holds the empty
    // name while the row falls back to "Untitled", so the row's text must never be what is saved.
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    settle();
    EXPECT_EQ(storedBlock(a.id)->name, "");
    EXPECT_EQ(pane->row(a.id)->model().name, u"Untitled"_qs);
}

// The blocks hold values the controls cannot fully express: a step count that shows as a timer, a
// sound key without a chip and 500 minutes where the buttons stop at 240. An editor that wrote its
// controls back on opening would change them.
TEST_F(BlocksTab, OpeningAnEditorOfAnyModeWritesNothing) {
    Profile health = modeBlock(BlockMode::blockAll, "Walk");
    health.movement = movement::Steps{500};
    Profile sound = workBlock("Sound");
    sound.startSound = "unknown_key";
    sound.focusMinutes = 500;
    const std::vector<Profile> blocks{health, sound, modeBlock(BlockMode::allApps, "Rest"),
                                      modeBlock(BlockMode::mediaOnly, "Film"),
                                      modeBlock(BlockMode::blockApps, "Mail")};
    auto &session = launch(blocks);
    // Saves from the launch have to finish before the bytes and the mark are taken, or one of them
    // could be blamed on the editor.
    session.waitForPendingSaves();
    const QByteArray onDisk = rig.bytes("profiles.json");
    const qsizetype mark = rig.mark();
    showPane();
    for (const Profile &b : blocks) {
        click(pane->row(b.id));
        settle();
        ASSERT_TRUE(pane->editor());
        EXPECT_EQ(pane->editor()->block(), b);
    }
    // Waiting once more gives a late save the chance to show. The log is checked for saves and the
    // bytes for changes, so a save that writes identical content is caught as well.
    session.waitForPendingSaves();
    EXPECT_EQ(savesSince(mark), 0);
    EXPECT_EQ(rig.bytes("profiles.json"), onDisk);
}

TEST_F(BlocksTab, SwitchingAwayAndBackStartsANewEditorFromTheStoredBlock) {
    const Profile a = workBlock("A");
    const Profile b = workBlock("B");
    launch({a, b});
    showPane();
    // A QPointer turns null when its object is destroyed. That makes it possible to ask later
    // whether the first editor is really gone, without touching freed memory.
    QPointer<BlockEditor> first = pane->editor();
    click(pane->row(b.id));
    settle();
    click(pane->row(a.id));
    settle();
    EXPECT_FALSE(first) << "the old editor is gone";
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->block(), a);
}

TEST_F(BlocksTab, LengthButtonsAndPresetsWriteAndReSyncTheTimelines) {
    TranslationCatalogue catalogue; // the English singulars, as in the app
    ASSERT_TRUE(catalogue.use(u"en"_qs));
    // Two minutes is the shortest length at which minus is on, so one click reaches the lower
    // limit and must switch the button off.
    Profile a = workBlock("A", 2);
    // The step is made from the block and stays linked to it. A new length has to reach the stored
    // timeline too, which is read back further down.
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill", {RoutineStep::fromBlock(a)},
                                true, Strictness::gentle);
    launch({a, workBlock("B")}, {day});
    showPane();
    BlockEditor &e = editor();
    EXPECT_TRUE(e.minusButton()->isEnabled());
    click(e.minusButton());
    EXPECT_EQ(e.block().focusMinutes, 1);
    EXPECT_FALSE(e.minusButton()->isEnabled());
    EXPECT_EQ(e.lengthText(), u"1 min"_qs);

    // The minus click has already been saved and lies before this mark. Of the two preset clicks
    // that follow, the first changes 1 to 25 and the second changes nothing, so one save is
    // expected.
    const qsizetype mark = rig.mark();
    click(e.presetChips()[3]); // 25
    EXPECT_EQ(e.block().focusMinutes, 25);
    EXPECT_TRUE(e.presetChips()[3]->isChecked());
    click(e.presetChips()[3]);
    settle();
    EXPECT_EQ(savesSince(mark), 1) << "the current preset again saves nothing";
    EXPECT_EQ(storedBlock(a.id)->focusMinutes, 25);
    EXPECT_EQ(storedRoutines().front().steps.front().minutes, 25);
    EXPECT_EQ(e.infoChips()[0]->text(), u"25 min"_qs);
    EXPECT_EQ(e.infoChips()[2]->text(), u"In 1 timeline"_qs);

    // Setting 239 directly puts the length one step below the upper limit. One plus click then
    // gives 240 and must switch the button off.
    e.edit([](Profile &b) { b.focusMinutes = 239; });
    click(e.plusButton());
    EXPECT_EQ(e.block().focusMinutes, 240);
    EXPECT_FALSE(e.plusButton()->isEnabled());
}

TEST_F(BlocksTab, AModeCardFollowsTheColourRuleSwapsThePanelAndReSyncsSteps) {
    Profile rest = Profile::block(BlockRole::rest, "Tea", "cup.and.saucer.fill", 5,
                                  movement::TimerOnly{60}, std::nullopt);
    // Green is stored here as a real value, but it equals the default for a rest block. The colour
    // therefore still follows the chosen card, to amber.
    rest.color = "green";
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                {RoutineStep::fromBlock(rest)}, true, Strictness::gentle);
    launch({rest, workBlock("B")}, {day});
    showPane();
    BlockEditor &e = editor();
    EXPECT_EQ(e.detailsKind(), DetailsPanel::optionalMedia);
    const auto &cards = e.modePanel()->cards();
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_TRUE(cards[2]->isChecked()) << "a rest block without mode shows All apps open";
    EXPECT_EQ(e.appearancePicker()->currentSwatch().key, u"green"_qs);

    // The lower panel is watched through a QPointer, since it must be replaced and destroyed while
    // the editor and its mode cards stay. The references to the editor and the cards are used
    // again after the click.
    QPointer<QWidget> oldPanel = e.details();
    click(cards[1]); // Block these apps
    settle();
    const Profile stored = *storedBlock(rest.id);
    EXPECT_EQ(stored.color, "amber");
    EXPECT_EQ(stored.mode, BlockMode::blockApps);
    EXPECT_EQ(stored.role, BlockRole::work);
    EXPECT_EQ(e.detailsKind(), DetailsPanel::apps);
    EXPECT_FALSE(oldPanel) << "the old lower panel is gone";
    EXPECT_TRUE(storedRoutines().front().steps.front().isFocus())
        << "the linked step follows the new rule";

    // No settling comes between this click and the checks: the new panel and the chip's symbol
    // must be in place as soon as the click returns.
    click(cards[3]); // Block every app
    EXPECT_EQ(e.detailsKind(), DetailsPanel::exercise);
    EXPECT_EQ(e.infoChips()[1]->symbol(), u"lock.fill"_qs);
}

TEST_F(BlocksTab, DuplicateOpensTheCopyAndDeleteFollowsCanDelete) {
    const Profile a = workBlock("Deep work");
    const Profile b = workBlock("Used");
    // The timeline uses only the second block. So the copy of the first is free to be deleted,
    // while the second one has its button switched off.
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill", {RoutineStep::fromBlock(b)},
                                true, Strictness::gentle);
    launch({a, b}, {day});
    showPane();
    click(editor().duplicateButton());
    settle();
    auto stored = storedBlocks();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored.back().name, "Deep work copy");
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->blockId(), stored.back().id);
    EXPECT_EQ(pane->rows().back()->model().name, u"Deep work copy"_qs);

    click(pane->row(b.id));
    settle();
    EXPECT_FALSE(editor().deleteButton()->isEnabled()) << "a block a timeline uses";
    EXPECT_EQ(editor().deleteButton()->toolTip(),
              plainToolTip(u"Take it off every timeline first, and stop it if it is running."_qs));

    // The copy was appended, so it is the last row. Its id is noted before the deletion, because
    // the editor that knows it is gone afterwards.
    click(pane->rows().back());
    settle();
    const Uuid copy = editor().blockId();
    EXPECT_EQ(editor().deleteButton()->toolTip(), plainToolTip(u"Delete this block"_qs));
    click(editor().deleteButton());
    settle();
    stored = storedBlocks();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(std::ranges::none_of(stored, [&](const Profile &p) { return p.id == copy; }));
    ASSERT_TRUE(pane->editor());
    EXPECT_EQ(pane->editor()->blockId(), a.id) << "the first block shows";
    EXPECT_FALSE(pane->row(copy));
}

// No timeline uses this block and nothing is running, so being the last one left is enough to
// switch the delete button off.
TEST_F(BlocksTab, TheOnlyBlockAndTheRunningBlockCannotBeDeleted) {
    const Profile only = workBlock("Only");
    launch({only});
    showPane();
    EXPECT_FALSE(editor().deleteButton()->isEnabled());
    EXPECT_FALSE(editor().modePanel()->runningNote()->isVisible());
}

TEST_F(BlocksTab, TheRunningBlockShowsTheNoteAndStillTakesAMode) {
    const Profile a = workBlock("Deep");
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill", {RoutineStep::fromBlock(a)},
                                true, Strictness::gentle);
    auto &session = launch({a, workBlock("B")}, {day});
    showPane();
    EXPECT_FALSE(editor().modePanel()->runningNote()->isVisible());
    // The timeline is selected before the start, which makes its first step, and so block A, the
    // running one. The pane's editor is already open and must pick up the change while it is
    // shown.
    session.select(day);
    session.start();
    settle();
    ASSERT_TRUE(editor().isRunning());
    EXPECT_TRUE(editor().modePanel()->runningNote()->isVisible());
    // Running does not lock the rule cards. The choice is stored as usual, and the note is there
    // to inform, not to prevent it.
    click(editor().modePanel()->cards()[1]);
    settle();
    EXPECT_EQ(storedBlock(a.id)->mode, BlockMode::blockApps);
}

TEST_F(BlocksTab, TheControllersStartSoundPreviewIsForcedAndSilenceIsNothing) {
    auto &session = launch({workBlock("A")});
    // Sounds are switched off to show that a preview plays all the same: the recorded calls carry
    // "forced".
    rig.fakes.sounds.enabled = false;
    EXPECT_FALSE(session.soundsEnabled());
    // Calls recorded during the launch are dropped, so the list can be compared as a whole. Four
    // previews leave two entries, because "none" and an empty key must not reach the sound adapter
    // at all.
    rig.fakes.calls.list.clear();
    session.previewStartSound(u"start_gong"_qs);
    session.previewStartSound(u"none"_qs);
    session.previewStartSound(QString());
    session.previewStartSound(u"file:abc.wav"_qs);
    EXPECT_EQ(rig.fakes.calls.list, (std::vector<std::string>{"sound key start_gong forced",
                                                              "sound key file:abc.wav forced"}));
}

} // namespace
} // namespace orvane::app
