#pragma once

#include <QString>

namespace orvane::app {

// The D-Bus names the script and Orvane's object share.
namespace kwinguard {
inline QString objectPath() {
    return QStringLiteral("/org/orvane/KWinGuard");
}
inline QString interfaceName() {
    return QStringLiteral("org.orvane.KWinGuard1");
}
// The name the script is loaded under: one at a time, Orvane's.
inline QString scriptName() {
    return QStringLiteral("orvane-guard");
}
} // namespace kwinguard

// The text of the KWin script (JavaScript, for KWin 5.27 and 6) that reports native Wayland
// windows to the Orvane connection `service` (its unique bus name) and does what the replies
// ask. It calls Report on every window added, changed (minimised, shown, renamed) or removed
// and on every activation, and keeps one Next call waiting for what Orvane decides on its own;
// each reply is a list of commands, applied as it arrives.
QString kwinGuardScript(const QString &service);

} // namespace orvane::app
