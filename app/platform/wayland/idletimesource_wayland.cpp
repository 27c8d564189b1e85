#include "platform/wayland/idletimesource_wayland.h"

#include "ext-idle-notify-v1-client-protocol.h"

#include <QSocketNotifier>

#include <wayland-client.h>

#include <chrono>
#include <cstring>

namespace orvane::app {

struct WaylandIdleListeners {
    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                       uint32_t) {
        auto *self = static_cast<WaylandIdleTimeSource *>(data);
        if (!self->seat_ && std::strcmp(interface, wl_seat_interface.name) == 0)
            self->seat_ =
                static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (!self->notifier_ &&
                 std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
            self->notifier_ = static_cast<ext_idle_notifier_v1 *>(
                wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    }
    static void globalRemove(void *, wl_registry *, uint32_t) {}

    static void idled(void *data, ext_idle_notification_v1 *) {
        auto *self = static_cast<WaylandIdleTimeSource *>(data);
        self->idledAt_ = WaylandIdleTimeSource::monotonicNow();
        Q_EMIT self->idled();
    }
    static void resumed(void *data, ext_idle_notification_v1 *) {
        auto *self = static_cast<WaylandIdleTimeSource *>(data);
        self->idledAt_.reset();
        Q_EMIT self->resumed();
    }

    static constexpr wl_registry_listener registry{global, globalRemove};
    static constexpr ext_idle_notification_v1_listener notification{idled, resumed};
};

std::unique_ptr<WaylandIdleTimeSource> WaylandIdleTimeSource::open(const QByteArray &display) {
    wl_display *d = wl_display_connect(display.isEmpty() ? nullptr : display.constData());
    if (!d)
        return nullptr;
    std::unique_ptr<WaylandIdleTimeSource> self(new WaylandIdleTimeSource);
    self->display_ = d;
    self->registry_ = wl_display_get_registry(d);
    wl_registry_add_listener(self->registry_, &WaylandIdleListeners::registry, self.get());
    if (wl_display_roundtrip(d) < 0 || !self->seat_ || !self->notifier_)
        return nullptr;
    self->notification_ =
        ext_idle_notifier_v1_get_idle_notification(self->notifier_, quietMs, self->seat_);
    ext_idle_notification_v1_add_listener(self->notification_, &WaylandIdleListeners::notification,
                                          self.get());
    if (wl_display_roundtrip(d) < 0)
        return nullptr;
    self->socket_ = std::make_unique<QSocketNotifier>(wl_display_get_fd(d), QSocketNotifier::Read);
    connect(self->socket_.get(), &QSocketNotifier::activated, self.get(),
            [s = self.get()] { s->dispatch(); });
    return self;
}

WaylandIdleTimeSource::~WaylandIdleTimeSource() {
    socket_.reset();
    if (notification_)
        ext_idle_notification_v1_destroy(notification_);
    if (notifier_)
        ext_idle_notifier_v1_destroy(notifier_);
    if (seat_)
        wl_seat_destroy(seat_);
    if (registry_)
        wl_registry_destroy(registry_);
    if (display_) {
        wl_display_flush(display_);
        wl_display_disconnect(display_);
    }
}

// Called when the connection has something to read; a failure means the compositor is gone.
void WaylandIdleTimeSource::dispatch() {
    if (broken_)
        return;
    if (wl_display_prepare_read(display_) == 0) {
        if (wl_display_read_events(display_) < 0) {
            broken_ = true;
            socket_.reset();
            return;
        }
    }
    if (wl_display_dispatch_pending(display_) < 0 || wl_display_flush(display_) < 0) {
        broken_ = true;
        socket_.reset();
    }
}

double WaylandIdleTimeSource::monotonicNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void WaylandIdleTimeSource::read(Answer answer) {
    if (broken_) {
        answer(std::nullopt);
        return;
    }
    if (!idledAt_) {
        answer(0.0);
        return;
    }
    answer(monotonicNow() - *idledAt_ + quietMs / 1000.0);
}

} // namespace orvane::app
