// The shell's library window: openLibrary opens the one LibraryWindow with the shell's context,
// writes its log line, and the controller's show calls switch the open window at once.
#include "app/shell/shellwindows_support.h"
#include "library_support.h"

#include "library/librarywindow.h"
#include "library/timelinespane.h"
#include "shell/shellwindows.h"
#include "theme/motion.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Drives the library window from the controller's side, the way the shell wires it up. A show call
// sets the tab and runs openLibrary, ShellWindows opens the window, and the window builds its pane
// from the context it was given. The app list and the stats pane are small fakes, so a name and a
// count show that this context reached the window. The same window then goes through tab changes,
// a close and a second opening.
TEST(LibraryShell, OpensTheLibraryWindowAndSwitchesItsTabAtOnce) {
    Motion::overrideReduceMotion(true);
    SmallLibrary lib;
    ControllerRig rig;
    lib.seed(rig);
    SessionController &c = rig.launch();
    ShellParts parts;
    ShellWindows::Context context = parts.context(rig);
    int scans = 0;
    context.library.installedApps = [&] {
        ++scans;
        return std::vector<InstalledApp>{
            {QStringLiteral("firefox-esr"), QStringLiteral("Firefox"), QIcon(), true}};
    };
    context.libraryPanes.stats = [](QWidget *parent) {
        auto *w = new QWidget(parent);
        w->setObjectName(QStringLiteral("weeklyReport"));
        return w;
    };
    // The context is moved in here, so both fakes have to be set on it before this line.
    ShellWindows windows(std::move(context));
    c.openLibrary = [&] { windows.openLibrary(); };

    const auto mark = rig.mark();
    c.showStats();
    auto *window = qobject_cast<LibraryWindow *>(windows.libraryWindow());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->paneTab(), LibraryTab::stats);
    EXPECT_EQ(window->pane()->objectName(), QStringLiteral("weeklyReport"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Timelines and Blocks"));
    ASSERT_TRUE(window->context().installedApps);
    EXPECT_EQ(window->context().installedApps().front().appId, QStringLiteral("firefox-esr"));
    // The one scan is the direct call just above; opening the window and showing the stats tab
    // listed no apps.
    EXPECT_EQ(scans, 1);
    EXPECT_FALSE(rig.linesSince(mark).filter(QStringLiteral("Open library, tab stats")).isEmpty());

    c.showBlocks(std::nullopt);
    EXPECT_EQ(window->paneTab(), LibraryTab::blocks);
    c.showRoutines(lib.c.id);
    auto *pane = qobject_cast<TimelinesPane *>(window->pane());
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->selection(), lib.c.id);

    // Closed and opened again: the same window, a fresh pane on the controller's tab.
    window->close();
    // Lets the close run its course before the next show call.
    rig.settle();
    c.showRoutines(lib.d.id);
    EXPECT_EQ(windows.libraryWindow(), window);
    pane = qobject_cast<TimelinesPane *>(window->pane());
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->selection(), lib.d.id);
    Motion::overrideReduceMotion(std::nullopt);
}

} // namespace
