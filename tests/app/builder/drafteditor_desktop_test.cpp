// A draft row dragged onto another with the real pointer: Qt's drag loop over XDND on the
// real desktop, the drop taken by the editor whose row started it.
#include "builder/aibuildermodel.h"
#include "builder/drafteditor.h"
#include "builder/draftrow.h"
#include "desktop/pointerdrag.h"
#include "fakes/logtail.h"
#include "platform/ports/timers.h"
#include "theme/motion.h"

#include <QTest>

#include <gtest/gtest.h>

namespace orvane::app::testing {
namespace {

constexpr int deadlineMs = 20000;

TEST(DraftEditorDesktop, ARowDraggedOntoTheFirstLandsAboveIt) {
    Motion::overrideReduceMotion(true);
    DraftTimeline d;
    d.name = "My day";
    for (const char *n : {"A", "B", "C", "D"})
        d.blocks.push_back(
            {Uuid::random(), n, 25, BlockMode::blockApps, "laptopcomputer", "indigo"});
    QtTimers timers;
    LogTail tail(LogArea::ai);
    AIBuilderModel model([&](const QString &, auto done) { done(d); }, PlanNames{}, timers,
                         tail.log());
    model.ask(QStringLiteral("plan"));
    DraftEditor editor(model);
    editor.resize(620, 520);
    editor.move(40, 40);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    // The window manager places the window: read positions once it stands still.
    QPoint was;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QPoint now = editor.mapToGlobal(QPoint());
            const bool still = now == was;
            was = now;
            return still;
        },
        deadlineMs));

    QPointer<DraftRow> last = editor.row(3);
    const QPoint from = last->mapToGlobal(QPoint(20, last->height() / 2));
    const QPoint to = editor.row(0)->mapToGlobal(QPoint(200, editor.row(0)->height() / 2));
    auto pointer = dragWithPointer(from, to, 0.5);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pointer->state() == QProcess::NotRunning; }, deadlineMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.draft()->blocks[0].name == "D"; }, deadlineMs))
        << "the fourth block moved to the top";
    std::vector<std::string> names;
    for (const auto &b : model.draft()->blocks)
        names.push_back(b.name);
    EXPECT_EQ(names, (std::vector<std::string>{"D", "A", "B", "C"}));
    EXPECT_EQ(model.history().size(), 1u);
    EXPECT_TRUE(last) << "the row that was dragged is kept, only moved";
    EXPECT_EQ(editor.row(0), last.data());
    Motion::overrideReduceMotion(std::nullopt);
}

} // namespace
} // namespace orvane::app::testing
