#pragma once

#include "platform/ports/notificationsink.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

namespace orvane::app {

// The desktop notification server, org.freedesktop.Notifications. The body is escaped when the
// server reads markup in it (or does not say), so that a text such as "<b>" or "&" shows as
// written; the title is plain text by the protocol.
class DBusNotificationSink final : public QObject, public NotificationSink {
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    // A server that is started on demand may take a moment to come up.
    static constexpr int callTimeoutMs = 10000;

    explicit DBusNotificationSink(QDBusConnection bus, QObject *parent = nullptr);

    void checkServer(ServerAnswer answer) override;
    void post(const QString &title, const QString &body, PostAnswer answer) override;

    // The body as it is sent, given what the server said of markup.
    static QString bodyForServer(const QString &body, const std::optional<QStringList> &caps);

private:
    void withCapabilities(std::function<void()> then);
    void send(const QString &title, const QString &body, PostAnswer answer);

    QDBusConnection bus_;
    std::optional<QStringList> capabilities_;
    bool askingCapabilities_ = false;
    std::vector<std::function<void()>> waitingForCapabilities_;
};

} // namespace orvane::app
