#pragma once

#include "orvane/util/result.h"
#include "platform/apps/appidentity.h"
#include "platform/guard/guardfactory.h"
#include "platform/ports/workspace.h"
#include "platform/wayland/wlroots/wlrhiddenrecord.h"
#include "platform/wayland/wlroots/wlrtoplevels.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvane::app {

class AppLog;
class DesktopEntryIndex;

// The running apps of a compositor that lists its windows through the wlr-foreign-toplevel
// protocol (wlroots desktops other than sway, and others that offer it): the protocol lists
// them with their app ids, minimises them, and says which one is activated as it changes.
// Windows without an app id are left to the X11 view merged beside this one.
//
// The protocol names no process. An app here is what its windows' app id resolves to through
// the desktop entries, and the guard's "pid" for it is a number this workspace gives each such
// app (above any real process id, so it never names a process): every window of one app id
// is one app to the guard, as two processes of one app are one app in a block's list anyway.
// Orvane's own windows (on XWayland, under its own class) are left out entirely, since the
// protocol cannot tell them by process.
//
// "hide" minimises each window of the app; "unhide" shows again exactly those. What is
// minimised is also kept on disk, so the windows come back at the next start when Orvane did
// not stop in order.
class WlrootsWorkspace final : public Workspace {
    Q_OBJECT
public:
    // Connects to the display and reads its windows; an error that says why when the
    // compositor does not offer the protocol. Windows that an earlier run on this compositor
    // minimised and did not show again come back now.
    [[nodiscard]] static orvane::Result<std::unique_ptr<WlrootsWorkspace>>
    open(const QByteArray &display, std::shared_ptr<DesktopEntryIndex> index, AppLog &log,
         const QString &recordPath = wlrHiddenRecordPath());
    ~WlrootsWorkspace() override;

    std::vector<WorkspaceApp> runningApps() const override;
    std::optional<WorkspaceApp> app(qint32 pid) const override;
    std::optional<WorkspaceApp> frontmost() const override;
    void hide(qint32 pid) override;
    void unhide(qint32 pid) override;
    void activate(qint32 pid) override;
    QIcon icon(qint32 pid) const override;

    // The windows minimised by this workspace and not yet shown again, as in the record.
    std::vector<WlrHiddenWindow> hiddenWindows() const;
    // The toplevel list it reads (the benchmark waits on it).
    WlrToplevels &toplevels() { return *list; }

    // The numbers given to apps start above the largest process id Linux hands out.
    static constexpr qint32 firstAppNumber = 1 << 23;

private:
    struct Window {
        WlrToplevel state;
        AppIdentity identity;
        qint32 app = 0;
        bool own = false;
        bool nameless = false; // no app id: left to the X11 view
        // A minimise was asked and the compositor has not yet shown it done.
        bool minimizeSent = false;
        // A show was asked (by unhide or activate) and not yet done.
        bool showSent = false;
    };

    WlrootsWorkspace(std::unique_ptr<WlrToplevels> list, QString recordPath,
                     std::shared_ptr<DesktopEntryIndex> index, AppLog &log);

    void changed(const WlrToplevel &now, const std::optional<WlrToplevel> &before);
    void closed(const WlrToplevel &last);
    void lost(const QString &why);
    Window describe(const WlrToplevel &t);
    qint32 numberFor(const QString &key);
    bool isOwn(const QString &rawAppId) const;
    std::vector<const Window *> windowsOf(qint32 pid) const;
    std::optional<WorkspaceApp> makeApp(qint32 pid) const;
    bool minimizeInFlight() const;
    void handFocusOn(const std::set<quint64> &leaving);
    void restoreFromRecord(const WlrHiddenRecord &record);
    void saveRecord();

    std::unique_ptr<WlrToplevels> list;
    QString recordPath;
    std::shared_ptr<DesktopEntryIndex> index;
    AppLog &log;
    std::map<quint64, Window> windows; // by the list's id, which follows the compositor's order
    std::map<QString, qint32> numbers;
    qint32 nextNumber = firstAppNumber;
    std::set<quint64> hiddenByUs;
    std::map<qint32, quint64> lastActivated;
    std::vector<quint64> recency; // windows in the order they were last activated, latest last
    QStringList ownNames;
    bool broken = false;
    bool recordFailed = false;
};

// The guard's entry for any Wayland session whose compositor offers the foreign-toplevel
// protocol and that no desktop before it in the table took.
NativeGuardBackend wlrootsGuardBackend();

} // namespace orvane::app
