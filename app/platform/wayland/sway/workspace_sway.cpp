/*
 * Keeps a picture of sway's windows, answers from it which apps run, are hidden or have the focus,
 * and hides apps by moving their windows to the scratchpad. applyTree() replaces the whole
 * picture, while window events patch it in between. Requests get rising serials and wait in a
 * queue that handle() pairs with the replies by order alone. hiddenByUs holds where hidden windows
 * belong and is mirrored to a record file, so a later start can restore them. News for listeners
 * gathers in pending and goes out after a batch of messages.
 */
#include "platform/wayland/sway/workspace_sway.h"

#include "platform/apps/installedapps.h"
#include "platform/log/applog.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>

namespace orvane::app {

namespace {

constexpr int connectTimeoutMs = 2000;
constexpr int answerTimeoutMs = 3000;
// How long an orderly end waits for sway to put the hidden windows back.
constexpr int farewellTimeoutMs = 1500;
// A stream that breaks again right after each new connection is not worth another.
constexpr int maxReconnects = 3;

const QByteArray subscription = QByteArrayLiteral(R"(["window","workspace","shutdown"])");

// sway 1.7 reports no window type; later versions may, for XWayland windows. What a user sees
// as the app are its normal windows and dialogs; the rest are parts of one.
bool ordinaryType(const QString &type) {
    static const QStringList others = {
        QStringLiteral("utility"), QStringLiteral("toolbar"),       QStringLiteral("splash"),
        QStringLiteral("menu"),    QStringLiteral("dropdown_menu"), QStringLiteral("popup_menu"),
        QStringLiteral("tooltip"), QStringLiteral("notification"),  QStringLiteral("dock"),
        QStringLiteral("desktop"), QStringLiteral("combo"),         QStringLiteral("dnd")};
    // An empty or unfamiliar type counts as ordinary, so a window without a reported type can be
    // hidden like any other.
    return !others.contains(type);
}

QString describeWindow(qint64 conId, const QString &appId) {
    // Both values go into one arg() call, so a "%2" inside an app id is left as text instead of
    // being replaced.
    return QStringLiteral("%1 (container %2)")
        .arg(appId.isEmpty() ? QStringLiteral("?") : appId, QString::number(conId));
}

} // namespace

orvane::Result<std::unique_ptr<SwayWorkspace>>
SwayWorkspace::open(const QString &socketPath, std::shared_ptr<DesktopEntryIndex> index,
                    AppLog &log, const QString &recordPath) {
    if (socketPath.isEmpty())
        return orvane::fail({orvane::Error::Kind::serviceFailed, {}, "SWAYSOCK is not set"});
    if (!index)
        index = std::make_shared<DesktopEntryIndex>();
    std::unique_ptr<SwayWorkspace> ws(
        new SwayWorkspace(socketPath, recordPath, std::move(index), log));
    // The tree is loaded by the time this succeeds, which restoring the record depends on: it
    // looks its windows up in that tree.
    if (auto connected = ws->connectNow(); !connected)
        return orvane::fail(connected.error());

    if (!recordPath.isEmpty()) {
        // Three results are possible: a record that cannot be read is logged and does not stop the
        // start, an empty optional is skipped, and a record that was read is put to use.
        auto record = readSwayHiddenRecord(recordPath);
        if (!record)
            log.error(LogArea::blocking, QString::fromStdString(record.error().message));
        else if (*record)
            ws->restoreFromRecord(**record);
    }
    return ws;
}

SwayWorkspace::SwayWorkspace(QString ipcPath, QString recordFile,
                             std::shared_ptr<DesktopEntryIndex> entries, AppLog &appLog)
    : socketPath(std::move(ipcPath)), recordPath(std::move(recordFile)), index(std::move(entries)),
      log(appLog) {}

SwayWorkspace::~SwayWorkspace() {
    if (!socket)
        return;
    // Nothing may reach the guard any more: it is going away around this workspace.
    closing = true;
    // With closing set, a broken stream marks the workspace broken instead of connecting again.
    blockSignals(true);
    QObject::disconnect(socket.get(), nullptr, this, nullptr);
    if (broken || hiddenByUs.empty() || !socket->isConnected())
        return;

    // Windows left in the scratchpad are easy to lose: put them back now. Should sway not
    // confirm in time, the record keeps them for the next start.
    const std::map<qint64, Hidden> before = hiddenByUs;
    // unhide() erases from hiddenByUs, so the pids are gathered before it is called.
    std::set<qint32> pids;
    for (const auto &[id, hidden] : hiddenByUs)
        pids.insert(hidden.place.pid);
    for (qint32 pid : pids)
        unhide(pid);
    socket->waitForBytesWritten(farewellTimeoutMs);
    // A second limit, counted from the end of the sending, so the two waits can take up to about 3
    // seconds in all.
    const QDeadlineTimer deadline(farewellTimeoutMs);
    // The socket's signals are cut off from this object, so the replies are read here by hand
    // until the queue of expected ones is empty.
    while (!replies.empty() && !broken && !deadline.hasExpired() &&
           socket->waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)))) {
        reader.append(socket->readAll());
        while (!broken) {
            auto message = reader.next();
            if (!message || !*message)
                break;
            handle(**message);
        }
    }
    // unhide() has already taken the windows out of the record, so the copy is put back and saved
    // when answers are still due.
    if (!replies.empty()) {
        hiddenByUs = before;
        saveRecord();
    }
    pending.clear();
}

// --- The connection ---------------------------------------------------------------------------

orvane::Result<void> SwayWorkspace::connectNow() {
    socket = std::make_unique<SwaySocket>();
    if (!socket->connectNow(socketPath, connectTimeoutMs)) {
        const QString why = QStringLiteral("cannot connect to sway's IPC socket %1: %2")
                                .arg(socketPath, socket->errorString());
        socket.reset();
        return orvane::fail({orvane::Error::Kind::serviceFailed, {}, why.toStdString()});
    }
    connect(socket.get(), &SwaySocket::readyRead, this, &SwayWorkspace::readSocket);
    connect(socket.get(), &SwaySocket::disconnected, this,
            [this] { lostConnection(QStringLiteral("sway closed its IPC socket")); });

    // Shared with the handler because that handler sits in the reply queue and can outlive this
    // call when the answer is late.
    auto subscribed = std::make_shared<std::optional<bool>>();
    send(swayipc::subscribe, subscription, [subscribed](const swayipc::Message &m, quint64) {
        const auto ok = parseSwaySubscribeReply(m.payload);
        *subscribed = ok && *ok;
    });
    // Asked for after the subscription, so a change made after the tree was read also arrives as
    // an event; in the other order, one that fell in between would be missed.
    requestTree();
    const QDeadlineTimer deadline(answerTimeoutMs);
    // waitForReadyRead() runs readSocket() through the signal, and the handlers called from there
    // set the values tested here.
    while (!broken && (!subscribed->has_value() || !haveTree) && !deadline.hasExpired())
        if (!socket->waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
            break;
    pending.clear(); // what was there before we came is no news
    const auto fail = [](const char *why) {
        return orvane::fail({orvane::Error::Kind::serviceFailed, {}, why});
    };
    if (broken)
        return fail("sway closed its IPC socket at once");
    if (!subscribed->has_value())
        return fail("sway did not answer on its IPC socket");
    if (!**subscribed)
        return fail("sway refused to report window events");
    if (!haveTree)
        return fail("sway did not send its tree of windows");
    return {};
}

quint64 SwayWorkspace::send(quint32 type, const QByteArray &payload, ReplyHandler onReply) {
    // Serials rise in the order of sending, and applyTree() compares them to tell whether a tree
    // was read before or after a command. One is used up even when nothing is sent, and then
    // onReply does not run.
    const quint64 serial = nextSerial++;
    if (broken || !socket)
        return serial;
    socket->write(swayipc::encode(type, payload));
    // One entry per request, in the order written; a request without its entry would shift the
    // later replies to the wrong handlers.
    replies.emplace_back(serial, std::move(onReply));
    return serial;
}

void SwayWorkspace::readSocket() {
    if (!socket)
        return;
    reader.append(socket->readAll());
    // A handler may drop or replace the socket, and a replacement comes with a fresh reader;
    // comparing the pointer stops the loop from going on with the new connection's state.
    SwaySocket *reading = socket.get();
    for (;;) {
        auto message = reader.next();
        if (!message) {
            streamBroken(QString::fromStdString(message.error().message));
            return;
        }
        if (!*message)
            break;
        handle(**message);
        if (broken || socket.get() != reading)
            return;
    }
    // Sent after the whole batch, so listeners ask about a picture that includes all of the
    // messages just read.
    flushNotifications();
}

// A stream that lost its framing cannot be read on; a new connection and a fresh tree put the
// picture right again, and what Orvane hid stays known.
void SwayWorkspace::streamBroken(const QString &why) {
    if (broken)
        return;
    if (closing) {
        broken = true;
        return;
    }
    // applyTree() sets the count back to 0, so this limits breaks in a row without a good tree:
    // the first three reconnect, the fourth gives up.
    if (++reconnects > maxReconnects) {
        lostConnection(why);
        return;
    }
    log.error(LogArea::blocking,
              QStringLiteral("sway's IPC stream broke (%1); connecting again").arg(why));
    QObject::disconnect(socket.get(), nullptr, this, nullptr);
    socket.release()->deleteLater(); // may be inside its own signal
    // The old reader would keep repeating its error, and the replies still expected from the old
    // connection will not come.
    reader = swayipc::Reader();
    replies.clear();
    // Left set, treeAsked would make requestTree() wait for an answer that went with the old
    // connection. The same holds for hideSent below: hide() skips a window that has it, so it must
    // not outlive its reply.
    treeAsked = treeDirty = false;
    for (auto &[id, w] : windows)
        w.hideSent = w.restoreSent = false;
    // Requests made before the connection stands are buffered by the socket and queued in replies
    // in the same order, so the pairing still holds.
    socket = std::make_unique<SwaySocket>();
    connect(socket.get(), &SwaySocket::readyRead, this, &SwayWorkspace::readSocket);
    connect(socket.get(), &SwaySocket::disconnected, this,
            [this] { lostConnection(QStringLiteral("sway closed its IPC socket")); });
    connect(socket.get(), &SwaySocket::errorOccurred, this, [this] {
        if (socket && !socket->isConnected())
            lostConnection(socket->errorString());
    });
    connect(socket.get(), &SwaySocket::connected, this, [this] {
        send(swayipc::subscribe, subscription, [this](const swayipc::Message &m, quint64) {
            const auto ok = parseSwaySubscribeReply(m.payload);
            if (!ok || !*ok)
                lostConnection(QStringLiteral("sway refused to report window events"));
        });
        requestTree();
    });
    socket->connectLater(socketPath);
}

void SwayWorkspace::lostConnection(const QString &why) {
    if (broken)
        return;
    broken = true;
    if (socket) {
        QObject::disconnect(socket.get(), nullptr, this, nullptr);
        socket.release()->deleteLater();
    }
    replies.clear();
    windows.clear();
    order.clear();
    hiddenByUs.clear(); // the record keeps them for the next start
    lastFocused.clear();
    focusedCon = 0;
    pending.clear();
    log.error(LogArea::blocking,
              QStringLiteral("Lost the connection to sway (%1): other apps are no longer hidden")
                  .arg(why));
}

void SwayWorkspace::handle(const swayipc::Message &message) {
    if (message.isEvent()) {
        switch (message.type) {
        case swayipc::windowEvent: {
            auto event = parseSwayWindowEvent(message.payload);
            if (!event) {
                log.warn(LogArea::blocking, QStringLiteral("Ignored a window event from sway: ") +
                                                QString::fromStdString(event.error().message));
                requestTree(); // the tree says what the event would have
                return;
            }
            handleWindowEvent(*event);
            return;
        }
        case swayipc::workspaceEvent: {
            auto event = parseSwayWorkspaceEvent(message.payload);
            // Only a change of focus matters here; other or unreadable workspace events are
            // dropped without asking for the tree.
            if (event && event->change == QLatin1String("focus") && !event->current.isEmpty())
                focusedWorkspace = event->current;
            return;
        }
        case swayipc::shutdownEvent:
            lostConnection(QStringLiteral("sway is shutting down"));
            return;
        default:
            return;
        }
    }
    // Without a waiting request the pairing is lost, and later replies would reach the wrong
    // handlers.
    if (replies.empty()) {
        streamBroken(QStringLiteral("sway sent a reply to nothing that was asked"));
        return;
    }
    // Taken out of the queue before it runs, since a handler can send requests, which append to
    // replies, or drop the connection, which clears it.
    auto [serial, onReply] = std::move(replies.front());
    replies.pop_front();
    onReply(message, serial);
}

// --- The picture ------------------------------------------------------------------------------

AppIdentity SwayWorkspace::identify(const SwayWindow &w) const {
    WindowHints hints;
    if (w.xwayland) {
        hints.wmClassClass = w.xClass;
        hints.wmClassInstance = w.xInstance;
    } else {
        // A Wayland app id is the desktop entry's id by convention; where it is not, it plays
        // the window class's part (entries name it in StartupWMClass).
        hints.gtkApplicationId = w.appId;
        hints.wmClassClass = w.appId;
    }
    // Best effort: an unknown pid or a process that has ended leaves the Flatpak id empty, and the
    // other hints decide. At most 64 KiB are read.
    if (w.pid > 0) {
        QFile cgroup(QStringLiteral("/proc/%1/cgroup").arg(w.pid));
        if (cgroup.open(QIODevice::ReadOnly))
            hints.flatpakId = flatpakIdFromCgroup(QString::fromUtf8(cgroup.read(1 << 16)));
    }
    return resolveAppIdentity(hints, *index);
}

SwayWorkspace::Window &SwayWorkspace::upsert(const SwayWindow &w) {
    // Adds an unseen window at the end of the order, or updates a known one in place so that its
    // hideSent, restoreSent and placedByTree flags survive.
    auto it = windows.find(w.conId);
    if (it == windows.end()) {
        Window fresh;
        fresh.sway = w;
        fresh.identity = identify(w);
        fresh.regular = ordinaryType(w.windowType);
        order.push_back(w.conId);
        return windows.emplace(w.conId, std::move(fresh)).first->second;
    }
    Window &known = it->second;
    // An event does not say where the window is; the tree did.
    SwayWindow merged = w;
    merged.workspace = known.sway.workspace;
    merged.inScratchpad = known.sway.inScratchpad;
    // Resolving an identity reads from /proc and consults the entry index, so it is repeated only
    // when a field it depends on has changed; a new title alone does not trigger it.
    const bool renamed = merged.appId != known.sway.appId || merged.xClass != known.sway.xClass ||
                         merged.xInstance != known.sway.xInstance || merged.pid != known.sway.pid;
    known.sway = merged;
    if (renamed)
        known.identity = identify(merged);
    known.regular = ordinaryType(merged.windowType);
    return known;
}

void SwayWorkspace::handleWindowEvent(const SwayWindowEvent &event) {
    const SwayWindow &w = event.window;
    const QString &change = event.change;
    if (change == QLatin1String("close")) {
        // A window that is not known is ignored. For a known one its id is also cleared from the
        // order and the focus state, and the record is rewritten only if the window was hidden by
        // us.
        if (windows.erase(w.conId)) {
            std::erase(order, w.conId);
            if (hiddenByUs.erase(w.conId))
                saveRecord();
            if (focusedCon == w.conId)
                focusedCon = 0;
            if (auto l = lastFocused.find(w.pid); l != lastFocused.end() && l->second == w.conId)
                lastFocused.erase(l);
        }
        return;
    }
    if (change == QLatin1String("new")) {
        // Has to be worked out before upsert(), or the new window would itself make the pid known.
        bool knownPid = false;
        for (const auto &[id, known] : windows)
            knownPid = knownPid || (w.pid > 0 && known.sway.pid == w.pid);
        const bool fresh = !windows.contains(w.conId);
        Window &win = upsert(w);
        if (fresh) {
            // New windows open on the focused workspace unless a rule sends them elsewhere;
            // the tree read next says for sure.
            win.sway.workspace = focusedWorkspace;
            win.sway.inScratchpad = false;
            index->reloadIfChanged(); // it may belong to an app installed meanwhile
            win.identity = identify(win.sway);
        }
        // A further window of a running app is announced as unhidden, the first window of a pid as
        // launched.
        if (w.pid > 0)
            pending.emplace_back(knownPid ? unhidden : launched, w.pid);
        requestTree();
        return;
    }
    if (change == QLatin1String("focus")) {
        Window &win = upsert(w);
        // Read before the flag is cleared; for a known window upsert() kept the value from the
        // earlier picture, as the event has none.
        const bool wasHidden = win.sway.inScratchpad;
        win.sway.inScratchpad = false; // what has the focus is on screen
        focusedCon = w.conId;
        // sway hands the focus on to the next window when we hide one; a window that is on its
        // way to the scratchpad already was not reached by the user.
        if (w.pid > 0 && !win.hideSent) {
            lastFocused[w.pid] = w.conId;
            pending.emplace_back(activated, w.pid);
        }
        if (wasHidden)
            requestTree();
        return;
    }
    // For other changes, such as a title, this update is enough; a move needs the tree to learn
    // the new workspace.
    upsert(w);
    if (change == QLatin1String("move") || change == QLatin1String("floating") ||
        change == QLatin1String("fullscreen_mode"))
        requestTree();
}

void SwayWorkspace::requestTree() {
    // At most one tree is under way. Three more calls meanwhile set one flag and lead to a single
    // further request, needed because the awaited tree may predate the change.
    if (treeAsked) {
        treeDirty = true;
        return;
    }
    treeAsked = true;
    send(swayipc::getTree, {}, [this](const swayipc::Message &m, quint64 serial) {
        treeAsked = false;
        auto tree = parseSwayTree(m.payload);
        if (!tree)
            log.warn(LogArea::blocking, QStringLiteral("Ignored a tree from sway: ") +
                                            QString::fromStdString(tree.error().message));
        else
            applyTree(*tree, serial);
        if (treeDirty && !broken) {
            treeDirty = false;
            requestTree();
        }
    });
}

void SwayWorkspace::applyTree(const SwayTree &tree, quint64 serial) {
    std::set<qint32> knownPids;
    for (const auto &[id, w] : windows)
        knownPids.insert(w.sway.pid);

    std::map<qint64, Window> next;
    std::vector<qint64> nextOrder;
    bool anyNew = false;
    focusedCon = 0;
    for (const SwayWindow &w : tree.windows) {
        // The first entry wins if a tree lists a container id twice; next and nextOrder must hold
        // the same ids.
        if (next.contains(w.conId))
            continue;
        auto old = windows.find(w.conId);
        Window win;
        if (old == windows.end()) {
            if (!anyNew)
                index->reloadIfChanged();
            anyNew = true;
            win.identity = identify(w);
            // The first tree shows what was already running, so it makes no news.
            if (haveTree && w.pid > 0)
                pending.emplace_back(knownPids.contains(w.pid) ? unhidden : launched, w.pid);
        } else {
            // Carries over the flags of commands still under way, which a tree knows nothing
            // about.
            win = old->second;
            if (win.sway.appId != w.appId || win.sway.xClass != w.xClass ||
                win.sway.xInstance != w.xInstance || win.sway.pid != w.pid)
                win.identity = identify(w);
            if (win.sway.inScratchpad && !w.inScratchpad && w.pid > 0)
                pending.emplace_back(unhidden, w.pid);
        }
        win.sway = w;
        win.regular = ordinaryType(w.windowType);
        win.placedByTree = true;
        // With a restore sent as 12, tree 11 was read before it and keeps the flag, while tree 13
        // shows its result and clears it.
        if (win.restoreSent && serial > win.restoreSerial)
            win.restoreSent = false;
        if (w.focused) {
            focusedCon = w.conId;
            if (w.pid > 0)
                lastFocused[w.pid] = w.conId;
        }
        nextOrder.push_back(w.conId);
        next.emplace(w.conId, std::move(win));
    }
    windows = std::move(next);
    order = std::move(nextOrder);
    if (!tree.focusedWorkspace.isEmpty())
        focusedWorkspace = tree.focusedWorkspace;
    // Entries for windows the new tree does not list are dropped, so activate() falls back to the
    // window order.
    for (auto l = lastFocused.begin(); l != lastFocused.end();)
        l = windows.contains(l->second) ? std::next(l) : lastFocused.erase(l);

    bool changed = false;
    for (auto it = hiddenByUs.begin(); it != hiddenByUs.end();) {
        const auto w = windows.find(it->first);
        if (w == windows.end()) { // closed
            it = hiddenByUs.erase(it);
            changed = true;
            continue;
        }
        Hidden &h = it->second;
        // A tree read before the move to the scratchpad shows where a new window opened.
        if (h.guessed && serial < h.hideSerial && !w->second.sway.inScratchpad) {
            h.place.workspace = w->second.sway.workspace;
            h.place.floating = w->second.sway.floating;
            h.place.fullscreen = w->second.sway.fullscreen;
            h.guessed = false;
            changed = true;
        }
        ++it;
    }
    if (changed)
        saveRecord();
    haveTree = true;
    reconnects = 0;
}

void SwayWorkspace::flushNotifications() {
    NewsBatch toSend;
    // Swapped out first, so news queued while listeners run waits for the next batch instead of
    // growing the one being sent.
    toSend.swap(pending);
    announce(toSend, [this] { return !broken; });
}

// --- What the guard asks ------------------------------------------------------------------------

std::vector<const SwayWorkspace::Window *> SwayWorkspace::windowsOf(qint32 pid) const {
    // The pointers lead into the window map and hold only until it changes.
    std::vector<const Window *> out;
    for (qint64 id : order)
        if (const auto it = windows.find(id); it != windows.end() && it->second.sway.pid == pid)
            out.push_back(&it->second);
    return out;
}

std::optional<WorkspaceApp> SwayWorkspace::makeApp(qint32 pid) const {
    const std::vector<const Window *> mine = windowsOf(pid);
    if (pid <= 0 || mine.empty())
        return std::nullopt;
    WorkspaceApp app;
    app.pid = pid;
    // The first ordinary window names the app; without one, the first window of any kind does.
    const Window *named = mine.front();
    for (const Window *w : mine)
        if (w->regular) {
            named = w;
            break;
        }
    app.appId = named->identity.appId;
    app.name = named->identity.name;
    for (const Window *w : mine)
        for (const QString &id : QStringList{w->identity.appId} + w->identity.aliases)
            if (!id.isEmpty() && id != app.appId && !app.aliases.contains(id))
                app.aliases << id;
    // Hidden means that all ordinary windows are in the scratchpad: with one of two still on
    // screen the app is not hidden, nor is an app that has only tooltips or menus.
    bool allHidden = true;
    for (const Window *w : mine)
        if (w->regular) {
            app.regular = true;
            allHidden = allHidden && w->sway.inScratchpad;
        }
    app.hidden = app.regular && allHidden;
    if (const auto it = windows.find(focusedCon); it != windows.end())
        app.active = it->second.sway.pid == pid && !it->second.sway.inScratchpad;
    return app;
}

std::vector<WorkspaceApp> SwayWorkspace::runningApps() const {
    std::vector<WorkspaceApp> apps;
    std::set<qint32> seen;
    for (qint64 id : order) {
        const auto it = windows.find(id);
        // insert() fails for a pid already seen, so each app appears once, at the place of its
        // first window. Windows without a pid belong to no app.
        if (it == windows.end() || it->second.sway.pid <= 0 ||
            !seen.insert(it->second.sway.pid).second)
            continue;
        if (auto app = makeApp(it->second.sway.pid))
            apps.push_back(std::move(*app));
    }
    return apps;
}

std::optional<WorkspaceApp> SwayWorkspace::app(qint32 pid) const {
    return makeApp(pid);
}

std::optional<WorkspaceApp> SwayWorkspace::frontmost() const {
    const auto it = windows.find(focusedCon);
    if (it == windows.end() || it->second.sway.inScratchpad)
        return std::nullopt;
    return makeApp(it->second.sway.pid);
}

quint64 SwayWorkspace::runCommands(const QStringList &commands,
                                   std::function<void(size_t, bool)> outcome) {
    // One request, each command with its own criteria: sway answers with one outcome each.
    return send(swayipc::runCommand, commands.join(QStringLiteral("; ")).toUtf8(),
                [this, commands, outcome](const swayipc::Message &m, quint64) {
                    // The outcome callback runs once per command, with false where sway's list is
                    // shorter. A reply that cannot be read runs it for none, and the tree is asked
                    // for instead.
                    auto results = parseSwayCommandReply(m.payload);
                    if (!results) {
                        log.warn(LogArea::blocking,
                                 QString::fromStdString(results.error().message));
                        requestTree();
                        return;
                    }
                    for (size_t i = 0; i < size_t(commands.size()); ++i) {
                        const bool ok = i < results->size() && (*results)[i].success;
                        if (!ok)
                            log.warn(LogArea::blocking,
                                     QStringLiteral("sway did not take \"%1\": %2")
                                         .arg(commands[qsizetype(i)],
                                              i < results->size() ? (*results)[i].error
                                                                  : QStringLiteral("no answer")));
                        outcome(i, ok);
                    }
                });
}

void SwayWorkspace::hide(qint32 pid) {
    if (broken || pid <= 0 || pid == ownPid())
        return;
    QStringList commands;
    std::vector<qint64> ids;
    std::vector<qint64> placed;
    for (qint64 id : order) {
        auto it = windows.find(id);
        if (it == windows.end())
            continue;
        Window &w = it->second;
        // Passed over are other apps' windows, menus and the like, windows already in the
        // scratchpad and those whose move was sent but not answered, so a second hide() does not
        // send the same move again.
        if (w.sway.pid != pid || !w.regular || w.sway.inScratchpad || w.hideSent)
            continue;
        // An entry already there keeps its first place, for instance when the user brought the
        // window up by hand and it is hidden again.
        if (!hiddenByUs.contains(id)) {
            Hidden h;
            h.place = {id,
                       pid,
                       w.identity.appId,
                       w.sway.workspace.isEmpty() ? focusedWorkspace : w.sway.workspace,
                       w.sway.floating,
                       w.sway.fullscreen};
            // Until a tree has listed the window, its workspace is only the one that had the
            // focus; applyTree() may correct it later.
            h.guessed = !w.placedByTree;
            hiddenByUs.emplace(id, std::move(h));
            placed.push_back(id);
        }
        commands << QStringLiteral("[con_id=%1] move scratchpad").arg(id);
        ids.push_back(id);
        w.hideSent = true;
    }
    if (commands.isEmpty())
        return;
    // There is one command per window, so index i picks the window. A refused move takes the entry
    // out again, as the window did not leave its place.
    const quint64 serial = runCommands(commands, [this, ids](size_t i, bool ok) {
        const auto it = windows.find(ids[i]);
        if (it == windows.end())
            return;
        it->second.hideSent = false;
        if (ok)
            it->second.sway.inScratchpad = true;
        else if (!it->second.sway.inScratchpad && hiddenByUs.erase(ids[i]))
            saveRecord();
    });
    // The serial exists only after sending. Replies are handled when the socket is read, not
    // inside write(), so applyTree() cannot meet the entry before this is set.
    for (qint64 id : placed)
        hiddenByUs[id].hideSerial = serial;
    saveRecord();
}

QStringList SwayWorkspace::restoreCommands(const Hidden &hidden) const {
    const QString target = QStringLiteral("[con_id=%1] ").arg(hidden.place.conId);
    QStringList out;
    // An empty name, or one with a double quote, leads to "scratchpad show" instead. A tiled
    // window 12 from workspace web gives [con_id=12] move --no-auto-back-and-forth container to
    // workspace "web", then [con_id=12] floating disable. The command that brings the window out
    // must stay first, as unhide() judges success by it.
    const std::optional<QString> workspace =
        hidden.place.workspace.isEmpty() ? std::nullopt : swayQuoted(hidden.place.workspace);
    if (workspace)
        // Moving a hidden window shows it there without taking the focus from where the user
        // is; back-and-forth would send it to the previous workspace instead of the named one.
        out << target + QStringLiteral("move --no-auto-back-and-forth container to workspace ") +
                   *workspace;
    else
        out << target + QStringLiteral("scratchpad show");
    // A window shown from the scratchpad floats and stays in the scratchpad; making it tiled
    // takes it out. One that floated before stays a scratchpad window: taking it out would
    // lose its size and place.
    if (!hidden.place.floating)
        out << target + QStringLiteral("floating disable");
    if (hidden.place.fullscreen)
        out << target + QStringLiteral("fullscreen enable");
    return out;
}

void SwayWorkspace::unhide(qint32 pid) {
    if (broken || pid <= 0 || pid == ownPid())
        return;
    QStringList commands;
    std::vector<qint64> ids; // the window each command is for
    std::vector<qint64> restored;
    bool changed = false;
    for (auto it = hiddenByUs.begin(); it != hiddenByUs.end();) {
        if (it->second.place.pid != pid) {
            ++it;
            continue;
        }
        const auto w = windows.find(it->first);
        // A hide not yet answered counts too: sway takes requests in order, so the restore undoes
        // it.
        if (w != windows.end() && (w->second.sway.inScratchpad || w->second.hideSent)) {
            const QStringList mine = restoreCommands(it->second);
            commands << mine;
            // Keeps ids as long as commands: window 7 with two and window 9 with one give 7, 7, 9,
            // and the handler then looks at indexes 0 and 2.
            ids.insert(ids.end(), size_t(mine.size()), it->first);
            restored.push_back(it->first);
            // Lets activate() pick the window although inScratchpad stays true until sway answers.
            w->second.restoreSent = true;
        }
        // else the user brought it back already, where they wanted it
        it = hiddenByUs.erase(it);
        changed = true;
    }
    if (changed)
        saveRecord();
    if (commands.isEmpty())
        return;
    const quint64 serial = runCommands(commands, [this, ids](size_t i, bool ok) {
        // The first command of each window takes it out of the hidden scratchpad.
        if (!ok || (i > 0 && ids[i - 1] == ids[i]))
            return;
        if (const auto it = windows.find(ids[i]); it != windows.end())
            it->second.sway.inScratchpad = false;
    });
    for (qint64 id : restored)
        windows[id].restoreSerial = serial;
}

void SwayWorkspace::activate(qint32 pid) {
    if (broken || pid <= 0 || pid == ownPid())
        return;
    // Focusing a window in the scratchpad would show it: only what is on screen, or on its way
    // back, is taken.
    const auto usable = [this, pid](qint64 id) {
        const auto it = windows.find(id);
        return it != windows.end() && it->second.sway.pid == pid && it->second.regular &&
               (!it->second.sway.inScratchpad || it->second.restoreSent);
    };
    std::optional<qint64> target;
    // The window of this app that last had the focus is preferred, then the first usable one in
    // order. The picture is left alone here: the focus event from sway updates it.
    if (const auto l = lastFocused.find(pid); l != lastFocused.end() && usable(l->second))
        target = l->second;
    for (qint64 id : order)
        if (!target && usable(id))
            target = id;
    if (!target)
        return;
    runCommands({QStringLiteral("[con_id=%1] focus").arg(*target)}, [](size_t, bool) {});
}

QIcon SwayWorkspace::icon(qint32 pid) const {
    for (const Window *w : windowsOf(pid))
        if (QIcon themed = desktopIcon(w->identity.icon); !themed.isNull())
            return themed;
    return {};
}

std::vector<SwayHiddenWindow> SwayWorkspace::hiddenWindows() const {
    std::vector<SwayHiddenWindow> out;
    for (const auto &[id, h] : hiddenByUs)
        out.push_back(h.place);
    return out;
}

// --- The record ---------------------------------------------------------------------------------

void SwayWorkspace::saveRecord() {
    if (recordPath.isEmpty())
        return;
    // Rewritten whole each time, also with an empty list, which is what clears an old record.
    SwayHiddenRecord record{socketPath, hiddenWindows()};
    if (auto written = writeSwayHiddenRecord(recordPath, record); !written) {
        // Reported at the first failure of a run; a later success arms the message again.
        if (!recordFailed)
            log.error(LogArea::blocking,
                      QString::fromStdString(written.error().message) +
                          QStringLiteral(": should Orvane stop unexpectedly, windows it hid stay "
                                         "in sway's scratchpad"));
        recordFailed = true;
    } else {
        recordFailed = false;
    }
}

void SwayWorkspace::restoreFromRecord(const SwayHiddenRecord &record) {
    if (record.swaySocket != socketPath) {
        // Another sway gave those container ids: they name nothing here.
        log.info(LogArea::blocking,
                 QStringLiteral("Dropped the record of %1 hidden windows of an earlier sway")
                     .arg(record.windows.size()));
        // hiddenByUs is still empty here, so this overwrites the old list.
        saveRecord();
        return;
    }
    std::set<qint32> pids;
    QStringList names;
    for (const SwayHiddenWindow &w : record.windows) {
        const auto it = windows.find(w.conId);
        if (it == windows.end() || it->second.sway.pid != w.pid || !it->second.sway.inScratchpad)
            continue; // closed, or shown again by the user
        // Entered as if hidden in this run, with guessed false so that applyTree() leaves the
        // recorded place alone.
        hiddenByUs[w.conId] = Hidden{w, false, 0};
        pids.insert(w.pid);
        names << describeWindow(w.conId, w.appId);
    }
    if (!names.isEmpty())
        log.info(LogArea::blocking,
                 QStringLiteral("Showing again what Orvane hid before it last stopped: ") +
                     names.join(QStringLiteral(", ")));
    // unhide() finds the entries just made, sends their commands and drops them; the save below
    // also clears recorded windows that were skipped.
    for (qint32 pid : pids)
        unhide(pid);
    saveRecord();
}

// --- The guard's entry --------------------------------------------------------------------------

NativeGuardBackend swayGuardBackend() {
    NativeGuardBackend backend;
    backend.kind = GuardBackend::sway;
    backend.fits = [](const GuardEnvironment &env) { return !env.swaySocket.isEmpty(); };
    backend.open = [](const GuardEnvironment &env, std::shared_ptr<DesktopEntryIndex> index,
                      AppLog &log) -> orvane::Result<std::unique_ptr<Workspace>> {
        auto ws =
            SwayWorkspace::open(QString::fromLocal8Bit(env.swaySocket), std::move(index), log);
        if (!ws)
            return orvane::fail(ws.error());
        // Moved into a pointer to the base type, since the backend's open() promises a Workspace.
        return std::unique_ptr<Workspace>(std::move(*ws));
    };
    // XWayland windows are in sway's tree too, and only the scratchpad hides them: the X11
    // view would minimise them in name while they stay on screen.
    backend.coversXWayland = true;
    return backend;
}

} // namespace orvane::app
