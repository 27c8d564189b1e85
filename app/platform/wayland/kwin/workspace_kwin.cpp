/*
 * Keeps a model of KWin's native windows, fed by the script's reports, and answers from it which
 * apps run and which is in front. Reports enter through BusObject, change the model in
 * handleReport and leave as news to listeners. Hiding, showing and activating only put commands in
 * outbox; they reach KWin as the reply to the next Report or to a waiting Next. The model changes
 * when the script reports back, not when a command is queued. Window ids minimised here are also
 * kept in a file, so that a later run can show them again.
 */
#include "platform/wayland/kwin/workspace_kwin.h"

#include "platform/apps/appofwindows.h"
#include "platform/apps/installedapps.h"
#include "platform/log/applog.h"
#include "platform/wayland/kwin/kwinguardscript.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

namespace orvane::app {

namespace {

const QString kwinService = QStringLiteral("org.kde.KWin");
const QString scriptingInterface = QStringLiteral("org.kde.kwin.Scripting");
const QString scriptInterface = QStringLiteral("org.kde.kwin.Script");
// Bounds each blocking call to KWin, during which this thread waits. A load that goes well makes
// at least three of them: unload, load and run.
constexpr int callTimeoutMs = 3000;
// D-Bus gives up on a call after 25 s; a waiting Next is answered well before.
constexpr int nextPatienceMs = 20000;
// A script that has not asked again this long after an answer has lost its thread of calls
// (an answer that came too late, KWin busy): it is loaded again.
constexpr int silenceLimitMs = 45000;
// KWin takes its name on the bus before it serves scripting; a load is tried again meanwhile.
constexpr int reloadDelayMs = 250;
// Counted from the 0 set in kwinOwnerChanged, the 40th failure is the last. That makes 39 pauses
// of 250 ms, nearly 10 s, besides the time the calls themselves take.
constexpr int reloadTries = 40;

orvane::Unexpected serviceFailed(const QString &why) {
    return orvane::fail({orvane::Error::Kind::serviceFailed, {}, why.toStdString()});
}

// loadScript writes this file and the destructor removes it.
QString scriptPath(const QString &folder) {
    return folder + QStringLiteral("/orvane-kwin-guard.js");
}

// This only describes the interface to whoever asks; handleMessage does its own matching by name,
// so a method added or renamed must be changed in both places.
const char *introspection = R"xml(  <interface name="org.orvane.KWinGuard1">
    <method name="Report">
      <arg name="report" type="s" direction="in"/>
      <arg name="commands" type="s" direction="out"/>
    </method>
    <method name="Next">
      <arg name="ignored" type="s" direction="in"/>
      <arg name="commands" type="s" direction="out"/>
    </method>
  </interface>
)xml";

} // namespace

// The object the script calls. Every call is checked against the connection that owns
// org.kde.KWin: anyone else on the bus could otherwise tell Orvane that windows exist, or
// learn what it hides.
class KWinWorkspace::BusObject final : public QDBusVirtualObject {
public:
    explicit BusObject(KWinWorkspace &owner) : ws(owner) {
        heartbeat.setSingleShot(true);
        heartbeat.setInterval(nextPatienceMs);
        // When nothing happened for the whole wait, the script gets an empty list and asks again,
        // which also shows that it still runs.
        QObject::connect(&heartbeat, &QTimer::timeout, &heartbeat, [this] { answer({}); });
        silence.setSingleShot(true);
        silence.setInterval(silenceLimitMs);
        // Runs from an answer to the next Next, so it fires only when the script did not come back
        // after being answered.
        QObject::connect(&silence, &QTimer::timeout, &silence, [this] {
            ws.log.warn(LogArea::blocking,
                        QStringLiteral("The KWin script stopped asking; loading it again"));
            ws.loadAgain();
        });
    }

    ~BusObject() override {
        // Whoever still waits is told there is nothing more.
        answer({});
    }

    QString introspect(const QString &path) const override {
        return path == kwinguard::objectPath() ? QString::fromLatin1(introspection) : QString();
    }

    // False hands the message back to Qt as not handled here; true means that a reply was sent or
    // will be sent later.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        // D-Bus lets a caller leave the interface out, so an empty one is accepted and the method
        // name decides.
        if (!message.interface().isEmpty() && message.interface() != kwinguard::interfaceName())
            return false;
        const QString member = message.member();
        if (member != QLatin1String("Report") && member != QLatin1String("Next"))
            return false;
        // For an incoming call service() is the sender's unique bus name, the form in which
        // kwinOwner is kept too. While KWin is away kwinOwner is empty and every caller is
        // refused.
        if (ws.kwinOwner.isEmpty() || message.service() != ws.kwinOwner) {
            connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                         QStringLiteral("Only KWin may call this object")));
            return true;
        }
        // Past this check there is exactly one argument and it is a string, which the parsing
        // below relies on.
        if (message.signature() != QLatin1String("s")) {
            connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                         QStringLiteral("Expected arguments (s)")));
            return true;
        }
        if (member == QLatin1String("Next")) {
            // The script has asked again, so the watch for its silence ends until the next answer.
            silence.stop();
            // The reply comes later, from answer(), so the message is kept: createReply needs it
            // to address the right call.
            message.setDelayedReply(true);
            waiting.push_back(message);
            // Commands queued while no Next was waiting go out at once. Otherwise a heartbeat
            // already running is not restarted, so it measures the wait of the oldest call and not
            // of the latest.
            if (!ws.outbox.empty())
                answer(ws.takeCommands());
            else if (!heartbeat.isActive())
                heartbeat.start();
            return true;
        }
        const auto report = parseKWinReport(message.arguments().value(0).toString().toUtf8());
        if (!report) {
            ws.log.warn(LogArea::blocking, QStringLiteral("A report from the KWin script was "
                                                          "refused: ") +
                                               QString::fromStdString(report.error().message));
            connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                         QString::fromStdString(report.error().message)));
            return true;
        }
        // handleReport tells the listeners before it returns, so what they hide in response to
        // this very report travels back in its reply, with no wait for a Next.
        connection.send(
            message.createReply(QString::fromUtf8(kwinCommandsJson(ws.handleReport(*report)))));
        return true;
    }

    bool hasWaiting() const { return !waiting.empty(); }

    // Answers every waiting Next: the first with the commands.
    void answer(std::vector<KWinCommand> commands) {
        heartbeat.stop();
        if (waiting.empty())
            return;
        for (const QDBusMessage &call : waiting) {
            // Only the first call carries the commands; the list is then emptied, so any further
            // calls get {"do":[]} and nothing is carried out twice.
            ws.bus.send(call.createReply(QString::fromUtf8(kwinCommandsJson(commands))));
            commands.clear();
        }
        waiting.clear();
        // Started only when something was answered: from here on it is the script's turn.
        silence.start();
    }

    // Drops the waiting calls without a reply, for when their script is about to be replaced or
    // its KWin has gone. The timers stop with them, since a silence left running would load the
    // script once more.
    void forget() {
        waiting.clear();
        heartbeat.stop();
        silence.stop();
    }

private:
    KWinWorkspace &ws;
    // Unanswered Next calls, oldest first.
    std::vector<QDBusMessage> waiting;
    QTimer heartbeat;
    QTimer silence;
};

// The order matters: the script calls as soon as it runs, so the object must be on the bus and
// kwinOwner set before loadScript. With kwinOwner still empty its hello would be refused and the
// model would stay empty. A missing index is replaced by a new one, so the rest of the class can
// use it without a test.
orvane::Result<std::unique_ptr<KWinWorkspace>>
KWinWorkspace::open(QDBusConnection bus, const QString &runtimeFolder,
                    std::shared_ptr<DesktopEntryIndex> index, AppLog &log) {
    if (!bus.isConnected())
        return serviceFailed(QStringLiteral("no session bus"));
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(kwinService);
    if (!owner.isValid() || owner.value().isEmpty())
        return serviceFailed(QStringLiteral("KWin is not on the session bus"));
    if (!index)
        index = std::make_shared<DesktopEntryIndex>();
    std::unique_ptr<KWinWorkspace> ws(new KWinWorkspace(bus, runtimeFolder, std::move(index), log));
    if (!ws->bus.registerVirtualObject(kwinguard::objectPath(), ws->object.get(),
                                       QDBusConnection::SingleNode))
        return serviceFailed(kwinguard::objectPath() + QStringLiteral(" is taken on the bus"));
    ws->kwinOwner = owner.value();
    if (auto loaded = ws->loadScript(); !loaded)
        return orvane::fail(loaded.error());
    return ws;
}

KWinWorkspace::KWinWorkspace(QDBusConnection connection, const QString &runtimeFolder,
                             std::shared_ptr<DesktopEntryIndex> entries, AppLog &appLog)
    : bus(std::move(connection)), folder(runtimeFolder), index(std::move(entries)), log(appLog),
      object(std::make_unique<BusObject>(*this)) {
    // Read before any script is loaded, because the first hello uses leftHidden and then empties
    // it.
    readRecord();
    kwinWatcher = std::make_unique<QDBusServiceWatcher>(kwinService, bus,
                                                        QDBusServiceWatcher::WatchForOwnerChange);
    // Reports KWin leaving, coming and being replaced; only the new owner matters, and it is empty
    // when KWin left.
    connect(kwinWatcher.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                kwinOwnerChanged(newOwner);
            });
}

// The watcher goes first so that a change of KWin's owner cannot start a new load during the
// teardown. The record of hidden windows is not removed here: windows still listed in it are for
// the next run to show.
KWinWorkspace::~KWinWorkspace() {
    kwinWatcher.reset();
    object->answer({});
    if (loaded)
        unloadScript();
    bus.unregisterObject(kwinguard::objectPath());
    QFile::remove(scriptPath(folder));
}

// Writes the script, removes an older one of the same name, loads the new one and runs it. KWin is
// given a path and not the text, so the file must be complete before the load call. On failure the
// script does not stay loaded, and the caller decides whether to try again.
orvane::Result<void> KWinWorkspace::loadScript() {
    // QSaveFile puts the new file in place only at commit, so a failed write does not leave half a
    // script under this name.
    QSaveFile file(scriptPath(folder));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(kwinGuardScript(bus.baseService()).toUtf8()) < 0 || !file.commit())
        return serviceFailed(QStringLiteral("cannot write the KWin script to ") + file.fileName());
    QFile::setPermissions(file.fileName(), QFile::ReadOwner | QFile::WriteOwner);

    // One Orvane script at a time: one left by a run that ended without unloading it goes.
    unloadScript();
    QDBusMessage load =
        QDBusMessage::createMethodCall(kwinService, QStringLiteral("/Scripting"),
                                       scriptingInterface, QStringLiteral("loadScript"));
    load << scriptPath(folder) << kwinguard::scriptName();
    const QDBusMessage loadReply = bus.call(load, QDBus::Block, callTimeoutMs);
    const int id = loadReply.arguments().value(0).toInt();
    // An empty reply would read as id 0, so it is tested apart from the id. A negative id is a
    // refusal that arrives as an ordinary reply, without an error message of its own.
    if (loadReply.type() != QDBusMessage::ReplyMessage || loadReply.arguments().isEmpty() || id < 0)
        return serviceFailed(QStringLiteral("KWin did not load the script: ") +
                             (loadReply.type() == QDBusMessage::ErrorMessage
                                  ? loadReply.errorMessage()
                                  : QStringLiteral("refused")));
    // Set before the script runs, since from here on there is something in KWin to unload.
    loaded = true;

    // KWin 6 serves a loaded script at /Scripting/Script<id>, KWin 5 at /<id>.
    QDBusMessage runReply;
    // For id 3 this tries /Scripting/Script3 and then /3.
    for (const QString &path :
         {QStringLiteral("/Scripting/Script%1").arg(id), QStringLiteral("/%1").arg(id)}) {
        runReply = bus.call(QDBusMessage::createMethodCall(kwinService, path, scriptInterface,
                                                           QStringLiteral("run")),
                            QDBus::Block, callTimeoutMs);
        if (runReply.type() == QDBusMessage::ReplyMessage)
            return {};
        // Only an unknown object means the other KWin's path is worth trying. Any other error,
        // such as a timeout, ends the search and is the one reported.
        if (runReply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownObject"))
            break;
    }
    unloadScript();
    return serviceFailed(QStringLiteral("KWin did not run the script: ") + runReply.errorMessage());
}

// The reply is not looked at: when no such script is loaded there is nothing to undo, and
// loadScript calls this in that case too.
void KWinWorkspace::unloadScript() {
    QDBusMessage unload =
        QDBusMessage::createMethodCall(kwinService, QStringLiteral("/Scripting"),
                                       scriptingInterface, QStringLiteral("unloadScript"));
    unload << kwinguard::scriptName();
    bus.call(unload, QDBus::Block, callTimeoutMs);
    loaded = false;
}

void KWinWorkspace::kwinOwnerChanged(const QString &newOwner) {
    kwinOwner = newOwner;
    // The script went with the old KWin, so there is nothing to unload there.
    loaded = false;
    // Runs for a replaced KWin as well as for one that left, before the new script can send its
    // hello.
    forgetWindows();
    if (newOwner.isEmpty()) {
        log.warn(LogArea::blocking,
                 QStringLiteral("KWin left the session bus: native Wayland apps are not hidden "
                                "until it is back"));
        return;
    }
    loadTries = 0;
    loadAgain();
}

// Reached from a new KWin owner, from the silence timer and from its own retry. The retry may fire
// after KWin has left again, hence the test of kwinOwner, which ends the chain. After a silence
// the model is kept, and the new script's hello is compared with it.
void KWinWorkspace::loadAgain() {
    if (kwinOwner.isEmpty())
        return;
    object->forget();
    if (loadScript()) {
        log.info(LogArea::blocking, QStringLiteral("KWin script loaded again"));
        return;
    }
    if (++loadTries < reloadTries) {
        // Tied to this object, so a retry still pending when the workspace is destroyed does not
        // run.
        QTimer::singleShot(reloadDelayMs, this, [this] { loadAgain(); });
        return;
    }
    log.error(LogArea::blocking, QStringLiteral("KWin does not load the script: native Wayland "
                                                "apps are not hidden"));
}

// The windows went with the KWin that had them.
void KWinWorkspace::forgetWindows() {
    object->forget();
    greeted = false;
    order.clear();
    windows.clear();
    activeId.clear();
    minimisedByUs.clear();
    lastActiveWindow.clear();
    outbox.clear();
    // With minimisedByUs just emptied, what remains in the record is leftHidden: windows of an
    // earlier run that no hello has dealt with yet.
    writeRecord();
}

// Brings the model up to date first and tells listeners last, so whatever they ask about the apps
// already includes this report. The return value is everything in outbox, including commands
// queued before the report came.
std::vector<KWinCommand> KWinWorkspace::handleReport(const KWinReport &report) {
    // While this is set, sendSoon schedules nothing, because queued commands leave with the return
    // value below.
    handling = true;
    NewsBatch news;
    using Kind = KWinReport::Kind;
    switch (report.kind) {
    case Kind::hello: {
        // Everything the script sees now; what was there before it came is no news, unless
        // the script came again (KWin restarted, or it was loaded anew) with windows this
        // workspace had not seen.
        const bool again = greeted;
        NewsBatch ignored;
        std::set<QString> listed;
        for (const KWinWindow &w : report.windows) {
            upsert(w, again ? news : ignored);
            listed.insert(w.id);
        }
        // Walks a copy, because remove takes ids out of order while the loop runs. It catches
        // windows that closed while no script was there to report it.
        for (const QString &id : std::vector<QString>(order))
            if (!listed.contains(id))
                remove(id);
        activeId = report.active;
        greeted = true;
        int shown = 0;
        // Only windows that are still there and still minimised are shown; one the user has
        // already opened again is left alone.
        for (const QString &id : leftHidden)
            if (const auto it = windows.find(id);
                it != windows.end() && it->second.info.minimized) {
                queue(KWinCommand::Action::unminimize, id);
                ++shown;
            }
        if (shown > 0)
            log.info(
                LogArea::blocking,
                QStringLiteral("Showing again %1 windows hidden when Orvane last ran").arg(shown));
        // Must come before writeRecord, which would otherwise write these ids out again.
        leftHidden.clear();
        writeRecord();
        break;
    }
    case Kind::added:
    case Kind::changed:
        for (const KWinWindow &w : report.windows)
            upsert(w, news);
        break;
    case Kind::removed:
        remove(report.id);
        break;
    case Kind::activated:
        // The window may be new to the model, and the lookup of the active id below finds only
        // windows already entered.
        for (const KWinWindow &w : report.windows)
            upsert(w, news);
        // A repeated report for the same window is no news. When the focus goes to no native
        // window the id is still updated, but no app is announced.
        if (report.active != activeId) {
            activeId = report.active;
            if (const auto it = windows.find(activeId);
                it != windows.end() && it->second.info.pid > 0) {
                // Remembered per process, so that activate can bring back the window the user last
                // worked in.
                lastActiveWindow[it->second.info.pid] = activeId;
                news.emplace_back(activated, it->second.info.pid);
            }
        }
        break;
    }
    emitNews(news);
    handling = false;
    Q_EMIT reported();
    return takeCommands();
}

// On Wayland the app id is the window's class; KWin names the desktop entry it matched, and
// the program's name stands where X11 has the class's instance.
AppIdentity KWinWorkspace::identify(const Window &w) const {
    WindowHints hints;
    hints.flatpakId = w.flatpakId;
    hints.kdeDesktopFile = w.info.desktopFileName;
    hints.wmClassClass = w.info.resourceClass;
    hints.wmClassInstance = w.info.resourceName;
    return resolveAppIdentity(hints, *index);
}

// Enters a window or updates a known one, and adds to news what that means for its app.
// Identifying the app is the costly part, so it is done for a new window and after that only when
// one of its names changes.
void KWinWorkspace::upsert(const KWinWindow &info, NewsBatch &news) {
    const auto it = windows.find(info.id);
    if (it == windows.end()) {
        // Looked up before the window is entered, or it would find itself. Windows without a
        // process never count as belonging to the same app.
        bool pidKnown = false;
        for (const auto &[id, w] : windows)
            pidKnown = pidKnown || (info.pid > 0 && w.info.pid == info.pid);
        index->reloadIfChanged(); // a new window may belong to an app installed meanwhile
        Window w{info, {}, {}};
        if (info.pid > 0) {
            // The control group tells which Flatpak a process runs in. If the file cannot be read,
            // for instance because the process has ended, flatpakId stays empty and the app is
            // identified by the window's names alone.
            QFile cgroup(QStringLiteral("/proc/%1/cgroup").arg(info.pid));
            if (cgroup.open(QIODevice::ReadOnly))
                w.flatpakId = flatpakIdFromCgroup(QString::fromUtf8(cgroup.read(1 << 16)));
        }
        w.identity = identify(w);
        windows.emplace(info.id, std::move(w));
        order.push_back(info.id);
        // The first window of process 500 gives launched, a second one unhidden. A window without
        // a process is kept but makes no news.
        if (info.pid > 0)
            news.emplace_back(pidKnown ? unhidden : launched, info.pid);
        return;
    }
    Window &w = it->second;
    // Both comparisons need the old values, so they come before w.info is overwritten.
    const bool shownAgain = w.info.minimized && !info.minimized;
    const bool renamed = w.info.desktopFileName != info.desktopFileName ||
                         w.info.resourceClass != info.resourceClass ||
                         w.info.resourceName != info.resourceName;
    const qint32 pid = w.info.pid;
    w.info = info;
    w.info.pid = pid; // a window does not change its process
    if (renamed)
        w.identity = identify(w);
    if (shownAgain && pid > 0)
        news.emplace_back(unhidden, pid);
}

// Takes the window out of everything that refers to its id: the hidden set, the last active
// window, the focus, the map and the order. An unknown id is ignored. No news is made of it.
void KWinWorkspace::remove(const QString &id) {
    const auto it = windows.find(id);
    if (it == windows.end())
        return;
    const qint32 pid = it->second.info.pid;
    // The process entry goes with its last window, so minimisedByUs holds no empty sets, and the
    // record is rewritten so that a later run does not look for this id.
    if (auto m = minimisedByUs.find(pid); m != minimisedByUs.end()) {
        m->second.erase(id);
        if (m->second.empty())
            minimisedByUs.erase(m);
        writeRecord();
    }
    if (auto l = lastActiveWindow.find(pid); l != lastActiveWindow.end() && l->second == id)
        lastActiveWindow.erase(l);
    if (activeId == id)
        activeId.clear();
    windows.erase(it);
    order.erase(std::remove(order.begin(), order.end(), id), order.end());
}

void KWinWorkspace::emitNews(NewsBatch news) {
    // Orvane's own windows are news to no one.
    std::erase_if(news, [this](const auto &n) { return n.second == ownPid(); });
    announce(news);
}

// Gives the windows in the order they were first seen. The pointers lead into the map, so they
// must not be kept past a change that removes a window.
std::vector<const KWinWorkspace::Window *> KWinWorkspace::windowsOf(qint32 pid) const {
    std::vector<const Window *> out;
    for (const QString &id : order)
        if (const auto it = windows.find(id); it != windows.end() && it->second.info.pid == pid)
            out.push_back(&it->second);
    return out;
}

// Builds the app anew from its windows at each call; nothing about an app is stored. A process
// without native windows here gives none, even if it is running.
std::optional<WorkspaceApp> KWinWorkspace::makeApp(qint32 pid) const {
    const std::vector<const Window *> list = windowsOf(pid);
    if (pid <= 0 || list.empty())
        return std::nullopt;
    // The facts point at the identities inside the map, so they are for use within this call.
    std::vector<AppWindowFacts> facts;
    for (const Window *w : list)
        facts.push_back({&w->identity, w->info.isAppWindow(), w->info.minimized});
    WorkspaceApp app = appOfWindows(pid, facts);
    if (const auto it = windows.find(activeId); it != windows.end())
        app.active = it->second.info.pid == pid;
    return app;
}

// Lists each process once, at the place of its oldest window: windows of processes 7, 9 and 7 give
// the apps 7 and 9.
std::vector<WorkspaceApp> KWinWorkspace::runningApps() const {
    std::vector<WorkspaceApp> apps;
    std::set<qint32> seen;
    for (const QString &id : order) {
        const auto it = windows.find(id);
        // insert reports whether the process was new to the set, so one step both tests and
        // remembers it.
        if (it == windows.end() || it->second.info.pid <= 0 ||
            !seen.insert(it->second.info.pid).second)
            continue;
        if (std::optional<WorkspaceApp> a = makeApp(it->second.info.pid))
            apps.push_back(std::move(*a));
    }
    return apps;
}

std::optional<WorkspaceApp> KWinWorkspace::app(qint32 pid) const {
    return makeApp(pid);
}

// Gives none when the focus is on something that is not in the model, and also when the active
// window has no process, which makeApp refuses.
std::optional<WorkspaceApp> KWinWorkspace::frontmost() const {
    const auto it = windows.find(activeId);
    if (it == windows.end())
        return std::nullopt;
    return makeApp(it->second.info.pid);
}

// A command equal to one already waiting is not added again, so hiding an app twice before a reply
// sends one minimize for each window.
void KWinWorkspace::queue(KWinCommand::Action action, const QString &id) {
    const KWinCommand command{action, id};
    if (std::find(outbox.begin(), outbox.end(), command) == outbox.end())
        outbox.push_back(command);
    sendSoon();
}

// Commands asked for outside a report wait for the end of the current event, so that a whole
// sweep goes to the script in one answer.
void KWinWorkspace::sendSoon() {
    // Within a report the commands leave with its reply. Otherwise one scheduled call is enough
    // for any number of commands: the first sets sendQueued and the others find it set.
    if (handling || sendQueued)
        return;
    sendQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            sendQueued = false;
            answerWaiting();
        },
        Qt::QueuedConnection);
}

// With no Next waiting, the commands stay in outbox and the script's next call of either kind
// takes them. The outbox may also be empty by now, if a report came in between.
void KWinWorkspace::answerWaiting() {
    if (!outbox.empty() && object->hasWaiting())
        object->answer(takeCommands());
}

std::vector<KWinCommand> KWinWorkspace::takeCommands() {
    // The swap empties outbox in the same step, so a command is handed out once.
    std::vector<KWinCommand> out;
    out.swap(outbox);
    return out;
}

// Acts only on app windows that are open. Those the user had minimised are not noted, so unhide
// will leave them as they were. Orvane's own process is never hidden.
void KWinWorkspace::hide(qint32 pid) {
    if (pid <= 0 || pid == ownPid())
        return;
    bool changed = false;
    for (const Window *w : windowsOf(pid)) {
        if (!w->info.isAppWindow() || w->info.minimized)
            continue;
        queue(KWinCommand::Action::minimize, w->info.id);
        // The insert stands before the or, so it runs for every window even when changed is
        // already true.
        changed = minimisedByUs[pid].insert(w->info.id).second || changed;
    }
    // Written before the commands leave, so a run that ends abruptly still leaves a list of what
    // it hid.
    if (changed)
        writeRecord();
}

// Shows only what hide minimised; an app this workspace has not hidden is left untouched.
void KWinWorkspace::unhide(qint32 pid) {
    if (pid <= 0 || pid == ownPid())
        return;
    const auto m = minimisedByUs.find(pid);
    if (m == minimisedByUs.end())
        return;
    // Ids are checked against the model, and the entry is dropped right after queueing, without
    // waiting for KWin to confirm.
    for (const QString &id : m->second)
        if (windows.contains(id))
            queue(KWinCommand::Action::unminimize, id);
    minimisedByUs.erase(m);
    writeRecord();
}

void KWinWorkspace::activate(qint32 pid) {
    if (pid <= 0 || pid == ownPid())
        return;
    // Preferred even when it is minimised, since the script's activate brings a window up before
    // giving it the focus.
    if (const auto l = lastActiveWindow.find(pid); l != lastActiveWindow.end())
        if (const auto it = windows.find(l->second);
            it != windows.end() && it->second.info.isAppWindow()) {
            queue(KWinCommand::Action::activate, l->second);
            return;
        }
    // Takes the first open app window, or the first minimised one if none is open: with A
    // minimised, B open and C open it picks B. An app with no such window is left alone.
    const Window *best = nullptr;
    for (const Window *w : windowsOf(pid))
        if (w->info.isAppWindow() && (!best || (best->info.minimized && !w->info.minimized)))
            best = w;
    if (best)
        queue(KWinCommand::Action::activate, best->info.id);
}

// Uses the oldest window's identity; windows that come later do not change the icon while that one
// lives.
QIcon KWinWorkspace::icon(qint32 pid) const {
    const std::vector<const Window *> list = windowsOf(pid);
    if (list.empty())
        return {};
    return desktopIcon(list.front()->identity.icon);
}

QString KWinWorkspace::recordPath(const QString &runtimeFolder) {
    return runtimeFolder + QStringLiteral("/orvane-kwin-hidden.json");
}

// A missing file is the usual case and means nothing was left hidden. The ids read here wait in
// leftHidden until the first hello tells which windows still exist.
void KWinWorkspace::readRecord() {
    QFile file(recordPath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.read(1 << 20);
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    if (!doc.isArray()) {
        log.warn(LogArea::blocking, QStringLiteral("The record of windows hidden in KWin is not "
                                                   "readable; it is left aside"));
        file.close();
        // QFile::rename does not overwrite, so an earlier broken copy has to go first. Moving the
        // file aside keeps it from being read again at the next start.
        QFile::remove(recordPath(folder) + QStringLiteral(".broken"));
        QFile::rename(recordPath(folder), recordPath(folder) + QStringLiteral(".broken"));
        return;
    }
    for (const QJsonValue &v : doc.array())
        if (v.isString() && !v.toString().isEmpty())
            leftHidden.insert(v.toString());
    // Kept as the bytes on disk, so that writeRecord can tell whether anything changed.
    writtenRecord = text;
}

// The windows minimised now, and those of the last run not yet shown again.
void KWinWorkspace::writeRecord() {
    QJsonArray ids;
    // A set keeps the ids sorted and single, so the same windows give the same bytes whatever
    // order they were hidden in, and the comparison below can skip the write.
    std::set<QString> all = leftHidden;
    for (const auto &[pid, set] : minimisedByUs)
        all.insert(set.begin(), set.end());
    for (const QString &id : all)
        ids.append(id);
    const QByteArray text = QJsonDocument(ids).toJson(QJsonDocument::Compact);
    if (text == writtenRecord)
        return;
    // No ids give the text [], and the file is removed instead of written. Remembering [] makes
    // the next call with nothing hidden return at the comparison above.
    if (all.empty()) {
        QFile::remove(recordPath(folder));
        writtenRecord = text;
        return;
    }
    QSaveFile file(recordPath(folder));
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) {
        // Set only after a successful commit; after a failure the old text stays, so the next call
        // tries to write again.
        writtenRecord = text;
        return;
    }
    log.warn(LogArea::blocking, QStringLiteral("Cannot keep the record of windows hidden in "
                                               "KWin: ") +
                                    file.errorString());
}

namespace {

// A relative XDG_RUNTIME_DIR is passed over like an unset one, as it would depend on the working
// directory; the temporary folder then holds the script and the record.
QString runtimeFolder() {
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!dir.isEmpty() && QDir::isAbsolutePath(dir))
        return dir;
    return QDir::tempPath();
}

} // namespace

// Describes this backend to the code that chooses one: a cheap test on the environment, and a
// function that opens it. The test does not ask whether KWin answers; that shows only on opening,
// which then returns the error.
NativeGuardBackend kwinGuardBackend() {
    return NativeGuardBackend{
        GuardBackend::kwin,
        [](const GuardEnvironment &env) { return env.wayland && env.desktopIs("KDE"); },
        [](const GuardEnvironment &, std::shared_ptr<DesktopEntryIndex> index,
           AppLog &log) -> orvane::Result<std::unique_ptr<Workspace>> {
            auto opened =
                KWinWorkspace::open(QDBusConnection::sessionBus(), runtimeFolder(), index, log);
            if (!opened)
                return orvane::fail(opened.error());
            return std::unique_ptr<Workspace>(std::move(*opened));
        }};
}

} // namespace orvane::app
