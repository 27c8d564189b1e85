#pragma once

#include "orvane/util/result.h"
#include "platform/apps/appidentity.h"
#include "platform/guard/guardfactory.h"
#include "platform/ports/workspace.h"
#include "platform/wayland/sway/swayhiddenrecord.h"
#include "platform/wayland/sway/swayipc.h"
#include "platform/wayland/sway/swaysocket.h"
#include "platform/wayland/sway/swaytree.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvane::app {

class AppLog;
class DesktopEntryIndex;

// The running apps of a sway desktop, native Wayland and XWayland alike, through sway's IPC
// socket on the GUI thread: the tree read once, then kept up to date from window events, and
// read again after the changes an event does not describe whole (a move, a new window's place).
//
// sway has no minimised state: it ignores the minimise request of the foreign-toplevel
// protocol and, for XWayland windows, marks the window iconic while it stays on screen. Its
// way to put a window out of sight is the scratchpad, so "hide" moves each ordinary window
// there and "unhide" puts back exactly those windows on the workspace they came from, tiled
// or floating and full screen as they were. What is hidden is also kept on disk, so the
// windows come back at the next start when Orvane did not stop in order; an orderly end
// brings them back at once, as the scratchpad is easy to lose track of. Windows of this
// process are never touched.
class SwayWorkspace final : public Workspace {
    Q_OBJECT
public:
    // Connects to sway's IPC socket, subscribes to its window and workspace events and reads
    // the tree, waiting for those answers; an error that says why when sway does not answer.
    // Windows that an earlier run of Orvane hid and did not show again come back now.
    [[nodiscard]] static orvane::Result<std::unique_ptr<SwayWorkspace>>
    open(const QString &socketPath, std::shared_ptr<DesktopEntryIndex> index, AppLog &log,
         const QString &recordPath = swayHiddenRecordPath());
    ~SwayWorkspace() override;

    std::vector<WorkspaceApp> runningApps() const override;
    std::optional<WorkspaceApp> app(qint32 pid) const override;
    std::optional<WorkspaceApp> frontmost() const override;
    void hide(qint32 pid) override;
    void unhide(qint32 pid) override;
    void activate(qint32 pid) override;
    QIcon icon(qint32 pid) const override;

    // The windows hidden by this workspace and not yet shown again, as in the record.
    std::vector<SwayHiddenWindow> hiddenWindows() const;

private:
    struct Window {
        SwayWindow sway;
        AppIdentity identity;
        bool regular = true;
        // A tree has shown where the window is; a new one's workspace is a guess until then.
        bool placedByTree = false;
        // A move to the scratchpad was sent and not yet answered.
        bool hideSent = false;
        // Sent back to its workspace; no tree read since says where it is.
        bool restoreSent = false;
        quint64 restoreSerial = 0;
    };
    struct Hidden {
        SwayHiddenWindow place;
        // The window was new and no tree had placed it yet: the focused workspace stands in
        // until a tree read before the hide shows where it was.
        bool guessed = false;
        quint64 hideSerial = 0;
    };
    // Called with the reply and the serial number of its request.
    using ReplyHandler = std::function<void(const swayipc::Message &, quint64)>;

    SwayWorkspace(QString socketPath, QString recordPath, std::shared_ptr<DesktopEntryIndex> index,
                  AppLog &log);

    orvane::Result<void> connectNow();
    quint64 send(quint32 type, const QByteArray &payload, ReplyHandler onReply);
    void readSocket();
    void handle(const swayipc::Message &message);
    void handleWindowEvent(const SwayWindowEvent &event);
    void applyTree(const SwayTree &tree, quint64 serial);
    void requestTree();
    quint64 runCommands(const QStringList &commands, std::function<void(size_t, bool)> outcome);
    void flushNotifications();
    void restoreFromRecord(const SwayHiddenRecord &record);
    QStringList restoreCommands(const Hidden &hidden) const;
    void saveRecord();
    void streamBroken(const QString &why);
    void lostConnection(const QString &why);

    Window &upsert(const SwayWindow &w);
    AppIdentity identify(const SwayWindow &w) const;
    std::vector<const Window *> windowsOf(qint32 pid) const;
    std::optional<WorkspaceApp> makeApp(qint32 pid) const;

    QString socketPath;
    QString recordPath;
    std::shared_ptr<DesktopEntryIndex> index;
    AppLog &log;
    std::unique_ptr<SwaySocket> socket;
    swayipc::Reader reader;
    std::deque<std::pair<quint64, ReplyHandler>> replies;
    quint64 nextSerial = 1;
    bool broken = false;
    bool closing = false;
    int reconnects = 0;
    bool treeAsked = false;
    bool treeDirty = false;
    bool haveTree = false;
    bool recordFailed = false;

    std::vector<qint64> order; // the tree's order
    std::map<qint64, Window> windows;
    qint64 focusedCon = 0;
    QString focusedWorkspace;
    std::map<qint64, Hidden> hiddenByUs;
    std::map<qint32, qint64> lastFocused;

    NewsBatch pending;
};

// The guard's entry for sway: fits when $SWAYSOCK names a socket.
NativeGuardBackend swayGuardBackend();

} // namespace orvane::app
