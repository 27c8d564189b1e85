// The editor's panels on a real controller over real files: apps, idle pause, the closed
// screen and its exercise, the start sound, and pictures chosen or dropped.
#include "library/blocks_support.h"
#include "theme/outsidename.h"

#include "library/appspanel.h"
#include "library/exercisepanel.h"
#include "library/modepanel.h"
#include "library/soundpanel.h"
#include "platform/sound/startsound.h"
#include "theme/style.h"
#include "widgets/mediapicker.h"
#include "widgets/ovbutton.h"
#include "widgets/segmentbar.h"
#include "widgets/switchtoggle.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QThreadPool>

namespace orvane::app {
namespace {

using testing::BlocksTab;
using testing::clickSegment;
using testing::modeBlock;
using testing::tileNames;
using testing::workBlock;

// Follows one panel through its three filters, the search field and a choice made and undone, then
// counts the scans when the rule or the block changes.
TEST_F(BlocksTab, AppsAreScannedOnceWhenTheEditorShowsAndFilteredAsTheUserAsks) {
    const Profile a = workBlock("Deep");
    launch({a, workBlock("B")});
    showPane();
    // Showing the editor is what starts the scan, and it runs once.
    EXPECT_EQ(scans, 1);
    AppsPanel *panel = editor().appsPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->heading(), u"APPS YOU CAN USE"_qs);
    // The panel opens on the Chosen filter, so a block without apps shows an empty grid and a hint
    // that points to All apps.
    EXPECT_EQ(panel->countLabel()->text(), u"0 chosen"_qs);
    EXPECT_TRUE(panel->shownTiles().empty());
    EXPECT_EQ(panel->emptyLabel()->text(),
              u"Nothing chosen yet. Open All apps and click the ones you want."_qs);
    EXPECT_TRUE(panel->emptyLabel()->isVisible());

    clickSegment(panel->filterBar(), 1); // All apps
    EXPECT_EQ(tileNames(*panel), (QStringList{u"Firefox"_qs, u"Files"_qs, u"Visual Studio Code"_qs,
                                              u"Calculator"_qs}));
    click(panel->tile(u"code"_qs));
    settle();
    // The block stores the same id that finds the tile, here the app's id on Linux, whatever the
    // field is called.
    EXPECT_EQ(storedBlock(a.id)->macBundleIDs, (std::set<std::string>{"code"}));
    EXPECT_EQ(panel->countLabel()->text(), u"1 chosen"_qs);
    // Looked up again once the click has settled, so the check sees the tile that is now in the
    // grid.
    AppTile *code = panel->tile(u"code"_qs);
    EXPECT_EQ(code->markSymbol(), u"checkmark.circle.fill"_qs);
    EXPECT_EQ(code->toolTip(), plainToolTip(nameInSentence(u"Visual Studio Code"_qs) +
                                            u" can be used. Click to hide it."_qs));

    QTest::keyClicks(panel->searchField(), u"calc"_qs);
    EXPECT_EQ(tileNames(*panel), QStringList{u"Calculator"_qs});
    // Typing adds to what is there: the field now holds calczzz, which matches no app.
    QTest::keyClicks(panel->searchField(), u"zzz"_qs);
    EXPECT_EQ(panel->emptyLabel()->text(), u"No apps found."_qs);
    // The search narrows whichever filter is shown, so text left here would also empty the lists
    // checked below.
    panel->searchField()->clear();

    clickSegment(panel->filterBar(), 2); // Open now
    EXPECT_EQ(tileNames(*panel), (QStringList{u"Firefox"_qs, u"Files"_qs}));
    EXPECT_TRUE(panel->tile(u"firefox-esr"_qs)->isRunning());

    clickSegment(panel->filterBar(), 0); // Chosen
    EXPECT_EQ(tileNames(*panel), QStringList{u"Visual Studio Code"_qs});
    // Clicking a chosen app takes it out. With the Chosen filter showing, the tile must leave the
    // grid at once.
    click(panel->tile(u"code"_qs));
    settle();
    EXPECT_TRUE(panel->shownTiles().empty()) << "a removed app leaves the chosen grid";
    EXPECT_TRUE(storedBlock(a.id)->macBundleIDs.empty());

    // Another rule and back keeps the filter; another block scans again.
    click(editor().modePanel()->cards()[2]);
    // Back on the first rule, the panel is asked for anew through the editor. It still stands on
    // Chosen, and the scan count is still 1.
    click(editor().modePanel()->cards()[0]);
    EXPECT_EQ(editor().appsPanel()->filterBar()->selectedIndex(), 0);
    EXPECT_EQ(scans, 1);
    // Choosing another block shows its own apps panel, and that scans again: the count goes to 2.
    click(pane->rows()[1]);
    settle();
    EXPECT_EQ(scans, 2);
}

TEST_F(BlocksTab, ABlockThatHidesAppsMarksItsChoiceAsHidden) {
    Profile mail = modeBlock(BlockMode::blockApps, "Mail");
    // One id belongs to a scanned app and the other to none. Both count as chosen, so the label
    // says 2 while the grid has a single tile.
    mail.macBundleIDs = {"firefox-esr", "com.example.notinstalled"};
    launch({mail, workBlock("B")});
    showPane();
    AppsPanel *panel = editor().appsPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->heading(), u"APPS THAT HIDE"_qs);
    EXPECT_EQ(panel->countLabel()->text(), u"2 chosen"_qs) << "ids without a tile count too";
    ASSERT_EQ(panel->shownTiles().size(), 1u);
    AppTile *firefox = panel->shownTiles().front();
    EXPECT_EQ(firefox->markSymbol(), u"nosign"_qs);
    // In a block that hides apps, a chosen tile is dimmed and marked with a stop sign, where a
    // block that allows apps uses a check mark.
    EXPECT_DOUBLE_EQ(firefox->iconOpacity(), 0.55);
    EXPECT_EQ(firefox->helpText(),
              nameInSentence(u"Firefox"_qs) + u" hides. Click to allow it."_qs);
    EXPECT_EQ(panel->ruleLabel()->text(),
              u"Only the apps chosen here hide during the block. Everything else works."_qs);
}

TEST_F(BlocksTab, TheIdleSwitchWritesOnlyWhenClicked) {
    const Profile a = workBlock("Deep");
    launch({a, workBlock("B")});
    showPane();
    SwitchToggle *idle = editor().appsPanel()->idleSwitch();
    // The switch starts on from the block's own value. One click must change both the stored block
    // and the switch, which is still the same widget afterwards.
    EXPECT_TRUE(idle->isChecked());
    click(idle);
    settle();
    EXPECT_FALSE(storedBlock(a.id)->pausesWhenIdle);
    EXPECT_FALSE(idle->isChecked());
}

TEST_F(BlocksTab, TheExerciseRowWritesOnlyOnPressesAndKeepsStoredAmounts) {
    Profile walk = modeBlock(BlockMode::blockAll, "Walk");
    // An amount in steps has no entry of its own in the list, so the row shows it as a timer with
    // the same number, 500 s.
    walk.movement = movement::Steps{500};
    Profile longTimer = modeBlock(BlockMode::blockAll, "Long", 30);
    // 5000 s lies above the stepper's top value of 3600 and is also longer than the 30-minute
    // block, which is why the warning shows for it.
    longTimer.movement = movement::TimerOnly{5000};
    launch({walk, longTimer});
    showPane();
    ExercisePanel *panel = editor().exercisePanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->exerciseCard()->isChecked()) << "nil counts as exercise, then free time";
    EXPECT_EQ(panel->exerciseChoice()->currentText(), u"Timer only"_qs);
    EXPECT_EQ(panel->stepper()->valueLabel()->text(), u"500 s"_qs);
    EXPECT_EQ(panel->splitBar()->model().closedText, u"Closed · exercise 500 s"_qs);
    // Merely showing the block must not convert it: the steps stay stored until the user presses
    // something.
    EXPECT_EQ(storedBlock(walk.id)->movement, MovementRequirement(movement::Steps{500}));

    // The press stores what the row shows, changed by one step of 10: 500 steps become a timer of
    // 510 s.
    click(panel->stepper()->plusButton());
    settle();
    EXPECT_EQ(storedBlock(walk.id)->movement, MovementRequirement(movement::TimerOnly{510}));

    // A pick in the list resets the amount.
    panel->exerciseChoice()->setCurrentIndex(5);
    // Qt sends activated only when the user picks an entry, not when code sets the index, so the
    // test has to send it itself. The panel can then tell a pick from its own updates.
    emit panel->exerciseChoice()->activated(5);
    settle();
    // The 510 is gone: a pick starts from the amount that belongs to the new exercise, here 60,
    // and 10 repetitions for the next one.
    EXPECT_EQ(storedBlock(walk.id)->movement, MovementRequirement(movement::LeaveFrame{60}));
    EXPECT_EQ(panel->amountQuestionLabel()->text(), u"How long"_qs);
    panel->exerciseChoice()->setCurrentIndex(1);
    emit panel->exerciseChoice()->activated(1);
    settle();
    EXPECT_EQ(storedBlock(walk.id)->movement,
              MovementRequirement(movement::PoseReps{Exercise::armsUp, 10}));
    EXPECT_EQ(panel->amountQuestionLabel()->text(), u"How many"_qs);
    EXPECT_EQ(panel->splitBar()->model().openText, u"Open · free time 24 min"_qs);
    EXPECT_FALSE(panel->warning()->isVisible()) << "repetitions never warn";

    click(panel->wholeCard());
    settle();
    // Closing the whole block is a field of its own and the exercise stays stored beside it, so
    // going back to the exercise card has something to show.
    EXPECT_EQ(storedBlock(walk.id)->closesWholeBlock, true);
    EXPECT_FALSE(panel->exerciseRow()->isVisible());
    EXPECT_EQ(storedBlock(walk.id)->movement,
              MovementRequirement(movement::PoseReps{Exercise::armsUp, 10}))
        << "the whole-block card leaves the exercise as it was";
    click(panel->exerciseCard());
    EXPECT_TRUE(panel->exerciseRow()->isVisible());

    click(pane->row(longTimer.id));
    settle();
    // Another block has another editor, so the old panel pointer must not be used after the row
    // was clicked.
    panel = editor().exercisePanel();
    EXPECT_EQ(panel->stepper()->valueLabel()->text(), u"5000 s"_qs) << "shown unchanged";
    // Above the top of the range there is nowhere to go up, but the stored 5000 is neither cut nor
    // rewritten just by being shown.
    EXPECT_FALSE(panel->stepper()->plusButton()->isEnabled());
    EXPECT_TRUE(panel->warning()->isVisible());
    EXPECT_EQ(storedBlock(longTimer.id)->movement, MovementRequirement(movement::TimerOnly{5000}));
    // Taking one step of 10 off would give 4990, which is still out of range, so the press goes to
    // the nearest allowed value, 3600.
    click(panel->stepper()->minusButton());
    settle();
    EXPECT_EQ(storedBlock(longTimer.id)->movement, MovementRequirement(movement::TimerOnly{3600}))
        << "one press lands on the top of the range";
}

TEST_F(BlocksTab, ANarrowSplitBarKeepsTheClosedPartsMinimum) {
    Profile walk = modeBlock(BlockMode::blockAll, "Walk");
    walk.movement = movement::PoseReps{Exercise::armsUp, 10};
    launch({walk, workBlock("B")});
    // Narrow enough that a split by time alone could squeeze the closed part below its minimum
    // width.
    showPane({560, 800});
    SplitBar *bar = editor().exercisePanel()->splitBar();
    EXPECT_GE(bar->closedRect().width(), 150);
    // The parts may touch but not overlap, and together they must stay within the bar, with half a
    // point allowed for rounding.
    EXPECT_GE(bar->openRect().left(), bar->closedRect().right());
    EXPECT_LE(bar->openRect().right(), bar->width() + 0.5);
}

// An exercise as long as its block leaves 0 minutes of free time, and the bar still says so:
// the closed part gives way to the open part's label, down to its own 150 points.
TEST(SplitBarView, TheOpenPartShowsItsFreeTimeWhenTheExerciseFillsTheBlock) {
    struct Case {
        const char *name;
        std::int64_t minutes;
        std::int64_t seconds;
    };
    // The second exercise is longer than its block: 3600 s is 60 minutes against 30. The free time
    // must then read 0 and not -30.
    const Case cases[] = {{"a 60 s timer in a 1-minute block", 1, 60},
                          {"a 3600 s timer in a 30-minute block", 30, 3600}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Profile b = modeBlock(BlockMode::blockAll, "Walk", c.minutes);
        b.movement = movement::TimerOnly{c.seconds};
        // Set explicitly, so the block is split into a closed and an open part and the bar has
        // both to draw.
        b.closesWholeBlock = false;
        SplitBar bar;
        bar.setModel(splitBar(b), OVPalette::swatch("coral"));
        ASSERT_EQ(bar.model().openText, u"Open · free time 0 min"_qs);
        // The bar is never shown, so nothing lays it out. It needs its size before render, and the
        // rectangles read below depend on that size.
        bar.resize(420, bar.sizeHint().height());
        QImage shot(bar.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents. Filling it gives the pixel checks a known colour to
        // compare with.
        shot.fill(Qt::white);
        bar.render(&shot);
        const QDir out(QStringLiteral(ORVANE_BLOCKS_SHOTS));
        out.mkpath(QStringLiteral("."));
        // Kept for looking at; no check reads it. The minutes in the name keep the two cases from
        // overwriting each other.
        shot.save(out.filePath(QStringLiteral("splitbar-no-free-time-%1.png").arg(c.minutes)));

        const QRectF open = bar.openRect();
        EXPECT_GE(bar.closedRect().width(), 150);
        // The width has to hold the whole label even though the part stands for no time at all.
        EXPECT_GE(open.width(), bar.openLabelWidth());
        EXPECT_NEAR(open.right(), bar.width(), 0.5);
        // The open part's green wash at its far end, and its label's ink inside it.
        EXPECT_NE(shot.pixelColor(static_cast<int>(open.right()) - 4, 15), QColor(Qt::white));
        // Counts dark pixels in the band where the label stands. The margins of 24 on the left and
        // 8 on the right keep the part's edges out, and the green wash is too light to fall under
        // 120. More than 40 are asked for, so a few stray pixels do not pass as text.
        int ink = 0;
        for (int x = static_cast<int>(open.left()) + 24; x < static_cast<int>(open.right()) - 8;
             ++x)
            for (int y = 8; y < 22; ++y)
                if (qGray(shot.pixel(x, y)) < 120)
                    ++ink;
        EXPECT_GT(ink, 40) << "the open part's text is drawn";
    }
}

TEST_F(BlocksTab, EverySoundTapPlaysForcedAndSilenceAndTheStandardChipStoreWhatTheySay) {
    Profile coffee = Profile::block(BlockMode::allApps, "Coffee break", "mug.fill", 10, {},
                                    movement::TimerOnly{60}, std::nullopt, false);
    launch({coffee, workBlock("B")});
    // Sounds are off before the pane appears. The panel must say so and still play each tap, since
    // the user is asking to hear that sound.
    rig.fakes.sounds.enabled = false;
    showPane();
    SoundPanel *panel = editor().soundPanel();
    EXPECT_TRUE(panel->soundsOffWarning()->isVisible());
    ASSERT_EQ(panel->suggestionChips().size(), 3u);
    EXPECT_EQ(panel->suggestionChips()[0]->model().title, u"Coffee pour"_qs);
    // The block has no sound of its own, which is what Standard means.
    EXPECT_TRUE(panel->chips()[0]->isChecked()) << "Standard";
    EXPECT_EQ(panel->chips()[0]->model().detail, u"Kalimba"_qs);

    // Drops the calls made while the app started and the pane opened, so the list below holds the
    // taps alone.
    rig.fakes.calls.list.clear();
    click(panel->suggestionChips()[0]);
    settle();
    EXPECT_EQ(storedBlock(coffee.id)->startSound, "start_pour");
    // The sound just chosen leaves the suggestions, so three become two.
    ASSERT_EQ(panel->suggestionChips().size(), 2u) << "the stored sound is never suggested";
    click(panel->playAgainButton());
    click(panel->chips()[0]); // Standard
    settle();
    // Standard clears the field, while Silent stores the word none. The two must stay apart: an
    // empty field still plays the default sound.
    EXPECT_EQ(storedBlock(coffee.id)->startSound, std::nullopt);
    click(panel->chips().back()); // Silent
    settle();
    EXPECT_EQ(storedBlock(coffee.id)->startSound, "none");
    EXPECT_FALSE(panel->playAgainButton()->isVisible());
    // Four taps and three sounds: the suggestion, the same one again, then the default for this
    // block.
    EXPECT_EQ(rig.fakes.calls.list, (std::vector<std::string>{"sound key start_pour forced",
                                                              "sound key start_pour forced",
                                                              "sound key rest_start forced"}))
        << "Silent plays nothing";
}

TEST_F(BlocksTab, AnOwnSoundFileIsCopiedStoredAsItsKeyPlayedAndShownBeforeSilent) {
    const Profile a = workBlock("Deep");
    launch({a, workBlock("B")});
    ensureSoundResources();
    showPane();
    // The upper-case ending is deliberate: the stored name must end in a lower-case .wav.
    const QString wav = rig.dir.filePath(u"Chime.WAV"_qs);
    ASSERT_TRUE(QFile::copy(u":/sounds/start_chime.wav"_qs, wav));
    SoundPanel *panel = editor().soundPanel();
    rig.fakes.calls.list.clear();
    click(panel->ownFileButton());
    QFileDialog *dialog = nullptr;
    // The chooser is found by its object name among the editor's children. The wait stores the
    // pointer as it tests it, so dialog is set once the wait succeeds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (dialog = editor().findChild<QFileDialog *>(u"soundChooser"_qs)) != nullptr; },
        5000));
    // Qt's own dialog can be driven from code; a desktop's native one would not follow selectFile
    // and accept.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->selectFile(wav);
    // QFileDialog makes accept protected, so it is called through the base class, where it is
    // public. The call is virtual and still runs the file dialog's version.
    static_cast<QDialog *>(dialog)->accept();
    // The file is copied in the background, so the block gets its sound some time after the dialog
    // has closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor().block().startSound.has_value(); }, 10000));
    settle();
    const std::string key = *storedBlock(a.id)->startSound;
    ASSERT_TRUE(key.starts_with("file:"));
    EXPECT_TRUE(key.ends_with(".wav"));
    // The first five characters are the prefix file: and the rest is the name of the copy in the
    // media folder.
    EXPECT_TRUE(mediaFiles().contains(QString::fromStdString(key.substr(5))));
    EXPECT_EQ(rig.fakes.calls.list, std::vector<std::string>{"sound key " + key + " forced"});
    const auto &chips = panel->chips();
    ASSERT_GE(chips.size(), 2u);
    // The own file sits just before the last chip, which is Silent, so it is counted from the end
    // and not by a fixed index.
    EXPECT_EQ(chips[chips.size() - 2]->model().title, u"Your file"_qs);
    EXPECT_TRUE(chips[chips.size() - 2]->isChecked());
    // Choosing another sound removes the chip but not the copied file. The chips are fetched again
    // below because the row has changed.
    click(chips[1]); // Marimba: the file's chip goes, the file stays
    settle();
    EXPECT_NE(panel->chips()[panel->chips().size() - 2]->model().title, u"Your file"_qs);
    EXPECT_TRUE(mediaFiles().contains(QString::fromStdString(key.substr(5))));
}

TEST_F(BlocksTab, ADroppedPictureIsCopiedIntoMediaAndTheBlockOnDiskPointsToIt) {
    Profile film = modeBlock(BlockMode::mediaOnly, "Film");
    launch({film, workBlock("B")});
    // The factory is shared by all pickers, so it is set before the pane builds one and put back
    // at the end. A plain widget is enough here, as the preview itself is not tested.
    MediaPicker::setPreviewFactory(
        [](const StepMedia &, double, QWidget *parent) { return new QWidget(parent); });
    showPane();
    MediaPanel *panel = editor().mediaPanel();
    ASSERT_TRUE(panel);
    // A block that shows only media has nothing to show yet; the warning goes once a picture is
    // stored.
    EXPECT_TRUE(panel->warning()->isVisible());
    const QString picture = writePicture(u"Lesson.PNG"_qs);

    // The drag and drop events only point to this object, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(picture)});
    MediaPicker *picker = panel->picker();
    const QPointF at = QRectF(picker->rect()).center();
    // A drop counts only where the drag was accepted first, so the enter event is sent and checked
    // before the drop.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picker, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picker, &drop);
    // The picture is copied in the background as well. The editor's block gets its media when the
    // copy is done, and settling lets the stored block follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor().block().media.has_value(); }, 10000));
    settle();
    const auto stored = storedBlock(film.id);
    ASSERT_TRUE(stored && stored->media);
    EXPECT_EQ(stored->media->kind, StepMedia::Kind::image);
    // Exactly one file, under the name the block points to, so no second copy or leftover is in
    // the folder.
    EXPECT_EQ(mediaFiles(), QStringList{QString::fromStdString(stored->media->fileName)});
    // Lesson.PNG is stored with a lower-case ending.
    EXPECT_TRUE(stored->media->fileName.ends_with(".png"));
    EXPECT_FALSE(panel->warning()->isVisible());
    MediaPicker::setPreviewFactory({});
}

TEST_F(BlocksTab, APictureChosenInTheFileDialogLandsInMediaAndOnDisk) {
    Profile rest = modeBlock(BlockMode::allApps, "Rest");
    launch({rest, workBlock("B")});
    MediaPicker::setPreviewFactory(
        [](const StepMedia &, double, QWidget *parent) { return new QWidget(parent); });
    showPane();
    const QString picture = writePicture(u"calm.png"_qs);
    // The same result as a drop, but reached through the chooser. This block allows all apps, so
    // the picture is optional here.
    click(editor().mediaPanel()->picker()->dropArea());
    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (dialog = editor().findChild<QFileDialog *>(u"mediaChooser"_qs)) != nullptr; },
        5000));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->selectFile(picture);
    static_cast<QDialog *>(dialog)->accept();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor().block().media.has_value(); }, 10000));
    const auto stored = storedBlock(rest.id);
    // Both levels are tested first, because the next line reads through the optional block and its
    // optional media.
    ASSERT_TRUE(stored && stored->media);
    EXPECT_EQ(mediaFiles(), QStringList{QString::fromStdString(stored->media->fileName)});
    MediaPicker::setPreviewFactory({});
}

TEST_F(BlocksTab, AChooserThatFinishesAfterItsEditorIsGoneChangesNothing) {
    Profile rest = modeBlock(BlockMode::allApps, "Rest");
    const Profile other = workBlock("B");
    launch({rest, other});
    showPane();
    const QString picture = writePicture(u"late.png"_qs);
    click(editor().mediaPanel()->picker()->dropArea());
    // A QPointer turns null when the dialog is deleted, which is how the test can see later that
    // it went away with its editor.
    QPointer<QFileDialog> dialog = editor().findChild<QFileDialog *>(u"mediaChooser"_qs);
    ASSERT_TRUE(dialog);
    dialog->selectFile(picture);
    // The drop happens, and the user picks another block before the copy is back.
    editor().importDroppedMedia(picture);
    // Choosing the other block replaces the editor while the import is still under way.
    click(pane->row(other.id));
    settle();
    EXPECT_FALSE(dialog) << "the chooser went with its editor";
    // Lets the background work finish, and the settle after it handles whatever that work sent
    // back. Without both, the checks could pass simply because the copy had not arrived yet.
    QThreadPool::globalInstance()->waitForDone();
    settle();
    // The late picture must reach neither the block it was meant for nor the editor now open,
    // which still belongs to the other block.
    EXPECT_EQ(storedBlock(rest.id)->media, std::nullopt);
    EXPECT_EQ(pane->editor()->blockId(), other.id);
}

} // namespace
} // namespace orvane::app
