#include "content/appinfo.h"

namespace orvane::app {

QString AppInfo::version() { return QStringLiteral("0.1.0"); }

} // namespace orvane::app
