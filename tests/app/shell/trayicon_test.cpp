// The tray item apart from any tray: what waits for its icon.

#include "shell/menubarlabel.h"
#include "shell/trayicon.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace orvane::app {
namespace {

using std::chrono::milliseconds;

// Where the icon has no window of its own to wait for (here: no tray at all), the work runs on
// the event loop's next turn, never inside the call, and once, also when its longest wait
// passes as well.
TEST(TrayIconTest, WorkAfterTheIconRunsOnceOnTheNextTurnWhenThereIsNoWindowToWaitFor) {
    for (const bool shown : {true, false}) {
        TrayIcon tray(nullptr);
        if (shown)
            tray.showIcon(MenuBarLabel{});
        int runs = 0;
        tray.afterShown([&] { ++runs; }, milliseconds(1));
        EXPECT_EQ(runs, 0) << "shown " << shown;
        // Due after the longest wait: by then both ways to run the work have come.
        bool past = false;
        QTimer::singleShot(milliseconds(30), [&] { past = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return past; }, 10000));
        EXPECT_EQ(runs, 1) << "shown " << shown;
    }
}

} // namespace
} // namespace orvane::app
