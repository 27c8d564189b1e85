/*
 * Paints and drives a scroll thumb on top of a scroll area while the area's own vertical bar stays
 * the single source of range, page and value. thumbRect() turns those numbers into pixels, and
 * painting, pressing and dragging all start from it, so what is drawn and what is hit agree. A
 * drag runs the same mapping backwards and writes the result to the real bar, whose valueChanged
 * then repaints the thumb. No scroll position is stored here, only the hover and drag state.
 */
#include "widgets/overlayscrollbar.h"

#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/theme.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {
constexpr double thinWidth = 4;
constexpr double wideWidth = 6;
constexpr double edgeGap = 2;
constexpr double minThumb = 24;
} // namespace

OverlayScrollBar::OverlayScrollBar(QAbstractScrollArea *area)
    : QWidget(area), area_(area), bar_(area->verticalScrollBar()) {
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    area->installEventFilter(this);
    connect(bar_, &QScrollBar::rangeChanged, this, &OverlayScrollBar::refresh);
    // Scrolling by wheel or keys reaches the thumb through this signal as well; qOverload<>()
    // picks the update() without arguments.
    connect(bar_, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    place();
    refresh();
}

void OverlayScrollBar::place() {
    if (!area_)
        return;
    const QRect inner = area_->contentsRect();
    // QRect::right() is left + width - 1, so the 1 puts the bar's right edge flush with the
    // contents' edge.
    setGeometry(inner.right() + 1 - barWidth, inner.top(), barWidth, inner.height());
    raise();
}

void OverlayScrollBar::refresh() {
    setVisible(bar_->maximum() > bar_->minimum());
    update();
}

QRectF OverlayScrollBar::thumbRect() const {
    const double range = bar_->maximum() - bar_->minimum();
    if (!(range > 0))
        return {};
    const double track = height() - 2 * edgeGap;
    const double page = bar_->pageStep();
    // With a height of 204 the track is 200; a range of 300 and a page of 100 give a thumb of 200
    // * 100 / 400 = 50. A value 150 above the minimum then sits at 150 / 300 * (200 - 50) = 75.
    const double length = std::clamp(track * page / (range + page), minThumb, track);
    const double at = (bar_->value() - bar_->minimum()) / range * (track - length);
    const double w = hovered_ || dragging_ ? wideWidth : thinWidth;
    return {width() - edgeGap - w, edgeGap + at, w, length};
}

bool OverlayScrollBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == area_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QWidget::eventFilter(watched, event);
}

void OverlayScrollBar::paintEvent(QPaintEvent *) {
    const QRectF thumb = thumbRect();
    if (thumb.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = primaryStyle(Theme::fromPalette(palette()));
    p.fillPath(capsulePath(thumb), withOpacity(ink, dragging_ ? 0.45 : hovered_ ? 0.35 : 0.22));
}

void OverlayScrollBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QRectF thumb = thumbRect();
    const double y = event->position().y();
    // Only y is compared, so the clear margin beside the thin thumb takes hold of it too.
    if (y >= thumb.top() && y <= thumb.bottom()) {
        dragging_ = true;
        dragOffset_ = y - thumb.top();
        update();
    } else {
        bar_->triggerAction(y < thumb.top() ? QAbstractSlider::SliderPageStepSub
                                            : QAbstractSlider::SliderPageStepAdd);
    }
    event->accept();
}

void OverlayScrollBar::mouseMoveEvent(QMouseEvent *event) {
    if (!dragging_)
        return;
    // The reverse of thumbRect(): the free track is the full range, so 75 of 150 free points in a
    // range of 300 gives minimum + 150. Subtracting dragOffset_ keeps the grabbed point under the
    // pointer instead of jumping the thumb's top to it.
    const QRectF thumb = thumbRect();
    const double free = height() - 2 * edgeGap - thumb.height();
    if (!(free > 0))
        return;
    const double at = std::clamp(event->position().y() - dragOffset_ - edgeGap, 0.0, free);
    const double range = bar_->maximum() - bar_->minimum();
    bar_->setValue(bar_->minimum() + static_cast<int>(std::lround(at / free * range)));
}

void OverlayScrollBar::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        update();
    }
}

void OverlayScrollBar::enterEvent(QEnterEvent *) {
    hovered_ = true;
    update();
}

void OverlayScrollBar::leaveEvent(QEvent *) {
    hovered_ = false;
    update();
}

} // namespace orvane::app
