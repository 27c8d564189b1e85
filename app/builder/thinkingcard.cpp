/*
 * Paints a waiting card whose motion is all a function of one time value. thinkingCardModel()
 * turns the time into plain numbers and the paint functions turn those into pixels without asking
 * the clock, so a given moment can be drawn by passing in its t. The widget subscribes to the
 * shared frame clock for its lifetime and builds a new model on each paint, while the still
 * surface goes through background_.
 */
#include "builder/thinkingcard.h"

#include "content/palette.h"
#include "orvane/design/tokens.h"
#include "theme/angles.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/paintlayer.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/typography.h"
#include "widgets/mascotimages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double phraseFade = 0.3;
constexpr Spring markSpring{0.3, 0.8};

// Cubic ease-out, quick at first: half the time gives 1 - 0.5³ = 0.875. Because of the clamp a
// caller can pass any elapsed time and gets 1 once the fade is over.
double easeOut(double p) {
    p = std::clamp(p, 0.0, 1.0);
    return 1.0 - std::pow(1.0 - p, 3.0);
}

// A floor modulo that stays in [0, m) for negative and huge t alike.
double wrap(double t, double m) {
    if (!std::isfinite(t))
        return 0;
    // fmod keeps the sign of t: for t = -1 and m = 4.4 it gives -1, which becomes 3.4.
    const double r = std::fmod(t, m);
    return r < 0 ? r + m : r;
}

QColor fill(const char *key) {
    return Theme::color(OVPalette::swatch(std::string(key)).fill);
}

} // namespace

QString thinkingPhrase(int index) {
    // % keeps the sign in C++, so the count is added and the remainder taken again: -1 becomes 3,
    // the last phrase, and 4 becomes 0.
    switch (((index % ThinkingCardModel::phraseCount) + ThinkingCardModel::phraseCount) %
            ThinkingCardModel::phraseCount) {
    case 0:
        // Each text is a literal in its own translate() call, because lupdate collects only
        // literals.
        return QCoreApplication::translate("ThinkingCard", "Reading your day…");
    case 1:
        return QCoreApplication::translate("ThinkingCard", "Finding your tasks…");
    case 2:
        return QCoreApplication::translate("ThinkingCard", "Measuring the time…");
    default:
        return QCoreApplication::translate("ThinkingCard", "Placing the breaks…");
    }
}

ThinkingCardModel thinkingCardModel(double t, bool reduceMotion) {
    // Reduce motion fixes t at 0, which by itself would be the very start of a phrase change; the
    // branches on reduceMotion below put the card in its settled state instead.
    if (reduceMotion || !std::isfinite(t))
        t = 0;
    ThinkingCardModel m;
    const double cycle = ThinkingCardModel::phraseSeconds * ThinkingCardModel::phraseCount;
    const double inCycle = wrap(t, cycle);
    // A plain floor: 2.5 s into the 4.4 s cycle gives phrase 2. The cap keeps the index at 3
    // should rounding bring inCycle up to the whole cycle.
    m.phrase = std::min(ThinkingCardModel::phraseCount - 1,
                        static_cast<int>(inCycle / ThinkingCardModel::phraseSeconds));
    // How long the phrase has shown: its change animates from there.
    const double since = reduceMotion ? 1e9 : inCycle - m.phrase * ThinkingCardModel::phraseSeconds;
    // Adding count - 1 steps back by one without going negative: phrase 0 follows phrase 3.
    m.leaving = (m.phrase + ThinkingCardModel::phraseCount - 1) % ThinkingCardModel::phraseCount;
    // 0.15 s after a change the fade is at half its time, so leave is 1 - 0.875 = 0.125. After 0.3
    // s it stays 0 until the next phrase.
    m.leave = 1.0 - easeOut(since / phraseFade);
    const double spring = reduceMotion ? 1.0 : springProgress(markSpring, since);
    // The new phrase's mark grows from 8 to 18 by the same spring that shrinks the old one from 18
    // to 8. The two cancel out, so the widths add up to 42 throughout and the row keeps its
    // length.
    for (int k = 0; k < ThinkingCardModel::phraseCount; ++k) {
        const double now = k == m.phrase ? 18 : 8;
        const double before = k == m.leaving ? 18 : 8;
        m.markWidths[static_cast<std::size_t>(k)] = before + (now - before) * spring;
        // Marks stay lit up to the current phrase, and all but the first go out when the cycle
        // starts again.
        m.markLit[static_cast<std::size_t>(k)] = k <= m.phrase;
    }
    // Each block swings between 0.175 and 0.325 and stands at the middle, 0.25, under reduce
    // motion. The 0.6 radians of lag per block make the wave travel from left to right.
    for (std::size_t n = 0; n < ThinkingCardModel::ghost.size(); ++n)
        m.ghostOpacity[n] =
            reduceMotion ? 0.25 : (0.35 + 0.3 * (1 + std::sin(3 * t - 0.6 * double(n))) / 2) * 0.5;
    m.shineOpacity = reduceMotion ? 0 : 1;
    m.shineProgress = wrap(t, 1.6) / 1.6;
    m.glowScale = 1 + 0.12 * std::sin(2.4 * t);
    m.outerTurn = 2.2 * t;
    m.innerTurn = -3.1 * t;
    m.mascotTiltDegrees = reduceMotion ? 0 : std::sin(2 * t) * 8;
    // Twice the rate of the tilt: the mascot bobs twice for each full sway.
    m.mascotDrop = reduceMotion ? 0 : std::sin(4 * t) * 1.5;
    return m;
}

// The 180 is twice the width of the 90 wide band that paintThinkingCardContent() draws. In a strip
// of 300 the band's centre runs from -240 to 240, past the edges at ±150 by more than half a band,
// so the jump from 1 back to 0 happens out of sight. Change the band's width and this together.
double thinkingShineOffset(double width, double progress) {
    return -width / 2 + (width + 180) * progress - 90;
}

namespace {

void paintOrb(QPainter &p, const QRectF &box, const ThinkingCardModel &m) {
    const QColor violet = fill("violet");
    const QColor pink = fill("pink");
    const QPointF c = box.center();
    p.save();
    // The glow.
    p.save();
    p.translate(c);
    p.scale(m.glowScale, m.glowScale);
    QRadialGradient glow(QPointF(0, 0), 26);
    // Both inner stops have the same colour, so the glow is even out to radius 2 and fades from
    // there.
    glow.setColorAt(2.0 / 26, withOpacity(violet, 0.55));
    glow.setColorAt(0, withOpacity(violet, 0.55));
    glow.setColorAt(1, withOpacity(violet, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // Drawn a little past the gradient's radius of 26, where the colour is already fully
    // transparent, so that the glow has no visible rim.
    p.drawEllipse(QPointF(0, 0), 28, 28);
    p.restore();

    // Both arcs start at 3 o'clock and run clockwise, as a trimmed circle does; each turns
    // with the clock about the centre.
    const auto arc = [&](double size, double to, double width, const QBrush &brush, double turn) {
        p.save();
        p.translate(c);
        // The turn is kept in radians and rotate() takes degrees. The pen's gradient lies in the
        // same coordinates, so its colours turn with the arc.
        p.rotate(90 + turn * 180 / pi);
        const QRectF r(-size / 2, -size / 2, size, size);
        QPen pen(brush, width, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(trimmedCircle(r, 0, to));
        p.restore();
    };
    // Centred on the origin, since arc() moves the origin to the orb's centre before it draws.
    const QConicalGradient sweep =
        clockwiseGradient(QPointF(0, 0), 0, {{0, violet}, {0.5, pink}, {1, violet}});
    arc(50, 0.7, 3, QBrush(sweep), m.outerTurn);
    arc(40, 0.45, 2, QBrush(withOpacity(pink, 0.8)), m.innerTurn);

    // Moved first and tilted second, so the bob stays vertical on screen whatever the tilt.
    p.translate(c + QPointF(0, m.mascotDrop));
    p.rotate(m.mascotTiltDegrees);
    MascotImages::paint(p, QRectF(-13, -13, 26, 26), QStringLiteral("Mascot"));
    p.restore();
}

} // namespace

void paintThinkingCardBackground(QPainter &p, const QRectF &rect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor violet = fill("violet");
    const QPainterPath card = continuousRoundedRect(rect, 16);
    QLinearGradient bg(rect.topLeft(), rect.bottomRight());
    bg.setColorAt(0, withOpacity(violet, 0.16));
    bg.setColorAt(1, withOpacity(violet, 0.04));
    p.fillPath(card, bg);
    p.setPen(QPen(withOpacity(violet, 0.22), 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel in, so that the stroke of width 1 falls wholly inside the rect and is not cut
    // at the widget's edge.
    p.drawPath(insetContinuousRoundedRect(rect, 16, 0.5));
    p.restore();
}

void paintThinkingCardContent(QPainter &p, const QRectF &rect, const ThinkingCardModel &m,
                              const Theme &theme) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF inner = rect.adjusted(16, 16, -16, -16);
    paintOrb(p, QRectF(inner.left(), inner.top(), 56, 56), m);

    // The phrase, and the marks under it, beside the orb.
    const QFont font = textFont(TextStyle::callout, FontWeight::semibold);
    const QFontMetricsF fm(font);
    const double textLeft = inner.left() + 56 + 16;
    // The text, a gap of 4 and marks 4 high, centred as one block beside the orb: a text height of
    // 20 makes 28 and starts 14 down.
    const double blockHeight = fm.height() + 4 + 4;
    const double top = inner.top() + (56 - blockHeight) / 2;
    const QRectF line(textLeft, top, std::max(0.0, inner.right() - textLeft), fm.height());
    p.setFont(font);
    const QColor text = primaryStyle(theme);
    const auto phrase = [&](int index, double opacity, double dy) {
        // Once the change is over the leaving phrase has opacity 0 and is not laid out or drawn at
        // all.
        if (opacity <= 0.001)
            return;
        p.setPen(withOpacity(text, opacity));
        p.drawText(line.translated(0, dy), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   fm.elidedText(thinkingPhrase(index), Qt::ElideRight, line.width()));
    };
    p.save();
    // The phrases slide by up to 8, and the clip leaves just that much above and below the line.
    p.setClipRect(line.adjusted(0, -8, 0, 8));
    // The old phrase rises as it fades and the new one comes up from below: at leave 0.25 the old
    // is 6 above the line at opacity 0.25, the new 2 below it at 0.75.
    phrase(m.leaving, m.leave, -8 * (1 - m.leave));
    phrase(m.phrase, 1 - m.leave, 8 * m.leave);
    p.restore();

    double x = textLeft;
    const double markTop = line.bottom() + 4;
    p.setPen(Qt::NoPen);
    const QColor focus = theme.color(OVColor::focus);
    const QColor later = withOpacity(secondaryStyle(theme), 0.25);
    for (int k = 0; k < ThinkingCardModel::phraseCount; ++k) {
        const double w = m.markWidths[static_cast<std::size_t>(k)];
        p.setBrush(m.markLit[static_cast<std::size_t>(k)] ? focus : later);
        p.drawPath(capsulePath(QRectF(x, markTop, w, 4)));
        x += w + 4;
    }

    // The placeholder strip with the shine passing over it.
    const QRectF strip(inner.left(), inner.top() + 56 + 16, inner.width(), 40);
    p.save();
    p.setClipPath(continuousRoundedRect(strip, 8));
    double gx = strip.left();
    const QColor ghost = secondaryStyle(theme);
    // The fractions add up to 0.96 and the five gaps to 20, so the row fits a strip of 500 or
    // more. In a narrower one the clip cuts the last block at the strip's end.
    for (std::size_t n = 0; n < ThinkingCardModel::ghost.size(); ++n) {
        const double w = strip.width() * ThinkingCardModel::ghost[n];
        p.fillPath(continuousRoundedRect(QRectF(gx, strip.top(), w, strip.height()), 8),
                   withOpacity(ghost, m.ghostOpacity[n]));
        gx += w + 4;
    }
    if (m.shineOpacity > 0) {
        const double cx = strip.center().x() + thinkingShineOffset(strip.width(), m.shineProgress);
        const QRectF shine(cx - 45, strip.top(), 90, strip.height());
        QLinearGradient g(shine.topLeft(), shine.topRight());
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(0.5, withOpacity(QColor(255, 255, 255), 0.35 * m.shineOpacity));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        // Plus adds the band's light to the blocks instead of covering them. The restore() after
        // it ends both this mode and the clip.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.fillRect(shine, g);
    }
    p.restore();
    p.restore();
}

void paintThinkingCard(QPainter &p, const QRectF &rect, const ThinkingCardModel &m,
                       const Theme &theme) {
    paintThinkingCardBackground(p, rect);
    paintThinkingCardContent(p, rect, m, theme);
}

ThinkingCard::ThinkingCard(QWidget *parent) : QWidget(parent) {
    setAccessibleName(QCoreApplication::translate("ThinkingCard", "AI is laying out your blocks"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FrameClock::shared().subscribe(this);
}

ThinkingCard::~ThinkingCard() {
    // The clock was given this pointer in the constructor and must not keep it beyond the widget's
    // life.
    FrameClock::shared().unsubscribe(this);
}

QSize ThinkingCard::sizeHint() const {
    return {400, static_cast<int>(thinkingCardHeight)};
}

QSize ThinkingCard::minimumSizeHint() const {
    return {200, static_cast<int>(thinkingCardHeight)};
}

void ThinkingCard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const bool reduce = Motion::reduceMotion();
    // The card's own surface stands still: kept as a picture, so a frame paints what moves.
    background_.paint(p, rect(), size(),
                      [this](QPainter &q) { paintThinkingCardBackground(q, QRectF(rect())); });
    paintThinkingCardContent(p, QRectF(rect()),
                             thinkingCardModel(FrameClock::shared().time(), reduce),
                             Theme::current());
}

void ThinkingCard::changeEvent(QEvent *event) {
    // The phrases are looked up and the theme is read at paint time, so a repaint is enough to
    // bring in a new language or palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
