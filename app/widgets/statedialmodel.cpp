/*
 * Works out all the numbers one frame of the dial shows, without drawing and without keeping state
 * between calls. makeStateDialModel cleans its inputs, derives ring width and view size from the
 * diameter, and hands them to the one helper that fits the kind; the struct it returns becomes the
 * model's decoration. Motion is computed from the clock `t` alone, so equal arguments give an
 * equal frame. The eased values stand in for `fill` only where a change should glide: lit ticks
 * and the finished count follow `fill` at once.
 */
#include "widgets/statedialmodel.h"

#include <orvane/util/numeric.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::app {

namespace {

constexpr double ringRatio = 0.075;
constexpr double arcMinimum = 0.002; // an empty arc still shows a dot

// std::fmod keeps the sign of `v`, so a negative clock needs one more period: -0.5 with a period
// of 1.8 gives 1.3.
double positiveModulo(double v, double m) {
    const double r = std::fmod(v, m);
    return r < 0 ? r + m : r;
}

double fraction(double v) {
    return v - std::floor(v);
}

dial::Comet comet(double d, double w, double f, double arcFill, double t) {
    dial::Comet c;
    for (int i = 0; i < 60; ++i) {
        const bool major = i % 5 == 0;
        // Lit is a strict comparison with the real fill, not the eased one: at 0.5 ticks 0 to 29
        // are lit, and at 0 none is.
        c.ticks[static_cast<std::size_t>(i)] = {
            6.0 * i, major ? 2.0 : 1.2, major ? 7.0 : 4.0, 0.5 * d + 1.15 * w, major, f > i / 60.0};
    }
    const double shown = clampUnit(arcFill);
    c.arcEnd = std::max(shown, arcMinimum);
    // Taken from `shown`, not `arcEnd`, so the head of an empty arc stands exactly at 12 o'clock.
    c.headAngle = shown * 360.0;
    c.headDiameter = 0.9 * w;
    c.glow = 0.6 + 0.2 * (std::sin(2.5 * t) + 1.0);
    c.headGlowRadius = 8.0 * c.glow;
    return c;
}

dial::Cup cup(double d, double w, double level, double t, bool reduceMotion) {
    dial::Cup c;
    c.innerDiameter = d - 2.2 * w;
    c.rimWidth = 0.45 * w;
    c.level = clampUnit(level);
    c.backPhase = 2.2 * t;
    c.backAmplitude = reduceMotion ? 0.0 : 4.0;
    c.frontPhase = 1.6 * t + 1.5;
    c.frontAmplitude = reduceMotion ? 0.0 : 3.0;
    for (int i = 0; i < 3; ++i) {
        // The wisps run a third of a loop apart, each loop lasting 2 s. A wisp starts 8 points
        // above the still water line, rises 22 more and has faded to 0 by the time it drops back.
        const double p = fraction(i / 3.0 + 0.5 * t);
        c.steam[static_cast<std::size_t>(i)] = {(i - 1) * 14.0 + 3.0 * std::sin(2.0 * t + i),
                                                0.5 * c.innerDiameter - c.level * c.innerDiameter -
                                                    8.0 - 22.0 * p,
                                                reduceMotion ? 0.0 : (1.0 - p) * 0.35};
    }
    return c;
}

dial::Segments segments(double w, double f, double finished, double t) {
    dial::Segments s;
    s.finished = dialFinishedSegments(f);
    // std::clamp would let NaN through, so that case falls back to the settled count; the clamp
    // cuts off a spring's overshoot.
    const double shown = std::isnan(finished) ? s.finished : std::clamp(finished, 0.0, 12.0);
    const double pulse = 0.35 + 0.225 * (std::sin(6.0 * t) + 1.0);
    for (int i = 0; i < 12; ++i) {
        // How far the spring has carried this arc into its finished look.
        const double done = std::clamp(shown - i, 0.0, 1.0);
        // With `s.finished` 5 and `shown` 4.3, arcs 0 to 3 are complete, arc 4 is 0.3 done at
        // opacity 0.15 + 0.85 * 0.3 = 0.405, and arc 5 pulses. At 12 finished no arc pulses.
        const double base = i == s.finished ? pulse : 0.15;
        s.arcs[static_cast<std::size_t>(i)] = {i / 12.0 + 0.008, (i + 1) / 12.0 - 0.008,
                                               w * (1.0 + 0.15 * done), base + (1.0 - base) * done,
                                               0.6 * done};
    }
    return s;
}

dial::Sparks sparks(double d, double w, double t, bool reduceMotion) {
    dial::Sparks s;
    for (int i = 0; i < 6; ++i) {
        const double a = std::numbers::pi * i / 3.0 + 0.9 * t;
        const double r = 0.5 * d + 1.3 * w + 3.0 * std::sin(3.0 * t + i);
        s.sparkles[static_cast<std::size_t>(i)] = {
            r * std::cos(a), r * std::sin(a), i % 2 == 0 ? 10.0 : 7.0,
            reduceMotion ? 0.0 : 0.5 + 0.5 * std::sin(4.0 * t + i)};
    }
    return s;
}

dial::Breathing breathing(double w, double f, double t) {
    return {std::max(f, arcMinimum), 0.45 + 0.25 * std::sin(1.4 * t), 0.5 * w, 0.9 * w};
}

dial::Pulse pulse(double w, double t, bool reduceMotion) {
    const double p = positiveModulo(t, 1.8) / 1.8;
    return {reduceMotion ? 0.0 : (1.0 - p) * 0.5, 1.0 + 0.12 * p, 0.6 * w};
}

dial::Glide glide(double t, bool reduceMotion) {
    // The clock turns at 0.8 radians a second, one round in about 7.9 s.
    return {positiveModulo(0.8 * t * 180.0 / std::numbers::pi, 360.0), reduceMotion ? 0.0 : 1.0};
}

} // namespace

double dialFill(double fill) {
    return clampUnit(fill);
}

int dialFinishedSegments(double fill) {
    // Only whole twelfths count: 0.99 gives 11.88 and so 11, and 12 needs a full 1.0.
    return std::clamp(saturatingFloor<int>(dialFill(fill) * 12.0), 0, 12);
}

DialEasedValues dialRestingValues(double fill) {
    const double f = dialFill(fill);
    return {f, f, static_cast<double>(dialFinishedSegments(f))};
}

double dialFrameInterval(DialKind kind) {
    switch (kind) {
    case DialKind::done: // sparkles orbiting about 90 points a second
        return 1.0 / 60;
    case DialKind::rest: // the water's waves
    case DialKind::move: // the pulsing segment swings by a quarter of its strength a second
        return 1.0 / 30;
    case DialKind::idle:
    case DialKind::focus:
    case DialKind::paused:
    case DialKind::ready:
        return 1.0 / 20;
    }
    return 1.0 / 60;
}

double dialViewSize(double diameter) {
    // The factor is 1 + 2 * 0.075 * 1.9 = 1.285, so a diameter of 168 needs a view of 215.88.
    return std::isfinite(diameter) && diameter > 0 ? diameter * (1.0 + 2.0 * ringRatio * 1.9) : 0.0;
}

StateDialModel makeStateDialModel(DialKind kind, double fill, double diameter, double t,
                                  bool reduceMotion, const DialEasedValues &eased) {
    StateDialModel m;
    m.kind = kind;
    m.diameter = std::isfinite(diameter) && diameter > 0 ? diameter : 0.0;
    m.ringWidth = ringRatio * m.diameter;
    m.fill = dialFill(fill);
    m.viewSize = dialViewSize(m.diameter);
    // A clock that is not finite would spread NaN through every sine below.
    if (!std::isfinite(t))
        t = 0.0;
    const double d = m.diameter;
    const double w = m.ringWidth;
    switch (kind) {
    case DialKind::idle:
        m.decoration = glide(t, reduceMotion);
        break;
    case DialKind::focus:
        m.decoration = comet(d, w, m.fill, eased.arcFill, t);
        break;
    case DialKind::rest:
        m.decoration = cup(d, w, eased.waterLevel, t, reduceMotion);
        break;
    case DialKind::move:
        m.decoration = segments(w, m.fill, eased.finished, t);
        break;
    case DialKind::done:
        m.decoration = sparks(d, w, t, reduceMotion);
        break;
    case DialKind::paused:
        m.decoration = breathing(w, m.fill, t);
        break;
    case DialKind::ready:
        m.decoration = pulse(w, t, reduceMotion);
        break;
    }
    return m;
}

} // namespace orvane::app
