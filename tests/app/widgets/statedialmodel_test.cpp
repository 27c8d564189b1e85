/*
 * Checks the numbers makeStateDialModel works out for a dial, without painting anything. The tests
 * pass a kind, a fill, a diameter, a time in seconds and the reduce-motion flag, some also eased
 * values, then take the decoration out of the result and compare it with values worked out by
 * hand. Time is a plain argument, so a chosen moment of an animation can be tested without
 * waiting. The tests share no state and can run in any order.
 */
#include "widgets/statedialmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvane::app {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// std::get throws if the model holds another decoration, so each use also checks that the kind led
// to the expected type. The result is a copy, which lets callers pass a temporary model.
template <class T> T as(const StateDialModel &m) {
    return std::get<T>(m.decoration);
}

// NaN and negatives become 0, and anything above 1 becomes 1. The finished count is the whole part
// of 12 * fill: 0.999 gives 11.988, so 11, and a segment counts from exactly its twelfth, not a
// hair before.
TEST(StateDialModel, FillIsClampedBeforeUse) {
    struct Case {
        double fill;
        double f;
        int k;
    } cases[] = {
        {nan, 0, 0},
        {-0.5, 0, 0},
        {-inf, 0, 0},
        {inf, 1, 12},
        {1.7, 1, 12},
        {0, 0, 0},
        {1.0 / 12 - 1e-9, 1.0 / 12 - 1e-9, 0},
        {1.0 / 12, 1.0 / 12, 1},
        {0.5, 0.5, 6},
        {0.999, 0.999, 11},
        {1, 1, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fill);
        EXPECT_DOUBLE_EQ(dialFill(c.fill), c.f);
        EXPECT_EQ(dialFinishedSegments(c.fill), c.k);
        const auto m = makeStateDialModel(DialKind::move, c.fill, 168, 0, true);
        EXPECT_EQ(as<dial::Segments>(m).finished, c.k);
    }
}

// Tick i is lit only when the fill is strictly greater than i / 60. At exactly 1/60 tick 0 alone
// is lit, and tick 1 joins just after. That also keeps all ticks dark at fill 0.
TEST(StateDialModel, TicksLightWhenFillPassesTheirPlace) {
    struct Case {
        double fill;
        int lit; // ticks 0 ..< lit are lit
    } cases[] = {{0, 0},          {1e-9, 1},
                 {1.0 / 60, 1},   {1.0 / 60 + 1e-9, 2},
                 {59.0 / 60, 59}, {59.0 / 60 + 1e-9, 60},
                 {1, 60},         {nan, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fill);
        const auto comet =
            as<dial::Comet>(makeStateDialModel(DialKind::focus, c.fill, 168, 0, true));
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(comet.ticks[static_cast<std::size_t>(i)].lit, i < c.lit) << "tick " << i;
    }
}

TEST(StateDialModel, TicksStandJustOutsideTheRing) {
    const auto m = makeStateDialModel(DialKind::focus, 0.5, 168, 0, true);
    const auto ticks = as<dial::Comet>(m).ticks;
    const double w = 0.075 * 168;
    for (int i = 0; i < 60; ++i) {
        const auto &t = ticks[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(t.angle, 6.0 * i);
        // With w = 12.6 the ticks are centred at 98.49. Half of a 7-point tick brings the outer
        // end to 101.99, inside half the view, 107.94.
        EXPECT_DOUBLE_EQ(t.radius, 84 + 1.15 * w);
        EXPECT_EQ(t.major, i % 5 == 0);
        EXPECT_DOUBLE_EQ(t.width, t.major ? 2.0 : 1.2);
        EXPECT_DOUBLE_EQ(t.height, t.major ? 7.0 : 4.0);
    }
    // The longest tick still fits inside the view's margin.
    EXPECT_LT(ticks[0].radius + 3.5, m.viewSize / 2);
}

TEST(StateDialModel, CometShowsADotWhenEmptyAndComesRoundWhenFull) {
    const auto empty = as<dial::Comet>(makeStateDialModel(DialKind::focus, 0, 168, 0, true));
    // An arc of no length would show nothing, so its end is held at 0.002 at least. The head is
    // not moved by that and stays at angle 0.
    EXPECT_DOUBLE_EQ(empty.arcEnd, 0.002);
    EXPECT_DOUBLE_EQ(empty.headAngle, 0);
    const auto full = as<dial::Comet>(makeStateDialModel(DialKind::focus, 1, 168, 0, true));
    EXPECT_DOUBLE_EQ(full.arcEnd, 1);
    EXPECT_DOUBLE_EQ(std::fmod(full.headAngle, 360.0), 0); // back at 12 o'clock
    const auto half = as<dial::Comet>(makeStateDialModel(DialKind::focus, 0.5, 168, 0, true));
    EXPECT_DOUBLE_EQ(half.headAngle, 180);
    EXPECT_DOUBLE_EQ(half.headDiameter, 0.9 * 0.075 * 168);
}

TEST(StateDialModel, ViewIsAlwaysTheRingAndItsMargin) {
    for (DialKind kind : allCases<DialKind>()) {
        for (double d : {168.0, 40.0, 0.0}) {
            const auto m = makeStateDialModel(kind, 0.3, d, 12.5, false);
            EXPECT_NEAR(m.viewSize, 1.285 * d, 1e-9) << toString(kind);
            EXPECT_DOUBLE_EQ(m.ringWidth, 0.075 * d);
        }
        // A negative or NaN diameter counts as 0, so the view size never turns negative or NaN.
        EXPECT_EQ(makeStateDialModel(kind, 0.3, -5, 0, false).viewSize, 0);
        EXPECT_EQ(makeStateDialModel(kind, 0.3, nan, 0, false).viewSize, 0);
    }
}

TEST(StateDialModel, ReduceMotionHoldsEveryDecorationAtTimeZero) {
    const double w = 0.075 * 168;
    const auto comet = as<dial::Comet>(makeStateDialModel(DialKind::focus, 0.4, 168, 0, true));
    EXPECT_DOUBLE_EQ(comet.glow, 0.8);
    EXPECT_DOUBLE_EQ(comet.headGlowRadius, 6.4);

    const auto segs = as<dial::Segments>(makeStateDialModel(DialKind::move, 0.5, 168, 0, true));
    // Six arcs are finished at 0.5, so arc 6 is the pulsing one. It rests at 0.575, midway between
    // the pulse's limits of 0.35 and 0.8.
    EXPECT_DOUBLE_EQ(segs.arcs[6].opacity, 0.575);

    const auto breath =
        as<dial::Breathing>(makeStateDialModel(DialKind::paused, 0.4, 168, 0, true));
    EXPECT_DOUBLE_EQ(breath.opacity, 0.45);
    EXPECT_DOUBLE_EQ(breath.dashOn, 0.5 * w);
    EXPECT_DOUBLE_EQ(breath.dashOff, 0.9 * w);

    const auto cup = as<dial::Cup>(makeStateDialModel(DialKind::rest, 0.4, 168, 0, true));
    EXPECT_EQ(cup.backAmplitude, 0);
    EXPECT_EQ(cup.frontAmplitude, 0);
    for (const auto &wisp : cup.steam)
        EXPECT_EQ(wisp.opacity, 0);

    const auto sparks = as<dial::Sparks>(makeStateDialModel(DialKind::done, 1, 168, 0, true));
    for (const auto &s : sparks.sparkles)
        EXPECT_EQ(s.opacity, 0);
    EXPECT_EQ(as<dial::Pulse>(makeStateDialModel(DialKind::ready, 1, 168, 0, true)).echoOpacity, 0);
    EXPECT_EQ(as<dial::Glide>(makeStateDialModel(DialKind::idle, 1, 168, 0, true)).highlightOpacity,
              0);

    // With motion the same decorations show.
    const auto moving = as<dial::Cup>(makeStateDialModel(DialKind::rest, 0.4, 168, 0, false));
    // The time is 0 here as well, so it is the flag, not the clock, that flattened the waves and
    // hid the steam above.
    EXPECT_EQ(moving.backAmplitude, 4);
    EXPECT_EQ(moving.frontAmplitude, 3);
    EXPECT_GT(moving.steam[0].opacity, 0);
}

TEST(StateDialModel, SegmentsFinishAndPulse) {
    const double w = 0.075 * 168;
    const auto half = as<dial::Segments>(makeStateDialModel(DialKind::move, 0.5, 168, 0, true));
    for (int i = 0; i < 12; ++i) {
        const auto &arc = half.arcs[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        // Each arc gives up 0.008 of a turn at both ends, leaving a gap of 0.016, or 5.76 degrees,
        // between neighbours.
        EXPECT_NEAR(arc.from, i / 12.0 + 0.008, 1e-12);
        EXPECT_NEAR(arc.to, (i + 1) / 12.0 - 0.008, 1e-12);
        if (i < 6) {
            EXPECT_DOUBLE_EQ(arc.width, 1.15 * w);
            EXPECT_DOUBLE_EQ(arc.opacity, 1);
            EXPECT_DOUBLE_EQ(arc.glowOpacity, 0.6);
        } else {
            EXPECT_DOUBLE_EQ(arc.width, w);
            EXPECT_DOUBLE_EQ(arc.opacity, i == 6 ? 0.575 : 0.15);
            EXPECT_DOUBLE_EQ(arc.glowOpacity, 0);
        }
    }
    const auto full = as<dial::Segments>(makeStateDialModel(DialKind::move, 1, 168, 0, true));
    for (const auto &arc : full.arcs) {
        EXPECT_DOUBLE_EQ(arc.opacity, 1); // no pulsing arc left
        EXPECT_DOUBLE_EQ(arc.width, 1.15 * w);
    }
    // The pulse swings between 35 % and 80 %.
    const auto low = as<dial::Segments>(
        makeStateDialModel(DialKind::move, 0, 168, 3 * 3.14159265358979 / 2 / 6, false));
    // At this time 6 * t is 3 pi / 2, where the sine is -1, so the pulse is at its lowest: 0.575 -
    // 0.225 = 0.35. With fill 0 the pulsing arc is arc 0.
    EXPECT_NEAR(low.arcs[0].opacity, 0.35, 1e-9);
}

// y runs downwards from the centre, and the water stands at (0.5 - fill) * inner. With inner =
// 140.28 an empty cup has its surface at 70.14, so the wisp starts 8 points higher, at 62.14.
// Motion must be on, or the steam has no opacity.
TEST(StateDialModel, SteamStartsAboveTheWater) {
    const double d = 168;
    const double inner = d - 2.2 * 0.075 * d;
    struct Case {
        double fill;
        double firstWispY; // wisp 0 at t = 0 has just started its rise
    } cases[] = {{0, 0.5 * inner - 8}, {1, -0.5 * inner - 8}, {0.5, -8}};
    for (const Case &c : cases) {
        const auto cup = as<dial::Cup>(makeStateDialModel(DialKind::rest, c.fill, d, 0, false));
        EXPECT_NEAR(cup.innerDiameter, 0.835 * d, 1e-9);
        EXPECT_NEAR(cup.steam[0].y, c.firstWispY, 1e-9) << c.fill;
        EXPECT_NEAR(cup.steam[0].x, -14, 1e-9);
        EXPECT_NEAR(cup.steam[0].opacity, 0.35, 1e-9);
    }
}

TEST(StateDialModel, EasedValuesStandBetweenOldAndNew) {
    // In order: the arc's end, the water level and the count of finished segments.
    DialEasedValues eased{0.25, 0.75, 3.5};
    const auto comet = as<dial::Comet>(makeStateDialModel(DialKind::focus, 1, 168, 0, true, eased));
    EXPECT_DOUBLE_EQ(comet.arcEnd, 0.25);
    EXPECT_TRUE(comet.ticks[59].lit); // ticks follow the fill at once
    const auto cup = as<dial::Cup>(makeStateDialModel(DialKind::rest, 1, 168, 0, true, eased));
    EXPECT_DOUBLE_EQ(cup.level, 0.75);
    const auto segs =
        as<dial::Segments>(makeStateDialModel(DialKind::move, 0.5, 168, 0, true, eased));
    // The eased count 3.5 is 0.5 past arc 3, giving 0.5 * 0.6 = 0.3, and has not reached arc 4.
    EXPECT_DOUBLE_EQ(segs.arcs[3].glowOpacity, 0.3); // half way into its finished look
    EXPECT_DOUBLE_EQ(segs.arcs[4].glowOpacity, 0);
    // Eased values out of range are clamped too.
    const auto wild =
        as<dial::Comet>(makeStateDialModel(DialKind::focus, 1, 168, 0, true, {nan, -3, inf}));
    // The NaN arc end becomes 0 and is then raised to the smallest arc.
    EXPECT_DOUBLE_EQ(wild.arcEnd, 0.002);
}

TEST(StateDialModel, MovingDecorationsFollowTheClock) {
    const double d = 168;
    const double w = 0.075 * d;
    // Sparkles 60 degrees apart, turning at 0.9 radians a second.
    const auto sparks = as<dial::Sparks>(makeStateDialModel(DialKind::done, 1, d, 0, false));
    EXPECT_NEAR(sparks.sparkles[0].x, 0.5 * d + 1.3 * w, 1e-9);
    EXPECT_NEAR(sparks.sparkles[0].y, 0, 1e-9);
    EXPECT_EQ(sparks.sparkles[0].size, 10);
    EXPECT_EQ(sparks.sparkles[1].size, 7);
    // The echo ring swells over a 1.8-second cycle.
    const auto p = as<dial::Pulse>(makeStateDialModel(DialKind::ready, 1, d, 0.9, false));
    // 0.9 s is the middle of the cycle.
    EXPECT_NEAR(p.echoScale, 1.06, 1e-9);
    EXPECT_NEAR(p.echoOpacity, 0.25, 1e-9);
    EXPECT_NEAR(p.echoWidth, 0.6 * w, 1e-9);
    // The idle highlight turns once in 2 pi / 0.8 seconds.
    const auto g =
        as<dial::Glide>(makeStateDialModel(DialKind::idle, 0, d, 3.14159265358979 / 0.8, false));
    EXPECT_NEAR(g.angle, 180, 1e-6);
    // A huge clock value (today's seconds since 2001) stays finite.
    const auto late = as<dial::Comet>(makeStateDialModel(DialKind::focus, 0.5, d, 8.1e8, false));
    // A NaN glow would fail here too, since comparisons with NaN are false.
    EXPECT_GE(late.glow, 0.6);
    EXPECT_LE(late.glow, 1.0);
}

} // namespace
} // namespace orvane::app
