/*
 * Runs drags and holds back deletions asked for while one is on. The running counter links the
 * two: above zero, disposeLater queues the object, and the end of the outermost drag passes the
 * queue to deleteLater.
 */
#include "library/dragsession.h"

#include "library/dragpayload.h"

#include <QDrag>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace orvane::app {
namespace {

int running = 0;
// Weak pointers, because a queued object may die earlier, for instance with its parent; its entry
// then reads null and is skipped.
std::vector<QPointer<QObject>> &waiting() {
    static std::vector<QPointer<QObject>> list;
    return list;
}

} // namespace

bool runDrag(QWidget *source, const QString &text, const QPixmap &preview, QPoint hotSpot) {
    QPointer<QWidget> self(source);
    auto *drag = new QDrag(source);
    drag->setMimeData(makeDragMimeData(text));
    if (!preview.isNull()) {
        drag->setPixmap(preview);
        drag->setHotSpot(hotSpot);
    }
    ++running;
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    --running;
    if (running == 0) {
        // Asked for here, in the loop that started the drag, they run once it returns.
        std::vector<QPointer<QObject>> due;
        due.swap(waiting());
        for (const QPointer<QObject> &o : due)
            if (o)
                o->deleteLater();
    }
    // The drag is a child of source, so a source destroyed during exec has already taken it along.
    if (self)
        drag->deleteLater();
    return !self.isNull();
}

bool dragInProgress() {
    return running > 0;
}

void disposeLater(QObject *object) {
    if (!object)
        return;
    if (object->isWidgetType())
        static_cast<QWidget *>(object)->hide();
    if (running > 0)
        waiting().emplace_back(object);
    else
        object->deleteLater();
}

} // namespace orvane::app
