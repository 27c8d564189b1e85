#pragma once

// A stand-in for a desktop service: its own connection to a bus, owning the real name (Qt
// takes a service's signals only from the name's owner), answering the methods a test gives it
// and emitting signals on demand.

#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <functional>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace orvane::app::test {

class FakeDBusService {
public:
    // The reply's arguments for one call.
    using Handler = std::function<QVariantList(const QDBusMessage &call)>;

    // `service` empty: a plain client of the bus that owns no name.
    FakeDBusService(const QString &busAddress, const QString &service)
        : name_(QStringLiteral("orvane-fake-%1").arg(counter().fetchAndAddRelaxed(1))),
          bus_(QDBusConnection::connectToBus(busAddress, name_)), object_(*this) {
        bus_.registerVirtualObject(QStringLiteral("/"), &object_, QDBusConnection::SubPath);
        if (!service.isEmpty())
            owns_ = bus_.registerService(service);
    }
    ~FakeDBusService() {
        bus_.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(name_);
    }
    FakeDBusService(const FakeDBusService &) = delete;
    FakeDBusService &operator=(const FakeDBusService &) = delete;

    bool isConnected() const { return bus_.isConnected(); }
    bool ownsName() const { return owns_; }
    QDBusConnection &connection() { return bus_; }

    void handle(const QString &path, const QString &interface, const QString &member,
                Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_[{path, interface, member}] = std::move(handler);
    }

    void emitSignal(const QString &path, const QString &interface, const QString &name,
                    const QVariantList &args) {
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
        signal.setArguments(args);
        bus_.send(signal);
    }

    // A round trip to the bus: everything this connection sent before has been routed.
    void sync() {
        bus_.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    }

    // Every call that reached a handler, in order.
    std::vector<QDBusMessage> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<QDBusMessage> calls(const QString &member) const {
        std::vector<QDBusMessage> out;
        for (const QDBusMessage &m : calls())
            if (m.member() == member)
                out.push_back(m);
        return out;
    }

private:
    // May be called on Qt's D-Bus thread: everything it touches is behind the mutex.
    class Object final : public QDBusVirtualObject {
    public:
        explicit Object(FakeDBusService &owner) : owner_(owner) {}
        QString introspect(const QString &) const override { return {}; }
        bool handleMessage(const QDBusMessage &message, const QDBusConnection &bus) override {
            Handler handler;
            {
                std::lock_guard lock(owner_.mutex_);
                auto it =
                    owner_.handlers_.find({message.path(), message.interface(), message.member()});
                if (it == owner_.handlers_.end())
                    return false;
                handler = it->second;
                owner_.calls_.push_back(message);
            }
            bus.send(message.createReply(handler(message)));
            return true;
        }

    private:
        FakeDBusService &owner_;
    };

    static QAtomicInt &counter() {
        static QAtomicInt n;
        return n;
    }

    QString name_;
    QDBusConnection bus_;
    Object object_;
    bool owns_ = false;
    mutable std::mutex mutex_;
    std::map<std::tuple<QString, QString, QString>, Handler> handlers_;
    std::vector<QDBusMessage> calls_;
};

inline QString sessionBusAddress() {
    return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
}
inline QString systemBusAddress() {
    return qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
}

} // namespace orvane::app::test
