/*
 * Checks a notice panel and a cue panel against a fake platform and hand-driven timers, so a test
 * decides which screen is the main one, whether there is a compositor and when time passes. A
 * shared base fixture owns those fakes; each derived fixture builds one panel on them, with a
 * factory that returns placeholder widgets and records its calls. A test shows something, moves
 * the clock close to a moment that matters, and reads the panel's visibility, opacity, geometry or
 * mask. Removed content goes by deferred deletion, so the event queue is settled before looking
 * for it.
 */
#include "fakes/fakepanelplatform.h"
#include "fakes/manualtimers.h"
#include "panels/placeholder.h"
#include "platform/panels/cuepanel.h"
#include "platform/panels/noticepanel.h"
#include "theme/shapes.h"
#include "theme/style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using testing::FakePanelPlatform;
using testing::ManualTimers;
using testing::Placeholder;

// As a base class its members are built before those of the derived fixtures, whose initialisers
// already pass platform and timers to the panel. Both are shared pointers because the panel and
// the test work on the same objects.
struct PanelsFixture : ::testing::Test {
    std::shared_ptr<FakePanelPlatform> platform = std::make_shared<FakePanelPlatform>();
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();

    static QScreen *screen(int i) { return QGuiApplication::screens().at(i); }
    // processEvents() alone does not destroy what deleteLater() was called on here, because no
    // outer event loop is running; the second call delivers those deletions explicitly.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Runs while the derived fixture's panel still exists. The compositor switch is not part of
    // the fixture, so a test that turned it on would otherwise leave it on for the next one.
    void TearDown() override {
        settle();
        setCompositorActive(false); // each test picks the compositor itself
    }
};

// The notice ---------------------------------------------------------------------------------

struct NoticeFixture : PanelsFixture {
    int made = 0;
    // Read by the factory when a notice is shown, not when it is made, so a test can change it at
    // any time before show().
    QSize viewSize{360, 120};
    std::unique_ptr<NoticePanel> notice = makeNotice();

    // Each notice's view: its app name on a placeholder of viewSize.
    std::unique_ptr<NoticePanel> makeNotice() {
        return std::make_unique<NoticePanel>(
            [this](const BlockedNoticeContent &c) {
                ++made;
                return new Placeholder(c.appName, QColor(30, 30, 60), viewSize);
            },
            platform, timers);
    }
    void show(const QString &appName) {
        BlockedNoticeContent c;
        c.appName = appName;
        notice->show(std::move(c));
    }
    bool visible() const { return notice->panel() && notice->panel()->isVisible(); }
    // Empty when there is no panel, no placeholder in it, or only a hidden one. findChild()
    // returns a single match, so settle first if the content was just replaced.
    QString text() const {
        auto *p = notice->panel() ? notice->panel()->findChild<Placeholder *>() : nullptr;
        return p && !p->isHidden() ? p->text() : QString();
    }
};

TEST_F(NoticeFixture, AtMostThreeNoticesInAnySixtySeconds) {
    // Each request at its time (seconds) and whether it shows a notice.
    struct Case {
        std::vector<Seconds> at;
        std::vector<bool> shown;
    };
    // A request shows if fewer than three earlier ones lie within the 60 seconds before it. At
    // 63.5 in the second case all four are older than that; at 70.5 in the fourth only those at 20
    // and 30 are left. At exactly 60 in the fifth, the request at 0 no longer counts, so two
    // remain.
    const Case cases[] = {
        {{0, 1, 2, 3}, {true, true, true, false}},
        {{0, 1, 2, 3, 63.5}, {true, true, true, false, true}},
        // The silent fourth still counts: the fifth, 60 s after the first, is silent too.
        {{0, 10, 20, 30, 60}, {true, true, true, false, false}},
        {{0, 10, 20, 30, 70.5}, {true, true, true, false, true}},
        {{0, 59.9, 59.95, 60}, {true, true, true, true}},
        {{0, 30, 89.9, 119.9}, {true, true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.at));
        notice = makeNotice();
        const Seconds start = timers->monotonicNow();
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            // The clock keeps running from case to case, so times are taken from start and the
            // step is what is left to the due time: from 3 to 63.5 it is 60.5 seconds.
            timers->advance(start + c.at[i] - timers->monotonicNow());
            made = 0;
            show(QStringLiteral("try %1").arg(i));
            EXPECT_EQ(made == 1, c.shown[i]) << "request " << i;
        }
        timers->advance(10);
    }
}

TEST_F(NoticeFixture, ANoticeStaysFiveSecondsFromItsOwnAppearance) {
    setCompositorActive(true);
    show(QStringLiteral("first"));
    EXPECT_TRUE(visible());
    EXPECT_EQ(notice->panel()->windowOpacity(), 0.0);
    timers->advance(NoticePanel::fadeInSeconds);
    EXPECT_EQ(notice->panel()->windowOpacity(), 1.0);

    // Brings the clock to exactly 3.0 seconds after the first notice, whatever the fade-in takes.
    timers->advance(3.0 - NoticePanel::fadeInSeconds);
    show(QStringLiteral("second"));
    settle();
    EXPECT_EQ(text(), QStringLiteral("second"));
    EXPECT_EQ(notice->panel()->windowOpacity(), 0.0) << "fades in again from transparent";

    timers->advance(4.9); // 7.9 s after the first: the first's hide never comes
    EXPECT_TRUE(visible());
    EXPECT_EQ(notice->panel()->windowOpacity(), 1.0);
    // The second notice appeared at 3.0 and stays until 8.0; the clock stands at 7.9, so 0.1
    // starts its fade and the rest ends it.
    timers->advance(0.1 + NoticePanel::fadeOutSeconds);
    EXPECT_FALSE(visible());
}

TEST_F(NoticeFixture, ANoticeShownWhileTheLastOneFadesOutStays) {
    setCompositorActive(true);
    show(QStringLiteral("first"));
    timers->advance(1.0);
    notice->hide();
    // Halfway through the fade, the first notice's end is still to come; if show() did not cancel
    // it, it would hide the second notice or leave it transparent.
    timers->advance(NoticePanel::fadeOutSeconds / 2);
    show(QStringLiteral("second"));
    timers->advance(1.0);
    EXPECT_TRUE(visible());
    EXPECT_EQ(notice->panel()->windowOpacity(), 1.0);
}

TEST_F(NoticeFixture, CentredAtTheTopOfTheMainScreenWithoutTakingTheFocus) {
    platform->main = screen(1);
    viewSize = {400, 140};
    show(QStringLiteral("Blocked"));
    QWidget *panel = notice->panel();
    ASSERT_TRUE(panel);
    const QRect area = screen(1)->availableGeometry();
    EXPECT_EQ(panel->geometry(),
              QRect(area.x() + (area.width() - 400) / 2, area.y() + NoticePanel::topGap, 400, 140));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(panel->isActiveWindow());
    ASSERT_FALSE(platform->prepared.empty());
    EXPECT_EQ(platform->prepared.back().second, PanelRole::notice);
    // No compositor: the window is cut to the content's rounded shape.
    EXPECT_FALSE(panel->mask().isEmpty());
    EXPECT_FALSE(panel->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(panel->mask().contains(QPoint(200, 70)));

    // Its buttons take clicks even so.
    auto *content = panel->findChild<Placeholder *>();
    QTest::mouseClick(content, Qt::LeftButton);
    EXPECT_EQ(content->presses, 1);
}

TEST_F(NoticeFixture, WithoutAMainScreenNothingShowsButTheRequestCounts) {
    platform->main = nullptr;
    show(QStringLiteral("lost"));
    EXPECT_FALSE(notice->panel());
    platform->main.reset();
    made = 0;
    for (int i = 0; i < 3; ++i)
        show(QStringLiteral("again"));
    EXPECT_EQ(made, 2) << "the unseen request was the first of the minute's three";
}

TEST_F(NoticeFixture, TheContentsOwnCloseButtonCanHideIt) {
    // The notice's "Back to work" calls hide() from inside its own click.
    show(QStringLiteral("close me"));
    QPointer<Placeholder> content = notice->panel()->findChild<Placeholder *>();
    ASSERT_TRUE(content);
    // Called from a click handler of the content, hide() must not delete that content on the spot,
    // or the handler would return into a destroyed widget.
    notice->hide();
    EXPECT_FALSE(visible());
    notice->hide(); // again: harmless
    show(QStringLiteral("next"));
    EXPECT_TRUE(visible());
    settle();
    EXPECT_FALSE(content) << "the old content went once its events were done";
}

// The cue ------------------------------------------------------------------------------------

TEST(CueDisplaySeconds, ByMood) {
    const std::pair<Mood, Seconds> cases[] = {
        {Mood::focus, 3.2}, {Mood::rest, 4.5},  {Mood::away, 4.5}, {Mood::idle, 4.0},
        {Mood::move, 4.0},  {Mood::media, 4.0}, {Mood::done, 4.0}, {Mood::paused, 4.0},
    };
    for (const auto &[mood, seconds] : cases)
        EXPECT_EQ(cueDisplaySeconds(mood), seconds) << static_cast<int>(mood);
}

// A cue of this mood whose view is a placeholder of the given size (the whole panel), headed by
// `word`.
MoodCueInfo cueOf(Mood mood, const QString &word = QStringLiteral("Focus"),
                  QSize size = {576, 126}) {
    MoodCueInfo info;
    info.id = Uuid::random();
    info.mood = mood;
    info.word = word;
    // Carries the wanted size to CueFixture's factory as text, such as 576x126, since the factory
    // gets nothing but this info.
    info.detail = QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
    return info;
}

struct CueFixture : PanelsFixture {
    std::vector<MoodCueInfo> made;
    std::unique_ptr<CuePanel> cue = std::make_unique<CuePanel>(
        [this](const MoodCueInfo &info) {
            made.push_back(info);
            const QStringList size = info.detail.split(QLatin1Char('x'));
            return new Placeholder(info.word, QColor(20, 20, 20),
                                   {size.value(0).toInt(), size.value(1).toInt()});
        },
        platform, timers);

    bool visible() const { return cue->panel() && cue->panel()->isVisible(); }
};

TEST_F(CueFixture, AFocusCueHidesAfterItsTimeAndIsGoneWhenTheFadeEnds) {
    setCompositorActive(true);
    const MoodCueInfo info = cueOf(Mood::focus);
    cue->show(info);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].id, info.id) << "the factory gets the cue as given";
    // The focus cue stays 3.2 seconds: at 3.19 it is untouched, at 3.20 the fade begins, and it is
    // hidden only fadeOutSeconds after that.
    timers->advance(3.19);
    EXPECT_TRUE(visible());
    EXPECT_EQ(cue->panel()->windowOpacity(), 1.0);
    timers->advance(0.01);
    EXPECT_TRUE(visible()) << "fading";
    timers->advance(CuePanel::fadeOutSeconds - 0.01);
    EXPECT_TRUE(visible());
    timers->advance(0.01);
    EXPECT_FALSE(visible());
    settle();
    EXPECT_FALSE(cue->panel()->findChild<Placeholder *>()) << "the content is removed";
}

TEST_F(CueFixture, WithoutACompositorTheCueGoesAtOnce) {
    cue->show(cueOf(Mood::focus));
    timers->advance(3.2);
    EXPECT_FALSE(visible());
}

TEST_F(CueFixture, ASecondCueRestartsTheTime) {
    cue->show(cueOf(Mood::focus, QStringLiteral("one")));
    timers->advance(1.0);
    cue->show(cueOf(Mood::focus, QStringLiteral("two")));
    // Now 4.19 seconds after the first cue and 3.19 after the second: past the first's 3.2, just
    // short of the second's end, which falls at 4.2.
    timers->advance(3.19);
    EXPECT_TRUE(visible()) << "the first cue's hide never runs";
    timers->advance(0.01);
    EXPECT_FALSE(visible());
}

TEST_F(CueFixture, ACueShownDuringTheFadeOutStaysAtFullOpacity) {
    setCompositorActive(true);
    cue->show(cueOf(Mood::focus, QStringLiteral("one")));
    timers->advance(3.4); // fading
    cue->show(cueOf(Mood::rest, QStringLiteral("two")));
    EXPECT_EQ(cue->panel()->windowOpacity(), 1.0);
    timers->advance(1.0);
    EXPECT_TRUE(visible());
    EXPECT_EQ(cue->panel()->windowOpacity(), 1.0);
    // Together with the 1.0 above this is the 4.5 seconds of a rest cue, plus its fade.
    timers->advance(3.5 + CuePanel::fadeOutSeconds);
    EXPECT_FALSE(visible());
}

TEST_F(CueFixture, HideFadesAtOnceAndCancelsTheTimer) {
    setCompositorActive(true);
    cue->hide(); // no panel yet: nothing
    EXPECT_FALSE(cue->panel());
    cue->show(cueOf(Mood::move));
    cue->hide();
    timers->advance(CuePanel::fadeOutSeconds);
    EXPECT_FALSE(visible());
    EXPECT_EQ(timers->pending(), 0u);
    cue->hide(); // hidden: fades and orders out once more without effect
    timers->advance(1.0);
    EXPECT_FALSE(visible());
}

TEST_F(CueFixture, HangsCentredFromTheTopOfTheMainScreenAndLetsClicksThrough) {
    platform->main = screen(1);
    const QMargins pad = CuePanel::padding;
    // The panel is the island plus its padding on every side, so the size asked for is the 280 by
    // 60 island grown by that padding.
    const QSize size = QSize(280, 60).grownBy(pad);
    cue->show(cueOf(Mood::rest, QStringLiteral("Rest"), size));
    QWidget *panel = cue->panel();
    ASSERT_TRUE(panel);
    const QRect area = screen(1)->availableGeometry();
    // The panel touches the top of the available area without a gap; the island lies lower by the
    // top padding.
    EXPECT_EQ(panel->geometry(),
              QRect(QPoint(area.x() + (area.width() - size.width()) / 2, area.y()), size));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_FALSE(panel->isActiveWindow());
    EXPECT_EQ(platform->prepared.back().second, PanelRole::cue);
    // Without a compositor only the island shows, not its padding: the island's rounded shape,
    // not a capsule's.
    const QRegion mask = panel->mask();
    EXPECT_FALSE(mask.contains(QPoint(10, 10)));
    EXPECT_TRUE(mask.contains(QPoint(pad.left() + 140, pad.top() + 30)));
    EXPECT_EQ(mask.boundingRect(), QRect(QPoint(pad.left(), pad.top()), QSize(280, 60)));
    const QRectF island(QPointF(pad.left(), pad.top()), QSizeF(280, 60));
    // A capsule 60 high has corners of 30 and the same bounding rectangle, so the difference from
    // 28 only shows when the whole region is compared. Both masks must come from the same path
    // turned into the same integer polygon.
    EXPECT_EQ(
        mask,
        QRegion(continuousRoundedRect(island, CuePanel::islandRadius).toFillPolygon().toPolygon()))
        << "cut to the island's corners of 28, not to a capsule of half its height";
}

TEST_F(CueFixture, WithoutAMainScreenNothingIsShownOrScheduled) {
    platform->main = nullptr;
    cue->show(cueOf(Mood::done));
    EXPECT_FALSE(cue->panel());
    // The screen is looked up before the factory is called, so no content is built that would have
    // no panel.
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(timers->pending(), 0u);
}

} // namespace
} // namespace orvane::app
