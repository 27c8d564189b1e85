/*
 * Lays out and paints one elided line with an optional symbol before it. The text is stored whole
 * and cut afresh at each paint, so a resize has nothing to bring up to date. sizeHint and
 * shownText share symbolWidth, one to ask for room and the other to take it off the width.
 */
#include "widgets/textline.h"

#include "theme/symbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {
constexpr double symbolGap = 3;
} // namespace

TextLine::TextLine(const QFont &font, Tone tone, QWidget *parent)
    : QWidget(parent), font_(font), tone_(tone) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TextLine::setText(const QString &text) {
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void TextLine::setSymbol(const QString &symbol) {
    symbol_ = symbol;
    updateGeometry();
    update();
}

double TextLine::symbolWidth() const {
    // Must agree with the size and offset in paintEvent, or the text is cut for a different width
    // than it gets. A font 20 high gives 16 + 3 = 19.
    return symbol_.isEmpty() ? 0.0 : QFontMetricsF(font_).height() * 0.8 + symbolGap;
}

QString TextLine::shownText() const {
    // One line: a line break in the text would otherwise start a second.
    QString flat = text_;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A widget narrower than its symbol leaves 0 for the text, not a negative width.
    return QFontMetricsF(font_).elidedText(flat, Qt::ElideRight,
                                           std::max(0.0, width() - symbolWidth()));
}

QSize TextLine::sizeHint() const {
    const QFontMetricsF fm(font_);
    // Rounded up: a lost fraction would cut the text at its own preferred width.
    return {static_cast<int>(std::ceil(symbolWidth() + fm.horizontalAdvance(text_))),
            static_cast<int>(std::ceil(fm.height()))};
}

QSize TextLine::minimumSizeHint() const {
    // No minimum width, so a long name is cut instead of holding its layout wide.
    return {0, sizeHint().height()};
}

void TextLine::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor color = toneColor(tone_, palette());
    double x = 0;
    if (!symbol_.isEmpty()) {
        const double size = QFontMetricsF(font_).height() * 0.8;
        paintSymbol(p, {size / 2, height() / 2.0}, symbol_, size, SymbolWeight::regular, color);
        x = size + symbolGap;
    }
    p.setFont(font_);
    p.setPen(color);
    p.drawText(QRectF(x, 0, width() - x, height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

void TextLine::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
