// The popover's pure tables: the halo's arcs, the ring's style, fill, decoration and clock
// size per phase, the picker's selection rules, the strip's sums and the placement.
#include "shell/popover/popoverplacement.h"
#include "shell/popover/routinepicker.h"
#include "shell/popover/statering.h"
#include "shell/popover/stepstrip.h"
#include "shell/popover/timelinehalo.h"
#include "theme/outsidename.h"
#include "theme/theme.h"

#include <orvane/model/profile.h>
#include <orvane/model/routine.h>
#include <orvane/session/sessionconfig.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace orvane;
using namespace orvane::app;

namespace {

constexpr double pi = std::numbers::pi;
// NaN compares false with everything, so a plain clamp to 0..1 would hand it back unchanged. That
// is why the tests try it apart from values that are merely out of range, such as 1.5 or infinity.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinite = std::numeric_limits<double>::infinity();
const QColor red(Qt::red);
const QColor green(Qt::green);
const QColor blue(Qt::blue);

// Builds the geometry on a 246 by 246 canvas, the size for which the tests work out their angles.
// Angles are in radians, start at -pi/2 (the top) and grow clockwise.
TimelineHaloGeometry halo(std::vector<std::int64_t> minutes, int current, double progress,
                          bool running, std::vector<QColor> colors = {}) {
    // An empty colour list means red for every step, because a step without a colour gets no arc.
    // A test about missing colours therefore has to pass a list that is shorter than the minutes
    // but not empty.
    if (colors.empty())
        colors.assign(minutes.size(), red);
    return makeTimelineHaloGeometry({colors, minutes, current, progress, running},
                                    QSizeF(246, 246));
}

} // namespace

// ---- Halo

TEST(TimelineHaloGeometry, CentreRadiusAndNoArcsWithoutSteps) {
    // The radius is half the shorter side less 3: 246 / 2 - 3 = 120 here, and 100 / 2 - 3 = 47 for
    // the narrow canvas below.
    const TimelineHaloGeometry g = halo({}, 0, 0, false);
    EXPECT_EQ(g.centre, QPointF(123, 123));
    EXPECT_DOUBLE_EQ(g.radius, 120);
    EXPECT_TRUE(g.arcs.empty());
    // A canvas narrower than it is high takes its radius from the width.
    EXPECT_DOUBLE_EQ(makeTimelineHaloGeometry({}, QSizeF(100, 300)).radius, 47);
}

TEST(TimelineHaloGeometry, SegmentsFollowClockwiseFromTheTopWithInsets) {
    // 30 + 10 + 20 minutes: a half, a sixth and a third of the ring.
    const TimelineHaloGeometry g = halo({30, 10, 20}, 1, 0.5, false, {red, green, blue});
    // The size is asserted before the arcs are indexed, so a wrong count ends the test here
    // instead of reading past the vector.
    ASSERT_EQ(g.arcs.size(), 3u);
    const double top = -pi / 2;
    // Each arc gives up 0.0375 radians at both ends, which leaves a gap of 0.075 between
    // neighbours. The first step has 30 of 60 minutes, so its share is pi and it runs from top +
    // 0.0375 to top + pi - 0.0375.
    EXPECT_NEAR(g.arcs[0].from, top + 0.0375, 1e-12);
    EXPECT_NEAR(g.arcs[0].to, top + pi - 0.0375, 1e-12);
    EXPECT_NEAR(g.arcs[1].from, top + pi + 0.0375, 1e-12);
    EXPECT_NEAR(g.arcs[1].to, top + pi + pi / 3 - 0.0375, 1e-12);
    EXPECT_NEAR(g.arcs[2].to, top + 2 * pi - 0.0375, 1e-12);
    EXPECT_EQ(g.arcs[2].color, blue);
}

// The insets separate neighbours, and a single step has none. Its arc keeps the whole 2 * pi,
// where insets would leave a notch at the top.
TEST(TimelineHaloGeometry, OneStepIsAFullRingWithoutAGap) {
    const TimelineHaloGeometry g = halo({25}, 0, 0, false);
    ASSERT_EQ(g.arcs.size(), 1u);
    EXPECT_NEAR(g.arcs[0].from, -pi / 2, 1e-12);
    EXPECT_NEAR(g.arcs[0].to, -pi / 2 + 2 * pi, 1e-12);
}

// With a total of 0 minutes, a share worked out as minutes / total would be 0 / 0. The expected
// angles are finite: every step has a sweep of 0, its middle stays at the top, and it gets the
// least arc of 0.012 to either side. NaN angles would fail these comparisons.
TEST(TimelineHaloGeometry, StepsOfNoLengthCollapseOntoShortArcsAtTheTop) {
    const TimelineHaloGeometry g = halo({0, 0, 0}, 0, 0, false);
    ASSERT_EQ(g.arcs.size(), 3u);
    for (const HaloArc &a : g.arcs) {
        EXPECT_NEAR(a.from, -pi / 2 - 0.012, 1e-12);
        EXPECT_NEAR(a.to, -pi / 2 + 0.012, 1e-12);
    }
}

TEST(TimelineHaloGeometry, ShortStepsKeepAShortArcAroundTheirMiddle) {
    // One minute of 600: its sweep is smaller than the two insets.
    const TimelineHaloGeometry g = halo({599, 1}, 0, 0, false);
    // The sweep is about 0.0105 and the two insets take 0.075, so insetting would put the arc's
    // end before its start. The least arc is 0.024 wide, more than the step's own share, but it
    // reaches only about 0.007 past either edge and so stays inside the 0.0375 its neighbour
    // leaves free.
    const double sweep = 2 * pi / 600;
    const double mid = -pi / 2 + 2 * pi * 599 / 600 + sweep / 2;
    EXPECT_NEAR(g.arcs[1].from, mid - 0.012, 1e-12);
    EXPECT_NEAR(g.arcs[1].to, mid + 0.012, 1e-12);
}

TEST(TimelineHaloGeometry, NegativeLengthsWeighNothing) {
    // A damaged file's -30 minutes must not turn the ring backwards or shrink the total.
    const TimelineHaloGeometry damaged = halo({-30, 30, 30}, 1, 0, false);
    const TimelineHaloGeometry zero = halo({0, 30, 30}, 1, 0, false);
    EXPECT_EQ(damaged, zero);
    EXPECT_NEAR(damaged.arcs[1].to, -pi / 2 + pi - 0.0375, 1e-12);
    // The step of no weight is covered too: it falls back to the least arc, so its start still
    // lies before its end.
    for (const HaloArc &a : damaged.arcs)
        EXPECT_LT(a.from, a.to);
}

TEST(TimelineHaloGeometry, StepsWithoutAColourAreLeftOut) {
    // Three lengths meet one colour. The number of arcs follows the shorter list, so the colours
    // are not read past their end.
    const TimelineHaloGeometry g = halo({10, 10, 10}, 0, 0, false, {red});
    ASSERT_EQ(g.arcs.size(), 1u);
}

// The fill is a share of the step's own arc, not of the ring. The steps last 10, 20 and 30
// minutes, yet a progress of 0.25 in the second gives exactly 0.25 for it, 1 for the step before
// and 0 for the one after.
TEST(TimelineHaloGeometry, TracksAndFillsByRunningState) {
    struct Case {
        bool running;
        int current;
        double progress;
        std::vector<double> track;
        std::vector<double> fill;
    };
    // Infinity and 1.5 part ways here: 1.5 is cut to 1, while infinity counts as no progress. A
    // clamp without a check for finite values would fill the step for infinity.
    const Case cases[] = {
        // Idle: the chosen start step at full colour, the others at half, nothing filled.
        {false, 1, 0.7, {0.5, 1.0, 0.5}, {0, 0, 0}},
        // Running: faint tracks, earlier steps filled, the current one by the phase.
        {true, 1, 0.25, {0.25, 0.25, 0.25}, {1, 0.25, 0}},
        {true, 1, 1.5, {0.25, 0.25, 0.25}, {1, 1, 0}},
        // Progress that is negative, not a number or infinite counts as 0.
        {true, 1, -0.3, {0.25, 0.25, 0.25}, {1, 0, 0}},
        {true, 1, notANumber, {0.25, 0.25, 0.25}, {1, 0, 0}},
        {true, 1, infinite, {0.25, 0.25, 0.25}, {1, 0, 0}},
        // A current index past the end: every step is done.
        {true, 7, 0.5, {0.25, 0.25, 0.25}, {1, 1, 1}},
    };
    for (const Case &c : cases) {
        const TimelineHaloGeometry g = halo({10, 20, 30}, c.current, c.progress, c.running);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(g.arcs[i].trackOpacity, c.track[i]) << c.progress << " step " << i;
            EXPECT_DOUBLE_EQ(g.arcs[i].fillShare, c.fill[i]) << c.progress << " step " << i;
        }
    }
}

TEST(TimelineHaloGeometry, HugeLengthsDoNotOverflow) {
    // Two of these overflow a signed 64-bit sum, which is undefined behaviour in C++ and in
    // practice often wraps to -2. The total has to be formed in a way that keeps each step's share
    // positive and finite.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    const TimelineHaloGeometry g = halo({huge, huge}, 0, 0, false);
    ASSERT_EQ(g.arcs.size(), 2u);
    for (const HaloArc &a : g.arcs) {
        EXPECT_TRUE(std::isfinite(a.from) && std::isfinite(a.to));
        EXPECT_LT(a.from, a.to);
    }
}

// ---- Ring

namespace {

// Every call draws new ids, so two steps made here are never the same step. The lengths of the
// three helpers, 25, 5 and 5 minutes, are what the strip test adds up to 35.
RoutineStep focusStep() {
    return RoutineStep::make(Uuid::random(), stepkind::Focus{Uuid::random()}, 25, std::nullopt,
                             std::nullopt, std::nullopt);
}
RoutineStep moveStep() {
    return RoutineStep::make(Uuid::random(), stepkind::MoveBreak{movement::TimerOnly{60}}, 5,
                             std::nullopt, std::nullopt, std::nullopt);
}
RoutineStep freeStep() {
    return RoutineStep::make(Uuid::random(), stepkind::FreeBreak{}, 5, std::nullopt, std::nullopt,
                             std::nullopt);
}

} // namespace

// Style and dial kind are separate choices: a free break and a verified break share the verified
// style but differ in kind, rest against done. The fill is the time left, 1 - 0.25 = 0.75, for
// focus, free break and pause, the share of movement done, 0.4, for a pending break, and a full
// dial for the others.
TEST(StateRingModel, StyleFillAndDecorationPerPhase) {
    struct Case {
        Phase phase;
        QString key;
        RingStyle style;
        DialKind kind;
        double fill; // with 0.25 of the phase passed and 0.4 of the movement done
    };
    const Case cases[] = {
        {phase::Focus{0}, QStringLiteral("focus"), RingStyle::focus, DialKind::focus, 0.75},
        {phase::FreeBreak{0}, QStringLiteral("free"), RingStyle::verified, DialKind::rest, 0.75},
        {phase::BreakPending{0}, QStringLiteral("pending"), RingStyle::breakPending, DialKind::move,
         0.4},
        {phase::BreakVerified{0}, QStringLiteral("verified"), RingStyle::verified, DialKind::done,
         1},
        {phase::ReadyForNext{0}, QStringLiteral("ready"), RingStyle::idle, DialKind::ready, 1},
        {phase::Paused{resume::Focus{0, 60}}, QStringLiteral("paused"), RingStyle::paused,
         DialKind::paused, 0.75},
        {phase::Idle{}, QStringLiteral("idle"), RingStyle::idle, DialKind::idle, 1},
    };
    // The style and the fill are chosen from the phase, the kind from its text key. Checking all
    // three against one row keeps the two ways of naming a phase in step.
    for (const Case &c : cases) {
        EXPECT_EQ(ringStyle(c.phase, nullptr), c.style) << c.key.toStdString();
        EXPECT_EQ(ringDialKind(c.key), c.kind) << c.key.toStdString();
        EXPECT_DOUBLE_EQ(ringDialFill(c.phase, 0.25, 0.4), c.fill) << c.key.toStdString();
    }
    // An unknown key falls back to the idle dial, so a key without an entry of its own is drawn as
    // idle.
    EXPECT_EQ(ringDialKind(QStringLiteral("anything")), DialKind::idle);
}

// A chosen focus step looks the same as no chosen step. A movement break or a free break gives the
// idle ring the style it will have once that break runs or, for movement, waits.
TEST(StateRingModel, IdleStyleFollowsTheChosenStartStep) {
    const RoutineStep f = focusStep(), m = moveStep(), r = freeStep();
    EXPECT_EQ(ringStyle(phase::Idle{}, nullptr), RingStyle::idle);
    EXPECT_EQ(ringStyle(phase::Idle{}, &f), RingStyle::idle);
    EXPECT_EQ(ringStyle(phase::Idle{}, &m), RingStyle::breakPending);
    EXPECT_EQ(ringStyle(phase::Idle{}, &r), RingStyle::verified);
    // Only idle looks at the start step.
    EXPECT_EQ(ringStyle(phase::Focus{0}, &m), RingStyle::focus);
}

TEST(StateRingModel, FillOfValuesThatAreNotNumbers) {
    // The two inputs fail in opposite directions. Progress that is not a number counts as no time
    // passed, so the dial is full at 1, while movement that is not a number counts as none done,
    // so the dial is empty at 0.
    EXPECT_DOUBLE_EQ(ringDialFill(phase::Focus{0}, notANumber, 0), 1);
    EXPECT_DOUBLE_EQ(ringDialFill(phase::Focus{0}, 1.7, 0), 0);
    EXPECT_DOUBLE_EQ(ringDialFill(phase::BreakPending{0}, 0, notANumber), 0);
    EXPECT_DOUBLE_EQ(ringDialFill(phase::BreakPending{0}, 0, 3), 1);
}

TEST(StateRingModel, ColourIsTheStepsTintElseTheStyles) {
    const Theme dark(Appearance::dark);
    // No tint is set at first, so the colour comes from the style. Once a tint is there it wins,
    // although the phase and its style stay idle.
    StateRingInput in;
    in.phase = phase::Idle{};
    in.phaseKey = QStringLiteral("idle");
    StateRingModel m = makeStateRingModel(in, dark);
    EXPECT_EQ(m.color, dark.color(OVColor::textSecondary));
    in.currentTint = QColor(0x12, 0x34, 0x56);
    m = makeStateRingModel(in, dark);
    EXPECT_EQ(m.color, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ringStyleColor(RingStyle::focus, dark), dark.color(OVColor::focus));
    EXPECT_EQ(ringStyleColor(RingStyle::breakPending, dark), dark.color(OVColor::move));
    EXPECT_EQ(ringStyleColor(RingStyle::verified, dark), dark.color(OVColor::success));
    EXPECT_EQ(ringStyleColor(RingStyle::paused, dark), dark.color(OVColor::textSecondary));
}

// The size depends on the number of characters, not on the seconds: up to five give 44, more give
// 34. So 59:59 is large and 1:00:00, one second later, is small. Negative time is shown as 00:00.
TEST(StateRingModel, ClockSizeByLength) {
    struct Case {
        double seconds;
        QString clock;
        double size;
    };
    const Case cases[] = {
        {1500, QStringLiteral("25:00"), 44},   {3599, QStringLiteral("59:59"), 44},
        {3600, QStringLiteral("1:00:00"), 34}, {36000, QStringLiteral("10:00:00"), 34},
        {-5, QStringLiteral("00:00"), 44},
    };
    for (const Case &c : cases) {
        StateRingInput in;
        in.displayedSeconds = c.seconds;
        const StateRingModel m = makeStateRingModel(in, Theme(Appearance::light));
        EXPECT_EQ(m.clock, c.clock);
        EXPECT_DOUBLE_EQ(m.clockPointSize, c.size) << c.seconds;
    }
    EXPECT_DOUBLE_EQ(ringClockPointSize(QStringLiteral("12345")), 44);
    EXPECT_DOUBLE_EQ(ringClockPointSize(QStringLiteral("123456")), 34);
}

TEST(StateRingModel, OneLabelOfTitleTimeAndCounter) {
    StateRingInput in;
    in.phaseLabel = QStringLiteral("Deep work");
    // 299 seconds are 4 minutes 59, and the label says 5 minutes. Cutting off the fraction would
    // say 4.
    in.displayedSeconds = 299;
    in.stepCounter = QStringLiteral("Block 1 of 3");
    const StateRingModel m = makeStateRingModel(in, Theme(Appearance::light));
    EXPECT_EQ(m.accessibleName,
              nameInSentence(u"Deep work"_qs) + u", 5 minutes left, Block 1 of 3"_qs);
}

// ---- Picker

namespace {

// The random id makes each timeline distinct even when names repeat, as with the many called T
// further down. Selection goes by id, so a test has to keep the object to refer to it again.
Routine timeline(const char *name) {
    return Routine::make(Uuid::random(), name, "list.bullet", {focusStep()}, false,
                         Strictness::gentle);
}

// A state as during a run of the given timeline: the config carries its id, which the picker
// compares with each chip, and a copy of its steps.
SessionState runningConfig(const Routine &r) {
    SessionState s;
    s.phase = phase::Focus{0};
    SessionConfig c;
    c.routineID = r.id;
    c.steps = r.steps;
    s.config = c;
    return s;
}

} // namespace

TEST(RoutinePickerModel, SelectionRules) {
    const Routine a = timeline("A"), b = timeline("B"), c = timeline("C");
    const std::vector<Routine> all{a, b, c};
    struct Case {
        const char *what;
        SessionState state;
        std::optional<Uuid> selection;
        std::vector<bool> selected;
        std::vector<bool> enabled;
        bool newEnabled;
    };
    SessionState single = runningConfig(a);
    // Without a timeline id no chip matches the run, so none is selected and all are disabled,
    // even though B is the stored selection and the steps are those of A.
    single.config->routineID.reset(); // one block played on its own
    const Case cases[] = {
        {"idle, B chosen",
         SessionState::idle(),
         b.id,
         {false, true, false},
         {true, true, true},
         true},
        {"idle, nothing chosen",
         SessionState::idle(),
         std::nullopt,
         {false, false, false},
         {true, true, true},
         true},
        {"idle, a deleted timeline chosen",
         SessionState::idle(),
         Uuid::random(),
         {false, false, false},
         {true, true, true},
         true},
        // The running timeline stays selected even when another one is the selection.
        {"running C, B chosen",
         runningConfig(c),
         b.id,
         {false, false, true},
         {false, false, true},
         false},
        {"running one block", single, b.id, {false, false, false}, {false, false, false}, false},
    };
    // While idle, the selection decides which chip is marked and all can be clicked. During a run
    // the config's id decides both, so only the running timeline's chip can stay enabled.
    for (const Case &k : cases) {
        const RoutinePickerModel m = makeRoutinePickerModel(all, k.state, k.selection);
        ASSERT_EQ(m.chips.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(m.chips[i].selected, k.selected[i]) << k.what << " chip " << i;
            EXPECT_EQ(m.chips[i].enabled, k.enabled[i]) << k.what << " chip " << i;
        }
        EXPECT_EQ(m.newEnabled, k.newEnabled) << k.what;
    }
}

TEST(RoutinePickerModel, NamesAsStoredAndShortcutsForTheFirstNine) {
    std::vector<Routine> many;
    for (int i = 0; i < 11; ++i)
        many.push_back(timeline(i == 0 ? "<b>Bold</b> & co" : "T"));
    // Eleven chips cross the limit of nine: indexes 0 to 8 get the digits 1 to 9, and the last two
    // get 0, which means no shortcut.
    const RoutinePickerModel m = makeRoutinePickerModel(many, SessionState::idle(), std::nullopt);
    ASSERT_EQ(m.chips.size(), 11u);
    EXPECT_EQ(m.chips[0].name, QStringLiteral("<b>Bold</b> & co"));
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_EQ(m.chips[i].shortcutDigit, i < 9 ? static_cast<int>(i) + 1 : 0) << i;
}

// ---- Strip

TEST(StepStripModel, TotalAndProgressIgnoreDamagedValues) {
    std::vector<RoutineStep> steps{focusStep(), moveStep(), freeStep()};
    EXPECT_EQ(stepStripTotalMinutes(steps), 35);
    // The negative length counts as 0, not as a deduction: 25 + 0 + 5 = 30, where a plain sum
    // would give -10.
    steps[1].minutes = -40; // from a damaged file
    EXPECT_EQ(stepStripTotalMinutes(steps), 30);
    // The 5 minutes of the free break would push the sum past the largest value, so it stops there
    // instead of wrapping to a negative total.
    steps[0].minutes = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(stepStripTotalMinutes(steps), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(stepStripTotalMinutes({}), 0);

    EXPECT_DOUBLE_EQ(stepStripProgress(0.4), 0.4);
    EXPECT_DOUBLE_EQ(stepStripProgress(1.4), 1.0);
    EXPECT_DOUBLE_EQ(stepStripProgress(-0.4), 0.0);
    // As in the halo, NaN and infinity become 0, while a finite 1.4 is cut to 1.
    EXPECT_DOUBLE_EQ(stepStripProgress(notANumber), 0.0);
    EXPECT_DOUBLE_EQ(stepStripProgress(infinite), 0.0);
}

// ---- Placement

TEST(PopoverPlacement, AgainstTheTrayIconTheCursorOrTheCorner) {
    // Two screens side by side, each with a 28-point panel along its top.
    const std::vector<PlacementScreen> screens{
        {QRect(0, 0, 1920, 1080), QRect(0, 28, 1920, 1052)},
        {QRect(1920, 0, 1280, 1024), QRect(1920, 28, 1280, 996)},
    };
    const QSize size(380, 700);
    struct Case {
        const char *what;
        std::optional<QRect> anchor;
        std::optional<QPoint> cursor;
        QPoint topLeft;
    };
    // The popover is centred on the icon, 4 points from it, then pushed inside the free area. An
    // icon at x 900 has its centre at 912, so the left edge is 912 - 190 = 722. At x 1890 that
    // would be 1712, but 1920 - 380 = 1540 is the furthest right it fits. In the bottom panel,
    // opening downwards would end at 1076 + 4 + 700 = 1780, below the screen's 1080.
    const Case cases[] = {
        {"icon in the middle of the top panel", QRect(900, 2, 24, 24), std::nullopt,
         QPoint(912 - 190, 26 + 4)},
        // Under the top panel's free area even when the icon reaches into it.
        {"icon at the right end of the top panel", QRect(1890, 2, 24, 24), std::nullopt,
         QPoint(1920 - 380, 30)},
        {"icon at the left end", QRect(2, 2, 24, 24), std::nullopt, QPoint(0, 30)},
        {"icon on the second screen", QRect(3170, 2, 24, 24), std::nullopt, QPoint(3200 - 380, 30)},
        // A tray at the bottom: the popover opens upwards, its bottom above the icon.
        {"icon in a bottom panel", QRect(1000, 1052, 24, 24), std::nullopt,
         QPoint(1012 - 190, 1052 - 4 - 700)},
        {"no icon: at the cursor's screen top", std::nullopt, QPoint(2500, 600),
         QPoint(2500 - 190, 28 + 4)},
        {"no icon, cursor at a screen's right edge", std::nullopt, QPoint(1915, 500),
         QPoint(1920 - 380, 32)},
        {"neither: top right of the main screen", std::nullopt, std::nullopt,
         QPoint(1920 - 8 - 380, 28 + 8)},
    };
    for (const Case &c : cases) {
        const QRect r = popoverPlacement(size, c.anchor, c.cursor, screens, 0);
        EXPECT_EQ(r.topLeft(), c.topLeft) << c.what;
        EXPECT_EQ(r.size(), size) << c.what;
        // The screen is told from the result's centre, since the second one starts at x 1920.
        // Containment in that free area also rules out a popover that straddles both screens.
        const QRect area = screens[r.center().x() >= 1920 ? 1 : 0].available;
        EXPECT_TRUE(area.contains(r)) << c.what;
    }
}

TEST(PopoverPlacement, LargerThanTheScreenKeepsItsTopLeftInside) {
    const std::vector<PlacementScreen> screens{{QRect(0, 0, 800, 600), QRect(0, 24, 800, 576)}};
    const QRect r =
        popoverPlacement(QSize(380, 900), QRect(700, 0, 20, 20), std::nullopt, screens, 0);
    // The left edge is pushed back from 710 - 190 = 520 to 800 - 380 = 420. Fitting the bottom of
    // a 900-point popover would put its top at 600 - 900 = -300, so the limit at the top has to
    // win, which keeps it at 24.
    EXPECT_EQ(r.topLeft(), QPoint(420, 24));
    // An anchor off every screen goes to the nearest one; no screens at all, to the origin.
    const QRect off =
        popoverPlacement(QSize(380, 300), QRect(5000, 5000, 10, 10), std::nullopt, screens, 0);
    EXPECT_TRUE(screens[0].available.contains(off));
    // The last argument is 0 although the list is empty, so the list must be checked before it is
    // indexed.
    EXPECT_EQ(popoverPlacement(QSize(380, 300), std::nullopt, std::nullopt, {}, 0),
              QRect(0, 0, 380, 300));
}
