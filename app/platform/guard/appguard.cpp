/*
 * Keeps the apps that a block forbids hidden, using workspace signals and a periodic sweep.
 * apply() turns a profile into a deny list or an allow list, and isBlocked() reads it for the
 * decisions of userReached(), recheck() and sweepAll(). Blocked apps go to block(), which hides
 * them, records them in hiddenByUs and moves the focus away. clear() stops the signals and the
 * sweep before showing the recorded apps again.
 */
#include "platform/guard/appguard.h"

#include "content/appinfo.h"
#include "platform/log/applog.h"

#include <QPointer>
#include <QStringList>

namespace orvane::app {

namespace {

constexpr double sweepInterval = 1.5;
constexpr double sweepTolerance = 0.3;
constexpr double reportLimit = 2.0;
// Both delays, in seconds, count from the same blocked activation, so the second check comes 1 s
// after it, not 1.25 s.
constexpr double firstRecheck = 0.25;
constexpr double secondRecheck = 1.0;

// ["a", "b"]: sorted, quoted, comma-separated.
QString listText(const std::set<QString> &ids) {
    QStringList quoted;
    for (const QString &id : ids) // std::set is already in ascending order
        quoted << QLatin1Char('"') + id + QLatin1Char('"');
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

std::set<QString> toIds(const std::set<std::string> &ids) {
    std::set<QString> out;
    for (const std::string &id : ids)
        out.insert(QString::fromStdString(id));
    return out;
}

bool namesAny(const WorkspaceApp &app, const std::set<QString> &ids) {
    if (ids.contains(app.appId))
        return true;
    for (const QString &alias : app.aliases)
        if (ids.contains(alias))
            return true;
    return false;
}

} // namespace

AppGuard::AppGuard(std::unique_ptr<Workspace> workspace, AppLog &appLog,
                   std::shared_ptr<Timers> guardTimers, QObject *parent)
    : QObject(parent), ws(std::move(workspace)), log(appLog), timers(std::move(guardTimers)) {}

void AppGuard::logInfo(const QString &message) const {
    log.info(LogArea::blocking, message);
}

// Destroying the guard releases its fields and shows nothing again; the connections go with
// the workspace.
AppGuard::~AppGuard() = default;

// Built on the first call and shared from then on. It starts from fileManagers(), so an app that
// may take the focus can never be one that the rules block.
const std::set<QString> &AppGuard::alwaysAllowed() {
    static const std::set<QString> ids = [] {
        std::set<QString> set = fileManagers();
        for (const char *id :
             {// settings
              "org.gnome.Settings", "gnome-control-center", "systemsettings",
              "xfce-settings-manager",
              // password managers
              "org.gnome.seahorse.Application", "seahorse", "org.keepassxc.KeePassXC", "keepassxc",
              "1password", "bitwarden", "com.bitwarden.desktop"})
            set.insert(QString::fromLatin1(id));
        set.insert(AppInfo::appId());
        return set;
    }();
    return ids;
}

const std::set<QString> &AppGuard::fileManagers() {
    static const std::set<QString> ids = [] {
        std::set<QString> set;
        for (const char *id : {"org.gnome.Nautilus", "nautilus", "org.kde.dolphin", "dolphin",
                               "thunar", "org.xfce.thunar", "pcmanfm", "nemo", "caja"})
            set.insert(QString::fromLatin1(id));
        return set;
    }();
    return ids;
}

// Either match is enough, so another process carrying our app id is treated as our own too.
bool AppGuard::isOwn(const WorkspaceApp &app) const {
    return app.pid == ws->ownPid() || app.appId == AppInfo::appId();
}

// whenActive asks what the rules say regardless of whether the guard is running. An app that is
// not regular or has no id is never blocked, whatever the lists hold.
bool AppGuard::isBlocked(const WorkspaceApp &app, bool whenActive) const {
    if (!(whenActive || active) || !app.regular || app.appId.isEmpty() || isOwn(app))
        return false;
    // The presence of the deny list selects the mode, not its size: an empty deny list blocks
    // nothing, whereas an allow list built from no ids blocks everything outside alwaysAllowed().
    // That set is tested again here because an app can match it through an alias.
    if (denied)
        return namesAny(app, *denied) && !namesAny(app, alwaysAllowed());
    return !namesAny(app, allowed);
}

void AppGuard::apply(const orvane::Profile &profile) {
    const std::set<QString> ids = toIds(profile.macBundleIDs);
    const QString name = QString::fromStdString(profile.name);
    profileId = profile.id;
    if (profile.mode == orvane::BlockMode::blockApps) {
        std::set<QString> deny;
        for (const QString &id : ids)
            if (!alwaysAllowed().contains(id))
                deny.insert(id);
        denied = std::move(deny);
        allowed.clear();
        logInfo(QStringLiteral("Apply \"%1\": block only %2").arg(name, listText(*denied)));
    } else {
        // Decided by the stored mode alone: a block without one is guarded by its allow list.
        denied.reset();
        allowed = ids;
        allowed.insert(alwaysAllowed().begin(), alwaysAllowed().end());
        logInfo(QStringLiteral("Apply \"%1\": allow only %2 + system apps")
                    .arg(name.isEmpty() ? QStringLiteral("all apps") : name, listText(ids)));
    }

    // On a switch of rules, apps that are now permitted are shown and forgotten, while those still
    // blocked stay hidden and recorded. The stored copy stands in when the workspace no longer
    // knows the process.
    for (auto it = hiddenByUs.begin(); it != hiddenByUs.end();) {
        const WorkspaceApp app = ws->app(it->first).value_or(it->second);
        if (isBlocked(app, true)) {
            ++it;
            continue;
        }
        ws->unhide(it->first);
        it = hiddenByUs.erase(it);
    }

    // A running guard keeps its connections and timer when the rules change; observing again would
    // handle each signal twice. The sweep below runs in both cases, so new rules take effect at
    // once.
    if (!active) {
        active = true;
        observe();
        // The timers are shared and may outlive the guard, so the callback holds a pointer that
        // turns null when the guard is destroyed.
        QPointer<AppGuard> self(this);
        sweep = timers->every(sweepInterval, sweepTolerance, [self] {
            if (self)
                self->sweepAll();
        });
    }
    sweepAll();
}

void AppGuard::observe() {
    const auto reached = [this](qint32 pid) { userReached(pid); };
    observers.push_back(connect(ws.get(), &Workspace::appActivated, this, reached));
    observers.push_back(connect(ws.get(), &Workspace::appLaunched, this, reached));
    observers.push_back(connect(ws.get(), &Workspace::appUnhidden, this, reached));
}

// Common handler for an app being activated, launched or unhidden. Permitted apps are shown if
// hidden and remembered as a focus target; blocked ones are hidden, perhaps reported, and checked
// again shortly after.
void AppGuard::userReached(qint32 pid) {
    if (!active)
        return;
    const std::optional<WorkspaceApp> app = ws->app(pid);
    if (!app)
        return;
    if (!isBlocked(*app, false)) {
        if (app->hidden && !isOwn(*app))
            ws->unhide(pid);
        if (app->regular && !isOwn(*app))
            lastAllowedApp = pid;
        return;
    }

    block(*app);

    // In front as the guard hid it: the block beginning (or the window manager passing the
    // focus on as it hides), not the user reaching the app.
    const bool tried = !app->activeBeforeHidden;
    // The limit is kept per app id, so several processes of one app share it, and only a report
    // renews the time. Tries at 10.0, 11.5 and 12.1 s give reports at 10.0 and 12.1, since 12.1 is
    // 2.1 s after the last report.
    const double now = timers->monotonicNow();
    const auto last = lastReported.find(app->appId);
    if (tried && (last == lastReported.end() || now - last->second > reportLimit)) {
        lastReported[app->appId] = now;
        if (onBlocked)
            onBlocked(BlockedTry{pid, app->appId, app->name, ws->icon(pid), profileId});
    }

    QPointer<AppGuard> self(this);
    for (double delay : {firstRecheck, secondRecheck})
        timers->after(delay, [self, pid] {
            if (self)
                self->recheck(pid);
        });
}

// Looks everything up afresh, because the guard may have stopped, the rules changed or the app
// quit during the delay. It hides without reporting a try and schedules no further checks.
void AppGuard::recheck(qint32 pid) {
    if (!active)
        return;
    const std::optional<WorkspaceApp> app = ws->app(pid);
    if (!app || !isBlocked(*app, false))
        return;
    if (!app->hidden || app->active)
        block(*app);
}

void AppGuard::block(const WorkspaceApp &app) {
    // The caller has checked the app is blocked, which never holds for this process; the check
    // stays here too because hiding our own windows would take away the only way out.
    if (isOwn(app))
        return;
    // Logs the first hiding of a process and any hiding while it is active, so repeats in the
    // background do not fill the log.
    if (!hiddenByUs.contains(app.pid) || app.active)
        logInfo(QStringLiteral("Hide %1 (pid %2, active %3)")
                    .arg(app.appId.isEmpty() ? QStringLiteral("?") : app.appId,
                         QString::number(app.pid),
                         app.active ? QStringLiteral("true") : QStringLiteral("false")));
    ws->hide(app.pid);
    hiddenByUs[app.pid] = app;

    // The passed app is a snapshot from before the hiding, so the workspace is also asked who is
    // in front now. Either answer is reason to move the focus.
    const std::optional<WorkspaceApp> front = ws->frontmost();
    if (app.active || (front && front->pid == app.pid))
        handOffFocus();
}

// Prefers the last permitted app, unless it has quit or is hidden, then takes the first running
// file manager. With neither, the focus stays where it is.
void AppGuard::handOffFocus() {
    if (lastAllowedApp) {
        const std::optional<WorkspaceApp> last = ws->app(*lastAllowedApp);
        if (last && !last->hidden && !isOwn(*last)) {
            ws->activate(last->pid);
            return;
        }
    }
    for (const WorkspaceApp &app : ws->runningApps())
        if (namesAny(app, fileManagers()) && !isOwn(app)) {
            ws->activate(app.pid);
            return;
        }
}

// An app that is hidden and not active is left alone; hidden but still active counts as needing
// another block().
void AppGuard::sweepAll() {
    if (!active)
        return;
    for (const WorkspaceApp &app : ws->runningApps())
        if (isBlocked(app, false) && !(app.hidden && !app.active))
            block(app);

    // A hidden app can still hold the front. If it is blocked, the focus moves on; if it is
    // permitted, it is shown, so the user is not left typing into an invisible window.
    const std::optional<WorkspaceApp> front = ws->frontmost();
    if (!front || !front->hidden || isOwn(*front))
        return;
    if (isBlocked(*front, false))
        handOffFocus();
    else
        ws->unhide(front->pid);
}

void AppGuard::clear() {
    logInfo(QStringLiteral("Clear: showing %1 hidden apps again").arg(hiddenByUs.size()));
    // Goes first, together with dropping the connections, so that the unhide calls below cannot
    // lead the guard to hide the same apps again.
    active = false;
    sweep.reset();
    for (const QMetaObject::Connection &c : observers)
        disconnect(c);
    observers.clear();
    lastAllowedApp.reset();
    lastReported.clear();
    for (const auto &[pid, app] : hiddenByUs)
        if (ws->app(pid)) // an app that has quit meanwhile is skipped
            ws->unhide(pid);
    hiddenByUs.clear();
}

void AppGuard::allow(const QString &appId) {
    // The lists change before the app is shown and activated, because the resulting signals run
    // through userReached(), which would hide it again under the old rules. The next apply()
    // rebuilds both lists and so ends the exception.
    allowed.insert(appId);
    if (denied)
        denied->erase(appId);
    for (const WorkspaceApp &app : ws->runningApps())
        if (app.hasId(appId) && !isOwn(app)) {
            ws->unhide(app.pid);
            ws->activate(app.pid);
        }
}

} // namespace orvane::app
