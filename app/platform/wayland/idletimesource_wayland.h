#pragma once

#include "platform/idletimesource.h"

#include <QByteArray>

#include <memory>
#include <optional>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;
class QSocketNotifier;

namespace orvane::app {

// Under Wayland the X server sees only the input that reaches X clients; the compositor sees
// all of it. On a connection of its own, this source asks the compositor to say when the seat
// has had no input for a short time and when input resumes (ext-idle-notify-v1, else KDE's
// org_kde_kwin_idle, which wlroots desktops such as sway 1.7 offer), and answers from the
// last of those events: idle for the time since the "idle" event plus that short time; under
// it while input goes on. Nothing is asked of the compositor when reading.
class WaylandIdleTimeSource final : public IdleTimeSource {
public:
    // The short time that counts as idle, in seconds: well under the monitor's thresholds.
    static constexpr double defaultTimeout = 5;

    // Connects to `display` (empty: $WAYLAND_DISPLAY); none when no compositor answers or it
    // offers neither protocol.
    static std::unique_ptr<WaylandIdleTimeSource> open(const QByteArray &display = {},
                                                       double timeoutSeconds = defaultTimeout);
    ~WaylandIdleTimeSource() override;

    // Answers at once. No value until the compositor has had the time to say "idle" once, and
    // none once the connection is lost.
    void read(Answer answer) override;
    QString name() const override;

private:
    WaylandIdleTimeSource(wl_display *display, double timeoutSeconds);
    bool start();
    void readEvents();

    static void global(void *data, wl_registry *registry, uint32_t id, const char *interface,
                       uint32_t version);
    static void globalRemove(void *data, wl_registry *registry, uint32_t id);
    static void idled(void *data);
    static void resumed(void *data);

    wl_display *display;
    double timeout;
    wl_registry *registry = nullptr;
    wl_seat *seat = nullptr;
    ext_idle_notifier_v1 *notifier = nullptr;
    ext_idle_notification_v1 *notification = nullptr;
    org_kde_kwin_idle *kdeIdle = nullptr;
    org_kde_kwin_idle_timeout *kdeTimeout = nullptr;
    std::unique_ptr<QSocketNotifier> socketNotifier;
    double startedAt = 0;
    std::optional<double> idleSince;
    bool broken = false;
};

} // namespace orvane::app
