/*
 * Registers a well-known bus name for this process, waiting a limited time for a current owner to
 * let go of it. claim() returns an object for both outcomes: one that holds the name until it is
 * destroyed, or one through which askOwnerToShow() can call the process that has it. A null result
 * means there was no bus interface or the registration call itself failed.
 */
#include "platform/dbus/instanceclaim_dbus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace orvane::app {

DBusInstanceClaim::DBusInstanceClaim(QDBusConnection bus, QString name)
    : bus_(std::move(bus)), name_(std::move(name)) {}

DBusInstanceClaim::~DBusInstanceClaim() {
    // With the outcome taken the name belongs to another process, so there is nothing to give
    // back.
    if (outcome_ == Outcome::ours)
        bus_.unregisterService(name_);
}

std::unique_ptr<DBusInstanceClaim> DBusInstanceClaim::claim(QDBusConnection bus,
                                                            const QString &name,
                                                            std::chrono::milliseconds waitForName) {
    std::unique_ptr<DBusInstanceClaim> c(new DBusInstanceClaim(bus, name));
    QDBusConnectionInterface *busInterface = bus.interface();
    if (!busInterface)
        return {};
    const QDeadlineTimer deadline(waitForName);
    for (;;) {
        // Watch before asking, so a release between the answer and the wait is not missed.
        QDBusServiceWatcher watcher(name, bus, QDBusServiceWatcher::WatchForUnregistration);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop,
                         &QEventLoop::quit);
        // DontQueueService makes the bus say at once that the name is taken, which leaves the
        // waiting to this loop and its deadline. DontAllowReplacement keeps a later process from
        // taking the name over.
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            busInterface->registerService(name, QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid())
            return {};
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            c->outcome_ = Outcome::ours;
            return c;
        }
        // Tested after the request, so a wait of zero still makes one attempt.
        if (deadline.hasExpired())
            break;
        // Release and timeout both end the loop the same way, and the name is then requested
        // again. With a wait of 2000 ms and an owner that leaves after 300 ms, the second request
        // goes out at about 300 ms; if it stays, a last one goes out at about 2000 ms.
        QTimer::singleShot(deadline.remainingTime(), &loop, &QEventLoop::quit);
        loop.exec();
    }
    c->outcome_ = Outcome::taken;
    return c;
}

// Blocks the calling thread until the reply or the timeout; an error reply and a timeout both give
// false.
bool DBusInstanceClaim::askOwnerToShow() {
    QDBusMessage call = QDBusMessage::createMethodCall(name_, objectPath(), interfaceName(),
                                                       QStringLiteral("ShowPopover"));
    // The owner may still be starting up; it answers once its shell is ready.
    const QDBusMessage answer = bus_.call(call, QDBus::Block, 30'000);
    return answer.type() == QDBusMessage::ReplyMessage;
}

} // namespace orvane::app
