/*
 * Hands each new text to a DigitRoll, repaints whenever that roll reports a change, and takes its
 * size from the text the roll holds.
 */
#include "setup/rollinglabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace orvane::app {

RollingLabel::RollingLabel(const QFont &font, AppearanceColor color, QWidget *parent)
    : QWidget(parent), color_(color) {
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&roll_, &DigitRoll::changed, this, qOverload<>(&QWidget::update));
}

void RollingLabel::setText(const QString &text, bool animated) {
    if (text == roll_.text())
        return;
    // A label that is not visible takes the text without rolling, even when the caller asked for
    // it.
    roll_.setText(text, animated && isVisible());
    setAccessibleName(text);
    updateGeometry();
    update();
}

void RollingLabel::setColor(AppearanceColor color) {
    color_ = color;
    update();
}

QSize RollingLabel::sizeHint() const {
    const QFontMetricsF fm(font());
    // Rounded up with one to spare: digit cells 40.2 wide ask for 42.
    return QSize(static_cast<int>(std::ceil(digitCellsWidth(roll_.text(), fm))) + 1,
                 static_cast<int>(std::ceil(fm.height())));
}

QSize RollingLabel::minimumSizeHint() const {
    // No minimum width, so a layout may squeeze the line, while its full height is kept.
    return QSize(0, sizeHint().height());
}

void RollingLabel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(Theme::current().color(color_));
    roll_.paint(p, QRectF(rect()), Qt::AlignLeft);
}

void RollingLabel::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::FontChange)
        update();
}

} // namespace orvane::app
