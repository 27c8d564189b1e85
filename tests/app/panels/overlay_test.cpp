/*
 * Checks the presenter that covers every screen with a panel during a break, with a fake platform,
 * a fake inhibitor and hand-driven timers. The factory records for each content whether it is the
 * primary one, which shows where the full break went and how often panels were rebuilt. Tests call
 * present() and dismiss(), emit screen signals themselves and advance the clock, then read the
 * panels and what the fakes recorded about keyboard and inhibitor. Screen changes and deletions
 * take effect through the event queue, so they are checked after settle().
 */
#include "fakes/fakepanelplatform.h"
#include "fakes/logtail.h"
#include "fakes/manualtimers.h"
#include "panels/placeholder.h"
#include "platform/panels/overlaybreakpresenter.h"
#include "theme/style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using testing::FakeInhibitor;
using testing::FakePanelPlatform;
using testing::LogTail;
using testing::ManualTimers;
using testing::Placeholder;

// Handed to every present() call here; no check reads them back.
const MovementRequirement walk = movement::TimerOnly{60};
const Date endsAt = makeUTCDate(2026, 3, 2, 9, 5, 0);

struct OverlayFixture : ::testing::Test {
    LogTail log{LogArea::breaks};
    std::shared_ptr<FakePanelPlatform> platform = std::make_shared<FakePanelPlatform>();
    std::shared_ptr<FakeInhibitor> inhibitor = std::make_shared<FakeInhibitor>();
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    std::vector<bool> made; // isPrimary of every content the factory made
    std::unique_ptr<OverlayBreakPresenter> overlay;

    void SetUp() override {
        // The assertion comes before the presenter is made: if it fails, the test body is skipped
        // and TearDown() finds overlay still null.
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "runs with the two-screen config";
        overlay = std::make_unique<OverlayBreakPresenter>(
            [this](bool isPrimary) {
                made.push_back(isPrimary);
                return new Placeholder(isPrimary ? QStringLiteral("Break")
                                                 : QStringLiteral("Reduced"),
                                       isPrimary ? QColor(40, 90, 200) : QColor(200, 90, 40));
            },
            platform, inhibitor, timers, log.log());
    }
    void TearDown() override {
        // The presenter goes first, so that panels it leaves to deleteLater() are destroyed by the
        // last line and not in a later test.
        overlay.reset();
        setCompositorActive(false); // each test picks the compositor itself
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QScreen *screen(int i) { return QGuiApplication::screens().at(i); }
    Placeholder *content(int panel) const {
        return overlay->panels().at(panel)->findChild<Placeholder *>();
    }
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(OverlayFixture, OnePanelPerScreenCoveringItWithTheFullBreakOnTheMainScreen) {
    platform->main = screen(1); // the main screen is the one with the user's window
    overlay->present(walk, Strictness::gentle, endsAt);

    const auto panels = overlay->panels();
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(made, (std::vector<bool>{false, true})); // in the order of the screen list
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(panels[i]->isVisible());
        EXPECT_EQ(panels[i]->geometry(), screen(i)->geometry()) << "panel " << i;
        EXPECT_EQ(panels[i]->screen(), screen(i));
        EXPECT_TRUE(panels[i]->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(panels[i]->windowFlags().testFlag(Qt::FramelessWindowHint));
    }
    EXPECT_EQ(content(1)->text(), QStringLiteral("Break"));
    // Activation is asynchronous, so it is waited for, for up to a second.
    EXPECT_TRUE(QTest::qWaitForWindowActive(panels[1], 1000));
    ASSERT_EQ(platform->prepared.size(), 2u);
    EXPECT_EQ(platform->prepared[0].second, PanelRole::breakCover);
}

TEST_F(OverlayFixture, NoMainScreenMakesTheFirstScreenPrimary) {
    platform->main = nullptr;
    overlay->present(walk, Strictness::gentle, endsAt);
    EXPECT_EQ(made, (std::vector<bool>{true, false}));
}

TEST_F(OverlayFixture, FadesInOnTheFirstShowOnlyAndOnlyWithACompositor) {
    setCompositorActive(true);
    overlay->present(walk, Strictness::gentle, endsAt);
    for (QWidget *panel : overlay->panels())
        EXPECT_EQ(panel->windowOpacity(), 0.0);
    timers->advance(OverlayBreakPresenter::fadeInSeconds);
    for (QWidget *panel : overlay->panels())
        EXPECT_EQ(panel->windowOpacity(), 1.0);

    // A present while shown replaces the panels at full opacity.
    const auto before = overlay->panels();
    overlay->present(walk, Strictness::gentle, endsAt);
    settle();
    ASSERT_EQ(overlay->panels().size(), 2);
    for (QWidget *panel : overlay->panels()) {
        EXPECT_FALSE(before.contains(panel));
        EXPECT_EQ(panel->windowOpacity(), 1.0);
    }

    // Switched off before dismiss(), so the old panels vanish without a fade and the next
    // present() is a first show, which would start at 0.0 if there were a compositor.
    setCompositorActive(false);
    overlay->dismiss();
    overlay->present(walk, Strictness::gentle, endsAt);
    for (QWidget *panel : overlay->panels())
        EXPECT_EQ(panel->windowOpacity(), 1.0) << "no compositor: shown at once";
}

TEST_F(OverlayFixture, ScreenChangesRebuildOnceWhileShownAndNeverAfterDismissal) {
    overlay->present(walk, Strictness::gentle, endsAt);
    overlay->present(walk, Strictness::gentle, endsAt); // must not watch the screens twice
    made.clear();

    // Qt's signals are public, so the test can report a change that did not happen. Two signals
    // arrive before the queue runs, and the presenter must fold them into one rebuild: two
    // screens, two contents, not four.
    emit screen(1)->geometryChanged(screen(1)->geometry());
    emit screen(0)->geometryChanged(screen(0)->geometry());
    settle();
    EXPECT_EQ(made.size(), 2u) << "one rebuild for a burst of changes, one panel per screen";
    for (QWidget *panel : overlay->panels())
        EXPECT_EQ(panel->windowOpacity(), 1.0);

    overlay->dismiss();
    made.clear();
    // A connection left over from the break would bring the panels back here.
    emit screen(0)->geometryChanged(screen(0)->geometry());
    settle();
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(overlay->panels().isEmpty());
}

TEST_F(OverlayFixture, DismissFadesOutIgnoringTheMouseThenOrdersOut) {
    setCompositorActive(true);
    overlay->present(walk, Strictness::gentle, endsAt);
    timers->advance(1.0);
    // dismiss() makes the presenter forget these panels, and they are destroyed when their fade is
    // over, so the test keeps its own pointers that turn null then.
    QList<QPointer<QWidget>> shown;
    for (QWidget *panel : overlay->panels())
        shown.push_back(panel);

    overlay->dismiss();
    EXPECT_TRUE(overlay->panels().isEmpty());
    EXPECT_FALSE(overlay->isShown());
    for (const auto &panel : shown) {
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isVisible()) << "still fading";
        EXPECT_TRUE(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    timers->advance(OverlayBreakPresenter::fadeOutSeconds - 0.01);
    EXPECT_TRUE(shown[0] && shown[0]->isVisible());

    // A new break during the fade-out starts a first show beside the fading panels.
    overlay->present(walk, Strictness::gentle, endsAt);
    for (QWidget *panel : overlay->panels())
        EXPECT_EQ(panel->windowOpacity(), 0.0);
    // The old fade had 0.01 left, so 0.02 carries it past its end, while the new panels stay.
    timers->advance(0.02);
    settle();
    // Hidden or already destroyed, either will do.
    for (const auto &panel : shown)
        EXPECT_TRUE(!panel || !panel->isVisible());
    EXPECT_EQ(overlay->panels().size(), 2);
}

TEST_F(OverlayFixture, DismissWithoutACompositorTakesThePanelsAwayAtOnce) {
    overlay->present(walk, Strictness::gentle, endsAt);
    QPointer<QWidget> panel = overlay->panels().first();
    overlay->dismiss();
    EXPECT_TRUE(!panel || !panel->isVisible());
    // Hiding happens within dismiss(), destruction only with the queue.
    settle();
    EXPECT_FALSE(panel);
}

TEST_F(OverlayFixture, StrictnessDecidesWhatIsTakenAndDismissGivesItAllBack) {
    struct Case {
        Strictness strictness;
        bool holds;
    };
    for (const Case c : {Case{Strictness::gentle, false}, Case{Strictness::firm, false},
                         Case{Strictness::strict, true}}) {
        SCOPED_TRACE(std::string(toString(c.strictness)));
        // The fakes add up over the loop, so each strictness starts from zero.
        platform->grabbed.clear();
        platform->released.clear();
        inhibitor->acquires = inhibitor->releases = 0;

        overlay->present(walk, c.strictness, endsAt);
        EXPECT_EQ(overlay->isStrict(), c.holds);
        EXPECT_EQ(inhibitor->held, c.holds);
        EXPECT_EQ(platform->grabbed.size(), c.holds ? 1u : 0u);
        if (c.holds) {
            EXPECT_EQ(platform->grabbed[0], overlay->panels()[0]) << "the main screen's panel";
        }
        overlay->dismiss();
        EXPECT_FALSE(inhibitor->held);
        // dismiss() gives the inhibitor back even if nothing was taken, so this is 1 for all
        // three; the keyboard is released only after a grab.
        EXPECT_EQ(inhibitor->releases, 1);
        EXPECT_EQ(platform->released.size(), c.holds ? 1u : 0u);
        settle();
    }
    // One more strict break: the message must still stand there once and alone, as the whole list
    // is compared.
    overlay->present(walk, Strictness::strict, endsAt);
    overlay->dismiss();
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Strict break: force quit cannot be "
                                                         "switched off on this desktop; skipped")})
        << "said once, in the presenter's own log";
}

TEST_F(OverlayFixture, AFirmRefreshKeepsAStrictBreaksHoldUntilDismissal) {
    overlay->present(walk, Strictness::strict, endsAt);
    // A present() over a shown break does not lower the hold to its own strictness; acquires stays
    // at 1 because what is held is not taken again.
    overlay->present(walk, Strictness::firm, endsAt);
    EXPECT_TRUE(overlay->isStrict());
    EXPECT_TRUE(inhibitor->held);
    EXPECT_EQ(inhibitor->acquires, 1);
    overlay->dismiss();
    EXPECT_FALSE(inhibitor->held);
}

TEST_F(OverlayFixture, TheKeyboardIsTriedAgainUntilItIsFreeAndFollowsTheMainPanel) {
    using Grab = PanelPlatform::Grab;
    platform->main = screen(0);
    // One answer for each try: present() makes the first, two retries at keyboardRetrySeconds use
    // up the others, which gives three grabs.
    platform->grabAnswers = {Grab::busy, Grab::busy, Grab::held};
    overlay->present(walk, Strictness::strict, endsAt);
    EXPECT_EQ(platform->grabbed.size(), 1u);
    timers->advance(OverlayBreakPresenter::keyboardRetrySeconds * 2);
    EXPECT_EQ(platform->grabbed.size(), 3u);
    timers->advance(5.0);
    EXPECT_EQ(platform->grabbed.size(), 3u) << "held: no more tries";
    EXPECT_EQ(platform->grabbed.back(), overlay->panels()[0]);

    // The main screen's panel is made anew on a screen change; the keyboard moves with it.
    QPointer<QWidget> old = overlay->panels()[0];
    platform->main = screen(1);
    // The rebuild makes panel 1 the main one, so there is one release, of the old panel, and a new
    // grab.
    emit screen(1)->geometryChanged(screen(1)->geometry());
    settle();
    ASSERT_EQ(platform->released.size(), 1u);
    EXPECT_EQ(platform->released[0], old.data());
    EXPECT_EQ(platform->grabbed.back(), overlay->panels()[1]);

    platform->grabAnswers = {Grab::unsupported};
    overlay->dismiss();
    overlay->present(walk, Strictness::strict, endsAt);
    // Counted after present(), which makes its own try; a retry timer would raise the number
    // during the next five seconds.
    const auto tries = platform->grabbed.size();
    timers->advance(5.0);
    EXPECT_EQ(platform->grabbed.size(), tries) << "a platform without grabs is not pestered";
}

TEST_F(OverlayFixture, AClickOnTheOtherScreensPanelReachesItsContentAtOnce) {
    platform->main = screen(0);
    overlay->present(walk, Strictness::gentle, endsAt);
    // Panel 1 is not the main one here, so its content is the reduced one.
    Placeholder *reduced = content(1);
    QTest::mouseClick(reduced, Qt::LeftButton);
    EXPECT_EQ(reduced->presses, 1);
}

} // namespace
} // namespace orvane::app
