/*
 * Asks one test object on the session bus about GNOME Shell's windows and acts on them through it,
 * and runs a Wayland client as a child process. Queries go through ask(), which blocks for the
 * answer, and unpack the reply's first argument; a failed call gives an empty, default or false
 * result, not an error. Nothing is cached: window(), windowsOf() and describe() ask the shell
 * afresh. An action's effect may show later, so a caller sends it and then polls the queries.
 */
#include "shelleyes.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QProcessEnvironment>
#include <QTest>

namespace orvane::app::testing {

namespace {

const QString service = QStringLiteral("org.orvane.test.ShellEyes");
const QString path = QStringLiteral("/org/orvane/test/ShellEyes");

// Waits at most 10 seconds and does not run the event loop meanwhile. A timeout or D-Bus error
// comes back as a message that is not a ReplyMessage, which is what the queries below test for.
QDBusMessage ask(QDBusConnection &bus, const QString &method, const QVariantList &args = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, method);
    call.setArguments(args);
    return bus.call(call, QDBus::Block, 10000);
}

// Reading moves the argument's cursor past the structure, so in monitors() repeated calls yield
// one rectangle after another.
QRect rectFrom(const QDBusArgument &arg) {
    int x = 0, y = 0, w = 0, h = 0;
    arg.beginStructure();
    arg >> x >> y >> w >> h;
    arg.endStructure();
    return QRect(x, y, w, h);
}

} // namespace

// Qt keeps connections by name, so a second ShellEyes in the same process shares this one.
ShellEyes::ShellEyes()
    : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                        QStringLiteral("orvane-test-eyes"))) {}

// Without a connection this is false at once. Otherwise it waits up to 20 seconds for the service
// name to gain an owner, with the event loop running.
bool ShellEyes::ok() {
    return bus.isConnected() &&
           QTest::qWaitFor([&] { return bus.interface()->isServiceRegistered(service).value(); },
                           20000);
}

std::vector<ShellWindow> ShellEyes::windows() {
    const QDBusMessage answer = ask(bus, QStringLiteral("Windows"));
    std::vector<ShellWindow> out;
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return out;
    // A key missing from the map reads as 0, false or empty, so monitor and stacking are then 0
    // and not the -1 they start with.
    for (const QVariantMap &m : qdbus_cast<QList<QVariantMap>>(answer.arguments().at(0))) {
        ShellWindow w;
        w.id = m.value(QStringLiteral("id")).toULongLong();
        w.pid = m.value(QStringLiteral("pid")).toInt();
        w.wmClass = m.value(QStringLiteral("wm-class")).toString();
        w.title = m.value(QStringLiteral("title")).toString();
        w.minimised = m.value(QStringLiteral("minimized")).toBool();
        w.timesMinimised = m.value(QStringLiteral("times-minimized")).toInt();
        w.focusedAt = m.value(QStringLiteral("focused-at")).toLongLong();
        w.shownAt = m.value(QStringLiteral("shown-at")).toLongLong();
        w.minimisedAt = m.value(QStringLiteral("minimized-at")).toLongLong();
        w.focused = m.value(QStringLiteral("focused")).toBool();
        w.x11 = m.value(QStringLiteral("x11")).toBool();
        w.above = m.value(QStringLiteral("above")).toBool();
        w.fullscreen = m.value(QStringLiteral("fullscreen")).toBool();
        w.monitor = m.value(QStringLiteral("monitor")).toInt();
        // Qt leaves a structure inside a variant packed as a QDBusArgument, so it is unpacked by
        // hand.
        w.rect = rectFrom(qvariant_cast<QDBusArgument>(m.value(QStringLiteral("rect"))));
        w.stacking = m.value(QStringLiteral("stacking")).toInt();
        out.push_back(w);
    }
    return out;
}

// No value means that no listed window has the id, which is also the result when the call failed.
std::optional<ShellWindow> ShellEyes::window(quint64 id) {
    for (const ShellWindow &w : windows())
        if (w.id == id)
            return w;
    return std::nullopt;
}

std::vector<ShellWindow> ShellEyes::windowsOf(qint64 pid) {
    std::vector<ShellWindow> out;
    for (const ShellWindow &w : windows())
        if (w.pid == pid)
            out.push_back(w);
    return out;
}

std::vector<QRect> ShellEyes::monitors() {
    const QDBusMessage answer = ask(bus, QStringLiteral("Monitors"));
    std::vector<QRect> out;
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return out;
    const QDBusArgument arg = qvariant_cast<QDBusArgument>(answer.arguments().at(0));
    arg.beginArray();
    while (!arg.atEnd())
        out.push_back(rectFrom(arg));
    arg.endArray();
    return out;
}

// The answer is dropped, so a failed call goes unnoticed here; the effect has to be read back
// through window().
void ShellEyes::activate(quint64 id) {
    ask(bus, QStringLiteral("Activate"), {QVariant::fromValue(qulonglong(id))});
}

void ShellEyes::minimise(quint64 id) {
    ask(bus, QStringLiteral("Minimize"), {QVariant::fromValue(qulonglong(id))});
}

bool ShellEyes::switchWindow() {
    const QDBusMessage answer = ask(bus, QStringLiteral("Switch"));
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
           answer.arguments().at(0).toBool();
}

void ShellEyes::pressKeys(const QStringList &keys) {
    // The braces make the whole list a single argument, an array of strings, not one argument for
    // each key.
    ask(bus, QStringLiteral("PressKeys"), {keys});
}

// A failed call leaves the defaults, so focusPid 0 can mean no focus or no answer.
ShellEyes::State ShellEyes::state() {
    const QDBusMessage answer = ask(bus, QStringLiteral("State"));
    State s;
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return s;
    const QVariantMap m = qdbus_cast<QVariantMap>(answer.arguments().at(0));
    s.focusPid = m.value(QStringLiteral("focus-pid")).toInt();
    s.overview = m.value(QStringLiteral("overview")).toBool();
    s.modal = m.value(QStringLiteral("modal")).toBool();
    s.shortcuts = m.value(QStringLiteral("shortcuts")).toStringList();
    s.overviewShowings = m.value(QStringLiteral("overview-showings")).toInt();
    return s;
}

// Returns once the process runs, which is before its first window need exist; callers look for
// that window by pid. The probe's errors go to the test's own error output.
WaylandProbe::WaylandProbe(const QString &appId) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(ORVANE_WAYLAND_PROBE), {appId});
    process.waitForStarted(10000);
}

WaylandProbe::~WaylandProbe() {
    kill();
}

// Waits only until the line is written to the pipe; the window appears later.
void WaylandProbe::openWindow() {
    process.write("open\n");
    process.waitForBytesWritten(5000);
}

// Waiting after the kill lets Qt collect the process. The check at the top makes a second call
// harmless, as when the destructor follows an explicit kill().
void WaylandProbe::kill() {
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

// The focus and the window come from two separate calls, so the line can mix two moments if the
// shell changes in between.
std::string ShellEyes::describe(quint64 id) {
    const State s = state();
    QString text = QStringLiteral("focus pid %1, overview %2 (opened %3 times), modal %4; ")
                       .arg(s.focusPid)
                       .arg(s.overview)
                       .arg(s.overviewShowings)
                       .arg(s.modal);
    const std::optional<ShellWindow> w = window(id);
    if (!w)
        return (text + QStringLiteral("window %1 is gone").arg(id)).toStdString();
    text += QStringLiteral("window %1 (%2, pid %3): minimised %4 (%5 times), focused %6, "
                           "monitor %7, stacking %8")
                .arg(id)
                .arg(w->wmClass)
                .arg(w->pid)
                .arg(w->minimised)
                .arg(w->timesMinimised)
                .arg(w->focused)
                .arg(w->monitor)
                .arg(w->stacking);
    return text.toStdString();
}

} // namespace orvane::app::testing
