#pragma once

// The wire form of the app's D-Bus service, shared by the service and the command-line client
// (which links QtCore and QtDBus only, so everything here is header-only). Names and replies
// go out with every character that acts on a line escaped (content/controlchars.h): they reach
// terminals, where a line feed, an escape sequence or a bidi override would act, not show.

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

namespace orvane::app::bus {

inline QString serviceName() {
    return QStringLiteral("org.orvane.Orvane");
}
inline QString objectPath() {
    return QStringLiteral("/org/orvane/Orvane");
}
inline QString interfaceName() {
    return QStringLiteral("org.orvane.Orvane1");
}

// The error names by failure; the message carries the text for the user.
inline QString errorNotRunning() {
    return QStringLiteral("org.orvane.Orvane.Error.NotRunning");
}
inline QString errorBusy() {
    return QStringLiteral("org.orvane.Orvane.Error.Busy");
}
inline QString errorNoTimeline() {
    return QStringLiteral("org.orvane.Orvane.Error.NoTimeline");
}
inline QString errorNotStarted() {
    return QStringLiteral("org.orvane.Orvane.Error.NotStarted");
}

// One (id, name) pair of a timeline list.
struct TimelineEntry {
    QString id;
    QString name;
    friend bool operator==(const TimelineEntry &, const TimelineEntry &) = default;
};
using TimelineEntries = QList<TimelineEntry>;

inline QDBusArgument &operator<<(QDBusArgument &arg, const TimelineEntry &e) {
    arg.beginStructure();
    arg << e.id << e.name;
    arg.endStructure();
    return arg;
}
inline const QDBusArgument &operator>>(const QDBusArgument &arg, TimelineEntry &e) {
    arg.beginStructure();
    arg >> e.id >> e.name;
    arg.endStructure();
    return arg;
}

} // namespace orvane::app::bus

Q_DECLARE_METATYPE(orvane::app::bus::TimelineEntry)
