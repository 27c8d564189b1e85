#include "platform/wayland/idletimesource_wayland.h"

#include "ext-idle-notify-v1-client-protocol.h"
#include "kde-idle-client-protocol.h"

#include <QSocketNotifier>

#include <wayland-client.h>

#include <chrono>
#include <cmath>
#include <cstring>

namespace orvane::app {

namespace {

double steadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

std::unique_ptr<WaylandIdleTimeSource> WaylandIdleTimeSource::open(const QByteArray &name,
                                                                   double timeoutSeconds) {
    wl_display *d = wl_display_connect(name.isEmpty() ? nullptr : name.constData());
    if (!d)
        return nullptr;
    std::unique_ptr<WaylandIdleTimeSource> source(new WaylandIdleTimeSource(d, timeoutSeconds));
    if (!source->start())
        return nullptr;
    return source;
}

WaylandIdleTimeSource::WaylandIdleTimeSource(wl_display *d, double timeoutSeconds)
    : display(d), timeout(timeoutSeconds) {}

WaylandIdleTimeSource::~WaylandIdleTimeSource() {
    socketNotifier.reset();
    if (notification)
        ext_idle_notification_v1_destroy(notification);
    if (notifier)
        ext_idle_notifier_v1_destroy(notifier);
    if (kdeTimeout)
        org_kde_kwin_idle_timeout_release(kdeTimeout);
    if (kdeIdle)
        org_kde_kwin_idle_destroy(kdeIdle);
    if (seat)
        wl_seat_destroy(seat);
    if (registry)
        wl_registry_destroy(registry);
    wl_display_flush(display);
    wl_display_disconnect(display);
}

void WaylandIdleTimeSource::global(void *data, wl_registry *registry, uint32_t id,
                                   const char *interface, uint32_t) {
    auto *self = static_cast<WaylandIdleTimeSource *>(data);
    if (!self->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        self->seat = static_cast<wl_seat *>(wl_registry_bind(registry, id, &wl_seat_interface, 1));
    else if (!self->notifier && std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
        self->notifier = static_cast<ext_idle_notifier_v1 *>(
            wl_registry_bind(registry, id, &ext_idle_notifier_v1_interface, 1));
    else if (!self->kdeIdle && std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
        self->kdeIdle = static_cast<org_kde_kwin_idle *>(
            wl_registry_bind(registry, id, &org_kde_kwin_idle_interface, 1));
}

void WaylandIdleTimeSource::globalRemove(void *, wl_registry *, uint32_t) {}

void WaylandIdleTimeSource::idled(void *data) {
    auto *self = static_cast<WaylandIdleTimeSource *>(data);
    self->idleSince = steadyNow();
}

void WaylandIdleTimeSource::resumed(void *data) {
    static_cast<WaylandIdleTimeSource *>(data)->idleSince.reset();
}

bool WaylandIdleTimeSource::start() {
    static const wl_registry_listener registryListener = {global, globalRemove};
    registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, this);
    if (wl_display_roundtrip(display) < 0 || !seat || (!notifier && !kdeIdle))
        return false;

    const auto ms = uint32_t(std::lround(timeout * 1000));
    if (notifier) {
        static const ext_idle_notification_v1_listener listener = {
            [](void *data, ext_idle_notification_v1 *) { idled(data); },
            [](void *data, ext_idle_notification_v1 *) { resumed(data); }};
        notification = ext_idle_notifier_v1_get_idle_notification(notifier, ms, seat);
        ext_idle_notification_v1_add_listener(notification, &listener, this);
    } else {
        static const org_kde_kwin_idle_timeout_listener listener = {
            [](void *data, org_kde_kwin_idle_timeout *) { idled(data); },
            [](void *data, org_kde_kwin_idle_timeout *) { resumed(data); }};
        kdeTimeout = org_kde_kwin_idle_get_idle_timeout(kdeIdle, seat, ms);
        org_kde_kwin_idle_timeout_add_listener(kdeTimeout, &listener, this);
    }
    if (wl_display_flush(display) < 0)
        return false;
    startedAt = steadyNow();

    socketNotifier =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(display), QSocketNotifier::Read);
    QObject::connect(socketNotifier.get(), &QSocketNotifier::activated, socketNotifier.get(),
                     [this] { readEvents(); });
    // The roundtrip may have queued events already.
    wl_display_dispatch_pending(display);
    return true;
}

void WaylandIdleTimeSource::readEvents() {
    if (broken)
        return;
    while (wl_display_prepare_read(display) != 0)
        wl_display_dispatch_pending(display);
    // The notifier said there is something to read, so this does not wait.
    if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) {
        broken = true; // the compositor went away; the next source in the order answers
        socketNotifier.reset();
        return;
    }
    wl_display_flush(display);
}

void WaylandIdleTimeSource::read(Answer answer) {
    if (broken) {
        answer(std::nullopt);
        return;
    }
    const double now = steadyNow();
    if (idleSince)
        answer(now - *idleSince + timeout);
    else if (now - startedAt >= timeout)
        answer(0.0); // no "idle" within the time asked: there was input since
    else
        answer(std::nullopt);
}

QString WaylandIdleTimeSource::name() const {
    return notifier ? QStringLiteral("Wayland ext-idle-notify-v1")
                    : QStringLiteral("Wayland org_kde_kwin_idle");
}

} // namespace orvane::app
