// The AI builder as the shell opens it: a window of its own, and a sheet over the setup.
#include "app/controller_support.h"

#include "builder/aibuilderview.h"
#include "platform/ai/modelserverstatus.h"
#include "shell/shellwindows.h"
#include "theme/motion.h"
#include "widgets/ovbutton.h"

#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

struct BuilderRig {
    BuilderRig() {
        Motion::overrideReduceMotion(true);
        rig.launch();
        windows.builder = ShellWindows::BuilderContext{&status, &settings, &timers};
    }
    ~BuilderRig() { Motion::overrideReduceMotion(std::nullopt); }

    ControllerRig rig;
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("o.conf")), QSettings::IniFormat};
    QtTimers timers;
    ModelServerStatus status{settings, timers};
    ShellWindows windows{*rig.controller, *rig.log};
};

} // namespace

TEST(BuilderWindows, TheShellOpensTheBuilderInAWindowThatCancelCloses) {
    BuilderRig r;
    r.windows.showAIBuilder();
    auto *view = qobject_cast<AIBuilderView *>(r.windows.aiWindow());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isWindow());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Build a timeline with AI"));
    EXPECT_EQ(view->size(), AIBuilderView::fixedSize);
    view->cancelButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !r.windows.aiWindow(); }, 10000)) << "closed and gone";
    EXPECT_EQ(r.rig.logLinesContaining(QStringLiteral("Open AI builder")).size(), 1);
}

TEST(BuilderWindows, TheSheetOverTheSetupIsWindowModalAndReportsOnce) {
    BuilderRig r;
    QWidget setup;
    setup.resize(720, 680);
    setup.show();
    std::vector<std::optional<Routine>> done;
    r.windows.openBuilderSheet(&setup, [&](std::optional<Routine> x) { done.push_back(x); });
    auto *sheet = setup.findChild<QDialog *>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    auto *view = sheet->findChild<AIBuilderView *>();
    ASSERT_TRUE(view);
    view->cancelButton()->click();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_FALSE(done[0]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !setup.findChild<QDialog *>(); }, 10000));
}
