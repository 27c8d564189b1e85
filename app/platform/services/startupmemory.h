#pragma once

#include <chrono>

class QObject;

namespace orvane::app {

// Start-up reads every store and builds the windows; most of what it allocates on the way is
// freed at once, but the allocator keeps those pages wherever live blocks sit above them, so the
// idle process stays as large as its start. Once `delay` has passed after the event loop runs,
// the free pages go back to the system. Only the allocator's bookkeeping changes: nothing live
// moves.
void releaseStartupMemoryAfter(QObject *context, std::chrono::milliseconds delay);

} // namespace orvane::app
