#include "shell/popupkeeper.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace orvane::app {

PopupKeeper::PopupKeeper(QWidget *popup) : QObject(popup), popup_(popup) {
    popup_->installEventFilter(this);
    // Qt settles who holds the keyboard with a change of the focus window: the deactivation
    // that was due comes with one, and so does anything after it. Its signal comes after the
    // popups were told to close.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [this] { dueDeactivation_ = false; });
}

bool PopupKeeper::eventFilter(QObject *watched, QEvent *event) {
    if (watched != popup_)
        return false;
    switch (event->type()) {
    case QEvent::Show: {
        // Sent before the popup's own window shows: a focus window that is hidden here (the
        // popover that just closed, this one among them) has lost the keyboard, and Qt has
        // not yet said so.
        const QWindow *focus = QGuiApplication::focusWindow();
        dueDeactivation_ = focus && !focus->isVisible();
        break;
    }
    case QEvent::Hide:
        dueDeactivation_ = false;
        break;
    case QEvent::Close:
        // Qt closes every popup when the application turns inactive, and asks again as long
        // as one stays: each ask is refused while the deactivation is the one that was due.
        if (dueDeactivation_ && QGuiApplication::applicationState() != Qt::ApplicationActive) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace orvane::app
