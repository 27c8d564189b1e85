// The library window over a controller on real files, offscreen: it follows the controller's
// tab at once, replaces the pane on every change and on closing, takes the other tabs' panes
// from its factories, keeps its caption to one line and is never smaller than 1080 by 680
// points nor larger than the screen.
#include "library_support.h"

#include "library/librarywindow.h"
#include "library/timelinespane.h"
#include "report/statspane.h"
#include "theme/motion.h"
#include "widgets/ovbutton.h"
#include "widgets/pointerfeedback.h"
#include "widgets/segmentbar.h"
#include "widgets/textline.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

class LibraryWindowTest : public SmallLibraryTest {
protected:
    void TearDown() override {
        window.reset();
        SmallLibraryTest::TearDown();
    }
    LibraryWindow &make(LibraryWindow::Panes panes = {}) {
        window = std::make_unique<LibraryWindow>(c(), LibraryContext{}, std::move(panes));
        c().openLibrary = [this] { window->show(); };
        return *window;
    }
    void settle() {
        rig.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<LibraryWindow> window;
};

// A pane that says which tab made it.
QWidget *namedPane(QWidget *parent, const char *name) {
    auto *w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

TEST_F(LibraryWindowTest, FollowsTheControllersTabAtOnceWithAFreshPaneEachTime) {
    int blocksMade = 0;
    make({[&](QWidget *p) {
              ++blocksMade;
              return namedPane(p, "blocks");
          },
          [](QWidget *p) { return namedPane(p, "stats"); }});
    EXPECT_EQ(window->pane(), nullptr); // nothing is built before the window shows
    c().showBlocks(std::nullopt);
    settle();
    ASSERT_TRUE(window->isVisible());
    ASSERT_TRUE(window->pane());
    EXPECT_EQ(window->pane()->objectName(), QStringLiteral("blocks"));
    EXPECT_EQ(window->tabBar()->selectedIndex(), 1);
    EXPECT_EQ(window->caption()->text(),
              QStringLiteral("A block is a stretch of time with a name, a length and a rule for "
                             "your computer."));

    QPointer<QWidget> blocks = window->pane();
    c().showStats(); // the open window switches at once
    EXPECT_EQ(window->pane()->objectName(), QStringLiteral("stats"));
    EXPECT_EQ(window->tabBar()->selectedIndex(), 2);
    EXPECT_EQ(window->caption()->text(), QStringLiteral("Where your time went, block by block."));
    settle();
    EXPECT_FALSE(blocks); // the pane that was shown is gone with its state

    c().showRoutines(lib.c.id);
    auto *timelines = qobject_cast<TimelinesPane *>(window->pane());
    ASSERT_TRUE(timelines);
    EXPECT_EQ(timelines->selection(), lib.c.id);
    EXPECT_EQ(window->caption()->text(),
              QStringLiteral("A timeline is your blocks in your order. Start it from the panel."));

    c().showBlocks(std::nullopt);
    c().showBlocks(std::nullopt); // the same tab again keeps its pane
    EXPECT_EQ(blocksMade, 2);
}

TEST_F(LibraryWindowTest, TheTabBarSetsTheControllersTab) {
    make();
    window->show();
    settle();
    const std::vector<QRectF> segments =
        segmentRects(3, QRectF(QPointF(), window->tabBar()->size()));
    const auto click = [&](int i) {
        const QPoint at = segments[static_cast<std::size_t>(i)].center().toPoint();
        QWidget *hit = window->tabBar()->childAt(at);
        ASSERT_TRUE(hit);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window->tabBar(), at));
    };
    click(2);
    settle();
    EXPECT_EQ(c().libraryTab(), LibraryTab::stats);
    EXPECT_FALSE(qobject_cast<TimelinesPane *>(window->pane()));
    click(0);
    settle();
    EXPECT_TRUE(qobject_cast<TimelinesPane *>(window->pane()));
}

// The controls of `window` that show a focus ring now, by their names.
std::vector<std::string> ringsShown(QWidget &window) {
    std::vector<std::string> out;
    for (const PointerFeedback *f : window.findChildren<PointerFeedback *>())
        if (f->showsFocus()) {
            const auto *b = qobject_cast<const QAbstractButton *>(f->parent());
            out.push_back(b ? (b->text().isEmpty() ? b->accessibleName() : b->text()).toStdString()
                            : std::string("?"));
        }
    return out;
}

// A click that takes away the part holding the focus (the weekly report's "Start timeline",
// a pane's button that changes the tab) leaves no ring on the control the focus moves to; a
// ring shows only after keyboard use.
TEST_F(LibraryWindowTest, AClickThatTakesItsButtonAwayLeavesNoFocusRing) {
    c().select(lib.a);
    make({[](QWidget *p) { return namedPane(p, "blocks"); },
          [this](QWidget *p) -> QWidget * {
              auto *pane = namedPane(p, "stats");
              auto *toBlocks = new PrimaryButton(QStringLiteral("To blocks"), {}, pane);
              QObject::connect(toBlocks, &QAbstractButton::clicked, pane,
                               [this] { c().showBlocks(std::nullopt); });
              return pane;
          }});
    const auto activate = [&] {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        settle();
    };

    c().showStats();
    activate();
    auto *toBlocks = window->pane()->findChild<PrimaryButton *>();
    ASSERT_TRUE(toBlocks);
    QTest::mouseClick(toBlocks, Qt::LeftButton, {}, toBlocks->rect().center());
    settle();
    EXPECT_EQ(window->paneTab(), LibraryTab::blocks);
    EXPECT_EQ(ringsShown(*window), std::vector<std::string>{});

    // The real weekly report, on a week with nothing in it.
    window.reset();
    make();
    c().showStats();
    activate();
    auto *report = qobject_cast<StatsPane *>(window->pane());
    ASSERT_TRUE(report);
    ASSERT_TRUE(report->startButton());
    QTest::mouseClick(report->startButton(), Qt::LeftButton, {},
                      report->startButton()->rect().center());
    settle();
    EXPECT_FALSE(std::holds_alternative<phase::Idle>(c().state().phase));
    EXPECT_EQ(report->startButton(), nullptr);
    EXPECT_EQ(ringsShown(*window), std::vector<std::string>{});
    EXPECT_TRUE(window->isActiveWindow());

    // From the keyboard the ring moves on with the focus.
    c().send(ev::Stop{});
    settle();
    ASSERT_TRUE(report->startButton());
    report->startButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(report->startButton(), Qt::Key_Space);
    settle();
    EXPECT_FALSE(std::holds_alternative<phase::Idle>(c().state().phase));
    EXPECT_EQ(ringsShown(*window).size(), 1u);
}

TEST_F(LibraryWindowTest, LeavingTheTimelinesTabAndComingBackPicksAfresh) {
    c().select(lib.b);
    make();
    c().showRoutines(lib.d.id);
    settle();
    auto *pane = qobject_cast<TimelinesPane *>(window->pane());
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->selection(), lib.d.id);
    c().showStats();
    c().setLibraryTab(LibraryTab::timelines);
    pane = qobject_cast<TimelinesPane *>(window->pane());
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->selection(), lib.b.id); // the selected one, not the one shown before
}

TEST_F(LibraryWindowTest, ClosingDropsThePaneAndReopeningShowsTheTabAfresh) {
    make();
    c().showRoutines(lib.d.id);
    settle();
    QPointer<QWidget> first = window->pane();
    ASSERT_TRUE(first);
    window->close();
    settle();
    EXPECT_FALSE(first);
    EXPECT_EQ(window->pane(), nullptr);
    c().setLibraryTab(LibraryTab::stats); // while closed only the tab changes
    EXPECT_EQ(window->pane(), nullptr);
    c().showRoutines(std::nullopt);
    settle();
    auto *pane = qobject_cast<TimelinesPane *>(window->pane());
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->selection(), c().selectedRoutine()->id);
}

TEST_F(LibraryWindowTest, NeverSmallerThanItsMinimumNorLargerThanTheScreen) {
    make();
    window->show();
    settle();
    const QSize avail = window->screen()->availableGeometry().size();
    EXPECT_EQ(window->minimumSize(), QSize(1080, 680).boundedTo(avail));
    window->resize(300, 200);
    EXPECT_GE(window->width(), window->minimumWidth());
    EXPECT_GE(window->height(), window->minimumHeight());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Timelines and Blocks"));
    EXPECT_EQ(window->tabBar()->width(), 400);
    EXPECT_EQ(window->tabBar()->mapTo(window.get(), QPoint()).x(), 24);
}

TEST_F(LibraryWindowTest, ALongCaptionIsCutToOneLine) {
    TextLine line(textFont(TextStyle::callout), Tone::secondary);
    line.setText(LibraryWindow::captionOf(LibraryTab::blocks) + QStringLiteral("\nsecond line"));
    line.resize(120, line.sizeHint().height());
    const QString shown = line.shownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QLatin1Char('\n')));
    EXPECT_EQ(line.sizeHint().height(), line.minimumSizeHint().height());
}

} // namespace
