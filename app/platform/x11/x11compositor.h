#pragma once

#include <xcb/xcb.h>

namespace orvane::app {

// Whether a compositing manager owns the _NET_WM_CM_S<screen> selection on this connection.
bool compositorRuns(xcb_connection_t *connection, int screen);

} // namespace orvane::app
