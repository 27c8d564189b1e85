#pragma once

#include "content/mood.h"
#include "content/moodcueinfo.h"

#include <QColor>
#include <QRectF>
#include <QString>

namespace orvane::app {

// The island's frame when fully open, and its corner radius.
inline constexpr double cueIslandWidth = 356;
inline constexpr double cueIslandHeight = 72;
inline constexpr double cueIslandRadius = 28;
// The island as a bare circle, and the room its text column adds when open.
inline constexpr double cueCircleSide = 72;
inline constexpr double cueColumnWidth = 284;
inline constexpr double cueEmblemSide = 56;
// Seconds the island's fade-in lasts; it runs under reduce motion too.
inline constexpr double cueFadeInSeconds = 0.2;
// The elapsed time drawn under reduce motion, when nothing moves.
inline constexpr double cueStillElapsed = 2;
// Seconds the island takes to roll up, from its hold time on.
inline constexpr double cueCloseSeconds = 0.45;

// When the island starts to roll up, by mood: 0.8 s before its panel hides it, so it has closed
// before the panel fades out.
double cueHoldSeconds(Mood mood);

// The three curves of the island at elapsed time e (seconds since it appeared). `still`: motion
// is reduced and the caller gave no frozen time, so the island stands fully open.
// Openness 0 (a circle) … 1 (fully unrolled).
double cueOpenness(Mood mood, double e, bool still);
// Pop: the island's size and drop; 1 at rest, a little past 1 while move and done overshoot.
double cuePop(Mood mood, double e, bool still);
// The outer glow's opacity.
double cueGlow(Mood mood, double e, bool still);

// Everything that moves in one frame, in the view's points. The view is the whole cue panel:
// the island's 356 × 72 frame lies at `frame`, with room around it for the glow and the drop.
struct MoodCueFrame {
    double openness = 1;
    double pop = 1;
    double glow = 0;
    QRectF frame;  // the island's full frame (where an uncomposited window is cut to)
    QRectF island; // the island before scale and drop: (72 + 284 w) wide, centred in `frame`
    double textOpacity = 1;
    double textShift = 0; // points to the right
    double scale = 1;     // about the island's centre
    double dy = 0;        // down; negative while it drops in from above
    QSizeF glowSize;      // the glow ellipse before the island's scale
    friend bool operator==(const MoodCueFrame &, const MoodCueFrame &) = default;
};

// `origin`: where the island's frame starts in the view. Without a compositor nothing of the
// window can be seen through: the window is cut to the island's shape as it pops and unrolls,
// and the outer glow, which would lie outside that shape, is left out. An elapsed time that is
// not finite, or negative, counts as 0.
MoodCueFrame moodCueFrame(Mood mood, double e, bool still, bool composited, QPointF origin);

// Where the island of `frame` is drawn once scaled and dropped, and its corner radius then: the
// shape an uncomposited window is cut to.
struct CueIslandShape {
    QRectF rect;
    double radius = cueIslandRadius;
    friend bool operator==(const CueIslandShape &, const CueIslandShape &) = default;
};
CueIslandShape cueIslandShape(const MoodCueFrame &frame);

// What the island shows, from the cue alone.
struct MoodCueModel {
    Mood mood = Mood::idle;
    int scene = 0;
    QColor tint;    // the accent of the cue's mood at its scene
    QString word;   // always shown
    QString title;  // empty: no title line
    QString detail; // empty: no detail line
    QString symbol;
    QString accessibleLabel; // the texts shown, read as one element
    friend bool operator==(const MoodCueModel &, const MoodCueModel &) = default;
};

MoodCueModel makeMoodCueModel(const MoodCueInfo &info);

} // namespace orvane::app
