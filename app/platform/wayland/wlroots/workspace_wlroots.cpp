#include "platform/wayland/wlroots/workspace_wlroots.h"

#include "platform/apps/installedapps.h"
#include "platform/log/applog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>

namespace orvane::app {

namespace {

// How long an orderly end waits for the compositor to show the hidden windows again.
constexpr int farewellTimeoutMs = 1500;

QString describeWindow(const WlrHiddenWindow &w) {
    return QStringLiteral("%1 (\"%2\")")
        .arg(w.appId.isEmpty() ? QStringLiteral("?") : w.appId, w.title);
}

} // namespace

orvane::Result<std::unique_ptr<WlrootsWorkspace>>
WlrootsWorkspace::open(const QByteArray &display, std::shared_ptr<DesktopEntryIndex> index,
                       AppLog &log, const QString &recordPath) {
    auto list = WlrToplevels::open(display);
    if (!list)
        return orvane::fail(list.error());
    if (!index)
        index = std::make_shared<DesktopEntryIndex>();
    std::unique_ptr<WlrootsWorkspace> ws(
        new WlrootsWorkspace(std::move(*list), recordPath, std::move(index), log));
    if (!recordPath.isEmpty()) {
        auto record = readWlrHiddenRecord(recordPath);
        if (!record)
            log.error(LogArea::blocking, QString::fromStdString(record.error().message));
        else if (*record)
            ws->restoreFromRecord(**record);
    }
    return ws;
}

WlrootsWorkspace::WlrootsWorkspace(std::unique_ptr<WlrToplevels> toplevels, QString recordFile,
                                   std::shared_ptr<DesktopEntryIndex> entries, AppLog &appLog)
    : list(std::move(toplevels)), recordPath(std::move(recordFile)), index(std::move(entries)),
      log(appLog) {
    // Orvane's windows run on XWayland, where the compositor names them by their X11 class:
    // the program's name, or the application's.
    const QStringList args = QCoreApplication::arguments();
    for (const QString &name :
         {QCoreApplication::applicationName(), QGuiApplication::desktopFileName(),
          args.isEmpty() ? QString() : QFileInfo(args.front()).fileName()})
        if (!name.isEmpty() && !ownNames.contains(name, Qt::CaseInsensitive))
            ownNames << name;

    for (const auto &[id, t] : list->toplevels())
        windows.emplace(id, describe(t));
    // Until the user moves the focus, what is on screen stands in the list's order, the
    // active window last.
    std::optional<quint64> active;
    for (const auto &[id, w] : windows) {
        if (w.state.activated && !w.own && !w.nameless)
            lastActivated[w.app] = id;
        if (w.state.activated)
            active = id;
        else if (!w.state.minimized)
            recency.push_back(id);
    }
    if (active)
        recency.push_back(*active);
    connect(list.get(), &WlrToplevels::changed, this, &WlrootsWorkspace::changed);
    connect(list.get(), &WlrToplevels::closed, this, &WlrootsWorkspace::closed);
    connect(list.get(), &WlrToplevels::lost, this, &WlrootsWorkspace::lost);
}

WlrootsWorkspace::~WlrootsWorkspace() {
    // Nothing may reach the guard any more: it is going away around this workspace.
    blockSignals(true);
    QObject::disconnect(list.get(), nullptr, this, nullptr);
    if (broken || hiddenByUs.empty())
        return;
    // Minimised windows are easy to find again, but they were not the user's doing: show them
    // now. Should the compositor not answer in time, the record keeps them for the next start.
    std::set<qint32> apps;
    for (quint64 id : hiddenByUs)
        if (const auto it = windows.find(id); it != windows.end())
            apps.insert(it->second.app);
    const std::vector<WlrHiddenWindow> before = hiddenWindows();
    for (qint32 app : apps)
        unhide(app);
    if (!list->sync(farewellTimeoutMs) && !recordPath.isEmpty())
        writeWlrHiddenRecord(recordPath, {list->displayName(), list->compositorPid(), before});
}

// --- What the compositor says --------------------------------------------------------------

bool WlrootsWorkspace::isOwn(const QString &rawAppId) const {
    return !rawAppId.isEmpty() && ownNames.contains(rawAppId, Qt::CaseInsensitive);
}

qint32 WlrootsWorkspace::numberFor(const QString &key) {
    // Kept for the whole run: an app that opens again later is the same app to the guard.
    if (const auto it = numbers.find(key); it != numbers.end())
        return it->second;
    const qint32 n = nextNumber++;
    numbers.emplace(key, n);
    return n;
}

WlrootsWorkspace::Window WlrootsWorkspace::describe(const WlrToplevel &t) {
    Window w;
    w.state = t;
    w.own = isOwn(t.appId);
    // A window without an app id cannot be told from Orvane's own (Mir gives XWayland windows
    // none); the X11 view sees those, by process.
    w.nameless = t.appId.isEmpty();
    WindowHints hints;
    // A Wayland app id is the desktop entry's id by convention; where it is not, it plays the
    // window class's part (entries name it in StartupWMClass). An XWayland window's is its
    // class.
    hints.gtkApplicationId = t.appId;
    hints.wmClassClass = t.appId;
    w.identity = resolveAppIdentity(hints, *index);
    // One app per resolved id, so an app whose windows name it in two ways is still one.
    w.app = numberFor(w.identity.appId.isEmpty() ? QStringLiteral("#%1").arg(t.id)
                                                 : QStringLiteral("app:") + w.identity.appId);
    return w;
}

bool WlrootsWorkspace::minimizeInFlight() const {
    return std::any_of(windows.begin(), windows.end(), [](const auto &entry) {
        return entry.second.minimizeSent && !entry.second.state.minimized;
    });
}

// Some compositors (Mir) hand the focus of a window that is minimised to the window active
// before it, and show that one again if it was minimised too. So the focus goes first to the
// window the user had in front most lately among those that stay on screen, as a compositor
// that skips minimised windows would hand it on.
void WlrootsWorkspace::handFocusOn(const std::set<quint64> &leaving) {
    bool activeLeaves = false;
    for (quint64 id : leaving)
        if (const auto it = windows.find(id); it != windows.end() && it->second.state.activated)
            activeLeaves = true;
    if (!activeLeaves)
        return;
    for (auto r = recency.rbegin(); r != recency.rend(); ++r) {
        const auto it = windows.find(*r);
        if (it == windows.end() || leaving.contains(*r) || it->second.state.minimized ||
            it->second.minimizeSent || it->second.state.appId.isEmpty())
            continue;
        list->activate(*r);
        return;
    }
}

void WlrootsWorkspace::changed(const WlrToplevel &now, const std::optional<WlrToplevel> &before) {
    if (broken)
        return;
    const auto it = windows.find(now.id);
    const bool known = it != windows.end();
    Window next;
    if (!known || it->second.state.appId != now.appId) {
        if (!known)
            index->reloadIfChanged();
        next = describe(now);
        if (known) {
            next.minimizeSent = it->second.minimizeSent;
            next.showSent = it->second.showSent;
        }
    } else {
        next = it->second;
        next.state = now;
    }
    if (next.state.minimized)
        next.minimizeSent = false;
    const bool askedToShow = next.showSent;
    if (!next.state.minimized)
        next.showSent = false;
    const qint32 app = next.app;
    bool appKnown = false;
    for (const auto &[id, w] : windows)
        appKnown = appKnown || (w.app == app && id != now.id);
    // Shown again while a minimise of ours was on its way, and not at our asking: the
    // compositor handed the focus on to it. Nobody reached it, so nothing is reported; it goes
    // back out of sight when another window can take the focus (else hiding it would only
    // show the next one, round and round), and stays in the record as it was.
    const bool handedBack =
        before && before->minimized && !now.minimized && !askedToShow && minimizeInFlight();
    windows[now.id] = next;
    if (now.activated && !now.minimized) {
        std::erase(recency, now.id);
        recency.push_back(now.id);
    }
    if (next.own || next.nameless)
        return;
    if (handedBack) {
        handFocusOn({now.id});
        const bool elsewhere = std::any_of(windows.begin(), windows.end(), [&](const auto &e) {
            return e.first != now.id && !e.second.state.minimized && !e.second.minimizeSent &&
                   !e.second.state.appId.isEmpty();
        });
        if (elsewhere) {
            windows[now.id].minimizeSent = true;
            list->minimize(now.id);
            return;
        }
        if (hiddenByUs.erase(now.id))
            saveRecord();
        return;
    }

    if (next.state.activated && !next.state.minimized)
        lastActivated[app] = now.id;
    if (before && before->minimized && !now.minimized && hiddenByUs.erase(now.id))
        saveRecord(); // the user (or our own unhide) showed it: no longer ours to show

    if (!known || !before) {
        if (appKnown)
            Q_EMIT appUnhidden(app);
        else
            Q_EMIT appLaunched(app);
        if (broken)
            return;
        if (now.activated && !now.minimized)
            Q_EMIT appActivated(app);
        return;
    }
    if (before->minimized && !now.minimized) {
        Q_EMIT appUnhidden(app);
        if (broken)
            return;
    }
    if (now.activated && !now.minimized && (!before->activated || before->minimized))
        Q_EMIT appActivated(app);
}

void WlrootsWorkspace::closed(const WlrToplevel &last) {
    const auto it = windows.find(last.id);
    if (it == windows.end())
        return;
    const qint32 app = it->second.app;
    windows.erase(it);
    std::erase(recency, last.id);
    if (const auto l = lastActivated.find(app); l != lastActivated.end() && l->second == last.id)
        lastActivated.erase(l);
    if (hiddenByUs.erase(last.id))
        saveRecord();
}

void WlrootsWorkspace::lost(const QString &why) {
    if (broken)
        return;
    broken = true;
    windows.clear();
    hiddenByUs.clear(); // the record keeps them for the next start
    lastActivated.clear();
    log.error(LogArea::blocking,
              QStringLiteral("Lost the compositor's list of windows (%1): other apps are no "
                             "longer hidden")
                  .arg(why));
}

// --- What the guard asks ------------------------------------------------------------------

std::vector<const WlrootsWorkspace::Window *> WlrootsWorkspace::windowsOf(qint32 pid) const {
    std::vector<const Window *> out;
    for (const auto &[id, w] : windows)
        if (w.app == pid && !w.own && !w.nameless)
            out.push_back(&w);
    return out;
}

std::optional<WorkspaceApp> WlrootsWorkspace::makeApp(qint32 pid) const {
    const std::vector<const Window *> mine = windowsOf(pid);
    if (mine.empty())
        return std::nullopt;
    WorkspaceApp app;
    app.pid = pid;
    app.appId = mine.front()->identity.appId;
    app.name = mine.front()->identity.name;
    for (const Window *w : mine)
        for (const QString &id : QStringList{w->identity.appId} + w->identity.aliases)
            if (!id.isEmpty() && id != app.appId && !app.aliases.contains(id))
                app.aliases << id;
    // The protocol lists the windows a taskbar shows: every one is ordinary.
    app.regular = true;
    bool allHidden = true;
    for (const Window *w : mine) {
        allHidden = allHidden && w->state.minimized;
        if (w->state.activated && !w->state.minimized) {
            app.active = true;
            // In front while its minimise is on its way: the block beginning, or the
            // compositor handing the focus on as it minimises, not the user reaching it.
            app.activeBeforeHidden = app.activeBeforeHidden || w->minimizeSent;
        }
    }
    app.hidden = allHidden;
    return app;
}

std::vector<WorkspaceApp> WlrootsWorkspace::runningApps() const {
    std::vector<WorkspaceApp> apps;
    std::set<qint32> seen;
    for (const auto &[id, w] : windows)
        if (!w.own && !w.nameless && seen.insert(w.app).second)
            if (auto app = makeApp(w.app))
                apps.push_back(std::move(*app));
    return apps;
}

std::optional<WorkspaceApp> WlrootsWorkspace::app(qint32 pid) const {
    return makeApp(pid);
}

std::optional<WorkspaceApp> WlrootsWorkspace::frontmost() const {
    for (const auto &[id, w] : windows)
        if (!w.own && !w.nameless && w.state.activated && !w.state.minimized)
            return makeApp(w.app);
    return std::nullopt;
}

void WlrootsWorkspace::hide(qint32 pid) {
    if (broken || pid < firstAppNumber)
        return;
    std::set<quint64> leaving;
    for (const auto &[id, w] : windows)
        if (w.app == pid && !w.own && !w.nameless && !w.state.minimized && !w.minimizeSent)
            leaving.insert(id);
    if (leaving.empty())
        return;
    handFocusOn(leaving);
    for (quint64 id : leaving) {
        windows[id].minimizeSent = true;
        windows[id].showSent = false;
        hiddenByUs.insert(id);
        list->minimize(id);
    }
    saveRecord();
}

void WlrootsWorkspace::unhide(qint32 pid) {
    if (broken || pid < firstAppNumber)
        return;
    bool changed = false;
    for (auto it = hiddenByUs.begin(); it != hiddenByUs.end();) {
        const auto w = windows.find(*it);
        if (w == windows.end() || w->second.app != pid) {
            ++it;
            continue;
        }
        if (w->second.state.minimized || w->second.minimizeSent) {
            w->second.minimizeSent = false;
            w->second.showSent = true;
            list->unminimize(*it);
        }
        // else the user brought it back already
        it = hiddenByUs.erase(it);
        changed = true;
    }
    if (changed)
        saveRecord();
}

void WlrootsWorkspace::activate(qint32 pid) {
    if (broken || pid < firstAppNumber)
        return;
    std::optional<quint64> target;
    if (const auto l = lastActivated.find(pid);
        l != lastActivated.end() && windows.contains(l->second))
        target = l->second;
    for (const auto &[id, w] : windows)
        if (!target && w.app == pid && !w.own && !w.nameless)
            target = id;
    if (!target)
        return;
    windows[*target].showSent = true;
    list->activate(*target); // the compositor shows a minimised window as it activates it
}

QIcon WlrootsWorkspace::icon(qint32 pid) const {
    for (const Window *w : windowsOf(pid))
        if (QIcon themed = desktopIcon(w->identity.icon); !themed.isNull())
            return themed;
    return {};
}

std::vector<WlrHiddenWindow> WlrootsWorkspace::hiddenWindows() const {
    std::vector<WlrHiddenWindow> out;
    for (quint64 id : hiddenByUs)
        if (const auto it = windows.find(id); it != windows.end())
            out.push_back({it->second.state.appId, it->second.state.title});
    return out;
}

// --- The record -------------------------------------------------------------------------------

void WlrootsWorkspace::saveRecord() {
    if (recordPath.isEmpty())
        return;
    const WlrHiddenRecord record{list->displayName(), list->compositorPid(), hiddenWindows()};
    if (auto written = writeWlrHiddenRecord(recordPath, record); !written) {
        if (!recordFailed)
            log.error(LogArea::blocking,
                      QString::fromStdString(written.error().message) +
                          QStringLiteral(": should Orvane stop unexpectedly, windows it hid stay "
                                         "minimised"));
        recordFailed = true;
    } else {
        recordFailed = false;
    }
}

void WlrootsWorkspace::restoreFromRecord(const WlrHiddenRecord &record) {
    if (record.display != list->displayName() || record.compositorPid != list->compositorPid()) {
        // Another compositor's windows: what is minimised now is the user's.
        log.info(LogArea::blocking,
                 QStringLiteral("Dropped the record of %1 hidden windows of an earlier session")
                     .arg(record.windows.size()));
        saveRecord();
        return;
    }
    // Each recorded window takes one minimised window of its app id, the one with its title
    // first: the protocol keeps no name for a window across connections.
    std::set<quint64> taken;
    QStringList names;
    const auto pick = [&](const WlrHiddenWindow &h, bool sameTitle) -> std::optional<quint64> {
        for (const auto &[id, w] : windows)
            if (!w.own && !w.nameless && w.state.minimized && !taken.contains(id) &&
                w.state.appId == h.appId && (!sameTitle || w.state.title == h.title))
                return id;
        return std::nullopt;
    };
    std::vector<const WlrHiddenWindow *> untitled;
    for (const WlrHiddenWindow &h : record.windows) {
        if (const auto id = pick(h, true)) {
            taken.insert(*id);
            names << describeWindow(h);
        } else {
            untitled.push_back(&h);
        }
    }
    for (const WlrHiddenWindow *h : untitled)
        if (const auto id = pick(*h, false)) {
            taken.insert(*id);
            names << describeWindow(*h);
        }
    if (!names.isEmpty())
        log.info(LogArea::blocking,
                 QStringLiteral("Showing again what Orvane hid before it last stopped: ") +
                     names.join(QStringLiteral(", ")));
    for (quint64 id : taken) {
        windows[id].showSent = true;
        list->unminimize(id);
    }
    saveRecord(); // nothing is hidden by this run yet: the record goes
}

// --- The guard's entry ------------------------------------------------------------------------

NativeGuardBackend wlrootsGuardBackend() {
    NativeGuardBackend backend;
    backend.kind = GuardBackend::wlroots;
    // Any Wayland session with a display to connect to: whether the compositor offers the
    // protocol only the connection can tell, and the desktops that have a way of their own come
    // before this one.
    backend.fits = [](const GuardEnvironment &env) {
        return env.wayland && !env.waylandDisplay.isEmpty();
    };
    backend.open = [](const GuardEnvironment &env, std::shared_ptr<DesktopEntryIndex> index,
                      AppLog &log) -> orvane::Result<std::unique_ptr<Workspace>> {
        auto ws = WlrootsWorkspace::open(env.waylandDisplay, std::move(index), log);
        if (!ws)
            return orvane::fail(ws.error());
        return std::unique_ptr<Workspace>(std::move(*ws));
    };
    // The X11 view is merged in for the XWayland apps: not every compositor names them here
    // (Mir gives them no app id), and only the X11 view knows their processes, and so which
    // are Orvane's. Where the compositor does name them, an XWayland app is listed by both
    // views; hiding and showing it through either does the same to its windows.
    backend.coversXWayland = false;
    return backend;
}

} // namespace orvane::app
