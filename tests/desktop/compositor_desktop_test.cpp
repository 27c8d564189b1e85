// The theme's compositor flag against a real compositing manager started and stopped on the
// test desktop.
#include "platform/ports/compositor.h"
#include "theme/style.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane::app;

// Takes the flag through one full cycle, off, on and off again, and at each stage compares the
// check's own answer, the signal's argument and the theme's global flag, which have to agree.
TEST(CompositorOnTheDesktop, TheThemeFollowsACompositorThatStartsAndStops) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (program.isEmpty())
        GTEST_SKIP() << "xcompmgr is not installed (scripts/bootstrap installs it)";

    setCompositorActive(true); // whatever it was, the check decides
    std::unique_ptr<CompositorCheck> check = followCompositor();
    ASSERT_FALSE(check->isActive()) << "the test desktop runs no compositor of its own";
    EXPECT_FALSE(compositorActive());
    // Attached after the initial state is settled, so entry 0 is the start and entry 1 the stop.
    QSignalSpy changes(check.get(), &CompositorCheck::activeChanged);

    QProcess compositor;
    compositor.setStandardOutputFile(QProcess::nullDevice());
    compositor.setStandardErrorFile(QProcess::nullDevice());
    compositor.start(program, {});
    ASSERT_TRUE(compositor.waitForStarted(30000));
    // A started process may not be compositing yet, so the signal is awaited; qWaitFor runs the
    // event loop meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() >= 1; }, 30000));
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_TRUE(check->isActive());
    EXPECT_TRUE(compositorActive());

    compositor.kill(); // this QProcess's own child only
    compositor.waitForFinished(30000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() >= 2; }, 30000));
    EXPECT_FALSE(changes.at(1).at(0).toBool());
    EXPECT_FALSE(check->isActive());
    EXPECT_FALSE(compositorActive());
    // Exactly one signal per transition: a repeat of an unchanged state would raise the count.
    EXPECT_EQ(changes.count(), 2);
}
