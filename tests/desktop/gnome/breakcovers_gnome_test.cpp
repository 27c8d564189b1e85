// The break covers (our XWayland windows, made by the real overlay presenter) in a real headless
// GNOME Shell with two monitors and Orvane's extension: they cover every monitor above every
// window, a cover gets the keyboard (mutter would leave it with the app in front), and in a
// strict break the window switcher and the overview cannot take the user away.
#include "platform/log/applog.h"
#include "platform/panels/overlaybreakpresenter.h"
#include "platform/panelsfactory.h"

#include "fakes/logtail.h"
#include "shelleyes.h"

#include <orvane/util/date.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int deadline = 20000;

class GnomeCovers : public ::testing::TestWithParam<Strictness> {
protected:
    void SetUp() override {
        ASSERT_TRUE(eyes.ok()) << "run inside tools/with-wayland.sh gnome with the test eyes";
        ASSERT_EQ(eyes.monitors().size(), 2u) << "two virtual monitors";
        // Orvane's extension answers the owner of Orvane's name alone.
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.interface()->serviceOwner(QStringLiteral("org.orvane.Orvane")).value() !=
            bus.baseService()) {
            ASSERT_TRUE(bus.registerService(QStringLiteral("org.orvane.Orvane")));
        }
        backends = makePanelBackends(log.log());
        overlay = makeOverlayBreakPresenter(
            backends, [](bool) { return new QWidget; }, log.log());
    }
    void TearDown() override {
        if (overlay && overlay->isShown())
            overlay->dismiss();
        overlay.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each monitor has a window of ours exactly over it, above every other window there.
    bool covered() {
        const auto windows = eyes.windows();
        const qint32 own = qint32(QCoreApplication::applicationPid());
        for (const QRect &monitor : eyes.monitors()) {
            int cover = -1;
            for (const ShellWindow &w : windows)
                if (w.pid == own && w.rect == monitor)
                    cover = std::max(cover, w.stacking);
            if (cover < 0)
                return false;
            for (const ShellWindow &w : windows)
                if (w.pid != own && w.rect.intersects(monitor) && !w.minimised &&
                    w.stacking > cover)
                    return false;
        }
        return true;
    }

    ShellEyes eyes;
    LogTail log{LogArea::breaks};
    LogTail &breaks = log;
    PanelBackends backends;
    std::unique_ptr<OverlayBreakPresenter> overlay;
    std::vector<std::unique_ptr<WaylandProbe>> probes;
};

TEST_P(GnomeCovers, CoverEveryMonitorAboveWindowsThatComeToTheFront) {
    probes.push_back(std::make_unique<WaylandProbe>(QStringLiteral("org.example.Notes")));
    std::optional<quint64> notes;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const ShellWindow &w : eyes.windowsOf(probes.back()->pid()))
                notes = w.id;
            return notes.has_value();
        },
        deadline));

    overlay->present(movement::TimerOnly{60}, GetParam(), makeUTCDate(2026, 3, 2, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return covered(); }, deadline));

    eyes.activate(*notes); // as from the dash: to the front, with the focus
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto w = eyes.window(*notes);
            return w && (w->focused || covered());
        },
        deadline));
    EXPECT_TRUE(covered());
}

TEST_P(GnomeCovers, TheSwitcherAndTheOverviewCannotLeaveAStrictBreak) {
    probes.push_back(std::make_unique<WaylandProbe>(QStringLiteral("org.example.Notes")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !eyes.windowsOf(probes.back()->pid()).empty(); }, deadline));
    overlay->present(movement::TimerOnly{60}, GetParam(), makeUTCDate(2026, 3, 2, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return covered(); }, deadline));
    const qint32 own = qint32(QCoreApplication::applicationPid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return eyes.state().focusPid == own; }, deadline))
        << "a cover has the keyboard";
    if (GetParam() == Strictness::strict) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return breaks.messages().contains(
                    QStringLiteral("Strict break: GNOME Shell's window switcher and overview are "
                                   "off until the break ends"));
            },
            deadline));
    }

    struct Shortcut {
        QStringList keys;
        QString name; // the shell's name for it
    };
    for (const Shortcut &shortcut :
         {Shortcut{{QStringLiteral("Alt_L"), QStringLiteral("Tab")},
                   QStringLiteral("switch-applications")},
          Shortcut{{QStringLiteral("Super_L")}, QStringLiteral("overlay-key")}}) {
        const std::string what = shortcut.name.toStdString();
        const ShellEyes::State start = eyes.state();
        const qsizetype before = start.shortcuts.size();
        eyes.pressKeys(shortcut.keys);
        // Once the shell has looked at the shortcut, its outcome is there to see.
        ShellEyes::State state;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                state = eyes.state();
                return state.shortcuts.mid(before).contains(shortcut.name);
            },
            deadline))
            << what;
        const auto escaped = [&](const ShellEyes::State &s) {
            return s.focusPid != own || s.overview || s.modal ||
                   s.overviewShowings > start.overviewShowings;
        };
        if (GetParam() == Strictness::strict) {
            EXPECT_FALSE(escaped(state)) << what;
        } else if (shortcut.name == QStringLiteral("overlay-key")) {
            // Without the hold the overview opens: the test sees a shortcut that leaks. (The
            // switcher finds no other app to switch to in this session, so it shows nothing
            // either way; that it was stopped shows in the strict case alone.) The shell
            // notes the key before its overview begins to open, so wait for the opening. A
            // grab the shell still holds for a moment (the switcher's, as it closes) keeps
            // the overview shut for that press: the shell has noted it and answered the next
            // call without opening. The user then presses the key again.
            qsizetype presses = 1;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    state = eyes.state();
                    if (escaped(state))
                        return true;
                    if (state.shortcuts.mid(before).count(shortcut.name) >= presses) {
                        eyes.pressKeys(shortcut.keys);
                        ++presses;
                    }
                    return false;
                },
                deadline))
                << what << ": focus pid " << state.focusPid << " (own " << own
                << "), overview opened " << state.overviewShowings - start.overviewShowings
                << " times after " << presses << " presses";
        }
        // Back to the cover for the next shortcut.
        if (state.overview || state.modal)
            eyes.pressKeys({QStringLiteral("Escape")});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto now = eyes.state();
                if (now.focusPid != own && !overlay->panels().isEmpty())
                    overlay->panels().front()->activateWindow();
                return now.focusPid == own && !now.overview && !now.modal;
            },
            deadline))
            << what;
    }
}

INSTANTIATE_TEST_SUITE_P(EachStrictness, GnomeCovers,
                         ::testing::Values(Strictness::gentle, Strictness::strict));

} // namespace
