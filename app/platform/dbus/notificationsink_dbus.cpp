/*
 * Sends notifications to the desktop's notification server and reports through callbacks whether
 * it accepted them. The way of escaping the body depends on the server's capabilities, so post()
 * goes through withCapabilities(), which asks for them once and keeps the answer, and only then
 * calls send(). Posts made while that question is open wait in a list and go out in the order they
 * were made. Without a bus connection the callbacks run at once with a failure.
 */
#include "platform/dbus/notificationsink_dbus.h"

#include "content/appinfo.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>

namespace orvane::app {

namespace {
const QString path = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage call(const QString &method) {
    return QDBusMessage::createMethodCall(DBusNotificationSink::service, path,
                                          DBusNotificationSink::service, method);
}

orvane::Error serviceError(const QString &message) {
    return orvane::Error{orvane::Error::Kind::serviceFailed, {}, message.toStdString(), 0};
}

orvane::Error describe(const QDBusMessage &reply) {
    return serviceError(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
}
} // namespace

DBusNotificationSink::DBusNotificationSink(QDBusConnection bus, QObject *parent)
    : QObject(parent), bus_(std::move(bus)) {}

// With unknown capabilities, or with "body-markup" among them, "a < b" is sent as "a &lt; b". A
// server known to lack markup gets the body unchanged, since it would show the entity literally.
QString DBusNotificationSink::bodyForServer(const QString &body,
                                            const std::optional<QStringList> &caps) {
    if (caps && !caps->contains(QStringLiteral("body-markup")))
        return body;
    return body.toHtmlEscaped();
}

void DBusNotificationSink::checkServer(ServerAnswer answer) {
    if (!bus_.isConnected()) {
        answer(false);
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(call(QStringLiteral("GetServerInformation")), callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [answer](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                // What the server says about itself is not used; any regular reply proves that one
                // is there.
                answer(w->reply().type() == QDBusMessage::ReplyMessage);
            });
}

// Runs `then` at once when the capabilities are known, otherwise after the server's reply. It also
// runs when the query failed, so `then` must not assume that capabilities_ is set.
void DBusNotificationSink::withCapabilities(std::function<void()> then) {
    if (capabilities_) {
        then();
        return;
    }
    // Queued before the check for a running query, so that several posts share one GetCapabilities
    // call.
    waitingForCapabilities_.push_back(std::move(then));
    if (askingCapabilities_)
        return;
    askingCapabilities_ = true;
    auto *watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(call(QStringLiteral("GetCapabilities")), callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        // Reset on failure too; otherwise one unanswered query would leave all later posts waiting
        // for good.
        askingCapabilities_ = false;
        const QDBusMessage reply = w->reply();
        // Asked again next time when the server did not answer: it may have been starting.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
            reply.arguments().constFirst().metaType().id() == QMetaType::QStringList)
            capabilities_ = reply.arguments().constFirst().toStringList();
        // The list is moved out first, so a function that queues another one does not change the
        // vector being iterated.
        auto waiting = std::move(waitingForCapabilities_);
        waitingForCapabilities_.clear();
        for (auto &f : waiting)
            f();
    });
}

void DBusNotificationSink::post(const QString &title, const QString &body, PostAnswer answer) {
    if (!bus_.isConnected()) {
        answer(orvane::fail(serviceError(QStringLiteral("no session bus"))));
        return;
    }
    withCapabilities([this, title, body, answer] { send(title, body, answer); });
}

void DBusNotificationSink::send(const QString &title, const QString &body, PostAnswer answer) {
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), AppInfo::appId());
    hints.insert(QStringLiteral("suppress-sound"), true);
    // The protocol expects the urgency as a byte, where 1 is normal; a plain int would go out as a
    // different D-Bus type.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    QDBusMessage notify = call(QStringLiteral("Notify"));
    // The argument order and types are fixed by the Notify signature, hence the explicit casts.
    // The uint 0 replaces no earlier notification, so every post shows as a new one; the empty
    // list offers no actions, and -1 leaves the display time to the server.
    notify << AppInfo::applicationName() << uint(0) << AppInfo::appId() << title
           << bodyForServer(body, capabilities_) << QStringList() << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(notify, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [answer](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusMessage reply = w->reply();
                if (reply.type() == QDBusMessage::ReplyMessage)
                    answer({});
                else
                    answer(orvane::fail(describe(reply)));
            });
}

} // namespace orvane::app
