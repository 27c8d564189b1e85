#pragma once

#include <chrono>

class QObject;

namespace orvane::app {

// Start-up reads every store and builds the windows; most of what it allocates on the way is
// freed at once, but the allocator keeps those pages wherever live blocks sit above them, so the
// idle process stays as large as its start. And most of the program's code and constants is
// run or read only while starting. Once `delay` has passed after the event loop runs, the free
// pages go back to the system and the program's own read-only pages leave the process's
// memory: they are the file's, so what the idle app runs again comes back from it (a few
// hundred kilobytes), the rest when it is used. Nothing live moves; no data is dropped.
void releaseStartupMemoryAfter(QObject *context, std::chrono::milliseconds delay);
// The same at once.
void releaseStartupMemory();

} // namespace orvane::app
