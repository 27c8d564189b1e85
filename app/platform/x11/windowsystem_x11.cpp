/*
 * Pushes requests still buffered on Qt's xcb connection to the X server, and does nothing off xcb.
 */
#include "platform/ports/windowsystem.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace orvane::app {

void sendQueuedWindowRequests() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr)
        xcb_flush(connection);
}

} // namespace orvane::app
