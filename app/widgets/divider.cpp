/*
 * Paints a line one point thick that stretches along its orientation and lets mouse events through
 * to what lies beneath.
 */
#include "widgets/divider.h"

#include "theme/style.h"
#include "theme/theme.h"

#include <QPainter>

namespace orvane::app {

Divider::Divider(Qt::Orientation orientation, QWidget *parent) : QWidget(parent) {
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The colour is derived from the palette at each paint, so none is stored.
void Divider::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), withOpacity(primaryStyle(Theme::fromPalette(palette())), 0.1));
}

} // namespace orvane::app
