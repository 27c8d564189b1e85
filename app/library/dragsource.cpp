/*
 * Starts drags and keeps retired objects alive until they end. runDrag raises depth around the
 * blocking exec; disposeLater, called from handlers inside that loop, hides the object and parks
 * it, and the outermost drag's return releases the list.
 */
#include "library/dragsource.h"

#include "library/dragpayload.h"

#include <QDrag>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace orvane::app {

namespace {

int depth = 0;

std::vector<QPointer<QObject>> &retired() {
    static std::vector<QPointer<QObject>> objects;
    return objects;
}

// Asked for here, in the loop that started the drag, the deletes run once it returns.
void releaseRetired() {
    std::vector<QPointer<QObject>> objects;
    objects.swap(retired());
    for (const QPointer<QObject> &o : objects)
        if (o)
            o->deleteLater();
}

} // namespace

bool runDrag(QWidget *source, const QString &text, const QPixmap &preview, QPoint hotSpot,
             Qt::DropAction action) {
    QPointer<QWidget> self(source);
    // Its parent is source, so it can be destroyed inside exec; the pointer then reads null below.
    QPointer<QDrag> drag = new QDrag(source);
    drag->setMimeData(makeDragMimeData(text));
    if (!preview.isNull()) {
        drag->setPixmap(preview);
        drag->setHotSpot(hotSpot);
    }
    ++depth;
    // The one action is both the allowed set and the default.
    drag->exec(action, action);
    --depth;
    if (drag)
        drag->deleteLater();
    if (depth == 0)
        releaseRetired();
    return !self.isNull();
}

bool dragInProgress() {
    return depth > 0;
}

void disposeLater(QObject *object) {
    if (!object)
        return;
    if (object->isWidgetType())
        static_cast<QWidget *>(object)->hide();
    if (depth > 0)
        retired().emplace_back(object);
    else
        object->deleteLater();
}

QPixmap previewPixmap(QSize size, const QWidget *forWidget) {
    const double ratio = forWidget ? forWidget->devicePixelRatioF() : 1.0;
    // A size of 100 by 40 at ratio 2 gives 200 by 80 pixels, still painted in points.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace orvane::app
