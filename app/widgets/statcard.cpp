/*
 * Lays out and paints a card with a symbol on a disc, one number, a caption and a thin bar.
 * statCardLayout() turns the content and a width into places, the number's scale and the elided
 * texts, and paintStatCard() draws from that result. The widget makes the layout anew at each
 * paint, so a resize leaves nothing stale. The number is held both in content_ and in roll_, which
 * setContent() updates together.
 */
#include "widgets/statcard.h"

#include "theme/digitcells.h"
#include "theme/digitroll.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"

#include <orvane/util/numeric.h>

#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {
constexpr double padding = 10;
constexpr double rowGap = 6;
constexpr double discSide = 24;
constexpr double barHeight = 4;
constexpr double cornerRadius = 14;
constexpr double minimumScale = 0.7;
} // namespace

QFont statCardValueFont() {
    return textFont(TextStyle::title2, FontWeight::bold, true);
}
QFont statCardCaptionFont() {
    return textFont(TextStyle::caption);
}

// Stacks the rows from the top down. Their heights come from constants and fonts, not from the
// width, and the bar's row counts even without progress, so every card gets the same height. A
// NaN, infinite or negative width counts as 0.
StatCardLayout statCardLayout(const StatCardContent &c, double width) {
    StatCardLayout l;
    if (!std::isfinite(width) || width < 0)
        width = 0;
    const double inner = std::max(0.0, width - 2 * padding);
    const QFontMetricsF valueFm(statCardValueFont());
    const QFontMetricsF captionFm(statCardCaptionFont());
    double y = padding;
    l.disc = QRectF(padding, y, discSide, discSide);
    y += discSide + rowGap;

    const double natural = digitCellsWidth(c.value, valueFm);
    // A number 100 wide with room for 80 is scaled by 0.8. One 200 wide would need 0.4, stops at
    // 0.7 and is elided below.
    l.valueScale = natural > inner && natural > 0 ? std::max(minimumScale, inner / natural) : 1.0;
    QFont shrunk = statCardValueFont();
    // Rounded down so that the text does not outgrow its scale: 22 pixels at 0.8 become 17.
    // paintStatCard() repeats this calculation, and the two must stay alike or the elided text
    // would not fit the font it is drawn in.
    shrunk.setPixelSize(std::max(1, saturatingFloor<int>(shrunk.pixelSize() * l.valueScale)));
    l.shownValue = QFontMetricsF(shrunk).elidedText(c.value, Qt::ElideRight, inner);
    // The row keeps the full font's height even for a shrunken number, so the caption below does
    // not move.
    l.value = QRectF(padding, y, inner, valueFm.height());
    y += valueFm.height() + rowGap;

    l.shownCaption = captionFm.elidedText(c.caption, Qt::ElideRight, inner);
    l.caption = QRectF(padding, y, inner, captionFm.height());
    y += captionFm.height() + rowGap;

    l.bar = QRectF(padding, y, inner, barHeight);
    l.showsBar = c.progress.has_value();
    // On a card 160 wide, 140 points are inside the padding, and a progress of 0.25 fills 35 of
    // them.
    l.barFill = l.showsBar ? inner * clampUnit(*c.progress) : 0.0;
    y += barHeight + padding;
    l.height = y;
    return l;
}

void paintStatCard(QPainter &p, const QRectF &rect, const StatCardContent &c,
                   const StatCardLayout &l, const Theme &theme, const DigitRoll *roll) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = continuousRoundedRect(rect, cornerRadius);
    QLinearGradient wash(rect.topLeft(), rect.bottomRight());
    wash.setColorAt(0, withOpacity(c.tint, 0.20));
    wash.setColorAt(1, withOpacity(c.tint, 0.05));
    p.fillPath(shape, wash);
    p.setPen(QPen(withOpacity(c.tint, 0.22), 1));
    p.setBrush(Qt::NoBrush);
    // Half the pen's width inwards, so that the whole outline falls inside the card.
    p.drawPath(insetContinuousRoundedRect(rect, cornerRadius, 0.5));

    // The layout's rectangles count from the card's corner; from here on the painter does too.
    p.translate(rect.topLeft());
    p.setPen(Qt::NoPen);
    p.setBrush(c.disc);
    p.drawEllipse(l.disc);
    paintSymbol(p, l.disc.center(), c.symbol, 11, SymbolWeight::bold, c.onDisc);

    QFont valueFont = statCardValueFont();
    valueFont.setPixelSize(std::max(1, saturatingFloor<int>(valueFont.pixelSize() * l.valueScale)));
    p.setFont(valueFont);
    p.setPen(primaryStyle(theme));
    // The roll draws only while it holds this very value. Otherwise, or without a roll, the digits
    // are painted still.
    if (l.shownValue != c.value) // cut: no room to count
        p.drawText(l.value, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, l.shownValue);
    else if (roll && roll->text() == c.value)
        roll->paint(p, l.value, Qt::AlignLeft);
    else
        paintDigitCells(p, l.value, Qt::AlignLeft, l.shownValue);

    p.setFont(statCardCaptionFont());
    p.setPen(secondaryStyle(theme));
    p.drawText(l.caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, l.shownCaption);

    if (l.showsBar) {
        p.fillPath(capsulePath(l.bar), withOpacity(c.tint, 0.18));
        if (l.barFill > 0) {
            QRectF filled = l.bar;
            filled.setWidth(l.barFill);
            p.fillPath(capsulePath(filled), c.disc);
        }
    }
    p.restore();
}

// roll_ starts from content_.value, so content_ must stay declared before it: members are
// initialised in that order.
StatCard::StatCard(StatCardContent content, QWidget *parent)
    : QWidget(parent), content_(std::move(content)), roll_(new DigitRoll(content_.value, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(roll_, &DigitRoll::changed, this, qOverload<>(&QWidget::update));
    applyTexts();
}

void StatCard::setContent(StatCardContent content, bool animated) {
    // Must precede the move, which may leave content.value empty.
    roll_->setText(content.value, animated);
    content_ = std::move(content);
    applyTexts();
    update();
}

void StatCard::applyTexts() {
    setToolTip(plainToolTip(content_.help.isEmpty() ? content_.caption : content_.help));
    // One element: the number and the caption read together.
    setAccessibleName(content_.value + QLatin1Char(' ') + content_.caption);
    setAccessibleDescription(content_.help);
}

QSize StatCard::sizeHint() const {
    const StatCardLayout l = statCardLayout(content_, 160);
    return {160, saturatingCast<int>(std::ceil(l.height))};
}

// Twice the padding: at this width nothing is left for the texts.
QSize StatCard::minimumSizeHint() const {
    return {2 * static_cast<int>(padding), sizeHint().height()};
}

void StatCard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRectF r(rect());
    paintStatCard(p, r, content_, statCardLayout(content_, r.width()),
                  Theme::fromPalette(palette()), roll_);
}

void StatCard::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
