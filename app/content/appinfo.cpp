/*
 * Turns the ORVANE_VERSION macro, which must expand to a string literal, into a QString.
 */
#include "content/appinfo.h"

namespace orvane::app {

QString AppInfo::version() {
    return QStringLiteral(ORVANE_VERSION);
}

} // namespace orvane::app
