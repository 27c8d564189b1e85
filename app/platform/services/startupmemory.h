#pragma once

#include <chrono>

class QObject;

namespace orvane::app {

// Start-up reads every store and builds the windows; most of what it allocates on the way is
// freed at once, but the allocator keeps those pages wherever live blocks sit above them, so the
// idle process stays as large as its start. And much of the code and constants of the program
// and its libraries (Qt's set-up, the font database's build, the stores' parsers) is run or read
// only while starting. Once `delay` has passed after the event loop runs, the free pages go back
// to the system and the read-only pages that this process alone maps leave its memory: they are
// the files', so what the idle app runs again comes back from them, the rest when it is used
// (the first popover after it opens a few milliseconds later). Nothing live moves; no data is
// dropped; pages other processes share are left where they are.
void releaseStartupMemoryAfter(QObject *context, std::chrono::milliseconds delay);
// The same at once.
void releaseStartupMemory();

} // namespace orvane::app
