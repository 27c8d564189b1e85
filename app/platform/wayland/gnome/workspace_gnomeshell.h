#pragma once

#include "orvane/util/result.h"
#include "platform/apps/appidentity.h"
#include "platform/ports/workspace.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <map>
#include <memory>
#include <set>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace orvane::app {

class AppLog;
class DesktopEntryIndex;

// The native Wayland apps of a GNOME Shell session, through Orvane's extension inside the
// shell: its list of windows (with the desktop entry the shell matched, the window class and
// process id) is kept up to date from the signals it sends as windows open, change, close and
// take the focus; hiding and showing are requests to it, sent without waiting. The shell lists
// the XWayland windows too, and only the shell can show them again once minimised: mutter
// leaves an iconic X window mapped, so a map request does nothing. When the extension goes away
// (turned off, the shell restarting) the workspace shows no apps until it comes back, then reads
// the list anew.
class GnomeShellWorkspace final : public Workspace {
    Q_OBJECT
public:
    // Asks the extension for its windows on `bus`, which must be the connection that owns
    // Orvane's bus name: the extension answers nobody else. A serviceFailed error that says
    // why when the extension is not running (not installed, waiting for the next login, turned
    // off) or refuses to answer.
    [[nodiscard]] static orvane::Result<std::unique_ptr<GnomeShellWorkspace>>
    open(QDBusConnection bus, std::shared_ptr<DesktopEntryIndex> index, AppLog &log);
    ~GnomeShellWorkspace() override;

    std::vector<WorkspaceApp> runningApps() const override;
    std::optional<WorkspaceApp> app(qint32 pid) const override;
    std::optional<WorkspaceApp> frontmost() const override;
    void hide(qint32 pid) override;
    void unhide(qint32 pid) override;
    void activate(qint32 pid) override;
    QIcon icon(qint32 pid) const override;

private Q_SLOTS:
    // Targets of the extension's signals (Qt 6.4 matches bus signals to slots by signature).
    void onWindowChanged(const QVariantMap &window);
    void onWindowClosed(qulonglong id);
    void onFocused(qulonglong id);

private:
    struct Window {
        quint64 id = 0;
        qint32 pid = 0;
        bool regular = false;
        bool minimised = false;
        AppIdentity identity;
        // When we asked the extension to minimise it, until the shell says it did.
        std::optional<double> hideSentAt;
        // The place in the order of the shell's news when it was last minimised.
        quint64 minimisedAt = 0;
    };

    GnomeShellWorkspace(QDBusConnection bus, std::shared_ptr<DesktopEntryIndex> index, AppLog &log);
    void listen();
    void take(const QDBusMessage &reply);
    void extensionGone();
    void extensionBack();
    // Fetches the whole list without waiting for it; logs `taken` when it comes.
    void askForWindows(const QString &taken);
    // Notes what a window says about itself; false for what names no process.
    bool read(const QVariantMap &fields, Window &out) const;
    std::optional<WorkspaceApp> makeApp(qint32 pid) const;
    std::vector<const Window *> windowsOf(qint32 pid) const;
    void request(const QString &method, const QVariantList &arguments);

    QDBusConnection bus;
    std::shared_ptr<DesktopEntryIndex> index;
    AppLog &log;
    std::unique_ptr<QDBusServiceWatcher> watcher;
    bool present = true;
    // Windows by the shell's id, which grows with each new window: in the order they opened.
    std::map<quint64, Window> windows;
    quint64 focus = 0;
    // The order of the shell's news: each change the workspace hears of takes the next number.
    quint64 news = 0;
    quint64 focusChangedAt = 0;
    std::map<qint32, std::set<quint64>> minimisedByUs;
    std::map<qint32, quint64> lastActiveWindow;
    bool reportedFailure = false;
};

} // namespace orvane::app
