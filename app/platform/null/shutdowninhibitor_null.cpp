#include "platform/null/shutdowninhibitor_null.h"

#include "platform/log/applog.h"

namespace orvane::app {

void NullShutdownInhibitor::acquire() {
    static const bool logged = [] {
        AppLog::shared().warn(LogArea::breaks,
                              QStringLiteral("Strict break: shutdown and sleep cannot be held "
                                             "off: no login manager on the system bus"));
        return true;
    }();
    (void)logged;
}

} // namespace orvane::app
