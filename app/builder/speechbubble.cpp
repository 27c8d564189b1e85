/*
 * Wraps text inside fixed padding on a rounded fill and tells the layout how tall that gets at a
 * given width. heightForWidth() and paintEvent() each wrap the text afresh and keep no layout
 * between them. They must use the same font and the same padding, or the painted lines no longer
 * fit the height that was asked for.
 */
#include "builder/speechbubble.h"

#include "theme/shapes.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {

SpeechBubble::SpeechBubble(Look look, QWidget *parent) : QWidget(parent), look_(look) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SpeechBubble::setText(const QString &text) {
    if (text == text_)
        return;
    text_ = text;
    updateGeometry();
    update();
}

QSize SpeechBubble::sizeHint() const {
    const QFontMetricsF fm(font());
    double natural = 0;
    // The unwrapped width is that of the longest line between line breaks. The cap keeps the
    // conversion to int in range for enormous texts.
    for (const QString &line : text_.split(QLatin1Char('\n')))
        natural = std::max(natural, std::min(fm.horizontalAdvance(line), 100000.0));
    const int w = static_cast<int>(std::ceil(natural)) + 2 * padX;
    return {w, heightForWidth(w)};
}

QSize SpeechBubble::minimumSizeHint() const {
    const int w = static_cast<int>(std::ceil(QFontMetricsF(font()).averageCharWidth() * 8));
    return {w + 2 * padX, heightForWidth(w + 2 * padX)};
}

int SpeechBubble::heightForWidth(int width) const {
    QTextLayout layout;
    // A width of 20 would leave -4 after the padding; wrapping gets at least 1.
    const WrappedText wrapped = wrapText(layout, text_, font(), std::max(1, width - 2 * padX));
    // Empty text still takes the height of one line, so the bubble does not shrink to its padding.
    const double textHeight = text_.isEmpty() ? QFontMetricsF(font()).height() : wrapped.height;
    return static_cast<int>(std::ceil(textHeight)) + 2 * padY;
}

void SpeechBubble::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(continuousRoundedRect(QRectF(rect()), 14), look_.fill());
    QTextLayout layout;
    wrapText(layout, text_, font(), std::max(1, width() - 2 * padX));
    p.setPen(look_.text());
    layout.draw(&p, QPointF(padX, padY));
}

void SpeechBubble::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
