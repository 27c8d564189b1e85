/*
 * Draws a symbol followed by a single line of text that is elided when space runs out. The symbol
 * sits in a square as wide as the line is high, and both the size hint and the painting build on
 * that square.
 */
#include "library/symbollabel.h"

#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace orvane::app {

// Qt gives a pixel size of -1 for a font set in points, so the point size is used then: 13 px
// returns 13, 10 pt returns 10.
double fontSize(const QFont &font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

SymbolLabel::SymbolLabel(const QString &symbol, const QString &text, QFont font, double spacing,
                         QWidget *parent)
    : QWidget(parent), symbol_(symbol), text_(text), font_(std::move(font)), spacing_(spacing) {
    setAccessibleName(text_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SymbolLabel::setContent(const QString &symbol, const QString &text) {
    if (symbol == symbol_ && text == text_)
        return;
    symbol_ = symbol;
    text_ = text;
    setAccessibleName(text_);
    // The hint depends on the text's width, so the parent layout has to ask again.
    updateGeometry();
    update();
}

QSize SymbolLabel::sizeHint() const {
    const QFontMetricsF fm(font_);
    const double side = fm.height();
    // Rounded up so the text isn't elided at its own hint: 18 + 8 + 100.2 gives 127.
    return QSize(static_cast<int>(std::ceil(side + spacing_ + fm.horizontalAdvance(text_))),
                 static_cast<int>(std::ceil(side)));
}

QSize SymbolLabel::minimumSizeHint() const {
    const QFontMetricsF fm(font_);
    return QSize(static_cast<int>(std::ceil(fm.height() * 2)),
                 static_cast<int>(std::ceil(fm.height())));
}

void SymbolLabel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const QColor color = secondaryStyle(theme);
    const QFontMetricsF fm(font_);
    const double side = fm.height();
    paintSymbol(p, QPointF(side / 2, height() / 2.0), symbol_, fontSize(font_),
                SymbolWeight::regular, color);
    p.setFont(font_);
    p.setPen(color);
    const QRectF textRect(side + spacing_, 0, width() - side - spacing_, height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
               fm.elidedText(text_, Qt::ElideRight, textRect.width()));
}

void SymbolLabel::changeEvent(QEvent *event) {
    // The colour is taken from the palette while painting, so a new palette needs a repaint.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
