#pragma once

namespace orvane::app {

// Hands the window system every request the app's own windows have queued so far, now rather
// than when the event loop next waits: a tray icon's dock request reaches the tray while the
// rest of the start-up runs. Nothing happens on a platform without such a queue.
void sendQueuedWindowRequests();

} // namespace orvane::app
