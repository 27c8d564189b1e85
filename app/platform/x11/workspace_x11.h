#pragma once

#include "orvane/util/result.h"
#include "platform/apps/appidentity.h"
#include "platform/ports/workspace.h"

#include <QByteArray>
#include <QImage>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include <xcb/xcb.h>

class QSocketNotifier;

namespace orvane::app {

class AppLog;
class DesktopEntryIndex;

// The images of a _NET_WM_ICON value: width, height, then width × height ARGB pixels, one image
// after another. Stops at the first entry that does not fit.
std::vector<QImage> netWmIconImages(const std::vector<quint32> &data);

// The running apps of an X11 desktop, on a connection of its own so it never waits behind the
// toolkit's: the window manager's client list grouped into apps by process id (X-Resource,
// else _NET_WM_PID), hiding by iconifying each ordinary window (WM_CHANGE_STATE), showing by
// mapping exactly the windows it iconified, activating through _NET_ACTIVE_WINDOW. Changes of
// the root's _NET_CLIENT_LIST and _NET_ACTIVE_WINDOW and of each client's WM_STATE arrive as
// PropertyNotify and are turned into the workspace notifications as they come. Windows of this
// process are never touched.
class X11Workspace final : public Workspace {
    Q_OBJECT
public:
    // Connects to `display` (empty: $DISPLAY); a serviceFailed error that says why when the
    // display cannot be reached.
    [[nodiscard]] static orvane::Result<std::unique_ptr<X11Workspace>>
    open(const QByteArray &display, std::shared_ptr<DesktopEntryIndex> index, AppLog &log);
    ~X11Workspace() override;

    // A window manager announces itself on the root (_NET_SUPPORTING_WM_CHECK); without one,
    // iconify requests go unanswered.
    bool hasWindowManager() const;

    std::vector<WorkspaceApp> runningApps() const override;
    std::optional<WorkspaceApp> app(qint32 pid) const override;
    std::optional<WorkspaceApp> frontmost() const override;
    void hide(qint32 pid) override;
    void unhide(qint32 pid) override;
    void activate(qint32 pid) override;
    QIcon icon(qint32 pid) const override;

    // Waits for the server to answer everything sent so far, then handles what it sent.
    void sync();

    // Keeps what this workspace iconified in a record at `path` for as long as it is, and
    // shows again now what an earlier run left there on this X server. For XWayland under a
    // compositor whose own view is merged beside this one, where nothing else brings those
    // windows back after a crash of Orvane; an X11 session's guard does without.
    void keepHiddenRecord(const QString &path);

private:
    struct Atoms;
    struct Client {
        quint32 window = 0;
        qint32 pid = 0;
        bool appWindow = false;
        bool iconic = false;
        AppIdentity identity;
        // When an iconify request was sent and not yet answered; events for one new window
        // come in bursts and each would otherwise send one.
        std::optional<double> iconifySentAt;
        // WM_STATE changed after that request was sent. A window the window manager iconified
        // and showed again before we read its state reads as normal, just as it did before.
        bool stateChangedSinceIconify = false;
        // Server time of the last WM_STATE change, and of the one that answered our iconify
        // request while the window stays iconic.
        xcb_timestamp_t stateChangedAt = 0;
        std::optional<xcb_timestamp_t> iconifiedAt;
    };

    X11Workspace(xcb_connection_t *connection, int screen, std::shared_ptr<DesktopEntryIndex> index,
                 AppLog &log);

    void readEvents();
    void readLater() const;
    void note(const xcb_generic_event_t *event);
    void applyChanges();
    void updateClientList();
    void readClientDetails(std::vector<Client *> &fresh);
    void readWindowState(Client &client);
    void readActiveWindow();
    void lostConnection();
    std::optional<WorkspaceApp> makeApp(qint32 pid) const;
    std::vector<const Client *> clientsOf(qint32 pid) const;
    std::optional<quint32> windowToActivate(qint32 pid) const;
    void saveRecord();
    void sendToRoot(quint32 window, quint32 type, std::initializer_list<quint32> data);

    xcb_connection_t *conn;
    quint32 root = 0;
    std::unique_ptr<Atoms> atoms;
    std::shared_ptr<DesktopEntryIndex> index;
    AppLog &log;
    std::unique_ptr<QSocketNotifier> notifier;
    bool xres = false;
    bool broken = false;

    std::vector<quint32> order; // the client list, as the window manager orders it
    std::unordered_map<quint32, Client> clients;
    quint32 activeWindow = 0;
    // Server time of the last change of _NET_ACTIVE_WINDOW.
    xcb_timestamp_t activeChangedAt = 0;
    std::map<qint32, std::set<quint32>> minimisedByUs;
    std::map<qint32, quint32> lastActiveWindow;
    QString recordPath;
    QString displayName;
    qint64 serverPid = 0; // tells this X server from a later one on the same display
    bool recordFailed = false;

    // What arrived since the last applyChanges().
    bool listDirty = false;
    bool activeDirty = false;
    std::set<quint32> stateDirty;
    std::set<quint32> kindDirty;
    std::set<quint32> identityDirty;
    // Notifications to send once the picture is up to date.
    NewsBatch pending;
};

} // namespace orvane::app
