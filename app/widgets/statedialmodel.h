#pragma once

#include <orvane/util/enumnames.h>

#include <array>
#include <variant>

namespace orvane::app {

// Which decoration the state dial draws.
enum class DialKind { idle, focus, rest, move, done, paused, ready };

// The decorations' geometry and strengths for one frame. Angles are degrees clockwise from
// 12 o'clock, trims are fractions of the ring running clockwise from 12 o'clock, positions
// are points from the dial's centre (y down), opacities multiply the tint (or the secondary
// colour where named).
namespace dial {

struct Tick {
    double angle = 0;  // where it stands
    double width = 0;  // across the ring's direction of travel
    double height = 0; // along the radius
    double radius = 0; // distance of its centre from the dial's centre
    bool major = false;
    bool lit = false;
    friend bool operator==(const Tick &, const Tick &) = default;
};

// focus
struct Comet {
    std::array<Tick, 60> ticks{};
    double arcEnd = 0;    // the arc runs from 0 to here
    double headAngle = 0; // the white head rides on the end of the arc
    double headDiameter = 0;
    double glow = 0;           // g, between 0.6 and 1
    double headGlowRadius = 0; // 8 g
    friend bool operator==(const Comet &, const Comet &) = default;
};

struct Wisp {
    double x = 0;
    double y = 0;
    double opacity = 0;
    friend bool operator==(const Wisp &, const Wisp &) = default;
};

// rest
struct Cup {
    double innerDiameter = 0;
    double rimWidth = 0;
    double level = 0;
    double backPhase = 0;
    double backAmplitude = 0;
    double frontPhase = 0;
    double frontAmplitude = 0;
    std::array<Wisp, 3> steam{};
    friend bool operator==(const Cup &, const Cup &) = default;
};

struct Arc {
    double from = 0;
    double to = 0;
    double width = 0;
    double opacity = 0;     // of the tint
    double glowOpacity = 0; // of the tint in its glow; 0: no glow
    friend bool operator==(const Arc &, const Arc &) = default;
};

// move
struct Segments {
    int finished = 0; // k
    std::array<Arc, 12> arcs{};
    friend bool operator==(const Segments &, const Segments &) = default;
};

struct Sparkle {
    double x = 0;
    double y = 0;
    double size = 0; // point size of the symbol
    double opacity = 0;
    friend bool operator==(const Sparkle &, const Sparkle &) = default;
};

// done
struct Sparks {
    std::array<Sparkle, 6> sparkles{};
    friend bool operator==(const Sparks &, const Sparks &) = default;
};

// paused
struct Breathing {
    double arcEnd = 0;
    double opacity = 0; // of the secondary colour
    double dashOn = 0;  // points
    double dashOff = 0;
    friend bool operator==(const Breathing &, const Breathing &) = default;
};

// ready
struct Pulse {
    double echoOpacity = 0;
    double echoScale = 1;
    double echoWidth = 0;
    friend bool operator==(const Pulse &, const Pulse &) = default;
};

// idle
struct Glide {
    double angle = 0; // the highlight's turn, clockwise, degrees
    double highlightOpacity = 0;
    friend bool operator==(const Glide &, const Glide &) = default;
};

} // namespace dial

using DialDecoration = std::variant<dial::Glide, dial::Comet, dial::Cup, dial::Segments,
                                    dial::Sparks, dial::Breathing, dial::Pulse>;

// The values that ease when the caller changes `fill`; by default they stand where `fill`
// puts them.
struct DialEasedValues {
    double arcFill = 0;    // the comet's arc and head (1 s linear)
    double waterLevel = 0; // the cup's water (1 s ease-in-out)
    double finished = 0;   // the count of finished segments (a spring), 0...12
    friend bool operator==(const DialEasedValues &, const DialEasedValues &) = default;
};

struct StateDialModel {
    DialKind kind = DialKind::idle;
    double diameter = 0;
    double ringWidth = 0; // w = 0.075 diameter
    double fill = 0;      // f, clamped
    double viewSize = 0;  // 1.285 diameter
    DialDecoration decoration;
    friend bool operator==(const StateDialModel &, const StateDialModel &) = default;
};

// f: `fill` clamped to 0...1; NaN counts as 0.
double dialFill(double fill);
// k = floor(12 f): finished segments of the move kind.
int dialFinishedSegments(double fill);
// The eased values standing still at `fill`.
DialEasedValues dialRestingValues(double fill);
// The whole view's side: the ring plus the margin for ticks, glows and sparkles.
double dialViewSize(double diameter);

// How often the decoration needs a new frame, in seconds. Slow, soft motion (the idle
// highlight, the comet's glow, the breathing arc, the ready echo) looks the same at 20 frames
// a second as at 60 for a third of the cost; the water and the pulsing segment take 30 and
// the orbiting sparkles, which move fastest, every frame.
double dialFrameInterval(DialKind kind);

// One frame of the dial at clock `t` (already 0 under reduce motion). `diameter` that is
// negative or not finite counts as 0.
StateDialModel makeStateDialModel(DialKind kind, double fill, double diameter, double t,
                                  bool reduceMotion, const DialEasedValues &eased);
inline StateDialModel makeStateDialModel(DialKind kind, double fill, double diameter, double t,
                                         bool reduceMotion) {
    return makeStateDialModel(kind, fill, diameter, t, reduceMotion, dialRestingValues(fill));
}

} // namespace orvane::app

ORVANE_ENUM_NAMES(orvane::app::DialKind, "idle", "focus", "rest", "move", "done", "paused",
                  "ready");
