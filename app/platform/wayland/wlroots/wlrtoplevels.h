#pragma once

#include "orvane/util/result.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>

struct wl_seat;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace orvane::app {

class WaylandConnection;

// One window as the compositor's toplevel list shows it after its last "done".
struct WlrToplevel {
    quint64 id = 0; // ours, in the order the compositor announced them; never reused
    QString appId;  // a Wayland app id, or an XWayland window's class
    QString title;
    bool minimized = false;
    bool activated = false;
    bool fullscreen = false;
    bool hasParent = false;

    friend bool operator==(const WlrToplevel &, const WlrToplevel &) = default;
};

// A connection of its own to the compositor that lists its windows through the
// wlr-foreign-toplevel-management protocol, read on the GUI thread as its events come. A window
// is reported once the compositor has described it whole ("done"), and again after each
// change; what it asks takes effect when the compositor says so in a later change.
class WlrToplevels final : public QObject {
    Q_OBJECT
public:
    // Connects to the Wayland display (empty: $WAYLAND_DISPLAY) and reads the windows there
    // now; an error that says why when the compositor does not offer the protocol.
    [[nodiscard]] static orvane::Result<std::unique_ptr<WlrToplevels>>
    open(const QByteArray &display = {});
    ~WlrToplevels() override;

    const std::map<quint64, WlrToplevel> &toplevels() const { return described; }
    // The compositor's process, from the connection's peer, 0 when it cannot be told: a record
    // kept for one compositor means nothing to the next.
    qint64 compositorPid() const { return peerPid; }
    // The absolute path of the display's socket.
    QString displayName() const { return socketName; }

    void minimize(quint64 id);
    void unminimize(quint64 id);
    void activate(quint64 id);
    // Sends what was asked and waits until the compositor has answered all of it, at most this
    // long; false when it did not (tests, the benchmark and an orderly end).
    bool sync(int timeoutMs);

Q_SIGNALS:
    // A window was described for the first time (before is nothing) or changed.
    void changed(const WlrToplevel &now, const std::optional<WlrToplevel> &before);
    void closed(const WlrToplevel &last);
    // The connection broke or the compositor stopped the list; nothing more will come.
    void lost(const QString &why);

private:
    friend struct WlrToplevelListeners;
    struct Pending {
        quint64 id = 0;
        WlrToplevel next;
        bool describedOnce = false;
    };
    WlrToplevels() = default;
    void fail(const QString &why);
    zwlr_foreign_toplevel_handle_v1 *handleOf(quint64 id) const;

    std::unique_ptr<WaylandConnection> connection_;
    wl_seat *seat_ = nullptr;
    zwlr_foreign_toplevel_manager_v1 *manager_ = nullptr;
    quint32 managerVersion_ = 0;
    std::map<zwlr_foreign_toplevel_handle_v1 *, Pending> handles_;
    std::map<quint64, WlrToplevel> described;
    quint64 nextId = 1;
    qint64 peerPid = 0;
    QString socketName;
    bool broken_ = false;
};

} // namespace orvane::app
