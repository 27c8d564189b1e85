/*
 * Holds off shutdown and sleep through a descriptor that is fetched asynchronously. acquire() and
 * release() record the caller's latest wish in wanted_, waiting_ marks a call in flight, and the
 * reply handler keeps the descriptor only if it is still wanted. isHeld() therefore turns true
 * when the reply is handled, not when acquire() returns.
 */
#include "platform/dbus/shutdowninhibitor_dbus.h"

#include "platform/log/applog.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace orvane::app {

LogindInhibitor::LogindInhibitor(QDBusConnection bus, AppLog &log, QObject *parent)
    : QObject(parent), bus_(std::move(bus)), log_(log) {}

LogindInhibitor::~LogindInhibitor() = default;

void LogindInhibitor::acquire() {
    wanted_ = true;
    // One request at a time: acquire, release, acquire before the first answer sends a single
    // call, whose descriptor is kept because wanted_ is true again.
    if (held_.isValid() || waiting_)
        return;
    waiting_ = true;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("shutdown:sleep") << QStringLiteral("Orvane")
         << tr("A strict break is running") << QStringLiteral("block");
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        // Cleared before the error check, so a failed call does not stop a later acquire() from
        // asking again.
        waiting_ = false;
        if (reply.isError()) {
            log_.warn(LogArea::breaks,
                      QStringLiteral("Strict break: shutdown and sleep cannot be held off: ") +
                          reply.error().name() + QStringLiteral(" ") + reply.error().message());
            return;
        }
        // Released before the answer came: letting the reply go closes the descriptor.
        if (wanted_)
            held_ = reply.value();
    });
}

void LogindInhibitor::release() {
    wanted_ = false;
    // Dropping our copy closes the descriptor, which ends the hold.
    held_ = QDBusUnixFileDescriptor();
}

} // namespace orvane::app
