// The popover on the offscreen platform over a controller with fakes: each phase drawn with
// reduce motion on (and written to the build folder), the rows' texts shown as typed, the
// keys, the exit page, the library hook and the window's opening and closing.
#include "app/palette_support.h"
#include "controller_support.h"
#include "fakes/manualanimationdriver.h"
#include "fakes/paintcounter.h"
#include "theme/outsidename.h"

#include "screens/emergencyexitview.h"
#include "shell/popover/actionsrow.h"
#include "shell/popover/popoverfooter.h"
#include "shell/popover/popovermotion.h"
#include "shell/popover/popoverview.h"
#include "shell/popover/popoverwindow.h"
#include "shell/popover/routinepicker.h"
#include "shell/popover/statering.h"
#include "shell/popover/stepstrip.h"
#include "shell/popover/timelinehalo.h"
#include "theme/digitroll.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "widgets/statedial.h"
#include "widgets/statuschip.h"
#include "widgets/textline.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

bool near(QColor a, QColor b, int tolerance = 16) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Deep work (focus), Walk (movement break), Tea (free break), Deep work again.
struct Library {
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep <b>work</b>", "laptopcomputer", 25,
                                  {"code"}, movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile tea = Profile::block(BlockRole::rest, "Tea", "cup.and.saucer.fill", 5,
                                 movement::TimerOnly{60}, std::nullopt);
    Routine day = Routine::make(Uuid::random(), "My <i>day</i> & more", "sun.max.fill",
                                {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk),
                                 RoutineStep::fromBlock(tea), RoutineStep::fromBlock(deep)},
                                true, Strictness::gentle);
    Routine other = Routine::make(Uuid::random(), "Other", "leaf", {RoutineStep::fromBlock(deep)},
                                  false, Strictness::gentle);

    void seed(ControllerRig &rig) const { rig.seed({deep, walk, tea}, {day, other}); }
};

class PopoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
        saved_ = QApplication::palette();
        QApplication::setPalette(paletteFor(Appearance::dark));
        lib.seed(rig);
        rig.launch();
        c().select(lib.day);
    }
    void TearDown() override {
        window.reset();
        QApplication::setPalette(saved_);
        Motion::setTestFactor(1);
        Motion::overrideReduceMotion(std::nullopt);
    }

    SessionController &c() { return *rig.controller; }

    PopoverWindow &open() {
        if (!window) {
            window = std::make_unique<PopoverWindow>(c(), rig.moods, [this] { ++libraryOpened; });
            window->setScreensSource([] {
                return std::vector<PlacementScreen>{
                    {QRect(0, 0, 1920, 1080), QRect(0, 28, 1920, 1052)}};
            });
        }
        window->showNear(QRect(900, 2, 24, 24));
        rig.settle();
        return *window;
    }

    // Starts the day at `step`.
    void startAt(std::int64_t step) {
        c().chooseStartStep(step);
        c().start();
        rig.settle();
    }

    QImage shot(PopoverView &view) {
        view.refresh();
        QCoreApplication::processEvents();
        QImage image(view.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        view.render(&image);
        return image;
    }

    Library lib;
    ControllerRig rig;
    std::unique_ptr<PopoverWindow> window;
    int libraryOpened = 0;

private:
    QPalette saved_;
};

} // namespace

// ---- Each phase

TEST_F(PopoverTest, EachPhaseDrawsItsRingAndRowsInBothAppearances) {
    struct Case {
        const char *name;
        std::function<void()> reach;
        QString key;
        DialKind kind;
        QString status;
    };
    const Case cases[] = {
        {"idle", [] {}, QStringLiteral("idle"), DialKind::idle, QStringLiteral("Ready")},
        {"focus", [&] { startAt(0); }, QStringLiteral("focus"), DialKind::focus,
         QStringLiteral("Running")},
        {"pending", [&] { startAt(1); }, QStringLiteral("pending"), DialKind::move,
         QStringLiteral("Screen closed")},
        {"verified",
         [&] {
             startAt(1);
             c().send(ev::MovementVerified{});
         },
         QStringLiteral("verified"), DialKind::done, QStringLiteral("Screen open")},
        {"free", [&] { startAt(2); }, QStringLiteral("free"), DialKind::rest,
         QStringLiteral("Free rest")},
        {"paused",
         [&] {
             startAt(0);
             rig.tickAt(at(9, 5));
             c().send(ev::UserIdle{at(9, 4)});
         },
         QStringLiteral("paused"), DialKind::paused, QStringLiteral("Paused")},
        {"ready",
         [&] {
             SessionSettings s = c().settings();
             s.autoStartNextFocus = false;
             c().setSettings(s);
             startAt(2);
             rig.tickAt(at(9, 6));
         },
         QStringLiteral("ready"), DialKind::ready, QStringLiteral("Block over")},
    };
    const QDir out(QStringLiteral(ORVANE_POPOVER_SHOTS));
    out.mkpath(QStringLiteral("."));
    for (const Case &k : cases) {
        c().send(ev::Stop{});
        rig.settle();
        rig.clock = at(9, 0);
        c().clockTick();
        k.reach();
        rig.settle();
        for (Appearance a : {Appearance::dark, Appearance::light}) {
            QApplication::setPalette(paletteFor(a));
            PopoverView view(c(), rig.moods);
            view.resize(view.sizeHint());
            view.show();
            const QImage image = shot(view);
            ASSERT_EQ(view.shared().phaseKey, k.key) << k.name;
            EXPECT_EQ(view.ring()->dial()->kind(), k.kind) << k.name;
            EXPECT_EQ(view.statusChip()->text(), k.status) << k.name;
            EXPECT_EQ(view.width(), 380);
            image.save(
                out.filePath(QStringLiteral("popover-%1-%2.png")
                                 .arg(QLatin1String(k.name),
                                      QLatin1String(a == Appearance::dark ? "dark" : "light"))));
            // The glow behind the ring is the ring's colour: just inside the glow's edge
            // beside the dial, the picture leans to it.
            const QRect ring = view.ring()->geometry().translated(
                view.ring()->parentWidget()->mapTo(&view, QPoint()));
            const QColor glow = image.pixelColor(ring.left() + 10, ring.center().y());
            const QColor tint = view.ring()->ringModel().color;
            const QColor background = Theme(a).color(OVColor::bgBase);
            const auto distance = [](QColor x, QColor y) {
                return std::abs(x.red() - y.red()) + std::abs(x.green() - y.green()) +
                       std::abs(x.blue() - y.blue());
            };
            EXPECT_LE(distance(glow, tint), distance(background, tint) + 1) << k.name;
        }
    }
}

TEST_F(PopoverTest, WhileRunningOtherChipsAndTheNewMenuAreDisabled) {
    startAt(0);
    c().setSelectedRoutineID(lib.other.id); // ignored for the chips: the run decides
    PopoverView view(c(), rig.moods);
    view.show();
    view.refresh();
    ASSERT_EQ(view.picker()->chips().size(), 2u);
    EXPECT_TRUE(view.picker()->chips()[0]->isSelected());
    EXPECT_TRUE(view.picker()->chips()[0]->isEnabled());
    EXPECT_FALSE(view.picker()->chips()[1]->isEnabled());
    EXPECT_FALSE(view.picker()->newButton()->isEnabled());
    // Running strips take no clicks.
    EXPECT_FALSE(view.strip()->timeline()->model().selectable);
}

// ---- Texts as typed

TEST_F(PopoverTest, NamesAreShownAsTypedAndTooltipsEscaped) {
    PopoverView view(c(), rig.moods);
    view.resize(view.sizeHint());
    view.show();
    view.refresh();
    // The strip's name and the ring's title: markup and ampersands are drawn as they stand.
    EXPECT_EQ(view.strip()->nameLabel()->text(), QStringLiteral("My <i>day</i> & more"));
    EXPECT_EQ(view.ring()->center()->title(), QStringLiteral("Deep <b>work</b>"));
    // Tooltips are read as markup by Qt: the name's own signs arrive escaped.
    const QString tip = view.strip()->nameLabel()->toolTip();
    EXPECT_FALSE(tip.contains(QStringLiteral("<i>")));
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;i&gt;day&lt;/i&gt; &amp; more")));
    EXPECT_TRUE(view.picker()->newButton()->toolTip().contains(
        QStringLiteral("New timeline (your blocks in your order) or new block")));
    RoutineChip *chip = view.picker()->chips()[0];
    EXPECT_EQ(chip->accessibleName(), QStringLiteral("My <i>day</i> & more"));
    // Drawn as text, the title's "<b>" takes room of its own: as rich text it would vanish and
    // the capsule would be narrower than for the plain words.
    c().chooseStartStep(1);
    view.refresh();
    const double walk = view.ring()->center()->titleCapsule().width();
    c().chooseStartStep(0);
    view.refresh();
    EXPECT_GT(view.ring()->center()->titleCapsule().width(), walk + 30);
    // Menus double the ampersand Qt would read as an accelerator mark.
    EXPECT_EQ(menuText(QStringLiteral("Tea & cake")), QStringLiteral("Tea && cake"));
    for (QAction *a : view.picker()->newMenu()->actions())
        EXPECT_FALSE(a->text().remove(QStringLiteral("&&")).contains(QLatin1Char('&')));
}

TEST_F(PopoverTest, ChipsAreSelectedForAssistiveTechnology) {
    PopoverView view(c(), rig.moods);
    view.show();
    view.refresh();
    QAccessibleInterface *selected =
        QAccessible::queryAccessibleInterface(view.picker()->chips()[0]);
    QAccessibleInterface *other = QAccessible::queryAccessibleInterface(view.picker()->chips()[1]);
    ASSERT_TRUE(selected && other);
    EXPECT_TRUE(selected->state().selected);
    EXPECT_FALSE(other->state().selected);
    // The ring is one element, read as one label.
    QAccessibleInterface *ring = QAccessible::queryAccessibleInterface(view.ring());
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->childCount(), 0);
    EXPECT_EQ(ring->text(QAccessible::Name),
              nameInSentence(u"Deep <b>work</b>"_qs) + u", 25 minutes left, Block 1 of 4"_qs);
}

// ---- Halo pixels

TEST_F(PopoverTest, HaloDrawsDamagedLengthsAndProgressAsZero) {
    TimelineHalo halo;
    halo.resize(246, 246);
    const auto render = [&] {
        QImage image(halo.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        halo.render(&image);
        return image;
    };
    // -30 minutes weigh nothing: the second step's arc runs all the way round, so the bottom
    // of the ring is green. Taken as it stands, the first step would sweep backwards.
    halo.setInput({{Qt::red, Qt::green}, {-30, 30}, 1, 0, false});
    QImage image = render();
    EXPECT_TRUE(near(image.pixelColor(123, 243), QColor(Qt::green), 40));
    // A progress that is not a number fills nothing of the current step: its track stays faint.
    halo.setInput({{Qt::red}, {25}, 0, std::numeric_limits<double>::quiet_NaN(), true});
    image = render();
    const QColor right = image.pixelColor(243, 123);
    EXPECT_GT(right.red(), 30);
    EXPECT_LT(right.red(), 110);
}

// A running block's progress creeps on every second: the halo repaints the corner round its
// fill's end, and the screen still shows every pixel that moved, across quarter marks and
// steps that start inside a quarter.
TEST_F(PopoverTest, HaloRepaintsAllItsCreepingFillMovesAndLittleElse) {
    TimelineHalo halo;
    halo.resize(246, 246);
    halo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&halo));
    const auto render = [&] {
        QImage image(halo.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        halo.render(&image);
        return image;
    };
    struct Case {
        std::vector<std::int64_t> minutes;
        int current;
        double from, step;
        int steps;
    } cases[] = {{{25, 5, 25, 5}, 0, 0.2, 0.004, 60},
                 {{25, 5, 25, 5}, 2, 0.1, 0.006, 50},
                 {{50, 10}, 0, 0.4, 0.003, 60},
                 {{10, 90}, 1, 0.0, 0.002, 40}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current);
        const std::vector<QColor> colors(c.minutes.size(), QColor(0x81, 0x8C, 0xF8));
        double progress = c.from;
        halo.setInput({colors, c.minutes, c.current, progress, true});
        QCoreApplication::processEvents();
        QImage shown = render();
        int corners = 0, repaints = 0;
        for (int i = 0; i < c.steps; ++i) {
            orvane::app::testing::PaintCounter repainted(&halo);
            progress += c.step;
            halo.setInput({colors, c.minutes, c.current, progress, true});
            QCoreApplication::processEvents();
            const QRegion region = repainted.region; // before the picture taken here adds its own
            const QImage now = render();
            ASSERT_EQ(orvane::app::testing::changedOutside(shown, now, region), 0) << "step " << i;
            if (!region.isEmpty()) {
                ++repaints;
                const QRect part = region.boundingRect();
                corners += part.width() * part.height() < halo.width() * halo.height() / 4;
            }
            shown = now;
        }
        EXPECT_GT(repaints, 0);
        EXPECT_GE(corners, repaints * 3 / 4) << "most repaints are a corner of the ring";
    }
}

// ---- Strip and picker input

TEST_F(PopoverTest, AStripClickChoosesTheStartStep) {
    PopoverView view(c(), rig.moods);
    view.resize(view.sizeHint());
    view.show();
    view.refresh();
    QCoreApplication::processEvents();
    const auto &buttons = view.strip()->timeline()->segmentButtons();
    ASSERT_EQ(buttons.size(), 4u);
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_EQ(c().startStep(), 2);
    EXPECT_EQ(view.shared().shownStep, 2);
    EXPECT_EQ(view.ring()->center()->title(), QStringLiteral("Tea"));
}

TEST_F(PopoverTest, TheWheelScrollsThePickerSideways) {
    for (int i = 0; i < 8; ++i) {
        Routine r = lib.other;
        r.id = Uuid::random();
        r.name = "A timeline with a long name " + std::to_string(i);
        c().save(r);
    }
    PopoverView view(c(), rig.moods);
    view.resize(view.sizeHint());
    view.show();
    view.refresh();
    QCoreApplication::processEvents();
    QScrollBar *bar = view.picker()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QWheelEvent wheel(QPointF(10, 10), view.picker()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.picker()->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0);
}

TEST_F(PopoverTest, ChipMenusOpenTheLibrary) {
    PopoverView view(c(), rig.moods);
    view.show();
    view.refresh();
    int opened = 0;
    c().openLibrary = [&] { ++opened; };
    QMenu *menu = view.picker()->contextMenuFor(view.picker()->chips()[1]);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Edit timeline…"));
    menu->actions()[0]->trigger();
    EXPECT_EQ(c().routineToShow(), lib.other.id);
    EXPECT_EQ(c().libraryTab(), LibraryTab::timelines);
    EXPECT_EQ(opened, 1);
    // "New timeline…" adds one, selects it and opens the library on it.
    const std::size_t before = c().routines().size();
    view.picker()->newMenu()->actions()[0]->trigger();
    ASSERT_EQ(c().routines().size(), before + 1);
    EXPECT_EQ(c().selectedRoutineID(), c().routines().back().id);
    EXPECT_EQ(c().routineToShow(), c().routines().back().id);
    EXPECT_EQ(opened, 2);
}

// ---- Keys

TEST_F(PopoverTest, CtrlDigitPicksAChipButNotWhileTypingOrOnTheExitPage) {
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *field = new QLineEdit(&host);
    layout->addWidget(field);
    auto *view = new PopoverView(c(), rig.moods);
    layout->addWidget(view);
    host.show();
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    view->picker()->setFocus();

    QTest::keyClick(&host, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(c().selectedRoutineID(), lib.other.id);

    field->setFocus();
    ASSERT_TRUE(textInputHasFocus());
    QTest::keyClick(field, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(c().selectedRoutineID(), lib.other.id);

    view->picker()->setFocus();
    QTest::keyClick(&host, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(c().selectedRoutineID(), lib.day.id);

    // The tenth chip and later have no key; a digit beyond the chips does nothing.
    QTest::keyClick(&host, Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(c().selectedRoutineID(), lib.day.id);

    // The exit page stands in for the column: its keys stand back.
    startAt(0);
    view->showEmergencyExit();
    QCoreApplication::processEvents();
    c().setSelectedRoutineID(lib.day.id);
    QTest::keyClick(&host, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(c().state().config->routineID, lib.day.id);
    EXPECT_EQ(c().selectedRoutineID(), lib.day.id);
}

// ---- The exit page

TEST_F(PopoverTest, TheEmergencyExitIsAPageThatGoesWhenTheRunEndsAnotherWay) {
    Routine strict = lib.day;
    strict.strictness = Strictness::strict;
    c().save(strict);
    startAt(0);
    ASSERT_EQ(c().state().strictness(), Strictness::strict);
    PopoverWindow &w = open();
    const QWidgetList before = QApplication::topLevelWidgets();
    w.view()->showEmergencyExit();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.view()->isShowingEmergencyExit());
    EXPECT_TRUE(w.view()->emergencyExit()->isVisible());
    EXPECT_FALSE(w.view()->column()->isVisible());
    // A page of the popup, not a window of its own: the popup stays open.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before.size());
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.view()->emergencyExit()->width(), 380);
    // The popup is as tall as the page it shows, not as the column behind it.
    EXPECT_LT(w.view()->sizeHint().height(), w.view()->column()->sizeHint().height());
    EXPECT_EQ(w.height(), w.view()->sizeHint().height());

    // The run ends by another way (the break screen's own exit): the sentence can never end
    // a later run.
    c().send(ev::EmergencyExitConfirmed{});
    rig.settle();
    EXPECT_FALSE(w.view()->isShowingEmergencyExit());
    EXPECT_TRUE(w.view()->column()->isVisible());
    startAt(0);
    EXPECT_FALSE(w.view()->isShowingEmergencyExit());
}

// ---- The window

TEST_F(PopoverTest, EveryShowSetsTheLibraryHookWithoutALogLine) {
    c().openLibrary = nullptr;
    const auto mark = rig.mark();
    PopoverWindow &w = open();
    ASSERT_TRUE(c().openLibrary);
    c().openLibrary();
    EXPECT_EQ(libraryOpened, 1);
    // Someone else takes the hook; the next show sets it again.
    c().openLibrary = [] {};
    w.close();
    open();
    c().openLibrary();
    EXPECT_EQ(libraryOpened, 2);
    EXPECT_TRUE(rig.linesSince(mark).filter(QStringLiteral("[ui]")).isEmpty());
}

TEST_F(PopoverTest, PlacedUnderTheIconAndToggled) {
    PopoverWindow &w = open();
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.geometry().top(), 30);
    EXPECT_EQ(w.geometry().center().x(), 912 - 1);
    EXPECT_EQ(w.width(), 380);
    EXPECT_TRUE(QRect(0, 28, 1920, 1052).contains(w.geometry()));
    w.toggleNear(QRect(900, 2, 24, 24));
    EXPECT_FALSE(w.isOpen());
    w.toggleNear(QRect(900, 2, 24, 24));
    EXPECT_TRUE(w.isOpen());
    // Without an icon's geometry: at the top edge of the screen under the pointer.
    w.close();
    w.setCursorSource([] { return std::optional<QPoint>(QPoint(300, 700)); });
    w.showNear(std::nullopt);
    EXPECT_EQ(w.geometry().topLeft(), QPoint(110, 32));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::Popup));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(PopoverTest, EscapeClosesItAndABreakClosesItSoTheBreakGetsTheKeyboard) {
    PopoverWindow &w = open();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isOpen());
    open();
    startAt(0);
    EXPECT_TRUE(w.isOpen()); // a focus block presents nothing
    c().send(ev::Stop{});
    startAt(1);
    ASSERT_TRUE(std::holds_alternative<phase::BreakPending>(c().state().phase));
    EXPECT_FALSE(w.isOpen());
}

TEST_F(PopoverTest, WithoutATrayItIsAPlainTitledWindow) {
    PopoverWindow titled(
        c(), rig.moods, [] {}, true);
    EXPECT_FALSE(titled.windowFlags().testFlag(Qt::Popup));
    EXPECT_FALSE(titled.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(titled.windowTitle(), QStringLiteral("Orvane"));
    titled.showNear(std::nullopt);
    EXPECT_TRUE(titled.isOpen());
    titled.close();
    EXPECT_FALSE(titled.isOpen());
}

// A stretch asked for from outside (a drag on the window's edge, the window manager's
// maximize) leaves no blank band under the footer, and the window follows its content as
// it shrinks to the exit page and grows back.
TEST_F(PopoverTest, WithoutATrayTheWindowIsAsTallAsItsContent) {
    Routine strict = lib.day;
    strict.strictness = Strictness::strict;
    c().save(strict);
    startAt(0);
    PopoverWindow titled(
        c(), rig.moods, [] {}, true);
    titled.showNear(std::nullopt);
    rig.settle();
    const int column = titled.view()->sizeHint().height();
    EXPECT_EQ(titled.height(), column);
    titled.resize(PopoverView::columnWidth, column + 240);
    EXPECT_EQ(titled.height(), column) << "stretched past its content";
    EXPECT_EQ(titled.maximumHeight(), column) << "the window manager is told the one height";

    titled.view()->showEmergencyExit();
    rig.settle();
    const int page = titled.view()->sizeHint().height();
    ASSERT_LT(page, column);
    EXPECT_EQ(titled.height(), page);
    EXPECT_EQ(titled.view()->height(), page);
    titled.view()->closeEmergencyExit();
    rig.settle();
    EXPECT_EQ(titled.height(), column);
    EXPECT_EQ(titled.width(), PopoverView::columnWidth);
}

TEST_F(PopoverTest, HiddenItLeavesTheFrameClockStill) {
    Motion::overrideReduceMotion(false);
    FrameClock::shared().refresh();
    PopoverWindow &w = open();
    FrameClock::shared().refresh();
    EXPECT_TRUE(FrameClock::shared().isTicking());
    w.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(FrameClock::shared().isTicking());
    Motion::overrideReduceMotion(true);
}

// The time left counts down, and its digits roll that way: the old out below, the new in from
// above (a count that goes up, like the stats, rolls the other way).
TEST_F(PopoverTest, TheRingsClockRollsDownAsTheTimeLeftCountsDown) {
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    // The roll runs on a clock moved by hand, so a slow tick cannot finish it unseen.
    ManualAnimationDriver driver;
    startAt(0);
    PopoverWindow &w = open();
    const DigitRoll &clock = w.view()->ring()->center()->clock();
    const QString before = clock.text();
    rig.clock = addSeconds(rig.clock, 1);
    c().clockTick();
    rig.settle();
    ASSERT_NE(clock.text(), before);
    EXPECT_EQ(clock.previous(), before);
    EXPECT_TRUE(clock.isRolling()) << "a change on the running clock counts";
    EXPECT_EQ(clock.direction(), RollDirection::down);
    EXPECT_TRUE(driver.advanceUntil([&] { return !clock.isRolling(); }));
    Motion::setTestFactor(0);
    Motion::overrideReduceMotion(true);
}

// ---- Changes of the column

TEST_F(PopoverTest, TheGlowEasesOnAStyleChangeAndThePopupFollowsTheColumnsHeight) {
    Motion::setTestFactor(1); // changes of state animate, also under reduce motion
    // The eases run on a clock moved by hand: under a sanitizer on a busy machine, starting the
    // block alone can take longer than the glow's 0.6 s.
    ManualAnimationDriver driver;
    c().chooseStartStep(1); // the walk: the ring in its coral, styled as a pending break
    PopoverWindow &w = open();
    StateRing *ring = w.view()->ring();
    const QColor idle = ring->glowColor();
    const int idleHeight = w.height();

    // Idle to a focus block: the ring's style and colour change, so the glow eases over 0.6 s;
    // the guide line goes, so the popup shrinks to the new column with the 0.15 s ease-out of
    // reduce motion.
    startAt(0);
    EXPECT_TRUE(ring->isChangingGlow());
    EXPECT_NE(ring->glowColor(), ring->ringModel().color);
    driver.advanceBy(0.3);
    EXPECT_TRUE(ring->isChangingGlow()) << "half way through the glow's ease";
    driver.advanceBy(1.0);
    EXPECT_FALSE(ring->isChangingGlow());
    EXPECT_EQ(ring->glowColor(), ring->ringModel().color);
    EXPECT_NE(ring->glowColor(), idle);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w.height() == w.view()->sizeHint().height(); }, 10000));
    EXPECT_LT(w.height(), idleHeight);
    EXPECT_EQ(w.geometry().top(), 30); // still hanging from the icon

    // A change of tint within one style does not ease.
    c().send(ev::Stop{});
    rig.settle();
    driver.advanceBy(1.0);
    ASSERT_FALSE(ring->isChangingGlow());
    c().chooseStartStep(3);
    rig.settle();
    EXPECT_FALSE(ring->isChangingGlow());
    Motion::setTestFactor(0);
}

// A new phase's action row fades in and grows from 0.94 with the column's spring; under reduce
// motion it only fades, with the 0.15 s ease-out. Settled, the row is drawn plainly again.
TEST_F(PopoverTest, TheActionRowOfANewPhaseGrowsInAndOnlyFadesUnderReduceMotion) {
    EXPECT_EQ(actionRowLook(0, false).scale, 0.94);
    EXPECT_EQ(actionRowLook(0, true).scale, 1);
    EXPECT_EQ(actionRowLook(1, false), TransitionLook{});
    Motion::setTestFactor(1);
    PopoverWindow &w = open();
    PopoverView &view = *w.view();
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "full motion");
        Motion::overrideReduceMotion(reduce);
        ManualAnimationDriver driver;
        startAt(0);
        const TransitionLook first = view.actionsLook();
        EXPECT_LT(first.opacity, 0.1);
        EXPECT_NEAR(first.scale, reduce ? 1.0 : 0.94, 0.01);
        driver.advanceBy(0.06);
        const TransitionLook middle = view.actionsLook();
        EXPECT_GT(middle.opacity, first.opacity);
        EXPECT_LT(middle.opacity, 1);
        if (reduce)
            EXPECT_EQ(middle.scale, 1) << "no scale under reduce motion";
        else
            EXPECT_GT(middle.scale, 0.94);
        driver.advanceBy(1.0);
        EXPECT_EQ(view.actionsLook(), TransitionLook{});
        EXPECT_EQ(view.actionsRow()->graphicsEffect(), nullptr) << "settled, drawn plainly";
        c().send(ev::Stop{});
        rig.settle();
        driver.advanceBy(1.0);
        EXPECT_EQ(view.actionsRow()->graphicsEffect(), nullptr);
    }
    // Closed part-way, the change stops and the row is drawn plainly when it opens again.
    Motion::overrideReduceMotion(false);
    ManualAnimationDriver driver;
    startAt(0);
    ASSERT_NE(view.actionsRow()->graphicsEffect(), nullptr);
    w.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.actionsRow()->graphicsEffect(), nullptr);
    Motion::setTestFactor(0);
    Motion::overrideReduceMotion(true);
}

namespace orvane::app {
namespace {

// A clock too wide for the dial's middle is drawn smaller, down to the least scale; the theme's
// fonts are sized in pixels, so a point size would have made it larger instead.
TEST(RingCenterClock, AClockTooWideForTheMiddleShrinks) {
    RingCenter center;
    center.resize(200, 200);
    StateRingModel model;
    model.clockPointSize = 44;
    struct Case {
        const char *clock;
        bool shrinks;
    } cases[] = {{"25:00", false}, {"123:45:00", true}, {"1234567:45:00", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clock);
        model.clock = QString::fromLatin1(c.clock);
        center.setContent(model, false);
        const QFont f = center.clockFont();
        const QFont full = Theme::timerFont(model.clockPointSize);
        const double width = QFontMetricsF(f).horizontalAdvance(model.clock);
        const double fullWidth = QFontMetricsF(full).horizontalAdvance(model.clock);
        if (!c.shrinks) {
            EXPECT_EQ(f.pixelSize(), full.pixelSize());
            continue;
        }
        EXPECT_LT(f.pixelSize(), full.pixelSize());
        EXPECT_GE(f.pixelSize(), std::floor(full.pixelSize() * ringClockMinimumScale));
        EXPECT_LE(width, std::max(ringCenterWidth, fullWidth * ringClockMinimumScale) + 1);
    }
}

// The roll of the ring's clock, the dial behind it and the status dot move at once during a
// focus block. The roll's frames come on the frame clock's ticks, as the others' do, so that
// they share one repaint per frame instead of adding the animation timer's steps between.
TEST(RingCenterClock, ARollRepaintsOnTheFrameClocksFrames) {
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    // The roll runs on a clock moved by hand, and the frame clock ticks by hand, once for every
    // four of the roll's steps: a roll that repainted on its own steps would outnumber the
    // frames, and however busy the machine, the roll cannot end unseen.
    ManualAnimationDriver driver;
    double now = 1000;
    FrameClock::shared().setTimeSource([&now] { return now; });
    const auto wallClock = qScopeGuard([] { FrameClock::shared().setTimeSource({}); });
    RingCenter center;
    center.resize(200, 200);
    StateRingModel model;
    model.clockPointSize = 44;
    model.clock = QStringLiteral("24:59");
    center.setContent(model, false);
    center.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&center));
    int ticks = 0;
    const auto counting =
        QObject::connect(&FrameClock::shared(), &FrameClock::ticked, [&ticks] { ++ticks; });
    QCoreApplication::processEvents();
    testing::PaintCounter paints(&center);
    model.clock = QStringLiteral("24:58");
    center.setContent(model, true);
    ASSERT_TRUE(center.clock().isRolling());
    for (int step = 0; step < 4000 && center.clock().isRolling(); ++step) {
        driver.advanceBy(0.004);
        if (step % 4 == 3) {
            now += 0.016;
            FrameClock::shared().tick();
        }
    }
    ASSERT_FALSE(center.clock().isRolling());
    now += 0.016;
    FrameClock::shared().tick();
    QCoreApplication::processEvents();
    QObject::disconnect(counting);
    EXPECT_GT(paints.count, 2) << "the roll is seen";
    EXPECT_LE(paints.count, ticks) << ticks << " frames of the clock";
    Motion::setTestFactor(0);
    Motion::overrideReduceMotion(std::nullopt);
}

// Motion on, animations driven by hand, and a ring centre showing `from` at the clock's size.
struct MotionOn {
    MotionOn() {
        Motion::overrideReduceMotion(false);
        Motion::setTestFactor(1);
    }
    ~MotionOn() {
        Motion::setTestFactor(0);
        Motion::overrideReduceMotion(std::nullopt);
    }
    MotionOn(const MotionOn &) = delete;
    MotionOn &operator=(const MotionOn &) = delete;
};
struct RollRig {
    explicit RollRig(const char *from) {
        center.resize(200, 200);
        model.clockPointSize = 44;
        model.clock = QString::fromLatin1(from);
        center.setContent(model, false);
    }
    MotionOn motion;
    ManualAnimationDriver driver;
    RingCenter center;
    StateRingModel model;
};

// A second of a running block rolls the last digit only: its frames repaint that digit's cell,
// not the whole row with the dial and the wash behind it, and what the screen shows after each
// frame is what a fresh paint of the whole centre shows. A roll that changes the text's width
// moves every digit, and repaints the row.
TEST(RingCenterClock, ARollRepaintsTheDigitsThatMoveAndTheScreenMatchesAFreshPaint) {
    struct Case {
        const char *from;
        const char *to;
        bool leftStill; // the left third of the row is never repainted
    };
    for (const Case &c : {Case{"24:59", "24:58", true}, Case{"10:00", "9:59", false}}) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        RollRig rig(c.from);
        auto &[motion, driver, center, model] = rig;
        double now = 1000;
        FrameClock::shared().setTimeSource([&now] { return now; });
        const auto restore = qScopeGuard([] { FrameClock::shared().setTimeSource({}); });
        center.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&center));
        QCoreApplication::processEvents();
        testing::PaintCounter paints(&center);
        model.clock = QString::fromLatin1(c.to);
        center.setContent(model, true);
        ASSERT_TRUE(center.clock().isRolling());
        int frames = 0;
        int screenPaints = 0;
        QRegion repainted;
        // A frame of the roll's own cadence each time, so that each is due and painted; the
        // fresh paints to compare with are counted apart.
        for (; frames < 400 && center.clock().isRolling(); ++frames) {
            paints.count = 0;
            paints.region = QRegion();
            driver.advanceBy(FrameClock::softMotionInterval);
            now += FrameClock::softMotionInterval;
            FrameClock::shared().tick();
            QCoreApplication::processEvents();
            screenPaints += paints.count;
            repainted += paints.region;
            const QImage shown = center.screen()
                                     ->grabWindow(center.winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            const QImage fresh = center.grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown, fresh) << "frame " << frames;
        }
        ASSERT_FALSE(center.clock().isRolling());
        EXPECT_GT(screenPaints, 2) << "the roll is seen";
        const QRect leftThird(0, 0, center.width() / 3, center.height());
        EXPECT_EQ(!repainted.intersects(leftThird), c.leftStill)
            << "repainted " << repainted.boundingRect().x() << "+"
            << repainted.boundingRect().width();
    }
}

// The frames of a roll draw the digits that stand still from a kept picture and the moving
// ones over it: each frame shows every digit once, as the whole row drawn at once does.
TEST(RingCenterClock, ARollFrameShowsTheRowAsDrawnWhole) {
    for (const auto &[from, to] : {std::pair{"24:59", "24:58"}, std::pair{"10:00", "9:59"}}) {
        SCOPED_TRACE(std::string(from) + " -> " + to);
        RollRig rig(from);
        auto &[motion, driver, center, model] = rig;
        model.clock = QString::fromLatin1(to);
        center.setContent(model, true);
        const QFont font = center.clockFont();
        const double line = QFontMetricsF(Theme::timerFont(44)).height();
        const QRectF row(0, center.titleCapsule().top() - 4 - line, center.width(), line);
        int rolled = 0;
        for (int frame = 0; frame < 400 && center.clock().isRolling(); ++frame) {
            driver.advanceBy(1.0 / 30);
            const double drawn =
                ringClockDrawnProgress(center.clock().progress(), QFontMetricsF(font).height(), 1);
            QImage shown(center.size(), QImage::Format_ARGB32_Premultiplied);
            shown.fill(Qt::transparent);
            center.render(&shown, {}, {}, QWidget::DrawChildren);
            QImage whole(center.size(), QImage::Format_ARGB32_Premultiplied);
            whole.fill(Qt::transparent);
            {
                QPainter p(&whole);
                p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                p.setFont(font);
                p.setPen(primaryStyle(Theme::fromPalette(center.palette())));
                paintDigitRoll(p, row, Qt::AlignHCenter | Qt::AlignVCenter,
                               center.clock().previous(), center.clock().text(), drawn,
                               RollDirection::down);
            }
            int worst = 0;
            for (int y = 0; y < static_cast<int>(std::floor(row.bottom())); ++y)
                for (int x = 0; x < center.width(); ++x) {
                    const QRgb a = shown.pixel(x, y), b = whole.pixel(x, y);
                    worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)),
                                      std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
                }
            ASSERT_LE(worst, 2) << "frame " << frame << " at " << drawn;
            rolled += drawn > 0 && drawn < 1;
        }
        EXPECT_GT(rolled, 2) << "frames in the middle of the roll";
    }
}

} // namespace
} // namespace orvane::app
