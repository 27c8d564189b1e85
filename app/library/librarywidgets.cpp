/*
 * Two text widgets that take their colour from the theme derived from their palette, and follow it
 * when the appearance changes. The label stores the colour in its own palette, so it must guard
 * against its own change events; the single line looks the colour up at each paint and only needs
 * a repaint.
 */
#include "library/librarywidgets.h"

#include "theme/style.h"
#include "theme/symbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace orvane::app {

StyledLabel::StyledLabel(const QString &text, TextStyle style, FontWeight weight, Tone tone,
                         QWidget *parent)
    : QLabel(parent), tone_(tone) {
    // Set before the text, so that "<b>" in a user's name is never read as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(textFont(style, weight));
    recolour();
}

void StyledLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        recolour();
}

void StyledLabel::recolour() {
    const Theme theme = Theme::fromPalette(palette());
    const QColor c = tone_ == Tone::primary ? primaryStyle(theme) : secondaryStyle(theme);
    // Ends the loop: setPalette below leads back here through changeEvent, and the second pass
    // finds the colour equal and stops.
    if (palette().color(QPalette::WindowText) == c)
        return;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p); // sends a PaletteChange, which finds the colour in place
}

ElidedLine::ElidedLine(TextStyle style, FontWeight weight, StyledLabel::Tone tone, QWidget *parent)
    : QWidget(parent), font_(textFont(style, weight)), tone_(tone) {
    // Ignored lets a layout make the line narrower than its text, which is when the ellipsis
    // appears.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLine::setText(const QString &text) {
    if (text == text_)
        return;
    text_ = text;
    // Screen readers get the whole text, even where the drawn one is cut.
    setAccessibleName(text);
    updateGeometry();
    update();
}

QString ElidedLine::shownText() const {
    // One line: a line break in the text would otherwise start a second.
    QString flat = text_;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QFontMetricsF(font_).elidedText(flat, Qt::ElideRight, width());
}

QSize ElidedLine::sizeHint() const {
    const QFontMetricsF fm(font_);
    // Rounded up, as a width of 80.2 cut to 80 would already elide the text.
    return QSize(static_cast<int>(std::ceil(fm.horizontalAdvance(text_))),
                 static_cast<int>(std::ceil(fm.height())));
}

QSize ElidedLine::minimumSizeHint() const {
    // No least width, but the full line height, so the line can shrink sideways without being
    // clipped from below.
    return QSize(0, sizeHint().height());
}

void ElidedLine::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const Theme theme = Theme::fromPalette(palette());
    p.setFont(font_);
    p.setPen(tone_ == StyledLabel::Tone::primary ? primaryStyle(theme) : secondaryStyle(theme));
    p.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

void ElidedLine::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        update();
}

} // namespace orvane::app
