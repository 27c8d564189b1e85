/*
 * Checks the draft editor from its two plain helpers, the strip widths and the drag texts, up to
 * whole edits made through its widgets. The widget tests go through EditorRig, whose model gets
 * its draft at once from a hand-made proposer, so a filled editor stands ready when the
 * constructor returns. Clicks, key presses and drops go in at the editor's rows, and the tests
 * read the result back from the model's draft and history. After an edit they run the queued
 * deletions and ask the editor for its row again, since an old row pointer may not survive the
 * edit.
 */
#include "app/palette_support.h"
#include "builder/aibuildermodel.h"
#include "builder/drafteditor.h"
#include "builder/draftrow.h"
#include "builder/draftrows.h"
#include "fakes/logtail.h"
#include "fakes/manualtimers.h"
#include "orvane/design/tokens.h"
#include "theme/motion.h"
#include "theme/outsidename.h"
#include "theme/theme.h"
#include "widgets/elidinglineedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using testing::LogTail;
using testing::ManualTimers;
using testing::paletteFor;

TEST(DraftStrip, WidthsShareTheBarAfterTheGapsWithAFloorOfEight) {
    const struct {
        const char *name;
        std::vector<std::int64_t> minutes;
        // Blocks from this index on get width 0, yet still count in the gaps and the sum: with one
        // of two equal blocks revealed, it gets 397 / 2 and not the whole bar.
        int revealed;
        double width;
        std::vector<double> expected;
    } cases[] = {
        {"three blocks", {25, 5, 25}, 3, 400, {394 * 25 / 55.0, 394 * 5 / 55.0, 394 * 25 / 55.0}},
        {"a short block stays visible", {5, 595}, 2, 400, {8, 397 * 595 / 600.0}},
        {"one block takes the whole bar", {30}, 1, 200, {200}},
        {"not dealt yet: nothing", {25, 5}, 0, 400, {0, 0}},
        {"dealt so far", {25, 25}, 1, 400, {397 / 2.0, 0}},
        {"no minutes at all", {0, 0}, 2, 100, {8, 8}},
        {"negative lengths count as none", {-50, 50}, 2, 103, {8, 100}},
        {"no room", {10, 10}, 2, 0, {8, 8}},
        {"empty", {}, 0, 400, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> got = draftStripWidths(c.minutes, c.revealed, c.width);
        // Stops here on a wrong count, since the loop below indexes both lists by the length of
        // the result.
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-9) << i;
    }
}

// Reading checks the form alone, not whether such a row exists: "-1" and a leading plus are read
// as numbers, while an empty number, spaces on either side, a fraction or a number beyond 64 bits
// gives nothing. The prefix keeps the drags of other lists out, such as the "orvane-step:" one.
TEST(DraftRows, DragTextsReadOnlyAsAWholeNumberAfterThePrefix) {
    const struct {
        QString text;
        std::optional<std::int64_t> row;
    } cases[] = {
        {QStringLiteral("orvane-ai:3"), 3},
        {QStringLiteral("orvane-ai:12"), 12},
        {QStringLiteral("orvane-ai:-1"), -1},
        {QStringLiteral("orvane-ai:+2"), 2},
        {QStringLiteral("orvane-ai:"), std::nullopt},
        {QStringLiteral("orvane-ai:-"), std::nullopt},
        {QStringLiteral("orvane-ai:x2"), std::nullopt},
        {QStringLiteral("orvane-ai:2 "), std::nullopt},
        {QStringLiteral(" orvane-ai:2"), std::nullopt},
        {QStringLiteral("orvane-ai:1.5"), std::nullopt},
        {QStringLiteral("orvane-ai:99999999999999999999"), std::nullopt},
        {QStringLiteral("orvane-step:0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9"), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readDraftRowDrag(c.text), c.row) << c.text.toStdString();
    EXPECT_EQ(draftRowDragText(0), QStringLiteral("orvane-ai:0"));
    EXPECT_EQ(readDraftRowDrag(draftRowDragText(12)), 12);
}

// An editor on a draft of four blocks, every animation at its end.
struct EditorRig {
    explicit EditorRig(std::vector<std::string> blockNames = {"A", "B", "C", "D"})
        : blockNames_(std::move(blockNames)) {
        // Reduced motion puts every animation at its end, so the tests can read the rows without
        // waiting for time to pass.
        Motion::overrideReduceMotion(true);
        // Runs after all members are built. The proposer calls done before ask() returns, so the
        // model holds its draft from here on, and names() may dereference it.
        model.ask(QStringLiteral("Plan my day"));
    }
    // The override is set by a static call and would outlast the rig, so it is taken back here.
    ~EditorRig() { Motion::overrideReduceMotion(std::nullopt); }

    // Makes new block ids on each call, so two rigs never share a block even when the names are
    // the same.
    DraftTimeline draft() const {
        DraftTimeline d;
        d.name = "My day";
        for (const std::string &n : blockNames_)
            d.blocks.push_back(
                {Uuid::random(), n, 25, BlockMode::blockApps, "laptopcomputer", "indigo"});
        return d;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto &b : model.draft()->blocks)
            out.push_back(b.name);
        return out;
    }
    // A foreign drop as the platform delivers it: from another program there is no source.
    bool foreignDrop(int at, const QString &text) {
        DraftRow *target = editor.row(at);
        QMimeData data;
        data.setText(text);
        const QPoint pos = target->rect().center();
        // Enter comes before the drop, as in a real drag. Both events are sent directly with no
        // drag running, so the row finds no source, and sendEvent() returns only once the row has
        // handled them, which lets the data live on the stack.
        QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(pos), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
    // Skips the pointer and hands the editor what a drag between its own rows would carry: the
    // text for the row and the row itself as the source.
    bool rowDrop(int from, int at) {
        const bool taken = editor.takeRowDrop(at, draftRowDragText(from), editor.row(from));
        // Deletions asked for with deleteLater() wait for an event loop, which these tests don't
        // run, so they are delivered by their event type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return taken;
    }

    // The order of the members matters: the model is built on the timers and the log, and the
    // editor on the model. They are destroyed in reverse, so the editor goes before the model it
    // shows.
    std::vector<std::string> blockNames_;
    ManualTimers timers;
    LogTail tail{LogArea::ai};
    AIBuilderModel model{
        [this](const QString &, std::function<void(ProposeOutcome)> done) { done(draft()); },
        PlanNames{}, timers, tail.log()};
    DraftEditor editor{model};
};

TEST(DraftEditor, ShowsARowPerBlockAndTheButtonsCallTheEdits) {
    EditorRig r;
    r.editor.resize(600, 700);
    r.editor.show();
    ASSERT_EQ(r.editor.rowCount(), 4);
    EXPECT_EQ(r.editor.nameField()->text(), QStringLiteral("My day"));

    // One click is a step of five minutes: 25 becomes 30 here, and 25 becomes 20 with the other
    // button below.
    r.editor.row(0)->moreButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.model.draft()->blocks[0].minutes, 30);
    EXPECT_EQ(r.editor.row(0)->lengthText(), QStringLiteral("30 min"));
    r.editor.row(1)->lessButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.model.draft()->blocks[1].minutes, 20);

    r.editor.row(2)->removeButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.names(), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(r.editor.rowCount(), 3);

    // The row's mode menu: "Walk" gives the walk's look and keeps the minutes.
    QMenu *menu = r.editor.row(0)->modeButton()->menu();
    // The menu is reached by position, so a new or moved mode breaks the index 2 used for "Walk"
    // below.
    ASSERT_EQ(menu->actions().size(), 4);
    menu->actions()[2]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.model.draft()->blocks[0].mode, BlockMode::blockAll);
    EXPECT_EQ(r.model.draft()->blocks[0].symbol, "figure.walk");
    EXPECT_EQ(r.model.draft()->blocks[0].minutes, 30);
    // One entry for each edit so far: longer, shorter, remove and mode. The repeat box below adds
    // the fifth.
    EXPECT_EQ(r.model.history().size(), 4u);
    EXPECT_EQ(r.editor.row(0)->removeButton()->accessibleName(),
              u"Remove "_qs + nameInSentence(u"Walk"_qs));

    auto *repeat = r.editor.findChild<QCheckBox *>();
    ASSERT_TRUE(repeat);
    repeat->click();
    EXPECT_TRUE(r.model.draft()->loops);
    EXPECT_EQ(r.model.history().size(), 5u);
}

// Each key press reaches the model's draft at once, but the row must not be rebuilt for it, or the
// field would lose its focus and caret in the middle of a word. Typing also leaves the history
// empty, unlike the button edits.
TEST(DraftEditor, TypingANameKeepsTheFieldAndWritesNoUndoEntry) {
    EditorRig r;
    r.editor.show();
    QLineEdit *field = r.editor.row(1)->nameField();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Email"));
    EXPECT_EQ(r.model.draft()->blocks[1].name, "Email");
    EXPECT_EQ(r.editor.row(1)->nameField(), field) << "the row was not rebuilt under the typing";
    QTest::keyClicks(r.editor.nameField(), QStringLiteral(" & more"));
    EXPECT_EQ(r.model.draft()->name, "My day & more");
    EXPECT_TRUE(r.model.history().empty());
}

// A name too long for its row shows its start, cut with an ellipsis, until it is edited; a
// click after an edit that ended at the name's end lands where the shown start puts it.
TEST(DraftEditor, ALongBlockNameShowsItsStartUntilEdited) {
    const std::string start = "Write the quarterly report for the board, then read it twice";
    // Rows 0 and 1 differ only past the cut, row 2 differs in its first word, and row 3 is short
    // enough to fit.
    EditorRig r({start + " and send it to Anna", start + " before lunch on Friday",
                 "Draft" + start.substr(5) + " and send it to Anna", "Tea"});
    r.editor.resize(600, 700);
    r.editor.show();
    r.editor.activateWindow();
    // A field gets keyboard focus only in an active window, and the focus checks below depend on
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.editor));
    QCoreApplication::processEvents();
    const auto field = [&](int i) { return r.editor.row(i)->nameField(); };
    const auto shown = [&](int i) { return field(i)->grab().toImage(); };

    EXPECT_EQ(shown(0), shown(1)) << "names of the same start look the same: their ends are cut";
    EXPECT_NE(shown(0), shown(2)) << "names of different starts look different";
    const auto elided = [&](int i) {
        auto *f = qobject_cast<ElidingLineEdit *>(field(i));
        return f && f->showsElided();
    };
    EXPECT_TRUE(elided(0));
    EXPECT_FALSE(elided(3)) << "a short name";

    // Edited at its end, then left: the start shows again, and a click at the left edge puts
    // the caret at the start, where the eye sees it.
    QTest::mouseClick(field(0), Qt::LeftButton, {}, QPoint(6, field(0)->height() / 2));
    ASSERT_TRUE(field(0)->hasFocus());
    // Moves the caret to the end, so the field scrolls and shows its tail. Clicking row 3
    // afterwards takes the focus away and should bring the start back.
    QTest::keyClick(field(0), Qt::Key_End);
    QCoreApplication::processEvents();
    EXPECT_FALSE(elided(0)) << "while edited";
    EXPECT_NE(shown(0), shown(1)) << "while edited, the end shows";
    QTest::mouseClick(field(3), Qt::LeftButton, {}, QPoint(6, field(3)->height() / 2));
    ASSERT_TRUE(field(3)->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(0), shown(1));
    QTest::mouseClick(field(0), Qt::LeftButton, {}, QPoint(6, field(0)->height() / 2));
    // A click 6 pixels in may fall on either side of the first letter, so 0 and 1 both pass. Had
    // the field kept its scroll from the End key, the caret would land far into the name.
    EXPECT_LE(field(0)->cursorPosition(), 1);
    EXPECT_EQ(r.model.draft()->blocks[0].name, start + " and send it to Anna") << "no edit";
}

// The target is the row dropped on, not a fixed index. A dropped on D gives B, C, A, D: taking A
// out shifts D from 3 to 2, and A goes in just above it. A row dropped on itself is taken too,
// with the order unchanged.
TEST(DraftEditor, ADroppedRowLandsAboveTheRowItWasDroppedOn) {
    const struct {
        int from, at;
        std::vector<std::string> order;
    } cases[] = {
        {3, 0, {"D", "A", "B", "C"}},
        {0, 3, {"B", "C", "A", "D"}},
        {1, 1, {"A", "B", "C", "D"}},
    };
    for (const auto &c : cases) {
        EditorRig r;
        r.editor.show();
        EXPECT_TRUE(r.rowDrop(c.from, c.at));
        EXPECT_EQ(r.names(), c.order) << c.from << " on " << c.at;
        EXPECT_EQ(r.editor.rowCount(), 4);
    }
}

// A drop needs both a readable text and a source row of this very editor. The first foreign drop
// and the other editor's row carry a good text but the wrong source; the last try has the right
// source and a bad text. A refused drop leaves no target marked, no change and no history.
TEST(DraftEditor, RowsTakeOnlyTheirOwnEditorsDrags) {
    EditorRig r;
    r.editor.show();
    EXPECT_FALSE(r.foreignDrop(0, QStringLiteral("orvane-ai:3")));
    EXPECT_FALSE(r.foreignDrop(0, QStringLiteral("Plan my day")));
    EXPECT_EQ(r.editor.dropTarget(), -1);
    // Another editor's row is no row of this one.
    EditorRig other;
    EXPECT_FALSE(r.editor.takeRowDrop(0, draftRowDragText(3), other.editor.row(3)));
    EXPECT_FALSE(r.editor.takeRowDrop(0, QStringLiteral("orvane-ai:x2"), r.editor.row(3)));
    EXPECT_EQ(r.names(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_TRUE(r.model.history().empty());
}

TEST(DraftEditorShots, DrawsTheEditorInBothAppearances) {
    QDir out(QStringLiteral(ORVANE_BUILDER_SHOTS));
    out.mkpath(QStringLiteral("."));
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        EditorRig r;
        // The draft starts with blockApps in every row; these two changes put three modes into the
        // picture.
        r.model.change(edit::SetMode{BlockMode::allApps, 1});
        r.model.change(edit::SetMode{BlockMode::blockAll, 3});
        QWidget host;
        host.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&host);
        r.editor.setParent(&host);
        layout->addWidget(&r.editor);
        layout->addStretch(1);
        host.resize(620, 560);
        host.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(host.grab().save(
            out.filePath(QStringLiteral("draft-editor-%1.png")
                             .arg(QLatin1String(a == Appearance::dark ? "dark" : "light")))));
        // The editor is a member of the rig, but a parent deletes its children. The host is
        // destroyed first, so the editor must leave it before the end of this pass or it would be
        // deleted twice.
        r.editor.setParent(nullptr);
    }
}

} // namespace
} // namespace orvane::app
