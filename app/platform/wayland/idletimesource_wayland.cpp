/*
 * Measures how long the user has been idle from the compositor's idled and resumed events. open()
 * binds a seat and an idle protocol, asks for a notice after quietMs without input, and returns
 * nothing if a step fails. The listeners set and clear idledAt_ and emit the matching signals;
 * read() works out the idle time from it without asking the compositor.
 */
#include "platform/wayland/idletimesource_wayland.h"

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"
#include "platform/wayland/waylandconnection.h"

#include <wayland-client.h>

#include <chrono>
#include <cstring>

namespace orvane::app {

// The C listener tables hold plain function pointers, so these are static functions and data
// carries the object they act on.
struct WaylandIdleListeners {
    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                       uint32_t) {
        auto *self = static_cast<WaylandIdleTimeSource *>(data);
        // The first seat announced is kept and further ones are ignored. Binding version 1 limits
        // the objects to what that version offers, whatever the compositor announces.
        if (!self->seat_ && std::strcmp(interface, wl_seat_interface.name) == 0)
            self->seat_ =
                static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (!self->notifier_ &&
                 std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
            self->notifier_ = static_cast<ext_idle_notifier_v1 *>(
                wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
        else if (!self->kdeIdle_ && std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
            self->kdeIdle_ = static_cast<org_kde_kwin_idle *>(
                wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
    }
    static void globalRemove(void *, wl_registry *, uint32_t) {}

    static void idled(void *data) {
        auto *self = static_cast<WaylandIdleTimeSource *>(data);
        self->idledAt_ = WaylandIdleTimeSource::monotonicNow();
        Q_EMIT self->idled();
    }
    static void resumed(void *data) {
        auto *self = static_cast<WaylandIdleTimeSource *>(data);
        self->idledAt_.reset();
        Q_EMIT self->resumed();
    }
    // The two protocols pass different object types as the second argument. The tables below pick
    // the fitting instance, and both lead to the same handler.
    template <class Object> static void idled(void *data, Object *) { idled(data); }
    template <class Object> static void resumed(void *data, Object *) { resumed(data); }

    // libwayland keeps a pointer to the table and does not copy it, so the tables must outlast the
    // objects they are added to.
    static constexpr wl_registry_listener registry{global, globalRemove};
    static constexpr ext_idle_notification_v1_listener notification{idled, resumed};
    static constexpr org_kde_kwin_idle_timeout_listener kdeTimeout{idled, resumed};
};

std::unique_ptr<WaylandIdleTimeSource> WaylandIdleTimeSource::open(const QByteArray &display) {
    std::unique_ptr<WaylandConnection> connection = WaylandConnection::open(display);
    if (!connection)
        return nullptr;
    std::unique_ptr<WaylandIdleTimeSource> self(new WaylandIdleTimeSource);
    self->connection_ = std::move(connection);
    wl_display *d = self->connection_->display();
    wl_registry_add_listener(self->connection_->registry(), &WaylandIdleListeners::registry,
                             self.get());
    // The globals have been announced once this returns. A seat and at least one of the two
    // protocols are needed; on failure the destructor releases what was bound.
    if (wl_display_roundtrip(d) < 0 || !self->seat_ || (!self->notifier_ && !self->kdeIdle_))
        return nullptr;
    // The ext protocol is preferred, and KDE's own is used only where it is absent.
    if (self->notifier_) {
        self->notification_ =
            ext_idle_notifier_v1_get_idle_notification(self->notifier_, quietMs, self->seat_);
        ext_idle_notification_v1_add_listener(self->notification_,
                                              &WaylandIdleListeners::notification, self.get());
    } else {
        self->kdeTimeout_ =
            org_kde_kwin_idle_get_idle_timeout(self->kdeIdle_, self->seat_, quietMs);
        org_kde_kwin_idle_timeout_add_listener(self->kdeTimeout_, &WaylandIdleListeners::kdeTimeout,
                                               self.get());
    }
    // Sends the request and waits until the compositor has handled it, so an error it causes shows
    // up here.
    if (wl_display_roundtrip(d) < 0)
        return nullptr;
    // A broken connection reads as no reading, which read() tells from the connection.
    self->connection_->watch({});
    return self;
}

// The objects bound on the connection go before it does.
WaylandIdleTimeSource::~WaylandIdleTimeSource() {
    // Each timer object goes before the manager that made it, and the seat goes last. The pointers
    // may be null, since open() can give up halfway and only one protocol is used.
    if (notification_)
        ext_idle_notification_v1_destroy(notification_);
    if (notifier_)
        ext_idle_notifier_v1_destroy(notifier_);
    if (kdeTimeout_)
        org_kde_kwin_idle_timeout_release(kdeTimeout_);
    if (kdeIdle_)
        org_kde_kwin_idle_destroy(kdeIdle_);
    // Version 1 of wl_seat has no release request, so the object is destroyed on the client's side
    // only.
    if (seat_)
        wl_seat_destroy(seat_);
}

double WaylandIdleTimeSource::monotonicNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void WaylandIdleTimeSource::read(Answer answer) {
    if (connection_->broken()) {
        answer(std::nullopt);
        return;
    }
    // Until the idled event comes the answer is 0, even if the user has been quiet for part of
    // quietMs.
    if (!idledAt_) {
        answer(0.0);
        return;
    }
    // The idled event comes quietMs after the last input, so that time is added back. Were quietMs
    // 5000 and the event 3 s old, the answer would be 8.0 seconds.
    answer(monotonicNow() - *idledAt_ + quietMs / 1000.0);
}

} // namespace orvane::app
