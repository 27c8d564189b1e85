/*
 * Draws a looping example of what happens at each strictness level when the user wants to skip a
 * break. demoPhase turns the clock's time into a phase, strictnessDemoFrame turns the phase into a
 * plain description of one frame, and paintStrictnessDemo draws that description, so the drawing
 * helpers hold no timing. The captions serve both halves: their `at` values decide how many are
 * lit, their texts are painted. The widget is subscribed to the shared frame clock from its
 * constructor to its destructor.
 */
#include "setup/strictnessdemo.h"

#include "content/palette.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/accessiblehidden.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::app {
namespace {

// std::clamp hands NaN back unchanged, as its comparisons are false, so NaN is made 0 first.
double clamp01(double x) {
    return std::isnan(x) ? 0.0 : std::clamp(x, 0.0, 1.0);
}

// Eases from 0 to 1 with no slope at either end: 0.25 gives 0.15625, 0.5 gives 0.5. It needs x
// within 0…1, which the callers ensure with clamp01.
double smooth(double x) {
    return x * x * (3 - 2 * x);
}

constexpr double demoHeight = 112;

} // namespace

std::vector<DemoCaption> demoCaptions(Strictness level) {
    switch (level) {
    case Strictness::gentle:
        return {{0, QCoreApplication::translate("StrictnessDemo", "You press Skip break")},
                {0.4, QCoreApplication::translate("StrictnessDemo", "The break ends at once")}};
    case Strictness::firm:
        return {
            {0,
             QCoreApplication::translate("StrictnessDemo", "Orvane asks you to wait 30 seconds")},
            {0.6, QCoreApplication::translate("StrictnessDemo", "Then you can press Skip break")},
            {0.8, QCoreApplication::translate("StrictnessDemo", "The break ends")}};
    case Strictness::strict:
        return {{0, QCoreApplication::translate("StrictnessDemo", "There is no Skip button")},
                {0.25, QCoreApplication::translate("StrictnessDemo", "You stand up and move")},
                {0.8, QCoreApplication::translate("StrictnessDemo", "Only then the break ends")}};
    }
    return {};
}

double demoPhase(double t, bool reduceMotion) {
    // At 0.95 each caption's `at` is passed and the break has faded out, so the still picture
    // shows the outcome with the whole list lit.
    if (reduceMotion)
        return 0.95;
    if (!std::isfinite(t))
        return 0;
    // fmod keeps the sign of t, so a negative time needs one cycle added: -1 s gives -0.2, then
    // 0.8.
    double p = std::fmod(t, 5.0) / 5.0;
    if (p < 0)
        p += 1;
    // Adding 1 to a tiny negative phase can round to exactly 1, which counts as the start of the
    // cycle.
    return p >= 1 ? 0 : p;
}

StrictnessDemoFrame strictnessDemoFrame(Strictness level, double p, bool reduceMotion) {
    p = clamp01(p);
    StrictnessDemoFrame f;
    // The phase at which the break starts to go; it takes the next 0.08 of the cycle, 0.4 s out of
    // 5. For gentle, p = 0.44 is halfway: e = 0.5, opacity 0.5, scale 0.95.
    const double s = level == Strictness::gentle ? 0.4 : 0.8;
    const double e = smooth(clamp01((p - s) / 0.08));
    f.breakOpacity = 1 - e;
    f.breakScale = 1 - 0.1 * e;
    // c is how far the pointer has come: 0 places it at offsets 46 and 34, 1 at 6 and 8. It
    // disappears from phase `hide` on, except under reduce motion, where it stays at its end
    // point.
    const auto cursor = [&](double c, double hide) {
        if (reduceMotion)
            c = 1;
        f.cursorX = 6 + 40 * (1 - c);
        f.cursorY = 8 + 26 * (1 - c);
        f.cursorOpacity = reduceMotion || p < hide ? 1 : 0;
    };
    switch (level) {
    case Strictness::gentle: {
        f.control = DemoControl::skipButton;
        cursor(smooth(clamp01(p / 0.28)), 0.5);
        // The press starts at 0.28, just as the pointer arrives, and lasts 0.1 of the cycle. Half
        // a sine wave takes the button down to 0.92 at p = 0.33 and back; before the press x is
        // negative, and after it min() holds the wave at its end, so the scale is 1.
        const double x = (p - 0.28) / 0.1;
        f.buttonScale = x >= 0 ? 1 + 0.08 * std::sin(-std::numbers::pi * std::min(x, 1.0)) : 1;
        break;
    }
    case Strictness::firm: {
        const double w = clamp01(p / 0.6);
        f.ringFill = w;
        // Rounds up so that a second already begun counts whole, while the 1e-9 keeps a rounding
        // error from adding one. At p = 0.3, w is 0.5 and 15 s are left; at p = 0.6 none are, and
        // the button takes the ring's place.
        f.secondsLeft = static_cast<int>(std::ceil((1 - w) * 30 - 1e-9));
        if (f.secondsLeft >= 1) {
            f.control = DemoControl::waitRing;
            // A frame starts with the pointer visible, so a control without a button has to hide
            // it.
            f.cursorOpacity = 0;
        } else {
            f.control = DemoControl::skipButton;
            cursor(smooth(clamp01((p - 0.6) / 0.12)), 0.9);
        }
        break;
    }
    case Strictness::strict:
        f.cursorOpacity = 0;
        if (p < 0.25) {
            f.control = DemoControl::lockedLabel;
        } else {
            f.control = DemoControl::movementBar;
            // Fills from 0.25 to 0.8, the phase at which the strict break starts to go: p = 0.525
            // gives 0.5.
            f.movement = clamp01((p - 0.25) / 0.55);
            f.moved = f.movement >= 1;
            // Seven full sine waves in a cycle, up to 2 points to either side.
            f.jiggle = reduceMotion ? 0 : 2 * std::sin(14 * std::numbers::pi * p);
        }
        break;
    }
    // Counts from 0, not from the struct's default of 1, because the caption at 0 is counted in
    // the loop. Firm at p = 0.7 has passed 0 and 0.6, so two are lit.
    f.lit = 0;
    for (const DemoCaption &c : demoCaptions(level))
        if (p >= c.at)
            ++f.lit;
    return f;
}

namespace {

void paintSkipButton(QPainter &p, const QRectF &r, const Theme &theme) {
    p.setPen(Qt::NoPen);
    p.setBrush(theme.color(OVColor::focus));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setPen(Qt::white);
    p.setFont(textFont(TextStyle::callout, FontWeight::semibold));
    p.drawText(r, Qt::AlignCenter, QCoreApplication::translate("StrictnessDemo", "Skip break"));
}

// Our own pointer: an arrow with a white rim, tip at (0, 0).
void paintCursor(QPainter &p, QPointF tip, const Theme &theme) {
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 15);
    arrow.lineTo(4, 11.5);
    arrow.lineTo(7, 17);
    arrow.lineTo(9.2, 16);
    arrow.lineTo(6.4, 10.6);
    arrow.lineTo(11, 10.6);
    arrow.closeSubpath();
    p.save();
    // The outline is built around its tip, so moving the origin puts the tip on the given point.
    p.translate(tip);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(primaryStyle(theme));
    p.drawPath(arrow);
    p.restore();
}

void paintScreenCard(QPainter &p, const QRectF &r, const OVPalette::Swatch &sw,
                     const QString &label, const QString &symbol) {
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::color(sw.fill));
    p.drawRoundedRect(r, 10, 10);
    const QColor on = Theme::color(sw.onFill);
    const QFont font = textFont(TextStyle::caption, FontWeight::bold);
    const double tw = QFontMetricsF(font).horizontalAdvance(label);
    // Centres the 12-point symbol, a gap of 3 and the label as one group; left + 6 is the middle
    // of the symbol and left + 15 the start of the text.
    const double left = r.center().x() - (12 + 3 + tw) / 2;
    paintSymbol(p, QPointF(left + 6, r.center().y()), symbol, 11, SymbolWeight::bold, on);
    p.setFont(font);
    p.setPen(on);
    p.drawText(QRectF(left + 15, r.top(), tw + 2, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               label);
}

// The demo's tinted card and its heading line; returns what lies below the heading.
QRectF paintCardAndHeading(QPainter &p, const QRectF &rect, const Theme &theme) {
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(primaryStyle(theme), 0.05));
    p.drawRoundedRect(rect, 12, 12);
    const QRectF inner = rect.adjusted(12, 12, -12, -12);
    const QFont heading = textFont(TextStyle::caption, FontWeight::semibold);
    p.setFont(heading);
    p.setPen(secondaryStyle(theme));
    const double hh = QFontMetricsF(heading).height();
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), hh),
               Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("StrictnessDemo",
                                           "Example: a break starts and you want to skip it"));
    return QRectF(inner.left(), inner.top() + hh + 8, inner.width(), inner.height() - hh - 8);
}

// The miniature screen at the leading end of `content`: the work card, and the break card
// over it while it lasts, shrinking as it fades. Returns the screen's rectangle.
QRectF paintMiniatureScreen(QPainter &p, const QRectF &content, const StrictnessDemoFrame &f) {
    const QRectF screen(content.left(), content.center().y() - 32, 110, 64);
    paintScreenCard(p, screen, OVPalette::swatch("indigo"),
                    QCoreApplication::translate("StrictnessDemo", "Work"),
                    QStringLiteral("checkmark.circle.fill"));
    if (f.breakOpacity > 0) {
        p.save();
        p.setOpacity(f.breakOpacity);
        // Scaling works about the origin, so the screen's centre is moved there and back again.
        // Without this the card would drift towards the top left as it shrinks.
        p.translate(screen.center());
        p.scale(f.breakScale, f.breakScale);
        p.translate(-screen.center());
        paintScreenCard(p, screen, OVPalette::swatch("coral"),
                        QCoreApplication::translate("StrictnessDemo", "Break"),
                        QStringLiteral("figure.walk"));
        p.restore();
    }
    return screen;
}

// The skip button, pressed in, with the pointer coming to it.
void paintSkipControl(QPainter &p, const QRectF &control, const StrictnessDemoFrame &f,
                      const Theme &theme) {
    const QFont callout = textFont(TextStyle::callout, FontWeight::semibold);
    // Measured with the text and font that paintSkipButton draws, so a longer translation still
    // fits. The 24 and the 10 below are the padding of both sides together.
    const double w = QFontMetricsF(callout).horizontalAdvance(
                         QCoreApplication::translate("StrictnessDemo", "Skip break")) +
                     24;
    const double h = QFontMetricsF(callout).height() + 10;
    QRectF button(control.left(), control.center().y() - h / 2, w, h);
    p.save();
    p.translate(button.center());
    p.scale(f.buttonScale, f.buttonScale);
    p.translate(-button.center());
    paintSkipButton(p, button, theme);
    p.restore();
    if (f.cursorOpacity > 0) {
        p.save();
        p.setOpacity(f.cursorOpacity);
        // Pulls the corner in by 14 and 16, so a pointer at its end offsets of 6 and 8 has its tip
        // inside the button, 8 points from the right and from the bottom.
        paintCursor(p, QPointF(button.right() + f.cursorX - 14, button.bottom() + f.cursorY - 16),
                    theme);
        p.restore();
    }
}

// The firm wait: a ring filling from 12 o'clock and the seconds still to wait.
void paintWaitControl(QPainter &p, const QRectF &control, const StrictnessDemoFrame &f,
                      const Theme &theme) {
    // Half of the 3-point pen falls outside the path, so this 17-point circle covers 20 points,
    // and the 1.5 keeps its left edge on the row's start.
    const QRectF ring(control.left() + 1.5, control.center().y() - 8.5, 17, 17);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withOpacity(secondaryStyle(theme), 0.25), 3));
    p.drawEllipse(ring);
    // drawArc counts in sixteenths of a degree and runs counter-clockwise for positive spans,
    // hence the minus below: a half-filled ring spans -2880.
    p.setPen(QPen(theme.color(OVColor::focus), 3, Qt::SolidLine, Qt::RoundCap));
    // From 12 o'clock, clockwise.
    p.drawArc(ring, 90 * 16, -qRound(f.ringFill * 360 * 16));
    p.setFont(textFont(TextStyle::callout, FontWeight::semibold, true));
    p.setPen(secondaryStyle(theme));
    p.drawText(QRectF(control.left() + 26, control.top(), control.width() - 26, 30),
               Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("StrictnessDemo", "Skip in %1 s")
                   .arg(QString::number(f.secondsLeft)));
}

// The strict break's skip, locked and struck out.
void paintLockedControl(QPainter &p, const QRectF &control, const Theme &theme) {
    const QColor sec = secondaryStyle(theme);
    paintSymbol(p, QPointF(control.left() + 7, control.center().y()), QStringLiteral("lock.fill"),
                13, SymbolWeight::semibold, sec);
    QFont f2 = textFont(TextStyle::callout, FontWeight::semibold);
    f2.setStrikeOut(true);
    p.setFont(f2);
    p.setPen(sec);
    p.drawText(QRectF(control.left() + 18, control.top(), control.width() - 18, 30),
               Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("StrictnessDemo", "Skip break"));
}

// The strict break's movement: the walker, a tick once done, and the bar it fills.
void paintMovementControl(QPainter &p, const QRectF &control, const StrictnessDemoFrame &f,
                          const Theme &theme) {
    const QColor coral = Theme::color(OVPalette::swatch("coral").fill);
    // Only the symbol sways; the bar beside it stays still.
    paintSymbol(p, QPointF(control.left() + 10 + f.jiggle, control.center().y()),
                f.moved ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("figure.walk"),
                18, SymbolWeight::bold, coral);
    const QRectF bar(control.left() + 26, control.center().y() - 3, 90, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(secondaryStyle(theme), 0.2));
    p.drawRoundedRect(bar, 3, 3);
    if (f.movement > 0) {
        p.setBrush(coral);
        p.drawRoundedRect(QRectF(bar.left(), bar.top(), 90 * f.movement, 6), 3, 3);
    }
}

// The control row, 30 points high: what the break offers the user at this moment.
void paintControlRow(QPainter &p, const QRectF &control, const StrictnessDemoFrame &f,
                     const Theme &theme) {
    // There is no default case, so a compiler that warns about unhandled enum values can point
    // here when a control is added.
    switch (f.control) {
    case DemoControl::skipButton:
        paintSkipControl(p, control, f, theme);
        return;
    case DemoControl::waitRing:
        paintWaitControl(p, control, f, theme);
        return;
    case DemoControl::lockedLabel:
        paintLockedControl(p, control, theme);
        return;
    case DemoControl::movementBar:
        paintMovementControl(p, control, f, theme);
        return;
    }
}

// The numbered captions below the control row, lit up to `lit`; the numbers are drawn
// circles of our own.
void paintCaptions(QPainter &p, const QRectF &control, const std::vector<DemoCaption> &captions,
                   double lineH, int lit, const Theme &theme) {
    const QFont caption = textFont(TextStyle::caption);
    double y = control.bottom() + 6;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // i starts at 0, so lit = 2 lights the captions numbered 1 and 2.
        const bool reached = static_cast<int>(i) < lit;
        const QColor c = reached ? theme.color(OVColor::focus) : secondaryStyle(theme);
        const QRectF disc(control.left(), y + (lineH - 12) / 2, 12, 12);
        p.setPen(reached ? Qt::NoPen : QPen(c, 1.1));
        p.setBrush(reached ? QBrush(c) : Qt::NoBrush);
        p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
        QFont digit = textFont(TextStyle::caption, FontWeight::bold);
        digit.setPointSizeF(8);
        p.setFont(digit);
        // Once reached, the digit stands on the filled disc and needs contrast with it: near-black
        // in the dark theme, white in the light one. Before that it takes the colour of its
        // outline.
        p.setPen(reached ? (theme.isDark() ? QColor(0x0B, 0x0D, 0x12) : QColor(Qt::white)) : c);
        p.drawText(disc, Qt::AlignCenter, QString::number(i + 1));
        p.setFont(reached ? textFont(TextStyle::caption, FontWeight::semibold) : caption);
        p.setPen(reached ? primaryStyle(theme) : secondaryStyle(theme));
        // The 18 is the disc's 12 plus the gap of 6.
        p.drawText(QRectF(disc.right() + 6, y, control.width() - 18, lineH),
                   Qt::AlignLeft | Qt::AlignVCenter, captions[i].text);
        y += lineH;
    }
}

} // namespace

void paintStrictnessDemo(QPainter &p, const QRectF &rect, Strictness level,
                         const StrictnessDemoFrame &f) {
    const Theme theme = Theme::current();
    // Gives the caller's painter back with its own pen, brush, font and hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF content = paintCardAndHeading(p, rect, theme);
    const QRectF screen = paintMiniatureScreen(p, content, f);
    // The control row and the captions stand as one block beside the screen, centred on it.
    const double x0 = screen.right() + 16;
    const std::vector<DemoCaption> captions = demoCaptions(level);
    const double lineH = QFontMetricsF(textFont(TextStyle::caption)).height() + 2;
    // The row's 30, the gap of 6 that paintCaptions also leaves, and one line per caption: three
    // lines of 16 make 84. A change to either number in the helpers has to be made here too, or
    // the block is off centre.
    const double block = 30 + 6 + lineH * static_cast<double>(captions.size());
    const double top = content.center().y() - block / 2;
    const QRectF control(x0, top, content.right() - x0, 30);
    paintControlRow(p, control, f, theme);
    paintCaptions(p, control, captions, lineH, f.lit, theme);
    p.restore();
}

StrictnessDemo::StrictnessDemo(Strictness level, QWidget *parent) : QWidget(parent), level_(level) {
    // The demo takes no clicks itself, so they go to what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
    setFixedHeight(static_cast<int>(demoHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FrameClock::shared().subscribe(this);
}

StrictnessDemo::~StrictnessDemo() {
    // The clock is shared and must not be left with a subscriber that is gone.
    FrameClock::shared().unsubscribe(this);
}

QSize StrictnessDemo::sizeHint() const {
    return QSize(480, static_cast<int>(demoHeight));
}

void StrictnessDemo::setPresence(double presence) {
    // The value may come from a spring, so it is cut to 0…1, and one that is not finite counts as
    // hidden.
    const double v = std::isfinite(presence) ? std::clamp(presence, 0.0, 1.0) : 0.0;
    if (v == presence_)
        return;
    presence_ = v;
    update();
}

void StrictnessDemo::paintEvent(QPaintEvent *) {
    if (presence_ <= 0)
        return;
    QPainter p(this);
    if (presence_ < 1) {
        const double scale = 0.97 + 0.03 * presence_;
        // The middle of the top edge stays fixed while the picture grows down and outwards; at
        // presence 0.5 the scale is 0.985.
        const QPointF top(width() / 2.0, 0);
        p.setOpacity(presence_);
        p.translate(top);
        p.scale(scale, scale);
        p.translate(-top);
    }
    const bool reduce = Motion::reduceMotion();
    // The phase follows the shared clock, not the moment the demo opened, so demos run in step and
    // one may open in mid-cycle.
    const double phase = demoPhase(FrameClock::shared().time(), reduce);
    paintStrictnessDemo(p, QRectF(rect()), level_, strictnessDemoFrame(level_, phase, reduce));
}

} // namespace orvane::app
