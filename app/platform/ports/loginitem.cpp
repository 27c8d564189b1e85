/*
 * Turns a raw status into its log word; it takes an int so that a number outside the enum, such as
 * 7, gives "unknown".
 */
#include "platform/ports/loginitem.h"

namespace orvane::app {

QString loginItemWord(int status) {
    switch (status) {
    case LoginItem::notRegistered:
    case LoginItem::notFound:
        return QStringLiteral("off");
    case LoginItem::enabled:
        return QStringLiteral("on");
    case LoginItem::requiresApproval:
        return QStringLiteral("needs approval");
    default:
        return QStringLiteral("unknown");
    }
}

} // namespace orvane::app
