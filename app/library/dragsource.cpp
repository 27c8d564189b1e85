#include "library/dragsource.h"

#include "library/dragpayload.h"

#include <QDrag>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace orvane::app {

namespace {

int depth = 0;

std::vector<QPointer<QWidget>> &retired() {
    static std::vector<QPointer<QWidget>> widgets;
    return widgets;
}

void releaseRetired() {
    std::vector<QPointer<QWidget>> widgets;
    widgets.swap(retired());
    for (const QPointer<QWidget> &w : widgets)
        if (w)
            w->deleteLater();
}

} // namespace

void runDrag(QWidget *source, const QString &text, const QPixmap &preview, QPoint hotSpot,
             Qt::DropAction action) {
    QPointer<QDrag> drag = new QDrag(source);
    drag->setMimeData(makeDragMimeData(text));
    if (!preview.isNull()) {
        drag->setPixmap(preview);
        drag->setHotSpot(hotSpot);
    }
    ++depth;
    drag->exec(action, action);
    --depth;
    if (drag)
        drag->deleteLater();
    if (depth == 0)
        releaseRetired();
}

bool dragInProgress() {
    return depth > 0;
}

void retireWidget(QWidget *widget) {
    if (!widget)
        return;
    widget->hide();
    if (depth > 0)
        retired().emplace_back(widget);
    else
        widget->deleteLater();
}

QPixmap previewPixmap(QSize size, const QWidget *forWidget) {
    const double ratio = forWidget ? forWidget->devicePixelRatioF() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace orvane::app
