/*
 * Holds nothing off: acquire merely logs, on its first call, that shutdown and sleep stay
 * possible.
 */
#include "platform/null/shutdowninhibitor_null.h"

#include "platform/log/applog.h"

namespace orvane::app {

void NullShutdownInhibitor::acquire() {
    if (warned_)
        return;
    warned_ = true;
    log_.warn(LogArea::breaks, QStringLiteral("Strict break: shutdown and sleep cannot be held "
                                              "off: no login manager on the system bus"));
}

} // namespace orvane::app
