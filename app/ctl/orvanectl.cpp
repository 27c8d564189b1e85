// orvanectl: the command line of a running Orvane, for terminals and desktop keyboard
// shortcuts. Each command is one call to the app's service on the session bus; the reply goes
// to stdout, a failure to stderr with its own exit code.
#include "content/controlchars.h"
#include "platform/dbus/orvanebus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QTextStream>
#include <QUuid>

#include <optional>

namespace bus = orvane::app::bus;

namespace {

// The exit codes that help() prints for scripts, so a changed number needs a changed text there
// too. An error reply that failure() does not recognise ends as failed, and so does a Timelines
// reply without arguments.
enum Exit {
    ok = 0,
    failed = 1,
    usage = 2,
    notRunning = 3,
    busy = 4,
    noTimeline = 5,
    notStarted = 6
};

QString notOpen() {
    return QCoreApplication::translate("Intents", "Orvane is not open.");
}

// Text from the app (replies, names) is cleaned where it is taken in, whatever answered on the
// bus: one line each, no character in it acting on the terminal. These print as given.
void out(const QString &text) {
    QTextStream(stdout) << text << '\n';
}
void err(const QString &text) {
    QTextStream(stderr) << text << '\n';
}
QString clean(const QString &text) {
    return orvane::app::escapedForLine(text);
}

QString help() {
    return QCoreApplication::translate(
        "orvanectl",
        "Usage: orvanectl COMMAND\n"
        "Drives the running Orvane; meant for terminals and keyboard shortcuts.\n"
        "\n"
        "  start [NAME|ID]   Start timeline (the selected one when none is named)\n"
        "  stop              Stop\n"
        "  skip-break        Skip break\n"
        "  report            This week\n"
        "  timelines [TEXT]  The timelines, or those whose name contains TEXT\n"
        "  show              Open Orvane\n"
        "  --help            This help\n"
        "\n"
        "Exit status: 0 done, 2 wrong usage, 3 Orvane is not open, 4 a timeline is already\n"
        "running, 5 no timeline to start, 6 the timeline did not start.");
}

int usageError(const QString &text) {
    err(text);
    err(QCoreApplication::translate("orvanectl", "Try 'orvanectl --help'."));
    return usage;
}

// The exit code of an error reply; the app's text goes to stderr.
int failure(const QDBusMessage &reply) {
    const QString name = reply.errorName();
    // The first name comes from the app itself; the other two come from the bus when nobody owns
    // the service name. They share exit code 3, but only the app's own message is shown, the bus's
    // wording being replaced by notOpen().
    if (name == bus::errorNotRunning() ||
        name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        err(name == bus::errorNotRunning() ? clean(reply.errorMessage()) : notOpen());
        return notRunning;
    }
    // Without a message the error's name is printed, so the user still learns what went wrong.
    err(clean(reply.errorMessage().isEmpty() ? name : reply.errorMessage()));
    if (name == bus::errorBusy())
        return busy;
    if (name == bus::errorNoTimeline())
        return noTimeline;
    if (name == bus::errorNotStarted())
        return notStarted;
    // Whatever has no code of its own ends here, such as a call that got no reply in time.
    return failed;
}

// Waits for the answer without running an event loop. What comes back may be a reply or an error,
// so callers look at its type before they read arguments.
QDBusMessage call(const QString &method, const QList<QVariant> &args = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(bus::serviceName(), bus::objectPath(),
                                                          bus::interfaceName(), method);
    message.setArguments(args);
    // Generous: a starting app holds the call until its controller is ready.
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 30'000);
}

// A text reply to stdout.
int textCall(const QString &method, const QList<QVariant> &args = {}) {
    const QDBusMessage reply = call(method, args);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return failure(reply);
    // A reply without arguments prints nothing and still counts as success.
    if (!reply.arguments().isEmpty())
        out(clean(reply.arguments().front().toString()));
    return ok;
}

// Without a value the failure has already been printed and `code` says how to exit; on success
// `code` is left untouched, so callers set it beforehand. An empty list is a success and not the
// same as no value.
std::optional<bus::TimelineEntries> timelines(const QString &text, int &code) {
    const QDBusMessage reply = call(QStringLiteral("Timelines"), {text});
    if (reply.type() == QDBusMessage::ErrorMessage) {
        code = failure(reply);
        return std::nullopt;
    }
    if (reply.arguments().isEmpty()) {
        err(QCoreApplication::translate("orvanectl", "Orvane gave no list of timelines."));
        code = failed;
        return std::nullopt;
    }
    bus::TimelineEntries list;
    reply.arguments().front().value<QDBusArgument>() >> list;
    for (bus::TimelineEntry &e : list) {
        e.id = clean(e.id);
        e.name = clean(e.name);
    }
    return list;
}

// Accepts the 36-character form, 32 hex digits and 4 hyphens. The same id in braces has 38
// characters and is taken for a name, as is the null id.
bool isId(const QString &text) {
    return text.size() == 36 && !QUuid::fromString(text).isNull();
}

// Turns what the user typed into one timeline. An id goes straight to the service; a name is first
// looked up with timelines(), and the call is made only when one match is left.
int start(const QStringList &args) {
    if (args.size() > 1)
        return usageError(QCoreApplication::translate(
            "orvanectl", "start takes one timeline, by name or id; put a name with blanks "
                         "in quotes."));
    if (args.isEmpty())
        return textCall(QStringLiteral("StartTimeline"), {QString()});
    const QString named = args.front();
    if (isId(named))
        return textCall(QStringLiteral("StartTimeline"), {named});
    int code = ok;
    const std::optional<bus::TimelineEntries> found = timelines(named, code);
    if (!found)
        return code;
    bus::TimelineEntries chosen = *found;
    // The lookup finds names that contain the text, so "Work" may bring both "Work" and "Work
    // late"; the one exact match then wins. Two timelines both called "Work" leave the list as it
    // is, and the user is asked to choose. A single match is taken even if the text is just part
    // of its name.
    if (chosen.size() > 1) {
        bus::TimelineEntries exact;
        for (const bus::TimelineEntry &e : chosen)
            if (e.name == named)
                exact.push_back(e);
        if (exact.size() == 1)
            chosen = exact;
    }
    if (chosen.isEmpty()) {
        err(QCoreApplication::translate("orvanectl", "No timeline is named \"%1\".")
                .arg(clean(named)));
        return noTimeline;
    }
    if (chosen.size() > 1) {
        err(QCoreApplication::translate(
                "orvanectl", "\"%1\" names several timelines; give one of these names or ids:")
                .arg(clean(named)));
        for (const bus::TimelineEntry &e : chosen)
            err(QStringLiteral("  ") + e.id + QStringLiteral("  ") + e.name);
        return usage;
    }
    return textCall(QStringLiteral("StartTimeline"), {chosen.front().id});
}

// An empty result prints nothing and returns ok, unlike in start().
int list(const QStringList &args) {
    if (args.size() > 1)
        return usageError(QCoreApplication::translate(
            "orvanectl", "timelines takes at most one text; put text with blanks in quotes."));
    int code = ok;
    const std::optional<bus::TimelineEntries> found =
        timelines(args.isEmpty() ? QString() : args.front(), code);
    if (!found)
        return code;
    for (const bus::TimelineEntry &e : *found)
        out(e.id + QLatin1Char('\t') + e.name);
    return ok;
}

// Unknown commands, and arguments to commands that take none, are turned down before the bus is
// touched, so they give exit code 2 whether or not Orvane is open. start() and list() count their
// own arguments, after the connection check.
int run(const QStringList &arguments) {
    if (arguments.isEmpty())
        return usageError(QCoreApplication::translate("orvanectl", "A command is missing."));
    const QString command = arguments.front();
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        out(help());
        return ok;
    }
    // Every name here needs its own branch below, except show, which is what remains at the end: a
    // name added only to this list would end up calling ShowPopover.
    const bool known = QStringList{QStringLiteral("start"),      QStringLiteral("stop"),
                                   QStringLiteral("skip-break"), QStringLiteral("report"),
                                   QStringLiteral("timelines"),  QStringLiteral("show")}
                           .contains(command);
    if (!known)
        return usageError(QCoreApplication::translate("orvanectl", "Unknown command \"%1\".")
                              .arg(clean(command)));
    const bool takesArgument =
        command == QLatin1String("start") || command == QLatin1String("timelines");
    if (!takesArgument && !rest.isEmpty())
        return usageError(
            QCoreApplication::translate("orvanectl", "%1 takes no arguments.").arg(clean(command)));
    if (!QDBusConnection::sessionBus().isConnected()) {
        err(notOpen());
        return notRunning;
    }
    if (command == QLatin1String("start"))
        return start(rest);
    if (command == QLatin1String("timelines"))
        return list(rest);
    if (command == QLatin1String("stop"))
        return textCall(QStringLiteral("StopTimeline"));
    if (command == QLatin1String("skip-break"))
        return textCall(QStringLiteral("SkipBreak"));
    if (command == QLatin1String("report"))
        return textCall(QStringLiteral("WeeklyReport"));
    // Success is silent here: the reply's arguments, if any, are not printed.
    const QDBusMessage reply = call(QStringLiteral("ShowPopover"));
    return reply.type() == QDBusMessage::ErrorMessage ? failure(reply) : ok;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvanectl"));
    // The types are registered before run() makes the calls that carry them.
    qDBusRegisterMetaType<bus::TimelineEntry>();
    qDBusRegisterMetaType<bus::TimelineEntries>();
    return run(QCoreApplication::arguments().mid(1));
}
