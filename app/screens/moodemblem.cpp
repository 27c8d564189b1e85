#include "screens/moodemblem.h"

#include "screens/emblempainter.h"
#include "screens/noise.h"
#include "theme/angles.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "widgets/accessiblehidden.h"

#include <orvane/util/numeric.h>

#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

namespace orvane::app {

namespace {

using emblempainter::clamp01;

constexpr double pi = std::numbers::pi;

double cube(double x) {
    return x * x * x;
}

// A caller's time that is not a number starts the scene; one beyond every end shows the pose.
double sceneSeconds(double t) {
    if (std::isnan(t))
        return 0;
    if (std::isinf(t))
        return t > 0 ? emblemPoseTime : 0;
    return t;
}

double validSize(double size) {
    return std::isfinite(size) && size > 0 ? std::min(size, 10000.0) : 0.0;
}

// The converging burst and the corner brackets of idle, focus and media.
void paintBurst(QPainter &p, double r, const QColor &tint, double t) {
    const QPointF c(r, r);
    const double strength = 0.9 * std::min(std::max(t, 0.0) / 0.15, 1.0);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const double g = 1 - cube(1 - clamp01((t - 0.03 * i) / 0.85));
        if (g >= 1)
            continue;
        const double s = 12.9898 * i;
        const double theta = 2.399 * i + 1.4 * (1 - g);
        const double travel = (0.7 + 0.3 * noise(s)) * r;
        const QPointF at = c + travel * (1 - g) * QPointF(std::cos(theta), std::sin(theta));
        const double radius = (0.05 + 0.04 * noise(s + 78.233)) * r;
        const QColor color = withOpacity(tint, (1 - g * g) * strength);
        if (color.alpha() == 0)
            continue;
        p.setBrush(color);
        p.drawEllipse(at, radius, radius);
    }
    const double q = 1 - cube(1 - clamp01((t - 0.35) / 0.6));
    const double radius = (1.18 - 0.3 * q) * r;
    const double blink = (t > 1.0 && t < 1.14) ? 0.35 : 1.0;
    const double opacity = std::min(std::max(t, 0.0) / 0.2, 1.0) * blink * (0.25 + 0.75 * q);
    QPen pen(withOpacity(tint, opacity), std::max(0.075 * r, 1.5));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int j = 0; j < 4; ++j) {
        const double mid = pi / 4 + j * pi / 2;
        p.drawPath(emblempainter::arc(c, radius, mid - 0.36, mid + 0.36));
    }
}

// The dashed ring and the sleep letters of paused.
void paintSleep(QPainter &p, double r, const QColor &tint, double t) {
    const QPointF c(r, r);
    p.save();
    p.translate(c);
    p.rotate(0.12 * t * 180.0 / pi);
    QPen dashed(withOpacity(tint, 0.6 + 0.15 * std::sin(1.3 * t)), 2);
    dashed.setDashPattern(dashPattern({3, 5}, 2));
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 0.84 * r, 0.84 * r);
    p.restore();
    for (int m = 0; m < 2; ++m) {
        const double o = fract(0.5 * m + t / 2.8);
        QFont font = Theme::font(
            FontSpec{std::max(0.5, (0.26 + 0.16 * o) * r), FontWeight::bold, FontDesign::rounded});
        font.setWeight(QFont::Black);
        p.setFont(font);
        p.setPen(withOpacity(Qt::white, 0.85 * std::sin(pi * o)));
        const QPointF at(c.x() + (0.42 + 0.3 * o) * r, c.y() - (0.3 + 0.55 * o) * r);
        p.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
                   QStringLiteral("z"));
    }
}

// The symbol's outline and its bold stroke as an outline to fill, for one symbol and size at
// a time: the emblem's symbol bounces, scaled afresh on every frame, and stroking the glyph's
// many curves again each time cost more than the rest of the emblem. Filled one after the
// other they give what a pen and a brush on the glyph give.
struct GlyphOutlines {
    QString symbol;
    double size = -1;
    QPainterPath fill;
    QPainterPath stroke;
};

const GlyphOutlines &glyphOutlines(const QString &symbol, double size) {
    static thread_local GlyphOutlines kept;
    if (kept.symbol != symbol || kept.size != size) {
        kept.symbol = symbol;
        kept.size = size;
        kept.fill = symbolPath(symbol, size);
        QPainterPathStroker stroker;
        // The weight paintSymbol gives a bold symbol, with its round ends and corners.
        stroker.setWidth(0.075 * size);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        kept.stroke = kept.fill.isEmpty() ? QPainterPath() : stroker.createStroke(kept.fill);
    }
    return kept;
}

} // namespace

EmblemGlyphPose emblemGlyphPose(Mood mood, double t) {
    t = sceneSeconds(t);
    EmblemGlyphPose g;
    switch (mood) {
    case Mood::rest:
        g.rotation = 4 * std::sin(1.1 * t);
        g.dy = 1.6 * std::sin(1.6 * t) - 1;
        break;
    case Mood::away:
        g.dy = 8 * cube(1 - clamp01(t / 1.6));
        g.opacity = clamp01(t / 0.8);
        break;
    case Mood::move: {
        const double b = std::abs(std::sin(pi * t / 0.6));
        g.sx = 1.1 - 0.14 * b;
        g.sy = 0.86 + 0.24 * b;
        g.dy = -5.5 * b;
        break;
    }
    case Mood::done: {
        double s = 0.001;
        if (t >= 0.5) {
            const double c = t - 0.5;
            s = std::max(0.001,
                         (1 + 0.32 * std::exp(-5 * c) * std::cos(11 * c)) * clamp01(c / 0.12));
        }
        g.sx = g.sy = s;
        break;
    }
    case Mood::paused:
        g.opacity = 0.7 + 0.15 * std::sin(1.3 * t);
        break;
    case Mood::idle:
    case Mood::focus:
    case Mood::media: {
        const double k = 1 - cube(1 - clamp01((t - 0.45) / 0.55));
        g.sx = g.sy = 0.4 + 0.6 * k;
        g.opacity = k;
        break;
    }
    }
    return g;
}

bool emblemSettles(Mood mood) {
    switch (mood) {
    case Mood::idle:
    case Mood::focus:
    case Mood::media:
    case Mood::done:
        return true;
    case Mood::rest:
    case Mood::away:
    case Mood::move:
    case Mood::paused:
        return false;
    }
    return false;
}

void EmblemClock::restart(Mood mood, double now) {
    mood_ = mood;
    born_ = std::isfinite(now) ? now : 0.0;
}

bool EmblemClock::settled(double now) const {
    return emblemSettles(mood_) && std::isfinite(now) && now - born_ >= emblemSettleSeconds;
}

double EmblemClock::sceneTime(double now, bool reduceMotion) const {
    if (reduceMotion || settled(now))
        return emblemPoseTime;
    const double t = now - born_;
    return std::isfinite(t) && t > 0 ? t : 0.0;
}

namespace {

// The emblem's glyph for a square of `rect`: a caller off the main thread needs it made on the
// main thread first (the symbol font is read there alone).
const GlyphOutlines &emblemGlyph(const QRectF &rect, const QString &symbol) {
    return glyphOutlines(symbol, 0.4 * validSize(std::min(rect.width(), rect.height())));
}

void paintEmblemScene(QPainter &p, const QRectF &rect, Mood mood, const GlyphOutlines &outlines,
                      const QColor &tint, double t) {
    const double size = validSize(std::min(rect.width(), rect.height()));
    if (size <= 0)
        return;
    t = sceneSeconds(t);
    const double r = size / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(rect.center() - QPointF(r, r));
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(tint, 0.16));
    p.drawEllipse(QPointF(r, r), r, r);

    p.save();
    p.setClipRect(QRectF(0, 0, size, size), Qt::IntersectClip);
    switch (mood) {
    case Mood::rest:
        emblempainter::rest(p, r, tint, t);
        break;
    case Mood::away:
        emblempainter::away(p, r, tint, t);
        break;
    case Mood::move:
        emblempainter::move(p, r, tint, t);
        break;
    case Mood::done:
        emblempainter::done(p, r, tint, t);
        break;
    case Mood::paused:
        paintSleep(p, r, tint, t);
        break;
    case Mood::idle:
    case Mood::focus:
    case Mood::media:
        paintBurst(p, r, tint, t);
        break;
    }
    p.restore();

    const EmblemGlyphPose g = emblemGlyphPose(mood, t);
    const double glyph = 0.4 * size;
    const QColor color =
        mood == Mood::done ? Theme::color(OVColor::successFill) : QColor(Qt::white);
    if (g.opacity > 0) {
        const QPointF c(r, r);
        const QPointF bottom(r, r + glyph / 2);
        p.translate(0, g.dy);
        p.translate(c);
        p.rotate(g.rotation);
        p.translate(-c);
        p.translate(bottom);
        p.scale(g.sx, g.sy);
        p.translate(-bottom);
        p.setOpacity(p.opacity() * clamp01(g.opacity));
        p.translate(c);
        p.fillPath(outlines.fill, color);
        p.fillPath(outlines.stroke, color);
    }
    p.restore();
}

} // namespace

void paintMoodEmblem(QPainter &p, const QRectF &rect, Mood mood, const QString &symbol,
                     const QColor &tint, double t) {
    paintEmblemScene(p, rect, mood, emblemGlyph(rect, symbol), tint, t);
}

MoodEmblem::MoodEmblem(Mood mood, const QString &symbol, const QColor &tint, double size,
                       QWidget *parent)
    : QWidget(parent), mood_(mood), symbol_(symbol), tint_(tint), size_(validSize(size)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
    restartClock();
}

MoodEmblem::~MoodEmblem() {
    FrameClock::shared().unsubscribe(this);
}

void MoodEmblem::setMood(Mood mood) {
    if (mood == mood_)
        return;
    mood_ = mood;
    restartClock();
}

void MoodEmblem::setSymbol(const QString &symbol) {
    if (symbol == symbol_)
        return;
    symbol_ = symbol;
    update();
}

void MoodEmblem::setTint(const QColor &tint) {
    if (tint == tint_)
        return;
    tint_ = tint;
    update();
}

void MoodEmblem::setSize(double size) {
    size_ = validSize(size);
    updateGeometry();
    update();
}

void MoodEmblem::setElapsed(std::optional<double> elapsed) {
    elapsed_ = elapsed;
    if (elapsed_)
        follow();
    else
        restartClock();
    update();
}

double MoodEmblem::sceneTime() const {
    if (elapsed_)
        return *elapsed_;
    return clock_.sceneTime(FrameClock::shared().time(), Motion::reduceMotion());
}

void MoodEmblem::restartClock() {
    clock_.restart(mood_, FrameClock::shared().time());
    follow();
    update();
}

// Subscribes while the scene moves on its own clock, and lets go once it rests.
void MoodEmblem::follow() {
    // Under reduce motion the frame clock holds and the emblem shows its finished pose.
    const bool wants =
        !elapsed_ && !Motion::reduceMotion() && !clock_.settled(FrameClock::shared().time());
    if (wants == animating_)
        return;
    animating_ = wants;
    if (wants)
        FrameClock::shared().subscribe(this, emblemFrameInterval, [this] { frame(); });
    else
        FrameClock::shared().unsubscribe(this);
}

void MoodEmblem::frame() {
    follow();
    update();
}

QSize MoodEmblem::sizeHint() const {
    const int side = saturatingCeil<int>(size_);
    return {side, side};
}

void MoodEmblem::showEvent(QShowEvent *event) {
    // The intro plays each time the emblem comes on screen.
    if (!elapsed_)
        restartClock();
    QWidget::showEvent(event);
}

void MoodEmblem::paintEvent(QPaintEvent *) {
    QPainter p(this);
    QRectF square(0, 0, size_, size_);
    square.moveCenter(QRectF(rect()).center());
    const double t = sceneTime();
    // Paused draws its letters as text, which only the main thread may lay out.
    if (mood_ == Mood::paused) {
        paintMoodEmblem(p, square, mood_, symbol_, tint_, t);
        return;
    }
    // Drawn on the main thread, each of the scene's larger figures would be handed to Qt's
    // thread pool in pieces and waited for, several times a frame; drawn in the pool, the
    // whole frame is one hand-over. A settled emblem keeps its picture and only copies it.
    const GlyphOutlines &glyph = emblemGlyph(square, symbol_);
    layer_.paint(p, rect(), Drawn{mood_, symbol_, tint_, size_, t},
                 [&](QPainter &lp) { paintEmblemScene(lp, square, mood_, glyph, tint_, t); });
}

} // namespace orvane::app
