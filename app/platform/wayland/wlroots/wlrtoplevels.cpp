/*
 * Keeps a live list of the compositor's windows by turning protocol events into signals, and sends
 * requests to minimise, show or activate them. Events gather in a per-handle draft in handles_;
 * "done" copies the draft to described and emits changed, and "closed" removes both. open() binds
 * the globals and reads the first list through blocking round trips, and only then lets the
 * connection be watched. Requests look up the handle by id and change nothing locally, since the
 * result comes back as events. After a failure broken_ stays set, which stops both requests and
 * signals.
 */
#include "platform/wayland/wlroots/wlrtoplevels.h"

#include "platform/wayland/waylandconnection.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <QDeadlineTimer>
#include <QDir>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace orvane::app {

namespace {

// Version 3 adds the parent; 2 the full-screen state. Older compositors answer what they have.
constexpr quint32 newestVersion = 3;

orvane::Unexpected failed(const QString &why) {
    return orvane::fail({orvane::Error::Kind::serviceFailed, {}, why.toStdString()});
}

} // namespace

// The C callbacks libwayland calls, with the WlrToplevels as their data pointer. That object must
// therefore stay at one address, which the unique_ptr from open() ensures. The listener tables are
// static because libwayland keeps pointers to them.
struct WlrToplevelListeners {
    static WlrToplevels *self(void *data) { return static_cast<WlrToplevels *>(data); }

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                       uint32_t version) {
        WlrToplevels *s = self(data);
        // The first seat announced is kept and later ones are ignored. Version 1 is enough, as the
        // seat is only passed along when activating a window.
        if (!s->seat_ && std::strcmp(interface, wl_seat_interface.name) == 0) {
            s->seat_ =
                static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        } else if (!s->manager_ &&
                   std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0) {
            // Binding a version above the announced one is a protocol error, so the lower wins: 5
            // offered binds 3, 1 offered binds 1.
            s->managerVersion_ = std::min<quint32>(version, newestVersion);
            s->manager_ = static_cast<zwlr_foreign_toplevel_manager_v1 *>(wl_registry_bind(
                registry, name, &zwlr_foreign_toplevel_manager_v1_interface, s->managerVersion_));
            // The listener goes on before control returns to the dispatcher, or the first windows
            // announced would be missed.
            zwlr_foreign_toplevel_manager_v1_add_listener(s->manager_, &manager, s);
        }
    }
    static void globalRemove(void *, wl_registry *, uint32_t) {}

    static void toplevel(void *data, zwlr_foreign_toplevel_manager_v1 *,
                         zwlr_foreign_toplevel_handle_v1 *handle) {
        WlrToplevels *s = self(data);
        WlrToplevels::Pending p;
        // The id comes from a counter and not from the handle, whose address may be used again
        // after the window closes.
        p.id = s->nextId++;
        p.next.id = p.id;
        s->handles_.emplace(handle, std::move(p));
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &handleListener, s);
    }
    static void finished(void *data, zwlr_foreign_toplevel_manager_v1 *) {
        self(data)->fail(QStringLiteral("the compositor stopped listing its windows"));
    }

    static WlrToplevels::Pending *pending(void *data, zwlr_foreign_toplevel_handle_v1 *h) {
        auto &handles = self(data)->handles_;
        const auto it = handles.find(h);
        return it == handles.end() ? nullptr : &it->second;
    }
    static void title(void *data, zwlr_foreign_toplevel_handle_v1 *h, const char *text) {
        if (auto *p = pending(data, h))
            p->next.title = QString::fromUtf8(text);
    }
    static void appId(void *data, zwlr_foreign_toplevel_handle_v1 *h, const char *text) {
        if (auto *p = pending(data, h))
            p->next.appId = QString::fromUtf8(text);
    }
    static void outputEnter(void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {}
    static void outputLeave(void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {}
    static void state(void *data, zwlr_foreign_toplevel_handle_v1 *h, wl_array *states) {
        auto *p = pending(data, h);
        if (!p)
            return;
        // Each state event carries the full set, so flags it leaves out must fall: after
        // {minimized}, an event with {activated} leaves only activated set.
        p->next.minimized = p->next.activated = p->next.fullscreen = false;
        const auto *entry = static_cast<const uint32_t *>(states->data);
        // The array's size is in bytes: 8 bytes hold two states.
        for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
            switch (entry[i]) {
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED:
                p->next.minimized = true;
                break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED:
                p->next.activated = true;
                break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN:
                p->next.fullscreen = true;
                break;
            default:
                break;
            }
        }
    }
    // Publishes the draft as a whole, so slots never see a half-updated window. A "done" that
    // changes nothing emits nothing, and the first one for a window passes an empty `before`.
    static void done(void *data, zwlr_foreign_toplevel_handle_v1 *h) {
        WlrToplevels *s = self(data);
        auto *p = pending(data, h);
        if (!p || s->broken_)
            return;
        std::optional<WlrToplevel> before;
        if (const auto it = s->described.find(p->id); it != s->described.end()) {
            if (it->second == p->next)
                return;
            before = it->second;
        }
        s->described[p->id] = p->next;
        // A copy, so that events dispatched from within a slot cannot change what the other slots
        // receive.
        const WlrToplevel now = p->next;
        Q_EMIT s->changed(now, before);
    }
    // Both entries are gone before the signal, so a slot that calls toplevels() no longer finds
    // the window. A window closed before its first "done" was never reported and goes silently.
    static void closed(void *data, zwlr_foreign_toplevel_handle_v1 *h) {
        WlrToplevels *s = self(data);
        const auto it = s->handles_.find(h);
        if (it == s->handles_.end())
            return;
        const quint64 id = it->second.id;
        s->handles_.erase(it);
        zwlr_foreign_toplevel_handle_v1_destroy(h);
        const auto d = s->described.find(id);
        if (d == s->described.end())
            return;
        const WlrToplevel last = d->second;
        s->described.erase(d);
        if (!s->broken_)
            Q_EMIT s->closed(last);
    }
    static void parent(void *data, zwlr_foreign_toplevel_handle_v1 *h,
                       zwlr_foreign_toplevel_handle_v1 *of) {
        if (auto *p = pending(data, h))
            p->next.hasParent = of != nullptr;
    }

    static constexpr wl_registry_listener registry{global, globalRemove};
    static constexpr zwlr_foreign_toplevel_manager_v1_listener manager{toplevel, finished};
    static constexpr zwlr_foreign_toplevel_handle_v1_listener handleListener{
        title, appId, outputEnter, outputLeave, state, done, closed, parent};
};

// On each early return after the connection is made, the destructor releases whatever was bound so
// far.
orvane::Result<std::unique_ptr<WlrToplevels>> WlrToplevels::open(const QByteArray &display) {
    std::unique_ptr<WaylandConnection> connection = WaylandConnection::open(display);
    if (!connection)
        return failed(QStringLiteral("cannot connect to the Wayland display: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno))));
    std::unique_ptr<WlrToplevels> self(new WlrToplevels);
    self->connection_ = std::move(connection);
    wl_display *d = self->connection_->display();

    QByteArray name = display.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : display;
    if (name.isEmpty())
        name = "wayland-0";
    // A relative name is taken under the runtime directory: "wayland-1" with /run/user/1000 gives
    // /run/user/1000/wayland-1.
    self->socketName = QDir::isAbsolutePath(QString::fromLocal8Bit(name))
                           ? QString::fromLocal8Bit(name)
                           : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') +
                                 QString::fromLocal8Bit(name);
    // The kernel reports the process at the other end of the socket. If the call fails, peerPid
    // keeps its 0.
    ucred peer{};
    socklen_t length = sizeof peer;
    if (getsockopt(wl_display_get_fd(d), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0)
        self->peerPid = peer.pid;

    wl_registry_add_listener(self->connection_->registry(), &WlrToplevelListeners::registry,
                             self.get());
    // This round trip delivers the globals, so manager_ can be judged right after it.
    if (wl_display_roundtrip(d) < 0)
        return failed(QStringLiteral("the Wayland display closed the connection"));
    if (!self->manager_)
        return failed(QStringLiteral("the compositor does not offer the foreign-toplevel "
                                     "protocol (zwlr_foreign_toplevel_manager_v1)"));
    // The windows are announced after the bind, each followed by its description: two more
    // round trips see them all described.
    for (int i = 0; i < 2; ++i)
        if (wl_display_roundtrip(d) < 0)
            return failed(QStringLiteral("the Wayland display closed the connection"));
    // The list may have ended during the round trips, when no one could yet be connected to lost,
    // so the flag has to be checked here.
    if (self->broken_)
        return failed(QStringLiteral("the compositor stopped listing its windows at once"));

    // The bare pointer is enough because the connection that holds this callback belongs to the
    // same object.
    self->connection_->watch(
        [s = self.get()] { s->fail(QStringLiteral("the Wayland connection broke")); });
    return self;
}

// The objects bound on the connection go before it does.
WlrToplevels::~WlrToplevels() {
    for (const auto &[handle, p] : handles_)
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
    if (manager_)
        zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    if (seat_)
        wl_seat_destroy(seat_);
}

// Only the first failure is reported. The flag is set before lost is emitted, so requests made
// from a slot already do nothing. The handles stay until the destructor.
void WlrToplevels::fail(const QString &why) {
    if (broken_)
        return;
    broken_ = true;
    connection_->stopWatching();
    Q_EMIT lost(why);
}

// Gives null for an unknown or closed id and after a failure, which turns the requests below into
// no-ops.
zwlr_foreign_toplevel_handle_v1 *WlrToplevels::handleOf(quint64 id) const {
    if (broken_)
        return nullptr;
    for (const auto &[handle, p] : handles_)
        if (p.id == id)
            return handle;
    return nullptr;
}

void WlrToplevels::minimize(quint64 id) {
    if (auto *h = handleOf(id)) {
        zwlr_foreign_toplevel_handle_v1_set_minimized(h);
        // Requests only collect in a client-side buffer; without the flush this one could wait
        // there until something else sends it.
        wl_display_flush(connection_->display());
    }
}

void WlrToplevels::unminimize(quint64 id) {
    if (auto *h = handleOf(id)) {
        zwlr_foreign_toplevel_handle_v1_unset_minimized(h);
        wl_display_flush(connection_->display());
    }
}

void WlrToplevels::activate(quint64 id) {
    auto *h = handleOf(id);
    // The protocol's activate request names a seat, so without one it is dropped.
    if (!h || !seat_)
        return;
    zwlr_foreign_toplevel_handle_v1_activate(h, seat_);
    wl_display_flush(connection_->display());
}

// Runs the listeners itself while it waits, so changed, closed and lost can be emitted from inside
// this call.
bool WlrToplevels::sync(int timeoutMs) {
    if (broken_)
        return false;
    // A callback of our own, so the answer is read here without blocking past the deadline.
    wl_display *d = connection_->display();
    // The compositor handles requests in order, so the answer to this one shows that the earlier
    // ones were processed.
    wl_callback *callback = wl_display_sync(d);
    bool answered = false;
    static constexpr wl_callback_listener listener{
        [](void *data, wl_callback *, uint32_t) { *static_cast<bool *>(data) = true; }};
    wl_callback_add_listener(callback, &listener, &answered);
    const QDeadlineTimer deadline(timeoutMs);
    while (!answered && !broken_) {
        // EAGAIN means the socket cannot take more just now; the rest stays buffered and the next
        // turn tries again.
        if (wl_display_flush(d) < 0 && errno != EAGAIN)
            break;
        if (wl_display_dispatch_pending(d) < 0)
            break;
        if (answered)
            break;
        // Non-zero means events are already queued; they must be dispatched before the socket may
        // be read.
        if (wl_display_prepare_read(d) != 0)
            continue;
        pollfd fd{wl_display_get_fd(d), POLLIN, 0};
        // Each turn waits only for what is left: of 1500 ms, events after 400 ms leave at most
        // 1100 for the next poll.
        const qint64 left = deadline.remainingTime();
        if (left == 0 || ::poll(&fd, 1, int(left)) <= 0) {
            // A prepared read must be either carried out or cancelled, or a later read on this
            // display could block.
            wl_display_cancel_read(d);
            break;
        }
        if (wl_display_read_events(d) < 0)
            break;
    }
    // Needed on the timeout path too: the listener writes to `answered`, which lives on this stack
    // frame.
    wl_callback_destroy(callback); // a late answer to it is dropped
    return answered;
}

} // namespace orvane::app
