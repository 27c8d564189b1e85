#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>

class QObject;
class QWidget;

namespace orvane::app {

// Starts one drag of `text` from `source` (our own type and plain text) with `preview`, and
// returns when it has ended. QDrag::exec runs a nested event loop in which drops save, the
// clock ticks and views rebuild: the caller must reach its widget afterwards only through a
// QPointer. What the drop did is never reported back: a drag that ends in another program
// also answers "moved", and only our own targets change anything. Returns whether `source`
// still exists afterwards.
bool runDrag(QWidget *source, const QString &text, const QPixmap &preview, QPoint hotSpot,
             Qt::DropAction action = Qt::MoveAction);

// Whether one of our drags is running.
bool dragInProgress();

// Takes an object (a widget out of its layout) out of view and deletes it once no drag of ours
// runs: a deferred delete asked for inside the drag's nested loop would run inside it, while
// one of the object's own handlers (the one that started the drag) may be on the stack.
void disposeLater(QObject *object);

// A pixmap of `size` points at the screen's pixel ratio, cleared, for a drag preview.
QPixmap previewPixmap(QSize size, const QWidget *forWidget);

} // namespace orvane::app
