#include "widgets/elidinglineedit.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace orvane::app {
namespace {

// The room QLineEdit keeps between its contents rect and its text.
constexpr int horizontalMargin = 2;

bool isReturning(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

} // namespace

ElidingLineEdit::ElidingLineEdit(const QString &text, QWidget *parent) : QLineEdit(text, parent) {}

QRect ElidingLineEdit::lineRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins());
    const int h = fontMetrics().height();
    return QRect(r.x() + horizontalMargin, r.y() + (r.height() - h + 1) / 2,
                 r.width() - 2 * horizontalMargin, h);
}

bool ElidingLineEdit::showsElided() const {
    return !editing_ && !hasFocus() && !text().isEmpty() && echoMode() == QLineEdit::Normal &&
           fontMetrics().horizontalAdvance(text()) > lineRect().width();
}

void ElidingLineEdit::paintEvent(QPaintEvent *event) {
    if (!showsElided()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect line = lineRect();
    p.setClipRect(line);
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask);
    p.drawText(line, static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextSingleLine),
               fontMetrics().elidedText(text(), Qt::ElideRight, line.width()));
}

void ElidingLineEdit::focusInEvent(QFocusEvent *event) {
    const bool starting = !editing_;
    editing_ = true;
    // The line edit scrolls its text as it paints, to keep the caret in view, and maps a
    // click through that scroll. It last painted maybe scrolled to the end; the click that
    // gives this focus lands on the text as shown, from its start: the caret goes there and
    // the field paints once now, before the click is placed.
    if (starting && event->reason() == Qt::MouseFocusReason)
        setCursorPosition(0);
    QLineEdit::focusInEvent(event);
    if (starting)
        repaint();
}

void ElidingLineEdit::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    if (isReturning(event->reason()))
        return;
    editing_ = false;
    update();
}

} // namespace orvane::app
