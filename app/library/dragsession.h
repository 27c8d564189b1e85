#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>

class QObject;
class QWidget;

namespace orvane::app {

// One drag of the library's items from `source`, carrying `text` (our type and plain text) with
// `preview` under the pointer at `hotSpot`. QDrag::exec runs a nested event loop in which drops
// save, the clock ticks and lists rebuild; what it returns is never acted on, since a drop in
// another program reports a move too: only our own targets change anything. Returns whether
// `source` still exists afterwards.
bool runDrag(QWidget *source, const QString &text, const QPixmap &preview, QPoint hotSpot);

// Whether one of our drags is running now.
bool dragInProgress();

// Hides `object` (when it is a widget) and deletes it from the event loop; during a drag it is
// kept until the drag has ended, since a deferred delete asked for inside the drag's nested
// loop would run inside it, under the source's own exec.
void disposeLater(QObject *object);

} // namespace orvane::app
