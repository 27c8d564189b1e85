/*
 * Turns a mood and an elapsed time into one frame's geometry and opacities through curves that
 * keep no state, so times can be asked for in any order. moodCueFrame evaluates openness, pop and
 * glow and derives the rest from them; cueIslandShape then applies that frame's scale and drop.
 * makeMoodCueModel separately gathers the texts, tint and accessible label.
 */
#include "screens/moodcuemodel.h"

#include "theme/outsidename.h"
#include "theme/theme.h"

#include <orvane/util/numeric.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::app {

namespace {

double elapsedOf(double e) {
    return std::isfinite(e) ? std::max(0.0, e) : 0.0;
}

double cube(double x) {
    return x * x * x;
}

} // namespace

double cueHoldSeconds(Mood mood) {
    switch (mood) {
    case Mood::focus:
        return 2.4;
    case Mood::rest:
    case Mood::away:
        return 3.7;
    case Mood::idle:
    case Mood::move:
    case Mood::media:
    case Mood::done:
    case Mood::paused:
        return 3.2;
    }
    return 3.2;
}

double cueOpenness(Mood mood, double e, bool still) {
    if (still)
        return 1;
    e = elapsedOf(e);
    // Stays 1 until 0.35 s and reaches 0 at 0.9 s, before the shortest hold ends at 2.4 s, so
    // unrolling and rolling up never overlap.
    const double opening = cube(1 - clampUnit((e - 0.35) / 0.55));
    // For focus at 2.625 s, q and smooth are both 0.5, so the island is half open.
    const double q = clampUnit((e - cueHoldSeconds(mood)) / cueCloseSeconds);
    const double smooth = q * q * (3 - 2 * q);
    return (1 - smooth) * (1 - opening);
}

double cuePop(Mood mood, double e, bool still) {
    if (still)
        return 1;
    e = elapsedOf(e);
    if (mood == Mood::move || mood == Mood::done) {
        // A back ease that overshoots a little before it settles.
        const double u = clampUnit(e / 0.45) - 1;
        // u runs from -1 to 0: pop starts at 1 - 2.7 + 1.7 = 0, peaks near 1.1 at about 0.26 s and
        // ends at 1.
        return 1 + 2.7 * cube(u) + 1.7 * u * u;
    }
    return 1 - cube(1 - clampUnit(e / 0.38));
}

double cueGlow(Mood mood, double e, bool still) {
    if (still)
        return 0.16;
    e = elapsedOf(e);
    const double base = mood == Mood::focus ? 0.0 : 0.16;
    // A flash that peaks at 1 s and is gone at 1.7 s.
    const double a = (e - 0.3) / 1.4;
    // Capping a at 1 ends the sine after its first half wave; uncapped, it would turn negative and
    // then flash again.
    return base + (a >= 0 ? 0.5 * std::sin(std::numbers::pi * std::min(a, 1.0)) : 0.0);
}

MoodCueFrame moodCueFrame(Mood mood, double e, bool still, bool composited, QPointF origin) {
    MoodCueFrame f;
    f.openness = cueOpenness(mood, e, still);
    f.pop = cuePop(mood, e, still);
    f.glow = composited ? cueGlow(mood, e, still) : 0.0;
    const double w = f.openness;
    f.frame = QRectF(origin, QSizeF(cueIslandWidth, cueIslandHeight));
    // Half open, this is 72 + 142 = 214 wide, with the text at opacity 0.25 and shifted by 5.
    const double width = cueCircleSide + cueColumnWidth * w;
    f.island = QRectF(f.frame.center().x() - width / 2, f.frame.top(), width, cueIslandHeight);
    f.textOpacity = w * w;
    f.textShift = 10 * (1 - w);
    f.scale = 0.55 + 0.45 * f.pop;
    f.dy = -26 * (1 - f.pop);
    f.glowSize = QSizeF(cueCircleSide + 474 * w, 120 * 0.95);
    return f;
}

CueIslandShape cueIslandShape(const MoodCueFrame &f) {
    const QPointF c = f.island.center();
    const QSizeF size = f.island.size() * f.scale;
    // The drop is added after scaling, so it is not itself scaled.
    return {QRectF(QPointF(c.x() - size.width() / 2, c.y() - size.height() / 2 + f.dy), size),
            cueIslandRadius * f.scale};
}

MoodCueModel makeMoodCueModel(const MoodCueInfo &info) {
    MoodCueModel m;
    m.mood = info.mood;
    m.scene = info.scene;
    m.tint = Theme::color(rgbHex(look(info.mood, info.scene).accent));
    m.word = info.word;
    m.title = info.title;
    m.detail = info.detail;
    m.symbol = info.symbol;
    QStringList parts;
    // Empty texts are skipped so the label has no stray commas; m.title itself stays as given.
    for (const QString &text : {m.word, nameInSentence(m.title), m.detail})
        if (!text.isEmpty())
            parts.append(text);
    m.accessibleLabel = parts.join(QStringLiteral(", "));
    return m;
}

} // namespace orvane::app
