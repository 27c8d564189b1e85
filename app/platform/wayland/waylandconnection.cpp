#include "platform/wayland/waylandconnection.h"

#include <QSocketNotifier>

#include <wayland-client.h>

namespace orvane::app {

std::unique_ptr<WaylandConnection> WaylandConnection::open(const QByteArray &display) {
    wl_display *d = wl_display_connect(display.isEmpty() ? nullptr : display.constData());
    if (!d)
        return nullptr;
    std::unique_ptr<WaylandConnection> self(new WaylandConnection);
    self->display_ = d;
    self->registry_ = wl_display_get_registry(d);
    return self;
}

WaylandConnection::~WaylandConnection() {
    socket_.reset();
    if (registry_)
        wl_registry_destroy(registry_);
    wl_display_flush(display_);
    wl_display_disconnect(display_);
}

int WaylandConnection::fd() const {
    return wl_display_get_fd(display_);
}

void WaylandConnection::watch(std::function<void()> broke) {
    broke_ = std::move(broke);
    socket_ = std::make_unique<QSocketNotifier>(fd(), QSocketNotifier::Read);
    QObject::connect(socket_.get(), &QSocketNotifier::activated, socket_.get(),
                     [this] { dispatch(); });
}

void WaylandConnection::stopWatching() {
    socket_.reset();
}

// Called when the connection has something to read; a failure means the compositor is gone.
void WaylandConnection::dispatch() {
    if (broken_)
        return;
    const bool failed =
        (wl_display_prepare_read(display_) == 0 && wl_display_read_events(display_) < 0) ||
        wl_display_dispatch_pending(display_) < 0 || wl_display_flush(display_) < 0;
    if (!failed)
        return;
    broken_ = true;
    socket_.reset();
    // The owner may let this go from within: nothing here is touched after it was told.
    if (const std::function<void()> broke = std::move(broke_))
        broke();
}

} // namespace orvane::app
