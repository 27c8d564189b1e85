/*
 * Drives a running KWin over D-Bus and keeps a local copy of its windows for the tests. A
 * long-lived script inside KWin calls back with JSON, the D-Bus object turns those calls into a
 * window map and a list of minimise changes, and the queries read that copy alone. Most actions go
 * the other way, as short script files that KWin loads, runs and unloads. Callbacks are delivered
 * by the event loop, so the effect of an action is visible only after the loop has run, which is
 * what settle is for. The client classes at the end start real programs and kill them on
 * destruction.
 */
#include "kwindesk.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTest>
#include <QUuid>

#include <set>

namespace orvane::app::testing {

namespace {

const QString kwin = QStringLiteral("org.kde.KWin");
const QString path = QStringLiteral("/org/orvane/test/Desk");
const QString iface = QStringLiteral("org.orvane.test.Desk");
// Names both this process's D-Bus connection and the script inside KWin. A second desk on the same
// KWin would unload the first one's watcher, so use one at a time.
const QString watcherName = QStringLiteral("orvane-test-desk");

// Shared by the watcher and the one-off scripts.
const char *prelude = R"js(
var six = typeof workspace.windowList === "function";
function allWindows() { return six ? workspace.windowList() : workspace.clientList(); }
function byId(id) {
    var list = allWindows();
    for (var i = 0; i < list.length; i++) if (String(list[i].internalId) === id) return list[i];
    return null;
}
)js";

// Every signal sends the whole description, so the receiver can overwrite its entry without
// merging. The added and removed handlers are connected before the existing windows are walked,
// and Ready goes last: once it arrives, the Window calls of that walk have arrived too. The test
// on w[name] skips signals that the running KWin does not have.
const char *watcher = R"js(
function describe(w) {
    return { id: String(w.internalId), pid: w.pid > 0 ? w.pid : 0, x11: w.windowId ? w.windowId : 0,
             resourceClass: String(w.resourceClass || ""), caption: String(w.caption || ""),
             minimized: !!w.minimized, active: !!w.active, keepAbove: !!w.keepAbove,
             fullScreen: !!w.fullScreen, layer: w.layer, stacking: w.stackingOrder,
             x: w.x, y: w.y, width: w.width, height: w.height };
}
function send(w) { callDBus(desk[0], desk[1], desk[2], "Window", JSON.stringify(describe(w))); }
function watch(w) {
    if (!w.normalWindow && !w.dialog) return;
    ["minimizedChanged", "activeChanged", "captionChanged", "stackingOrderChanged",
     "frameGeometryChanged", "keepAboveChanged", "fullScreenChanged"].forEach(function (name) {
        if (w[name]) w[name].connect(function () { send(w); });
    });
    send(w);
}
(six ? workspace.windowAdded : workspace.clientAdded).connect(watch);
(six ? workspace.windowRemoved : workspace.clientRemoved).connect(function (w) {
    callDBus(desk[0], desk[1], desk[2], "Gone", String(w.internalId));
});
allWindows().forEach(watch);
callDBus(desk[0], desk[1], desk[2], "Ready", "");
)js";

// Gives a script its return address, for example var desk =
// [":1.42","/org/orvane/test/Desk","org.orvane.test.Desk"]; since a JSON array is also a
// JavaScript literal. The connection's unique name serves as the address, so no service name has
// to be registered.
QString target(const QDBusConnection &bus) {
    return QStringLiteral("var desk = ") +
           QString::fromUtf8(QJsonDocument(QJsonArray{bus.baseService(), path, iface})
                                 .toJson(QJsonDocument::Compact)) +
           QStringLiteral(";\n");
}

// Makes a JavaScript string literal through JSON, which does the escaping. The text is wrapped in
// an array because a QJsonDocument holds only an array or an object, then the brackets are cut
// off: a"b becomes ["a\"b"] and then "a\"b".
QString quoted(const QString &s) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

QDBusMessage scripting(const QString &method, const QVariantList &args) {
    QDBusMessage m = QDBusMessage::createMethodCall(
        kwin, QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"), method);
    m.setArguments(args);
    return m;
}

} // namespace

// Answers the scripts' calls without declared slots: a virtual object is handed each message for
// its path and picks by member name.
class KWinDesk::Object final : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        const QString arg = message.arguments().value(0).toString();
        if (message.member() == QLatin1String("Window")) {
            const QJsonObject o = QJsonDocument::fromJson(arg.toUtf8()).object();
            Window w;
            w.id = o.value(QLatin1String("id")).toString();
            w.pid = o.value(QLatin1String("pid")).toInt();
            // Read as a double because toInt gives 0 for numbers above 2147483647, while an X id
            // is unsigned.
            w.x11 = quint32(o.value(QLatin1String("x11")).toDouble());
            w.resourceClass = o.value(QLatin1String("resourceClass")).toString();
            w.caption = o.value(QLatin1String("caption")).toString();
            w.minimized = o.value(QLatin1String("minimized")).toBool();
            w.active = o.value(QLatin1String("active")).toBool();
            w.keepAbove = o.value(QLatin1String("keepAbove")).toBool();
            w.fullScreen = o.value(QLatin1String("fullScreen")).toBool();
            w.layer = o.value(QLatin1String("layer")).toInt();
            w.stacking = o.value(QLatin1String("stacking")).toInt();
            w.geometry = QRect(
                o.value(QLatin1String("x")).toInt(), o.value(QLatin1String("y")).toInt(),
                o.value(QLatin1String("width")).toInt(), o.value(QLatin1String("height")).toInt());
            // Must run before the map entry is overwritten. A window's first report counts as a
            // change even when it is not minimised: reports of false, false, true give two
            // entries, false and true.
            const auto known = windows.find(w.id);
            if (known == windows.end() || known->second.minimized != w.minimized)
                changes.push_back({w.id, w.minimized});
            windows[w.id] = w;
        } else if (message.member() == QLatin1String("Gone")) {
            windows.erase(arg);
        } else if (message.member() == QLatin1String("Ready")) {
            ready = true;
        } else if (message.member() == QLatin1String("Ping")) {
            pongs.insert(arg);
        } else {
            // Makes Qt answer the caller with an error for an unknown member.
            return false;
        }
        // Returning true only tells Qt that the message was handled; the reply has to be sent
        // here.
        connection.send(message.createReply());
        return true;
    }

    std::map<QString, Window> windows;
    std::vector<Change> changes;
    // Tokens that came back for settle. An answer arriving after its deadline stays under its own
    // token and cannot satisfy a later call.
    std::set<QString> pongs;
    bool ready = false;
};

// Each early return leaves ready false, so callers learn of a failed start through ok(). The last
// step runs the event loop for up to ten seconds, because Ready can only be received there.
KWinDesk::KWinDesk()
    : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, watcherName)),
      object(std::make_unique<Object>()) {
    folder = QDir::tempPath() + QStringLiteral("/orvane-kwindesk-") +
             QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    if (!bus.isConnected() ||
        !bus.registerVirtualObject(path, object.get(), QDBusConnection::SingleNode))
        return;
    // A run that was killed never reached its destructor, so its watcher may still be loaded under
    // this name.
    bus.call(scripting(QStringLiteral("unloadScript"), {watcherName}));
    const QString file = folder + QStringLiteral("/watcher.js");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write((target(bus) + QString::fromLatin1(prelude) + QString::fromLatin1(watcher)).toUtf8());
    // Closing flushes the text to disk before KWin, another process, reads the file.
    f.close();
    const QDBusMessage id = bus.call(scripting(QStringLiteral("loadScript"), {file, watcherName}));
    const int n = id.arguments().value(0).toInt();
    // The script's object path differs between KWin versions. With n = 3 this tries
    // /Scripting/Script3, then /3, and stops at the first that replies.
    for (const QString &p :
         {QStringLiteral("/Scripting/Script%1").arg(n), QStringLiteral("/%1").arg(n)})
        if (bus.call(QDBusMessage::createMethodCall(kwin, p, QStringLiteral("org.kde.kwin.Script"),
                                                    QStringLiteral("run")))
                .type() == QDBusMessage::ReplyMessage)
            break;
    (void)QTest::qWaitFor([this] { return object->ready; }, 10000);
}

// The script is unloaded while the connection still works, and the path is unregistered before the
// object behind it is freed with the members.
KWinDesk::~KWinDesk() {
    if (bus.isConnected())
        bus.call(scripting(QStringLiteral("unloadScript"), {watcherName}));
    bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(watcherName);
    QDir(folder).removeRecursively();
}

bool KWinDesk::ok() const {
    return object->ready;
}

std::optional<KWinDesk::Window> KWinDesk::window(const QString &id) const {
    const auto it = object->windows.find(id);
    if (it == object->windows.end())
        return std::nullopt;
    return it->second;
}

// With several windows of one process the first by id string wins, not the topmost. The watcher
// reports an unknown process as 0, so asking for 0 finds such a window.
std::optional<KWinDesk::Window> KWinDesk::windowOfPid(qint32 pid) const {
    for (const auto &[id, w] : object->windows)
        if (w.pid == pid)
            return w;
    return std::nullopt;
}

std::optional<KWinDesk::Window> KWinDesk::windowOfClass(const QString &resourceClass) const {
    for (const auto &[id, w] : object->windows)
        if (w.resourceClass.compare(resourceClass, Qt::CaseInsensitive) == 0)
            return w;
    return std::nullopt;
}

std::vector<KWinDesk::Window> KWinDesk::windows() const {
    std::vector<Window> out;
    for (const auto &[id, w] : object->windows)
        out.push_back(w);
    return out;
}

// Swapping empties the stored list, so each change is handed out once.
std::vector<KWinDesk::Change> KWinDesk::changes() {
    std::vector<Change> out;
    out.swap(object->changes);
    return out;
}

// The body can use desk, six, allWindows and byId, which are put in front of it. Failures are
// silent here; callers notice them by the expected change not arriving.
void KWinDesk::runOnce(const QString &body) {
    // The counter gives each action its own script name and file, so one never meets another still
    // loaded.
    const QString name = QStringLiteral("orvane-test-action-%1").arg(++actions);
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".js");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write((target(bus) + QString::fromLatin1(prelude) + body).toUtf8());
    f.close();
    const QDBusMessage id = bus.call(scripting(QStringLiteral("loadScript"), {file, name}));
    const int n = id.arguments().value(0).toInt();
    if (id.type() != QDBusMessage::ReplyMessage || n < 0)
        return;
    for (const QString &p :
         {QStringLiteral("/Scripting/Script%1").arg(n), QStringLiteral("/%1").arg(n)})
        if (bus.call(QDBusMessage::createMethodCall(kwin, p, QStringLiteral("org.kde.kwin.Script"),
                                                    QStringLiteral("run")))
                .type() == QDBusMessage::ReplyMessage)
            break;
    bus.call(scripting(QStringLiteral("unloadScript"), {name}));
    QFile::remove(file);
}

// An id KWin no longer knows does nothing, as byId returns null. The window is restored before it
// is made active, and six picks the property name that this KWin's scripting uses.
void KWinDesk::activate(const QString &id) {
    runOnce(
        QStringLiteral("var w = byId(%1); if (w) { w.minimized = false; "
                       "if (six) workspace.activeWindow = w; else workspace.activeClient = w; }")
            .arg(quoted(id)));
}

// Goes through the global shortcut component instead of a script, so KWin's own switcher chooses
// the window.
void KWinDesk::switchWindows() {
    QDBusMessage m = QDBusMessage::createMethodCall(
        kwin, QStringLiteral("/component/kwin"), QStringLiteral("org.kde.kglobalaccel.Component"),
        QStringLiteral("invokeShortcut"));
    m << QStringLiteral("Walk Through Windows");
    bus.call(m);
}

void KWinDesk::minimise(const QString &id) {
    runOnce(QStringLiteral("var w = byId(%1); if (w) w.minimized = true;").arg(quoted(id)));
}

// D-Bus keeps the order of messages between two connections, so reports KWin sent before this Ping
// are in the map when the token arrives. If the script could not be run, this waits out the
// deadline and returns false.
bool KWinDesk::settle(int deadlineMs) {
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    runOnce(
        QStringLiteral("callDBus(desk[0], desk[1], desk[2], \"Ping\", %1);").arg(quoted(token)));
    return QTest::qWaitFor([&] { return object->pongs.contains(token); }, deadlineMs);
}

bool KWinDesk::scriptLoaded(const QString &name) const {
    const QDBusMessage reply = bus.call(scripting(QStringLiteral("isScriptLoaded"), {name}));
    return reply.arguments().value(0).toBool();
}

WaylandClient::WaylandClient(const QString &appId) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // Without DISPLAY the client cannot end up on XWayland.
    env.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(env);
    // Only stderr is passed through; stdout stays readable for shown().
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(ORVANE_QT_WAYLAND_CLIENT), {appId});
}

WaylandClient::~WaylandClient() {
    kill();
}

// Does not wait: it reads the complete lines that are there, so call it repeatedly while the event
// loop runs. The answer is remembered because reading consumes the line.
bool WaylandClient::shown() {
    while (!seenShown && process.canReadLine())
        seenShown = process.readLine().startsWith("shown");
    return seenShown;
}

// Can be called again after the client has ended, as the destructor does after an explicit kill.
// Waiting lets the process be gone before the caller goes on.
void WaylandClient::kill() {
    if (process.state() == QProcess::NotRunning)
        return;
    process.closeWriteChannel();
    process.kill();
    process.waitForFinished(5000);
}

X11Client::X11Client(const QString &program) {
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, {QStringLiteral("-geometry"), QStringLiteral("120x120")});
}

X11Client::~X11Client() {
    process.kill();
    process.waitForFinished(5000);
}

} // namespace orvane::app::testing
