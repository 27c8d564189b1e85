/*
 * Two small painted labels: a capsule with a text and perhaps a symbol, and an upper-case caption
 * over controls. Each measures and paints with the same font helper, so the size it asks for fits
 * what it draws. Text colours are worked out from the palette at each paint, which is why a
 * palette change needs no more than a repaint.
 */
#include "widgets/chips.h"

#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"

#include <orvane/util/numeric.h>

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace orvane::app {

namespace {

constexpr double chipPadH = 10;
constexpr double chipPadV = 5;
constexpr double chipSymbolGap = OVSpace::xxs;

QFont infoFont() {
    return textFont(TextStyle::caption, FontWeight::medium);
}

QFont groupFont() {
    QFont f = textFont(TextStyle::caption, FontWeight::semibold);
    // The spacing is part of the font, so the width measured in sizeHint already includes it.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return f;
}

// Rounds up, so 41.2 by 15 becomes 42 by 15. Rounding down could leave the text too little room
// and cut it short.
QSize ceilSize(double w, double h) {
    return {saturatingCast<int>(std::ceil(w)), saturatingCast<int>(std::ceil(h))};
}

} // namespace

InfoChip::InfoChip(const QString &text, const QString &symbol, const QColor &tint, QWidget *parent)
    : QWidget(parent), text_(text), symbol_(symbol), tint_(tint) {
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void InfoChip::setContent(const QString &text, const QString &symbol, const QColor &tint) {
    if (text == text_ && symbol == symbol_ && tint == tint_)
        return;
    // The size depends on the text and on whether there is a symbol, not on which one. Swapping
    // one symbol for another, or the tint, only repaints.
    const bool resized = text != text_ || symbol.isEmpty() != symbol_.isEmpty();
    text_ = text;
    symbol_ = symbol;
    tint_ = tint;
    setAccessibleName(text);
    if (resized)
        updateGeometry();
    update();
}

QSize InfoChip::sizeHint() const {
    const QFontMetricsF fm(infoFont());
    const double symbol = symbol_.isEmpty() ? 0 : textStyleSize(TextStyle::caption) + chipSymbolGap;
    return ceilSize(2 * chipPadH + symbol + fm.horizontalAdvance(text_),
                    fm.height() + 2 * chipPadV);
}

void InfoChip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const QRectF r(rect());
    p.fillPath(capsulePath(r), withOpacity(tint_, 0.16));
    const QColor ink = withOpacity(primaryStyle(theme), 0.85);
    double x = r.left() + chipPadH;
    const double size = textStyleSize(TextStyle::caption);
    if (!symbol_.isEmpty()) {
        paintSymbol(p, {x + size / 2, r.center().y()}, symbol_, size, SymbolWeight::medium, ink);
        x += size + chipSymbolGap;
    }
    p.setFont(infoFont());
    p.setPen(ink);
    const QFontMetricsF fm(p.font());
    // x already lies past the symbol, if there is one. The text gets what is left up to the right
    // padding, and ends in an ellipsis when the layout gives the chip less than its size hint.
    const QRectF textRect(x, r.top(), r.right() - chipPadH - x, r.height());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fm.elidedText(text_, Qt::ElideRight, textRect.width()));
}

void InfoChip::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

GroupLabel::GroupLabel(const QString &text, QWidget *parent) : QWidget(parent), text_(text) {
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Computed on each call from the text as given, which also stays the accessible name.
QString GroupLabel::shownText() const {
    return locale().toUpper(text_);
}

QSize GroupLabel::sizeHint() const {
    const QFontMetricsF fm(groupFont());
    return ceilSize(fm.horizontalAdvance(shownText()), fm.height());
}

void GroupLabel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setFont(groupFont());
    p.setPen(secondaryStyle(Theme::fromPalette(palette())));
    p.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

void GroupLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LocaleChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
