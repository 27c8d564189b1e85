/*
 * Logs at construction the caller's reason why other apps cannot be hidden.
 */
#include "platform/null/workspace_null.h"

#include "platform/log/applog.h"

namespace orvane::app {

NullWorkspace::NullWorkspace(const QString &why, AppLog &log) {
    log.warn(LogArea::blocking, QStringLiteral("Other apps cannot be hidden: %1").arg(why));
}

} // namespace orvane::app
