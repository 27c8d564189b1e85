#pragma once

#include <xcb/xcb.h>

namespace orvane::app {

// The screen number of $DISPLAY (":0.1" is screen 1), 0 when it names none; every monitor of
// an ordinary set-up lives on screen 0.
int displayScreenNumber();

// Whether a compositing manager owns the _NET_WM_CM_S<screen> selection on this connection.
bool compositorRuns(xcb_connection_t *connection, int screen);

} // namespace orvane::app
