// The Wayland guard's two views of one desktop: the compositor's native windows and the
// XWayland apps, merged into the one workspace the guard works on; and which backend the
// factory picks from the session.
#include "platform/guard/guardfactory.h"
#include "platform/guard/mergedworkspace.h"

#include "fakes/fakeworkspace.h"
#include "fakes/logtail.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace orvane::app;
using orvane::app::testing::FakeWorkspace;
using orvane::app::testing::LogTail;
using Call = FakeWorkspace::Call;

// The two raw pointers only let a test reach its fakes; merged owns both and deletes them. The
// order of the members matters, since they are initialised from top to bottom and merged takes
// over pointers that must exist by then.
struct Desk {
    FakeWorkspace *native = new FakeWorkspace;
    FakeWorkspace *x11 = new FakeWorkspace;
    MergedWorkspace merged{std::unique_ptr<Workspace>(native), std::unique_ptr<Workspace>(x11)};
};

TEST(MergedWorkspace, ListsEachProcessOnceAndRoutesHidingToTheSideThatShowsIt) {
    Desk d;
    d.native->add(10, QStringLiteral("org.gnome.Terminal"));
    d.x11->add(20, QStringLiteral("xterm"));
    // One program with windows on both sides: native and XWayland.
    d.native->add(30, QStringLiteral("firefox-esr"));
    // The X11 entry has an empty id of its own and only an alias, so the merged app for pid 30 has
    // to gather ids from both sides to answer to both names below.
    d.x11->add(30, QString()).aliases = {QStringLiteral("firefox")};

    const auto apps = d.merged.runningApps();
    // The native side comes first in its own order, then the X11 processes whose pid is not listed
    // yet: 10 and 30, then 20. The second 30 is folded into the first. ASSERT, because the lines
    // below index into the list.
    ASSERT_EQ(apps.size(), 3u);
    EXPECT_EQ(apps[0].pid, 10);
    EXPECT_EQ(apps[1].pid, 30);
    EXPECT_TRUE(apps[1].hasId(QStringLiteral("firefox-esr")));
    EXPECT_TRUE(apps[1].hasId(QStringLiteral("firefox")));
    EXPECT_EQ(apps[2].pid, 20);

    d.merged.hide(10);
    d.merged.hide(20);
    d.merged.hide(30);
    // Pid 30 has windows on both sides, so its hide goes to both, while 10 and 20 reach one side
    // each. takeCalls also empties the fake's list, which is why the activate check further down
    // sees no hides.
    EXPECT_EQ(d.native->takeCalls(), (std::vector<Call>{{Call::hide, 10}, {Call::hide, 30}}));
    EXPECT_EQ(d.x11->takeCalls(), (std::vector<Call>{{Call::hide, 20}, {Call::hide, 30}}));

    // Hidden only once every window of it is.
    d.x11->find(30)->hidden = false;
    // The native half of pid 30 is still hidden from the call above, so the X11 flag alone decides
    // here: one visible half makes the whole app visible.
    EXPECT_FALSE(d.merged.app(30)->hidden);
    d.x11->find(30)->hidden = true;
    EXPECT_TRUE(d.merged.app(30)->hidden);

    d.merged.activate(20);
    EXPECT_EQ(d.x11->takeCalls(), (std::vector<Call>{{Call::activate, 20}}));
    EXPECT_TRUE(d.native->takeCalls().empty());
}

TEST(MergedWorkspace, TheCompositorsActiveWindowWinsOverTheLastXWindowThatHadTheKeyboard) {
    Desk d;
    d.native->add(10, QStringLiteral("org.gnome.Terminal"));
    d.x11->add(20, QStringLiteral("xterm"));
    d.x11->frontPid = 20; // the X server still names it after the user left it
    // With no front app on the native side, the answer falls back to the X11 one. Once the native
    // side names pid 10 it wins, although frontPid on the X11 side is still 20.
    EXPECT_EQ(d.merged.frontmost()->pid, 20);
    d.native->frontPid = 10;
    EXPECT_EQ(d.merged.frontmost()->pid, 10);
}

TEST(MergedWorkspace, PassesOnTheNotificationsOfBothSides) {
    Desk d;
    d.native->add(10, QStringLiteral("a"));
    d.x11->add(20, QStringLiteral("b"));
    // The spy listens to the merged workspace and not to the fakes, so it counts only what was
    // passed on.
    QSignalSpy activated(&d.merged, &Workspace::appActivated);
    d.native->userActivates(10);
    d.x11->userActivates(20);
    ASSERT_EQ(activated.size(), 2);
    EXPECT_EQ(activated[0][0].toInt(), 10);
    EXPECT_EQ(activated[1][0].toInt(), 20);
}

// --- Which backend, from the session ---------------------------------------------------------

FakeWorkspace *opened = nullptr;

orvane::Result<std::unique_ptr<Workspace>> openFake(const GuardEnvironment &,
                                                    std::shared_ptr<DesktopEntryIndex>, AppLog &) {
    auto w = std::make_unique<FakeWorkspace>();
    // The pointer is noted before ownership moves to the caller. It lets a test compare addresses,
    // and stays valid as long as the guard that received the workspace.
    opened = w.get();
    return std::unique_ptr<Workspace>(std::move(w));
}

// Stands for a backend that fits the session but fails to open. Its message has to turn up in the
// log line of the KDE case.
orvane::Result<std::unique_ptr<Workspace>> refuse(const GuardEnvironment &,
                                                  std::shared_ptr<DesktopEntryIndex>, AppLog &) {
    orvane::Error error;
    error.kind = orvane::Error::Kind::serviceFailed;
    error.message = "org.kde.KWin is not on the session bus";
    return std::unexpected(error);
}

TEST(GuardFactory, OnWaylandTheFirstNativeBackendThatFitsAndOpensIsUsed) {
    // The order is the order of preference. Each entry has a test of the environment and a
    // function that opens it; the first two go by the desktop's name, sway by its socket.
    const std::vector<NativeGuardBackend> backends = {
        {GuardBackend::kwin, [](const GuardEnvironment &e) { return e.desktopIs("KDE"); }, refuse},
        {GuardBackend::gnomeShell, [](const GuardEnvironment &e) { return e.desktopIs("GNOME"); },
         openFake},
        {GuardBackend::sway, [](const GuardEnvironment &e) { return !e.swaySocket.isEmpty(); },
         openFake},
    };
    // The desktop may be a list with colons, so "ubuntu:GNOME" counts as GNOME. For KDE the first
    // entry fits but refuses, GNOME does not match and the sway socket is empty, so nothing is
    // left and the log gets two lines: why KWin failed, then what that means for the user.
    struct Case {
        const char *desktop;
        bool wayland;
        QByteArray swaySocket;
        GuardBackend expected;
        QStringList log;
    } cases[] = {
        {"ubuntu:GNOME",
         true,
         {},
         GuardBackend::gnomeShell,
         {QStringLiteral("X11 apps cannot be hidden: this Wayland session has no X display "
                         "(XWayland)")}},
        {"sway",
         true,
         "/run/sway.sock",
         GuardBackend::sway,
         {QStringLiteral("X11 apps cannot be hidden: this Wayland session has no X display "
                         "(XWayland)")}},
        {"KDE",
         true,
         {},
         GuardBackend::none,
         {QStringLiteral("KWin script, and X11 for XWayland apps not used: org.kde.KWin is not "
                         "on the session bus"),
          QStringLiteral("Other apps cannot be hidden: this Wayland session has no X display "
                         "(XWayland)")}},
        // An X11 session never asks a compositor.
        {"GNOME",
         false,
         {},
         GuardBackend::none,
         {QStringLiteral("Other apps cannot be hidden: no X display (DISPLAY is not set)")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.desktop);
        LogTail log(LogArea::blocking);
        GuardEnvironment env;
        env.wayland = c.wayland;
        env.currentDesktop = c.desktop;
        env.swaySocket = c.swaySocket;
        // Cleared for each case, so that a pointer from the case before cannot satisfy the address
        // check.
        opened = nullptr;
        GuardChoice choice = makeAppGuard(env, nullptr, log.log(), backends);
        EXPECT_EQ(choice.backend, c.expected);
        EXPECT_EQ(log.messages(), c.log);
        if (c.expected != GuardBackend::none) {
            // The same address means the guard works on the opened workspace directly: without an
            // X display there is no second side to merge it with.
            EXPECT_EQ(&choice.guard->workspace(), opened);
        }
    }
}

// A backend that sees the XWayland apps itself gets no X11 view merged in, and nothing is said
// about X11 apps: they are hidden with the rest.
TEST(GuardFactory, ABackendThatCoversXWaylandIsUsedAlone) {
    NativeGuardBackend covering{GuardBackend::sway,
                                [](const GuardEnvironment &e) { return !e.swaySocket.isEmpty(); },
                                openFake};
    // The flag is off unless set, as in the backends of the test above, which therefore got a log
    // line about X11 apps.
    covering.coversXWayland = true;
    LogTail log(LogArea::blocking);
    GuardEnvironment env;
    env.wayland = true;
    env.swaySocket = "/run/sway.sock";
    // Unlike the cases above, this session names a display, so the flag is what keeps the X11 side
    // out. The address check and the empty log below both depend on that.
    env.display = ":65000"; // never asked
    opened = nullptr;
    GuardChoice choice = makeAppGuard(env, nullptr, log.log(), {covering});
    EXPECT_EQ(choice.backend, GuardBackend::sway);
    EXPECT_EQ(&choice.guard->workspace(), opened);
    EXPECT_TRUE(log.messages().isEmpty());
}

} // namespace
