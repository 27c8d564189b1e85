/*
 * Paints a capsule button that moves on two sources: the shared FrameClock drives the sparkle's
 * pulse and the sheen, and the hover_ spring drives the lift and the shadow. aiButtonFrame turns a
 * clock time into plain values without touching the widget, and paintEvent reads both sources
 * afresh on each paint. The widget is larger than the capsule by the margin, so sizeHint and
 * paintEvent have to agree on their measures.
 */
#include "setup/aibutton.h"

#include "content/palette.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orvane::app {
namespace {

constexpr Spring hoverSpring{0.3, 0.8};
constexpr double margin = 12; // room for the shadow and the hover scale

QString label() {
    return QCoreApplication::translate("AIButton", "Make a timeline with AI");
}

} // namespace

AIButtonFrame aiButtonFrame(double t, double width, bool reduceMotion) {
    if (reduceMotion || !std::isfinite(t))
        return {};
    // fmod keeps the sign of t, so a negative time is brought back into range: t = -0.8 gives
    // -0.25, then 0.75.
    double phi = std::fmod(t, 3.2) / 3.2;
    if (phi < 0)
        phi += 1;
    AIButtonFrame f;
    f.symbolScale = 1 + 0.12 * std::sin(3.5 * t);
    // The band is 60 wide, so it starts wholly left of the capsule at -60 and ends at width + 60.
    // It gets there at phi = 1 / 2.2, about 0.455, just before sheenShown turns false. With width
    // 200 and phi 0.25 it stands at 320 × 0.55 - 60 = 116.
    f.sheenX = (width + 120) * std::min(2.2 * phi, 1.0) - 60;
    f.sheenShown = phi <= 0.46;
    return f;
}

AIButton::AIButton(QWidget *parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(label());
    setToolTip(QCoreApplication::translate(
        "AIButton", "Write your day in your own words and AI lays out the blocks"));
    setFixedSize(sizeHint());
    connect(&hover_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    // Balanced by the destructor, which takes the button off the clock again.
    FrameClock::shared().subscribe(this);
}

AIButton::~AIButton() {
    FrameClock::shared().unsubscribe(this);
}

QSize AIButton::sizeHint() const {
    const QFontMetricsF fm(textFont(TextStyle::callout, FontWeight::semibold));
    // Padding, symbol, gap, text, padding; paintEvent centres its content by the same 14 and 6.
    return QSize(qCeil(16 + 14 + 6 + fm.horizontalAdvance(label()) + 16 + 2 * margin),
                 qCeil(38 + 2 * margin));
}

void AIButton::enterEvent(QEnterEvent *event) {
    hover_.springTo<hoverSpring>(1.0);
    QAbstractButton::enterEvent(event);
}

void AIButton::leaveEvent(QEvent *event) {
    hover_.springTo<hoverSpring>(0.0);
    QAbstractButton::leaveEvent(event);
}

void AIButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = hover_.value();
    const QRectF r = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const AIButtonFrame f =
        aiButtonFrame(FrameClock::shared().time(), r.width(), Motion::reduceMotion());
    const QColor violet = Theme::color(OVPalette::swatch("violet").fill);
    const QColor pink = Theme::color(OVPalette::swatch("pink").fill);
    p.translate(r.center());
    const double s = 1 + 0.03 * h;
    p.scale(s, s);
    p.translate(-r.center());
    QPainterPath capsule;
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    // The soft coloured shadow, 2 points down.
    const double radius = 6 + 4 * h;
    const double alpha = 0.3 + 0.25 * h;
    // Four growing capsules are filled over one another, so the tint is deepest near the button
    // and fades outwards. At rest they grow by 1.5, 3, 4.5 and 6, each at opacity 0.06.
    for (int i = 1; i <= 4; ++i) {
        const double grow = radius * i / 4.0;
        QPainterPath ring;
        ring.addRoundedRect(r.translated(0, 2).adjusted(-grow, -grow, grow, grow),
                            r.height() / 2 + grow, r.height() / 2 + grow);
        p.fillPath(ring, withOpacity(violet, alpha / 5));
    }
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, violet);
    g.setColorAt(1, pink);
    p.fillPath(capsule, g);
    if (f.sheenShown) {
        p.save();
        p.setClipPath(capsule);
        QLinearGradient sheen(QPointF(r.left() + f.sheenX, 0),
                              QPointF(r.left() + f.sheenX + 60, 0));
        sheen.setColorAt(0, Qt::transparent);
        sheen.setColorAt(0.5, withOpacity(Qt::white, 0.45));
        sheen.setColorAt(1, Qt::transparent);
        p.fillRect(QRectF(r.left() + f.sheenX, r.top(), 60, r.height()), sheen);
        p.restore();
    }
    const QFont font = textFont(TextStyle::callout, FontWeight::semibold);
    const double tw = QFontMetricsF(font).horizontalAdvance(label());
    const double left = r.center().x() - (14 + 6 + tw) / 2;
    p.save();
    // With the origin at the symbol's middle, half of 14 in, it pulses in place and the text stays
    // still.
    p.translate(left + 7, r.center().y());
    p.scale(f.symbolScale, f.symbolScale);
    paintSymbol(p, QPointF(), QStringLiteral("sparkles"), 13, SymbolWeight::bold, Qt::white);
    p.restore();
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(left + 20, r.top(), tw + 2, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               label());
}

} // namespace orvane::app
