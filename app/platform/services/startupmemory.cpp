#include "platform/services/startupmemory.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orvane::app {

void releaseStartupMemoryAfter(QObject *context, std::chrono::milliseconds delay) {
#if defined(__GLIBC__)
    QTimer::singleShot(delay, context, [] { ::malloc_trim(0); });
#else
    (void)context;
    (void)delay;
#endif
}

} // namespace orvane::app
