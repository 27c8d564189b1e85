/*
 * Puts an object on the session bus that checks incoming method calls, passes them to an
 * OrvaneService and sends back its results. handleMessage() is the entry: it refuses what it does
 * not know, holds calls while no service is set, and otherwise has response() build the reply that
 * answer() sends. setService() works through the held calls oldest first, and the destructor turns
 * down those that remain. The service pointer and the queue are used without locks, so all of this
 * must run on one thread.
 */
#include "platform/dbus/orvaneservice_dbus.h"

#include "content/controlchars.h"
#include "platform/dbus/orvanebus.h"
#include "platform/services/orvaneservice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>

#include <deque>

namespace orvane::app {

namespace {

QString errorName(IntentFailure failure) {
    switch (failure) {
    case IntentFailure::notRunning:
        return bus::errorNotRunning();
    case IntentFailure::busy:
        return bus::errorBusy();
    case IntentFailure::noTimeline:
        return bus::errorNoTimeline();
    case IntentFailure::notStarted:
        return bus::errorNotStarted();
    }
    // Reached only for a value outside the enumerators above.
    return bus::errorNotRunning();
}

QString invalidArgs() {
    return QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
}

bus::TimelineEntries entries(const std::vector<TimelineItem> &items) {
    bus::TimelineEntries out;
    out.reserve(qsizetype(items.size()));
    for (const TimelineItem &t : items)
        out.push_back({QString::fromStdString(t.id.toString()), escapedForLine(t.name)});
    return out;
}

// A timeline id as the caller wrote it; the empty text stands for "the selected timeline".
std::optional<std::optional<Uuid>> timelineId(const QString &text) {
    // The result has three states. An empty text gives a filled outer optional with an empty inner
    // one, a valid id fills both, and a malformed text such as "abc" leaves the outer one empty.
    // The inner type is spelled out here because returning {} would mean "malformed".
    if (text.isEmpty())
        return std::optional<Uuid>();
    if (const std::optional<Uuid> id = Uuid::parse(text.toStdString()))
        return std::optional<Uuid>(*id);
    return std::nullopt;
}

// This text only describes the interface to callers that introspect it; dispatch does not read it.
// A new method therefore has to be added here, in knows() and in response(). The type a(ss) is
// what the stream operators of TimelineEntry write: an array of structures of two strings.
const char *const introspection =
    "  <interface name=\"org.orvane.Orvane1\">\n"
    "    <method name=\"StartTimeline\">\n"
    "      <arg name=\"id\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"reply\" type=\"s\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <method name=\"StopTimeline\"><arg name=\"reply\" type=\"s\" direction=\"out\"/>"
    "</method>\n"
    "    <method name=\"SkipBreak\"><arg name=\"reply\" type=\"s\" direction=\"out\"/>"
    "</method>\n"
    "    <method name=\"WeeklyReport\"><arg name=\"reply\" type=\"s\" direction=\"out\"/>"
    "</method>\n"
    "    <method name=\"Timelines\">\n"
    "      <arg name=\"text\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"timelines\" type=\"a(ss)\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <method name=\"TimelinesById\">\n"
    "      <arg name=\"ids\" type=\"as\" direction=\"in\"/>\n"
    "      <arg name=\"timelines\" type=\"a(ss)\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <method name=\"ShowPopover\"/>\n"
    "  </interface>\n";

} // namespace

// Holds all the state behind OrvaneServiceBus. It handles raw messages rather than exporting
// slots, which is what allows a reply to be put off until a service exists.
class OrvaneServiceBus::Object final : public QDBusVirtualObject {
public:
    Object() {
        // QtDBus can marshal these types inside a QVariant only once they are registered; the
        // replies of Timelines and TimelinesById depend on it.
        qDBusRegisterMetaType<bus::TimelineEntry>();
        qDBusRegisterMetaType<bus::TimelineEntries>();
    }

    ~Object() override {
        service_ = nullptr;
        while (!held_.empty()) {
            Held h = std::move(held_.front());
            held_.pop_front();
            // Held calls were marked for a delayed reply, so QtDBus sends nothing for them itself;
            // without this error their callers would wait until their own timeout.
            h.connection.send(h.message.createErrorReply(
                bus::errorNotRunning(), intentFailureText(IntentFailure::notRunning)));
        }
        if (exported_)
            connection_.unregisterObject(bus::objectPath());
    }

    orvane::Result<void> exportObject() {
        // A repeated call succeeds without registering again.
        if (exported_)
            return {};
        connection_ = QDBusConnection::sessionBus();
        orvane::Error e;
        e.kind = orvane::Error::Kind::serviceFailed;
        if (!connection_.isConnected()) {
            e.message = "no session bus";
            return orvane::fail(e);
        }
        // SingleNode limits the object to this exact path; calls to paths below it do not come
        // here.
        exported_ =
            connection_.registerVirtualObject(bus::objectPath(), this, QDBusConnection::SingleNode);
        if (!exported_) {
            e.message = (bus::objectPath() + QStringLiteral(" is taken")).toStdString();
            return orvane::fail(e);
        }
        return {};
    }

    void setService(OrvaneService *service) {
        service_ = service;
        // Both conditions are tested on each pass, because answering runs service code that may
        // set the service to null again; the remaining calls then stay held.
        while (service_ && !held_.empty()) {
            Held h = std::move(held_.front());
            // Removed before it is answered, so that a nested setService() cannot answer the same
            // call twice.
            held_.pop_front();
            answer(h.message, h.connection);
        }
    }

    QString introspect(const QString &path) const override {
        return path == bus::objectPath() ? QString::fromLatin1(introspection) : QString();
    }

    // Returning false leaves the message to QtDBus, which replies with its own error; returning
    // true promises that a reply is sent from here, now or later.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        // D-Bus allows a call to leave out the interface, so an empty one is accepted and the
        // method name alone decides.
        if (!message.interface().isEmpty() && message.interface() != bus::interfaceName())
            return false;
        // Checked before holding, so an unknown method is refused at once even during startup. It
        // also lets response() treat whatever is left at its end as ShowPopover.
        if (!knows(message.member()))
            return false;
        if (!service_) {
            // The app is still starting: answer once the controller is there.
            message.setDelayedReply(true);
            // The connection is kept with the message because the reply must go back over it.
            // Arguments are not checked yet: a held call with wrong ones gets its error when it is
            // answered.
            held_.push_back({message, connection});
            return true;
        }
        answer(message, connection);
        return true;
    }

    bool exported_ = false;
    int held() const { return int(held_.size()); }

private:
    struct Held {
        QDBusMessage message;
        QDBusConnection connection;
    };

    static bool knows(const QString &member) {
        static const QStringList members{
            QStringLiteral("StartTimeline"), QStringLiteral("StopTimeline"),
            QStringLiteral("SkipBreak"),     QStringLiteral("WeeklyReport"),
            QStringLiteral("Timelines"),     QStringLiteral("TimelinesById"),
            QStringLiteral("ShowPopover")};
        return members.contains(member);
    }

    static QDBusMessage reply(const QDBusMessage &call, const IntentReply &r) {
        if (!r)
            return call.createErrorReply(errorName(r.error().failure), r.error().message);
        return call.createReply(escapedForLine(*r));
    }

    // `expected` is a D-Bus signature: "s" gives "Expected arguments (s)", and the empty string
    // gives "Expected arguments ()".
    static QDBusMessage badArguments(const QDBusMessage &call, const QString &expected) {
        return call.createErrorReply(invalidArgs(), QStringLiteral("Expected arguments (") +
                                                        expected + QStringLiteral(")"));
    }

    void answer(const QDBusMessage &call, const QDBusConnection &connection) {
        connection.send(response(call));
    }

    // Needs service_ to be set; handleMessage() and setService() both check that first. Each
    // branch compares the signature before it touches the arguments, which makes args.at(0) valid
    // and of the expected type.
    QDBusMessage response(const QDBusMessage &call) {
        const QString member = call.member();
        const QList<QVariant> args = call.arguments();
        const QString signature = call.signature();
        if (member == QLatin1String("StartTimeline")) {
            if (signature != QLatin1String("s"))
                return badArguments(call, QStringLiteral("s"));
            const QString text = args.at(0).toString();
            const std::optional<std::optional<Uuid>> id = timelineId(text);
            if (!id)
                return call.createErrorReply(invalidArgs(), QStringLiteral("Not a timeline id: ") +
                                                                escapedForLine(text));
            // Here *id may itself be empty, which passes "the selected timeline" on to the
            // service.
            return reply(call, service_->startTimeline(*id));
        }
        if (member == QLatin1String("StopTimeline") || member == QLatin1String("SkipBreak") ||
            member == QLatin1String("WeeklyReport")) {
            if (!signature.isEmpty())
                return badArguments(call, QString());
            if (member == QLatin1String("StopTimeline"))
                return reply(call, service_->stopTimeline());
            if (member == QLatin1String("SkipBreak"))
                return reply(call, service_->skipBreak());
            return reply(call, service_->weeklyReport());
        }
        if (member == QLatin1String("Timelines")) {
            if (signature != QLatin1String("s"))
                return badArguments(call, QStringLiteral("s"));
            return call.createReply(
                QVariant::fromValue(entries(service_->timelines(args.at(0).toString()))));
        }
        if (member == QLatin1String("TimelinesById")) {
            if (signature != QLatin1String("as"))
                return badArguments(call, QStringLiteral("as"));
            std::vector<Uuid> ids;
            // One malformed id refuses the whole call before the service is asked. An empty list
            // passes and asks for no ids.
            for (const QString &text : args.at(0).toStringList()) {
                const std::optional<Uuid> id = Uuid::parse(text.toStdString());
                if (!id)
                    return call.createErrorReply(invalidArgs(),
                                                 QStringLiteral("Not a timeline id: ") +
                                                     escapedForLine(text));
                ids.push_back(*id);
            }
            return call.createReply(QVariant::fromValue(entries(service_->timelinesById(ids))));
        }
        // ShowPopover
        if (!signature.isEmpty())
            return badArguments(call, QString());
        service_->showPopover();
        // The empty reply still matters: DBusInstanceClaim::askOwnerToShow() counts any regular
        // reply as success.
        return call.createReply();
    }

    // QDBusConnection has no default constructor, hence the argument. exportObject() assigns the
    // session bus, and the destructor uses the connection only after a successful export.
    QDBusConnection connection_{QString()};
    // Not owned. Null means that calls are held, both before the first setService() and after a
    // later reset.
    OrvaneService *service_ = nullptr;
    std::deque<Held> held_;
};

OrvaneServiceBus::OrvaneServiceBus() : object_(std::make_unique<Object>()) {}
// Defined here because the unique_ptr can delete Object only where the class is complete.
OrvaneServiceBus::~OrvaneServiceBus() = default;

orvane::Result<void> OrvaneServiceBus::exportObject() {
    return object_->exportObject();
}
bool OrvaneServiceBus::isExported() const {
    return object_->exported_;
}
void OrvaneServiceBus::setService(OrvaneService *service) {
    object_->setService(service);
}
int OrvaneServiceBus::heldCalls() const {
    return object_->held();
}

} // namespace orvane::app
