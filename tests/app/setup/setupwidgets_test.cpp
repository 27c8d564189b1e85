// The setup's small widgets and steps as pure functions: the round's bar, the stagger, the
// playhead and pulses, the demo's frames, the slide, the strip, the rules and texts.
#include "setup/aibutton.h"
#include "setup/appsstep.h"
#include "setup/cheeringowl.h"
#include "setup/nowbadge.h"
#include "setup/pickstep.h"
#include "setup/playhead.h"
#include "setup/readystep.h"
#include "setup/roundpreview.h"
#include "setup/selectablecard.h"
#include "setup/staggerin.h"
#include "setup/stephost.h"
#include "setup/strictnessdemo.h"
#include "setup/strictnessstep.h"
#include "setup/timestep.h"
#include "setup/whostep.h"
#include "theme/outsidename.h"
#include "theme/typography.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvane::app {
namespace {

// A width is the segment's share of the usable points, minutes / (focus + rest) × usable, and move
// and free then get at least 26. Those minima do not shrink the focus block: 25 + 5 minutes on 600
// points give 500 + 26 + 80 = 606, more than the usable width.
TEST(RoundPreview, WidthsFollowTheRoundWithMinimaForMoveAndFree) {
    struct Case {
        // Focus and rest are minutes but move is seconds, so 60 here is one minute of the break.
        std::int64_t focus, rest, move;
        double usable;
        std::array<double, 3> widths;
        std::array<bool, 3> titles;
        std::int64_t total;
    };
    const std::vector<Case> cases{
        {25, 5, 60, 600, {500, 26, 80}, {true, false, false}, 30},
        {50, 15, 120, 600, {600.0 * 50 / 65, 26, 120}, {true, false, true}, 65},
        // A movement longer than the break: all of it moves, the free part keeps its minimum.
        {25, 10, 900, 600, {600.0 * 25 / 35, 600.0 * 10 / 35, 26}, {true, true, false}, 35},
        // Exactly 90 points shows no title; a little more does.
        {9, 1, 0, 100, {90, 26, 26}, {false, false, false}, 10},
        {181, 19, 0, 100, {90.5, 26, 26}, {true, false, false}, 200},
    };
    for (const Case &c : cases) {
        const RoundPreviewModel m = roundPreview(c.focus, c.rest, c.move, c.usable);
        EXPECT_EQ(m.totalMinutes, c.total);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(m.segments[i].width, c.widths[i], 1e-9) << c.focus << " " << i;
            EXPECT_EQ(m.segments[i].showsTitle, c.titles[i]) << c.focus << " " << i;
        }
    }
    // Movement is taken out of the break and not added to the round: 60 seconds leave 5 − 1 = 4
    // free minutes and the total stays 30.
    const RoundPreviewModel first = roundPreview(25, 5, 60, 600);
    EXPECT_DOUBLE_EQ(first.moveMinutes, 1);
    EXPECT_DOUBLE_EQ(first.freeMinutes, 4);
}

// Lengths may be any 64-bit value, so they have to be bounded before they are added: max + max
// overflows, which is undefined for signed integers. A negative or NaN width must still come out
// as finite widths of zero or more.
TEST(RoundPreview, NoTimeOrWildLengthsNeverDivideByZeroNorGoNegative) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t focus, rest, move;
        double usable;
    };
    for (const Case &c : std::vector<Case>{{0, 0, 60, 600},
                                           {-5, -5, -60, 600},
                                           {max, max, max, 600},
                                           {min, max, min, 600},
                                           {25, 5, 60, -40},
                                           {25, 5, 60, std::nan("")}}) {
        const RoundPreviewModel m = roundPreview(c.focus, c.rest, c.move, c.usable);
        EXPECT_GE(m.totalMinutes, 0);
        // The ceiling is two days, 2880 minutes, even when focus and rest are both the largest
        // integer.
        EXPECT_LE(m.totalMinutes, 2 * 24 * 60);
        for (const RoundSegment &s : m.segments) {
            // The lower bound alone would let infinity through, so finiteness is checked on its
            // own.
            EXPECT_TRUE(std::isfinite(s.width)) << c.focus;
            EXPECT_GE(s.width, 0) << c.focus;
        }
    }
    // With no time at all the bar is empty.
    for (const RoundSegment &s : roundPreview(0, 0, 60, 600).segments)
        EXPECT_EQ(s.width, 0);
    // Negative lengths count as no time. The 26-point minima do not apply then, and a positive
    // move of 60 cannot bring a segment back.
    for (const RoundSegment &s : roundPreview(-5, -1, 60, 600).segments)
        EXPECT_EQ(s.width, 0);
}

// The delay is the index held to 0..10, times 0.05 s: 3 gives 0.15, 25 is held to 10 and gives
// 0.5, −2 gives 0. Without the cap, item 25 would wait 1.25 s before it appeared.
TEST(StaggerIn, DelaysFiftyMillisecondsApartUpToTheEleventh) {
    struct Case {
        int index;
        double delay;
    };
    for (const Case &c : std::vector<Case>{{0, 0}, {3, 0.15}, {10, 0.5}, {25, 0.5}, {-2, 0}}) {
        const StaggerTiming t = staggerTiming(c.index, false);
        EXPECT_NEAR(t.delay, c.delay, 1e-12) << c.index;
        EXPECT_EQ(t.offset, 12);
        EXPECT_TRUE(t.spring);
    }
    // Under reduce motion every item fades in at once, without moving.
    for (int index : {0, 3, 25})
        EXPECT_EQ(staggerTiming(index, true), (StaggerTiming{0, 0, false, 0.2}));
}

// The movement row works in seconds of a timer. A draft asking for steps has no such number, so it
// reads as 60, and normalising writes that 60 back so that the draft agrees with what the row
// shows.
TEST(MovementBinding, TimerOnlySecondsElseSixtyAndNormalisedOnShow) {
    Profile d = Profile::make(Uuid::random(), "Work", "timer", 30, 7, 15, 4, Strictness::gentle,
                              movement::Steps{40}, {}, true);
    EXPECT_EQ(movementBindingValue(d), 60);
    // The result is a changed copy: the draft still holds its 40 steps afterwards, which the
    // normalising below depends on.
    EXPECT_EQ(withMovementSeconds(d, 120).movement, MovementRequirement(movement::TimerOnly{120}));
    const Profile shown = normalisedMovement(d);
    EXPECT_EQ(shown.movement, MovementRequirement(movement::TimerOnly{60}));
    // Nothing else of the draft changes, an odd focus length included.
    EXPECT_EQ(shown.focusMinutes, 30);
    // A timer of an unusual length is already in seconds and is kept. Normalising replaces the
    // kind of movement, never a timer's value, so 45 does not become 60.
    d.movement = movement::TimerOnly{45};
    EXPECT_EQ(movementBindingValue(d), 45);
    EXPECT_EQ(normalisedMovement(d), d);
}

// Phases run from 0 to 1 over one demo cycle, and the frame is worked out from level and phase
// alone. The checks sit on both sides of a change, such as 0.59 and 0.6, because a shifted
// boundary shows there first.
TEST(StrictnessDemo, FramesAtThePhasesThatMatter) {
    using enum Strictness;
    const auto frame = [](Strictness l, double p) { return strictnessDemoFrame(l, p); };
    // Firm: the wait counts down from 30 to 1, then the button takes the ring's place.
    EXPECT_EQ(frame(firm, 0).secondsLeft, 30);
    EXPECT_EQ(frame(firm, 0).ringFill, 0);
    EXPECT_EQ(frame(firm, 0).control, DemoControl::waitRing);
    // On an even countdown, 0.59 of a wait that ends at 0.6 leaves a sixtieth of 30 s, half a
    // second. It reads 1, so a zero is not shown while the ring is still up.
    EXPECT_EQ(frame(firm, 0.59).secondsLeft, 1);
    EXPECT_EQ(frame(firm, 0.6).control, DemoControl::skipButton);
    EXPECT_EQ(frame(firm, 0.6).lit, 2);
    // Gentle: the press dips to 92 % at 0.33 and is back by 0.38; firm never changes size.
    EXPECT_NEAR(frame(gentle, 0.33).buttonScale, 0.92, 1e-9);
    EXPECT_NEAR(frame(gentle, 0.38).buttonScale, 1, 1e-9);
    // Before the press the scale is exactly 1, so it is compared without a tolerance, unlike the
    // computed values around the dip.
    EXPECT_EQ(frame(gentle, 0.2).buttonScale, 1);
    for (double p : {0.6, 0.7, 0.8, 0.95})
        EXPECT_EQ(frame(firm, p).buttonScale, 1);
    // At 0.44 the gentle break screen is half gone; the others still show it whole.
    EXPECT_NEAR(frame(gentle, 0.44).breakOpacity, 0.5, 1e-9);
    EXPECT_EQ(frame(firm, 0.44).breakOpacity, 1);
    EXPECT_EQ(frame(strict, 0.44).breakOpacity, 1);
    // The cursor glides in and vanishes at the level's hide time.
    EXPECT_EQ(frame(gentle, 0).cursorX, 46);
    EXPECT_EQ(frame(gentle, 0).cursorY, 34);
    EXPECT_EQ(frame(gentle, 0.3).cursorX, 6);
    // Hide times differ by level: the gentle cursor is gone by 0.5, while the firm one is fully
    // there at 0.85 and gone at 0.9.
    EXPECT_EQ(frame(gentle, 0.5).cursorOpacity, 0);
    EXPECT_EQ(frame(firm, 0.85).cursorOpacity, 1);
    EXPECT_EQ(frame(firm, 0.9).cursorOpacity, 0);
    // Strict: locked, then the walk fills the bar, a check mark once full.
    EXPECT_EQ(frame(strict, 0.2).control, DemoControl::lockedLabel);
    // The control changes between 0.2 and 0.25, well before the walk counts as done at 0.8; in
    // between, the bar is up but there is no check mark.
    EXPECT_EQ(frame(strict, 0.25).control, DemoControl::movementBar);
    EXPECT_FALSE(frame(strict, 0.79).moved);
    EXPECT_TRUE(frame(strict, 0.8).moved);
    EXPECT_EQ(frame(strict, 0.8).lit, 3);
    // A phase that is not a number counts as the start.
    EXPECT_EQ(frame(gentle, std::nan("")), frame(gentle, 0));
}

// With reduce motion the clock is ignored and the phase is fixed at 0.95, late enough for all
// captions to be lit. The flag goes to both functions, since the still frame differs from the
// moving one at that same phase.
TEST(StrictnessDemo, ReduceMotionShowsOneStillEndFrame) {
    EXPECT_EQ(demoPhase(1234.5, true), 0.95);
    for (Strictness l : {Strictness::gentle, Strictness::firm, Strictness::strict}) {
        const StrictnessDemoFrame f = strictnessDemoFrame(l, demoPhase(0, true), true);
        EXPECT_EQ(f.lit, static_cast<int>(demoCaptions(l).size()));
        EXPECT_EQ(f.breakOpacity, 0);
        EXPECT_EQ(f.jiggle, 0);
        if (l == Strictness::strict) {
            EXPECT_TRUE(f.moved);
            EXPECT_EQ(f.movement, 1);
        } else {
            EXPECT_EQ(f.control, DemoControl::skipButton);
            EXPECT_EQ(f.cursorX, 6);
            EXPECT_EQ(f.cursorY, 8);
            // In the moving demo the firm cursor has vanished by 0.9. The still frame keeps it,
            // resting at (6, 8), so that the picture shows where the click goes.
            EXPECT_EQ(f.cursorOpacity, 1);
        }
    }
    // The clock's phase: every demo on screen stands at one place of the 5-second cycle.
    EXPECT_DOUBLE_EQ(demoPhase(12.5, false), 0.5);
    EXPECT_DOUBLE_EQ(demoPhase(-1, false), 0.8);
    EXPECT_EQ(demoPhase(std::nan(""), false), 0);
}

// These animations depend on a time in seconds and nothing stored, so a late or skipped tick
// cannot make them drift. The playhead wraps every 6 s, with −1 landing at 5 / 6.
TEST(Clocks, PlayheadPulsesAIButtonAndOwl) {
    EXPECT_DOUBLE_EQ(playheadFraction(3), 0.5);
    // A large clock value must not cost precision: a hundred million cycles plus 1.5 s still give
    // 1.5 / 6 exactly.
    EXPECT_DOUBLE_EQ(playheadFraction(6 * 1e8 + 1.5), 0.25);
    EXPECT_DOUBLE_EQ(playheadFraction(-1), 5.0 / 6);
    EXPECT_EQ(playheadFraction(std::nan("")), 0);
    // Half of 300 is 150, and a capsule 3 wide centred there starts at 148.5. It stands out 4
    // points above and below the 18-point bar, hence 18 + 8 = 26.
    EXPECT_EQ(playheadCapsule(QSizeF(300, 18), 3), QRectF(148.5, -4, 3, 26));

    EXPECT_EQ(pulseAmount(0, 0.9), 0);
    // The second argument is the time one way: up in 0.9 s, back down by 1.8 s.
    EXPECT_DOUBLE_EQ(pulseAmount(0.9, 0.9), 1);
    EXPECT_DOUBLE_EQ(pulseAmount(1.8, 0.9), 0);
    EXPECT_EQ(pulseAmount(std::nan(""), 0.9), 0);

    EXPECT_EQ(aiButtonFrame(7, 200, true), AIButtonFrame{});
    const AIButtonFrame start = aiButtonFrame(0, 200, false);
    EXPECT_TRUE(start.sheenShown);
    EXPECT_DOUBLE_EQ(start.sheenX, -60);
    EXPECT_FALSE(aiButtonFrame(1.6, 200, false).sheenShown);
    // 32 s is ten whole cycles of 3.2 s, so this is 0.4 into a later cycle. The path is 320 long
    // and starts at −60, and 0.88 of it is behind the sheen: 281.6 − 60 = 221.6.
    EXPECT_NEAR(aiButtonFrame(3.2 * 0.4 + 32, 200, false).sheenX, 320 * 0.88 - 60, 1e-6);

    EXPECT_EQ(owlPose(0), (OwlPose{0.4, -20, 0}));
    EXPECT_EQ(owlPose(1), (OwlPose{1, 0, 1}));
    // Progress may run past 1, as an overshooting spring does, but opacity is held at 1.
    EXPECT_EQ(owlPose(1.1).opacity, 1);
}

// The smallest labels of the setup share the one caption-2 style, a step under the caption.
TEST(SetupType, TheSmallestLabelsReadInCaptionTwo) {
    const QFont caption2 = textFont(TextStyle::caption2, FontWeight::bold);
    // If both styles had one size, the badge check below could not tell them apart, so the test
    // stops here.
    ASSERT_LT(caption2.pixelSize(), textFont(TextStyle::caption).pixelSize());
    NowBadge badge;
    EXPECT_EQ(badge.font().pixelSize(), caption2.pixelSize());
    EXPECT_EQ(badge.font().weight(), caption2.weight());
}

// The arguments are progress, forward and whether to slide. The result holds offset and opacity of
// the leaving page, then of the arriving one. Going back mirrors the sign of the 48-point travel,
// and without sliding both offsets stay 0 while the opacities cross.
TEST(StepSlide, ForwardFromTheRightBackFromTheLeftFadeOnly) {
    EXPECT_EQ(stepSlide(0, true, true), (StepSlide{0, 1, 48, 0}));
    EXPECT_EQ(stepSlide(1, true, true), (StepSlide{-48, 0, 0, 1}));
    EXPECT_EQ(stepSlide(0, false, true), (StepSlide{0, 1, -48, 0}));
    EXPECT_EQ(stepSlide(1, false, true), (StepSlide{48, 0, 0, 1}));
    EXPECT_EQ(stepSlide(0.5, true, false), (StepSlide{0, 0.5, 0, 0.5}));
}

Profile block(BlockMode mode, std::int64_t minutes, std::set<std::string> apps = {}) {
    return Profile::block(mode, "B", "timer", minutes, std::move(apps), movement::TimerOnly{60},
                          std::nullopt, false);
}

TEST(PickCards, StripWidthsAndAppsLines) {
    // Two segments have one gap of 3 points between them, so 300 of the 303 are shared out: 25 /
    // 30 gives 250 and 5 / 30 gives 50.
    const auto w = stripWidths({25, 5}, 303);
    EXPECT_DOUBLE_EQ(w[0], 250);
    EXPECT_DOUBLE_EQ(w[1], 50);
    // A short block keeps 10 points; a strip of nothing still has its segments.
    EXPECT_DOUBLE_EQ(stripWidths({200, 1}, 203)[1], 10);
    EXPECT_EQ(stripWidths({0, 0}, 100), (std::vector<double>{10, 10}));
    EXPECT_TRUE(stripWidths({}, 100).empty());

    std::vector<InstalledApp> installed;
    std::set<std::string> ids;
    for (int i = 0; i < 12; ++i) {
        installed.push_back(
            {QStringLiteral("app%1").arg(i), QStringLiteral("App %1").arg(i), {}, false});
        // A set sorts its ids as text: app0, app1, app10, app11, app2 and so on. Its eighth id is
        // app5, so app7 at the end of the line below shows that the order of the installed list is
        // followed, cut off after eight.
        ids.insert("app" + std::to_string(11 - i));
    }
    const BlockAppsLine hidden = blockAppsLine(block(BlockMode::blockApps, 25, ids), installed);
    EXPECT_TRUE(hidden.shown);
    EXPECT_FALSE(hidden.open);
    ASSERT_EQ(hidden.apps.size(), 8u);
    EXPECT_EQ(hidden.apps.front()->appId, QStringLiteral("app0"));
    EXPECT_EQ(hidden.apps.back()->appId, QStringLiteral("app7"));
    // An allowed app that is not installed gives no icon, but the line itself stays, because the
    // mode still works by a list.
    const BlockAppsLine none =
        blockAppsLine(block(BlockMode::onlyApps, 25, {"nowhere"}), installed);
    EXPECT_TRUE(none.shown);
    EXPECT_TRUE(none.open);
    EXPECT_TRUE(none.apps.empty());
    // These modes do not use the app list, so the ids a block happens to carry must not bring up a
    // line.
    for (BlockMode m : {BlockMode::allApps, BlockMode::blockAll, BlockMode::mediaOnly})
        EXPECT_FALSE(blockAppsLine(block(m, 5, ids), installed).shown);
}

// The mode decides when there is one, and the role counts only without it. A rest role alone reads
// as a free break, yet with blockAll it reads "Screen closes", so the order of the two checks
// matters. With neither, the block reads as work.
TEST(ReadyStep, PlainRuleByModeElseByRole) {
    const auto text = [](const char *s) { return QCoreApplication::translate("ReadyStep", s); };
    Profile b = block(BlockMode::onlyApps, 25);
    struct Case {
        std::optional<BlockMode> mode;
        std::optional<BlockRole> role;
        const char *rule;
    };
    const std::vector<Case> cases{
        {BlockMode::onlyApps, std::nullopt, "Only work apps are open"},
        {BlockMode::blockApps, std::nullopt, "Distracting apps are hidden"},
        {BlockMode::allApps, std::nullopt, "Free break, every app is open"},
        {BlockMode::blockAll, BlockRole::rest, "Screen closes: get up and move"},
        {BlockMode::mediaOnly, std::nullopt, "Only your video is on screen"},
        {std::nullopt, BlockRole::work, "Only work apps are open"},
        {std::nullopt, BlockRole::rest, "Free break, every app is open"},
        {std::nullopt, BlockRole::health, "Screen closes: get up and move"},
        {std::nullopt, std::nullopt, "Only work apps are open"},
    };
    for (const Case &c : cases) {
        b.mode = c.mode;
        b.role = c.role;
        EXPECT_EQ(plainRule(b), text(c.rule)) << c.rule;
    }
}

TEST(AppsStep, SearchFooterAndRows) {
    EXPECT_TRUE(appMatchesSearch(QStringLiteral("Firefox"), QStringLiteral("fir")));
    EXPECT_TRUE(appMatchesSearch(QStringLiteral("Firefox"), QString()));
    // The search looks at the name it is given. Text found only in an app's id does not match.
    EXPECT_FALSE(appMatchesSearch(QStringLiteral("Firefox"), QStringLiteral("firefox-esr")));
    // A name written with a combining accent matches a search typed with the composed letter.
    EXPECT_TRUE(appMatchesSearch(QStringLiteral("Cafe\u0301 Timer"), QStringLiteral("CAFÉ")));

    std::vector<InstalledApp> apps;
    for (int i = 0; i < 12; ++i)
        apps.push_back({QStringLiteral("a%1").arg(i), QStringLiteral("A%1").arg(i), {}, false});
    // A second entry with a known id but another name: the first one wins and keeps its place, so
    // index 3 is still "A3".
    apps.push_back({QStringLiteral("a3"), QStringLiteral("Again"), {}, false});
    EXPECT_EQ(uniqueApps(apps).size(), 12u);
    EXPECT_EQ(uniqueApps(apps)[3].name, QStringLiteral("A3"));

    const auto tr = [](const char *s) { return QCoreApplication::translate("AppsStep", s); };
    const AppsFooter none = appsFooter({}, apps);
    EXPECT_EQ(none.text, tr("Nothing picked: only the file manager will stay open."));
    EXPECT_TRUE(none.warning);
    EXPECT_TRUE(none.icons.empty());
    // The count takes in all picked ids, also one that is not in the list, while icons need an
    // installed app: three in the text, two icons.
    const AppsFooter three = appsFooter({"a1", "a2", "elsewhere"}, apps);
    EXPECT_EQ(three.text, u"3 apps allowed. The file manager and Settings always stay open."_qs);
    EXPECT_FALSE(three.warning);
    EXPECT_EQ(three.icons.size(), 2u);
    std::set<std::string> twelve;
    for (int i = 11; i >= 0; --i)
        twelve.insert("a" + std::to_string(i));
    const AppsFooter many = appsFooter(twelve, apps);
    ASSERT_EQ(many.icons.size(), 8u);
    // As text the ids sort a0, a1, a10, a11, a2, which would put a5 at index 7. a7 shows that the
    // icons follow the app list.
    EXPECT_EQ(many.icons[7]->appId, QStringLiteral("a7"));
}

TEST(StepTexts, SummaryAndDoneTitle) {
    const auto who = [](const char *s) { return QCoreApplication::translate("WhoStep", s); };
    const PackCatalogue &all = PersonaPack::all();
    EXPECT_EQ(whoSummary({}, all), who("Pick at least one"));
    EXPECT_EQ(whoSummary({customPackId()}, all), who("Next you build your own block."));
    const PersonaPack &p = all.front();
    // With a pack beside the custom choice the counts are shown and the hint about building a
    // block gives way.
    EXPECT_EQ(whoSummary({QString::fromStdString(p.id), customPackId()}, all),
              u"You get %1 timelines and %2 blocks"_qs.arg(
                  QString::number(p.timelines.size()), QString::number(packCounts({&p}).blocks)));

    Profile d = block(BlockMode::onlyApps, 25);
    // Chained arg() calls would fill the %1 and %2 inside the name itself, so the title has to be
    // put together in one replacement.
    d.name = " %1 <b>Piano</b> %2 ";
    EXPECT_EQ(doneTitle(d, SetupMode::welcome),
              QCoreApplication::translate("DoneStep", "You're set"));
    // The name as typed, in one pass: its own placeholders and markup stay as they are.
    EXPECT_EQ(doneTitle(d, SetupMode::newProfile),
              QCoreApplication::translate("DoneStep", "%1 is ready")
                  .replace(QStringLiteral("%1"), nameInSentence(QString::fromStdString(d.name))));
    EXPECT_TRUE(doneTitle(d, SetupMode::newProfile)
                    .startsWith(nameInSentence(QStringLiteral(" %1 <b>Piano</b> %2 "))));
}

TEST(StrictnessStep, OnlyGentleCarriesABadge) {
    const auto choices = strictnessChoices();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_FALSE(choices[0].badge.isEmpty());
    EXPECT_TRUE(choices[1].badge.isEmpty());
    EXPECT_TRUE(choices[2].badge.isEmpty());
    // The second argument is the same in both calls, so the differences in the look come from the
    // selection alone.
    EXPECT_EQ(selectableCardLook(true, 1), (SelectableCardLook{0, 2, true}));
    EXPECT_EQ(selectableCardLook(false, 1), (SelectableCardLook{0.05, 1, false}));
}

} // namespace
} // namespace orvane::app
