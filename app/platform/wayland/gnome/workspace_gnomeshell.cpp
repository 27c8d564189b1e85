/*
 * Keeps a local copy of the shell's window list, answers questions about running apps from it, and
 * sends minimise, restore and activate requests over D-Bus without waiting. open() checks that the
 * service is registered, subscribes to its signals and takes the first list; from then on the
 * signals update windows, focus and the maps kept by process id. An app is the group of windows
 * that share a process id. While present is false, window changes, focus news and requests are
 * dropped. The counter news puts focus changes and minimising in one order, which makeApp() needs
 * to tell an app hidden in front from one brought to the front later.
 */
#include "platform/wayland/gnome/workspace_gnomeshell.h"

#include "platform/apps/appofwindows.h"
#include "platform/apps/installedapps.h"
#include "platform/log/applog.h"
#include "platform/wayland/gnome/gnomeshellextension.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFileInfo>

#include <chrono>

namespace orvane::app {

namespace {

// The calling thread stands still during the blocking calls, so each of them gets this limit.
constexpr int openTimeoutMs = 2000;
// A minimise request the shell has not carried out within this time is taken as not coming.
constexpr double hidePatience = 0.2;

// Seconds on a clock that does not jump when the system time is set. Only differences between two
// readings mean anything.
double steadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

QString text(const QVariantMap &fields, const char *key) {
    return fields.value(QString::fromLatin1(key)).toString();
}

// What the shell says about the extension, when it answers at all.
QString whyNotRunning(QDBusConnection &bus) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
        QStringLiteral("org.gnome.Shell.Extensions"), QStringLiteral("GetExtensionInfo"));
    call << gnomeshell::extensionUuid();
    const QDBusMessage answer = bus.call(call, QDBus::Block, openTimeoutMs);
    // An error, a timeout and a reply without arguments all count as no answer, so constFirst()
    // below has something to read.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return QStringLiteral("GNOME Shell does not answer on the session bus");
    const QVariantMap info = qdbus_cast<QVariantMap>(answer.arguments().constFirst());
    const std::optional<QString> folder = gnomeshell::userExtensionFolder();
    // The files on disk are looked at as well as the shell's answer, and extensionState() weighs
    // the two together.
    const bool files = folder && QFileInfo::exists(*folder + QStringLiteral("/metadata.json"));
    return gnomeshell::whyNotUsable(gnomeshell::extensionState(info, files), info);
}

orvane::Error serviceError(const QString &why) {
    return {orvane::Error::Kind::serviceFailed, {}, why.toStdString()};
}

} // namespace

orvane::Result<std::unique_ptr<GnomeShellWorkspace>>
GnomeShellWorkspace::open(QDBusConnection bus, std::shared_ptr<DesktopEntryIndex> index,
                          AppLog &log) {
    if (!bus.isConnected() || !bus.interface())
        return orvane::fail(serviceError(QStringLiteral("no session bus")));
    // The shell is asked for a reason only when the name is missing, so a normal start does not
    // pay for that call.
    if (!bus.interface()->isServiceRegistered(gnomeshell::guardService()))
        return orvane::fail(serviceError(whyNotRunning(bus)));
    if (!index)
        index = std::make_shared<DesktopEntryIndex>();

    std::unique_ptr<GnomeShellWorkspace> ws(new GnomeShellWorkspace(bus, std::move(index), log));
    // Listening first: a change between the answer and the first signal is not lost.
    ws->listen();
    const QDBusMessage answer = bus.call(
        QDBusMessage::createMethodCall(gnomeshell::guardService(), gnomeshell::guardPath(),
                                       gnomeshell::guardInterface(), QStringLiteral("Windows")),
        QDBus::Block, openTimeoutMs);
    // A call that runs past openTimeoutMs comes back as this error, which is why it is kept apart
    // from the refusals below.
    if (answer.type() == QDBusMessage::ErrorMessage &&
        answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
        // The extension runs but the shell is busy, as it is at login: giving up here would
        // leave native apps unhidden for the whole session. Take its windows when it answers.
        ws->present = false;
        log.warn(LogArea::blocking,
                 QStringLiteral("Orvane's GNOME Shell extension is slow to answer: native Wayland "
                                "apps are hidden once it does"));
        // The answer is handled from the event loop: it sets present, fills the list and emits
        // appLaunched for each process found.
        ws->askForWindows(QStringLiteral("Orvane's GNOME Shell extension answers: hiding apps"));
        return ws;
    }
    if (answer.type() == QDBusMessage::ErrorMessage) {
        // Only the end of the error name is compared, so the prefix in front of it does not
        // matter.
        if (answer.errorName().endsWith(QLatin1String(".AccessDenied")))
            return orvane::fail(serviceError(
                QStringLiteral("Orvane's GNOME Shell extension answers only the process that "
                               "owns the name org.orvane.Orvane")));
        return orvane::fail(
            serviceError(QStringLiteral("Orvane's GNOME Shell extension does not answer: ") +
                         answer.errorMessage()));
    }
    // The first list is taken without signals; a caller learns of these apps from runningApps().
    ws->take(answer);
    return ws;
}

GnomeShellWorkspace::GnomeShellWorkspace(QDBusConnection connection,
                                         std::shared_ptr<DesktopEntryIndex> entries, AppLog &appLog)
    : bus(std::move(connection)), index(std::move(entries)), log(appLog) {}

GnomeShellWorkspace::~GnomeShellWorkspace() = default;

void GnomeShellWorkspace::listen() {
    const QString service = gnomeshell::guardService(), path = gnomeshell::guardPath(),
                  iface = gnomeshell::guardInterface();
    bus.connect(service, path, iface, QStringLiteral("WindowChanged"), this,
                SLOT(onWindowChanged(QVariantMap)));
    bus.connect(service, path, iface, QStringLiteral("WindowClosed"), this,
                SLOT(onWindowClosed(qulonglong)));
    bus.connect(service, path, iface, QStringLiteral("Focused"), this, SLOT(onFocused(qulonglong)));
    // The name is watched in both directions: its loss empties the workspace, and its return
    // fetches the list again, as window signals alone would not bring back windows that stay
    // unchanged.
    watcher = std::make_unique<QDBusServiceWatcher>(
        service, bus,
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration);
    connect(watcher.get(), &QDBusServiceWatcher::serviceRegistered, this,
            [this] { extensionBack(); });
    connect(watcher.get(), &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { extensionGone(); });
}

// The whole list, as the extension's answer to Windows gives it.
void GnomeShellWorkspace::take(const QDBusMessage &reply) {
    const QList<QVariant> args = reply.arguments();
    // The answer holds the list and then the focused window's id. A shorter one leaves the present
    // state as it is.
    if (args.size() < 2)
        return;
    const auto list = qdbus_cast<QList<QVariantMap>>(args.at(0));
    // Must come before read(), which matches each window against the index as it stands.
    index->reloadIfChanged();
    windows.clear();
    for (const QVariantMap &fields : list) {
        Window w;
        if (read(fields, w))
            windows[w.id] = std::move(w);
    }
    // Kept even when no listed window has this id; lookups then find nothing and frontmost() is
    // empty.
    focus = args.at(1).toULongLong();
    // Gives activate() a window to go back to before the first Focused signal arrives.
    if (const auto it = windows.find(focus); it != windows.end())
        lastActiveWindow[it->second.pid] = focus;
}

bool GnomeShellWorkspace::read(const QVariantMap &fields, Window &out) const {
    out.id = fields.value(QStringLiteral("id")).toULongLong();
    out.pid = fields.value(QStringLiteral("pid")).toInt();
    // A missing field converts to 0, so a window without an id or a process id is turned away here
    // too. This also keeps 0 free to mean no focus.
    if (out.id == 0 || out.pid <= 0)
        return false;
    out.regular = fields.value(QStringLiteral("regular")).toBool();
    out.minimised = fields.value(QStringLiteral("minimized")).toBool();
    WindowHints hints;
    hints.flatpakId = text(fields, "sandboxed-app-id");
    hints.gtkApplicationId = text(fields, "gtk-application-id");
    // The entry the shell itself matched the window to stands where KDE's hint would.
    hints.kdeDesktopFile = text(fields, "desktop-id");
    hints.wmClassClass = text(fields, "wm-class");
    hints.wmClassInstance = text(fields, "wm-class-instance");
    // Does not reload the index itself: the callers do so when a new list or a new window comes.
    out.identity = resolveAppIdentity(hints, *index);
    return true;
}

void GnomeShellWorkspace::onWindowChanged(const QVariantMap &fields) {
    if (!present)
        return;
    Window w;
    if (!read(fields, w))
        return;
    const auto known = windows.find(w.id);
    if (known == windows.end()) {
        index->reloadIfChanged(); // a new window may belong to an app installed meanwhile
        // Asked before the window is inserted, since it would otherwise find itself. With no
        // window yet for process 500 the first one emits appLaunched(500), and a second emits
        // appUnhidden(500) so that listeners look at the app again.
        const bool first = windowsOf(w.pid).empty();
        // Copied out because w is moved from before the signal needs the process id.
        const qint32 pid = w.pid;
        const quint64 id = w.id;
        if (w.minimised)
            w.minimisedAt = ++news;
        windows[id] = std::move(w);
        if (first)
            Q_EMIT appLaunched(pid);
        else
            Q_EMIT appUnhidden(pid);
        return;
    }
    Window &old = known->second;
    // A window shown again, or one that only now says which app it belongs to or that it is
    // an ordinary window: the guard looks at it anew.
    const bool shown = old.minimised && !w.minimised;
    const bool renamed = old.identity != w.identity || old.regular != w.regular;
    if (!w.minimised) // what the user shows is theirs again
        if (auto m = minimisedByUs.find(w.pid); m != minimisedByUs.end() && shown) {
            // Once a window is shown again it is no longer ours to restore, so a later unhide()
            // leaves it alone. Empty sets are removed, so an entry in minimisedByUs means there is
            // at least one window to show.
            m->second.erase(w.id);
            if (m->second.empty())
                minimisedByUs.erase(m);
        }
    // Only the step from shown to minimised takes a new number. If a window was minimised at 7,
    // focused at 8 and then changes its identity while still minimised, it keeps 7, and the focus
    // still counts as the later event.
    if (w.minimised && !old.minimised)
        w.minimisedAt = ++news;
    else
        w.minimisedAt = old.minimisedAt;
    // Minimised: a request on its way is carried out; shown, one may still be coming.
    w.hideSentAt = w.minimised ? std::nullopt : old.hideSentAt;
    // Overwrites the entry in place, so shown, renamed and the two carried fields have to be
    // worked out from the old values first.
    old = std::move(w);
    // A minimised window whose identity changed causes no signal now; the one sent when it is
    // shown covers it.
    if (shown || (renamed && !old.minimised))
        Q_EMIT appUnhidden(old.pid);
}

// Needs no check of present: the map is empty while the extension is away, so the lookup ends the
// call.
void GnomeShellWorkspace::onWindowClosed(qulonglong id) {
    const auto it = windows.find(id);
    if (it == windows.end())
        return;
    const qint32 pid = it->second.pid;
    windows.erase(it);
    if (auto m = minimisedByUs.find(pid); m != minimisedByUs.end()) {
        m->second.erase(id);
        if (m->second.empty())
            minimisedByUs.erase(m);
    }
    // Dropped only if it names this window; the process may have had another one in front since.
    if (auto l = lastActiveWindow.find(pid); l != lastActiveWindow.end() && l->second == id)
        lastActiveWindow.erase(l);
    if (focus == id)
        focus = 0;
}

void GnomeShellWorkspace::onFocused(qulonglong id) {
    // Repeated news of the same focus takes no number, or it would look like a fresh activation
    // after a minimise.
    if (!present || id == focus)
        return;
    focus = id;
    // Shares the counter with minimisedAt, so the two can be compared directly.
    focusChangedAt = ++news;
    const auto it = windows.find(id);
    if (it == windows.end())
        return; // an X11 window, or none
    lastActiveWindow[it->second.pid] = id;
    Q_EMIT appActivated(it->second.pid);
}

void GnomeShellWorkspace::extensionGone() {
    // Gives one warning for each loss, and none when the extension had not yet answered.
    if (!present)
        return;
    present = false;
    // The extension shows again what it minimised for us as it goes.
    windows.clear();
    minimisedByUs.clear();
    lastActiveWindow.clear();
    focus = 0;
    log.warn(LogArea::blocking, QStringLiteral("Orvane's GNOME Shell extension stopped: native "
                                               "Wayland apps are not hidden until it is back"));
}

void GnomeShellWorkspace::extensionBack() {
    askForWindows(QStringLiteral("Orvane's GNOME Shell extension is back: hiding apps again"));
}

void GnomeShellWorkspace::askForWindows(const QString &taken) {
    auto *call =
        new QDBusPendingCallWatcher(bus.asyncCall(QDBusMessage::createMethodCall(
                                        gnomeshell::guardService(), gnomeshell::guardPath(),
                                        gnomeshell::guardInterface(), QStringLiteral("Windows"))),
                                    this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, taken](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusMessage reply = w->reply();
                // On an error nothing changes, present included. The next registration of the
                // service asks again.
                if (reply.type() != QDBusMessage::ReplyMessage) {
                    log.warn(LogArea::blocking,
                             QStringLiteral("Orvane's GNOME Shell extension does not answer: ") +
                                 reply.errorMessage());
                    return;
                }
                // Set only when the list is here. News that came earlier was dropped, and the list
                // stands in for it.
                present = true;
                take(reply);
                log.info(LogArea::blocking, taken);
                // Collected first so that a process with several windows is announced once, and so
                // that the slots run while this set is walked and not the window map.
                std::set<qint32> pids;
                for (const auto &[id, win] : windows)
                    pids.insert(win.pid);
                for (qint32 pid : pids)
                    Q_EMIT appLaunched(pid);
            });
}

// The pointers lead into the map and hold only until their window is erased, so callers use them
// at once and do not store them. They come in order of window id.
std::vector<const GnomeShellWorkspace::Window *> GnomeShellWorkspace::windowsOf(qint32 pid) const {
    std::vector<const Window *> out;
    for (const auto &[id, w] : windows)
        if (w.pid == pid)
            out.push_back(&w);
    return out;
}

std::optional<WorkspaceApp> GnomeShellWorkspace::makeApp(qint32 pid) const {
    const std::vector<const Window *> list = windowsOf(pid);
    // A process without windows is not an app here, even if it still runs.
    if (pid <= 0 || list.empty())
        return std::nullopt;
    std::vector<AppWindowFacts> facts;
    // The facts point at identities inside windows, so they are used up before anything can change
    // the map.
    for (const Window *w : list)
        facts.push_back({&w->identity, w->regular, w->minimised});
    WorkspaceApp app = appOfWindows(pid, facts);
    if (const auto it = windows.find(focus); it != windows.end()) {
        const Window &front = it->second;
        // Only the app that owns the focused window is active; when the focus is on an unlisted
        // window this block is skipped for all apps.
        app.active = front.pid == pid;
        // In front as it was hidden (the shell passing the focus on, or the focus read after
        // the request went out), not brought to the front after.
        const bool hiding = front.hideSentAt && steadyNow() - *front.hideSentAt < hidePatience;
        // With the focus taken at 4 and the window minimised at 9, the app was in front as it was
        // hidden; with the focus at 10 it was brought forward afterwards. Before the shell
        // confirms, a request sent 0.1 s ago counts as hiding and one sent 0.3 s ago does not. Two
        // equal numbers are both 0, when neither event has been heard of yet.
        app.activeBeforeHidden =
            app.active && (hiding || (front.minimised && focusChangedAt <= front.minimisedAt));
    }
    return app;
}

std::vector<WorkspaceApp> GnomeShellWorkspace::runningApps() const {
    std::vector<WorkspaceApp> apps;
    std::set<qint32> seen;
    for (const auto &[id, w] : windows)
        if (seen.insert(w.pid).second)
            if (std::optional<WorkspaceApp> app = makeApp(w.pid))
                apps.push_back(std::move(*app));
    return apps;
}

std::optional<WorkspaceApp> GnomeShellWorkspace::app(qint32 pid) const {
    return makeApp(pid);
}

std::optional<WorkspaceApp> GnomeShellWorkspace::frontmost() const {
    const auto it = windows.find(focus);
    if (it == windows.end())
        return std::nullopt;
    return makeApp(it->second.pid);
}

// The answer is read for errors only. Whether a window is minimised changes when the shell's
// signals say so, not here.
void GnomeShellWorkspace::request(const QString &method, const QVariantList &arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        gnomeshell::guardService(), gnomeshell::guardPath(), gnomeshell::guardInterface(), method);
    call.setArguments(arguments);
    auto *pending = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusMessage reply = w->reply();
                // Once is enough: the same fault would fill the log at every activation.
                if (reply.type() == QDBusMessage::ErrorMessage && !reportedFailure && present) {
                    reportedFailure = true;
                    log.warn(LogArea::blocking,
                             QStringLiteral("Orvane's GNOME Shell extension refused %1: %2")
                                 .arg(method, reply.errorMessage()));
                }
            });
}

void GnomeShellWorkspace::hide(qint32 pid) {
    // Orvane's own windows are refused here and in unhide() and activate().
    if (!present || pid <= 0 || pid == ownPid())
        return;
    QList<qulonglong> ids;
    const double now = steadyNow();
    for (auto &[id, w] : windows)
        if (w.pid == pid && w.regular && !w.minimised) {
            ids << id;
            minimisedByUs[pid].insert(id);
            // The minimised flag stays false until the shell reports it; this time bridges the gap
            // for makeApp().
            w.hideSentAt = now;
        }
    if (!ids.isEmpty())
        request(QStringLiteral("Minimize"), {QVariant::fromValue(ids)});
}

void GnomeShellWorkspace::unhide(qint32 pid) {
    if (!present || pid <= 0 || pid == ownPid())
        return;
    const auto m = minimisedByUs.find(pid);
    if (m == minimisedByUs.end())
        return;
    // Copied before the entry is erased. Forgetting it at once means a second unhide() sends
    // nothing.
    QList<qulonglong> ids(m->second.begin(), m->second.end());
    minimisedByUs.erase(m);
    request(QStringLiteral("Unminimize"), {QVariant::fromValue(ids)});
}

void GnomeShellWorkspace::activate(qint32 pid) {
    if (!present || pid <= 0 || pid == ownPid())
        return;
    quint64 target = 0;
    // The remembered window is used only if it is still listed and regular.
    if (const auto l = lastActiveWindow.find(pid); l != lastActiveWindow.end())
        if (const auto it = windows.find(l->second); it != windows.end() && it->second.regular)
            target = l->second;
    if (!target)
        for (const Window *w : windowsOf(pid))
            if (w->regular && (!target || (windows.at(target).minimised && !w->minimised)))
                target = w->id;
    // An app without regular windows gets no request.
    if (target)
        request(QStringLiteral("Activate"), {QVariant::fromValue(qulonglong(target))});
}

QIcon GnomeShellWorkspace::icon(qint32 pid) const {
    const std::vector<const Window *> list = windowsOf(pid);
    if (list.empty())
        return {};
    // The window with the lowest id decides, so the icon does not change as further windows open.
    return desktopIcon(list.front()->identity.icon);
}

} // namespace orvane::app
