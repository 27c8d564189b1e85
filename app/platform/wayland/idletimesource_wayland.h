#pragma once

#include "platform/ports/idletimesource.h"

#include <QObject>

#include <memory>
#include <optional>

struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace orvane::app {

class WaylandConnection;

// The compositor's own view of the user's input under Wayland, where the X server of XWayland
// sees only what goes to X clients: the ext-idle-notify protocol (KWin 5.27 and later, sway
// 1.8, wlroots desktops), else KDE's older org_kde_kwin_idle, which is what sway 1.7 offers,
// on a Wayland connection of its own. Either protocol only says when
// input has stopped for a while and when it starts again, so the source asks to be told after
// a few seconds without input and counts from there: readings are exact from that moment on,
// and 0 before it.
class WaylandIdleTimeSource final : public QObject, public IdleTimeSource {
    Q_OBJECT
public:
    // How long without input before the compositor tells; the finest step of a reading.
    static constexpr int quietMs = 5000;

    // None when no Wayland display can be reached or the compositor offers neither protocol.
    // An empty display name means $WAYLAND_DISPLAY.
    static std::unique_ptr<WaylandIdleTimeSource> open(const QByteArray &display = {});
    ~WaylandIdleTimeSource() override;

    // Answers at once from what the compositor last said; none once the connection is gone.
    void read(Answer answer) override;
    QString name() const override {
        return notifier_ ? QStringLiteral("ext-idle-notify") : QStringLiteral("org_kde_kwin_idle");
    }

    // The compositor said input stopped (tests wait on these).
Q_SIGNALS:
    void idled();
    void resumed();

private:
    WaylandIdleTimeSource() = default;
    static double monotonicNow();

    std::unique_ptr<WaylandConnection> connection_;
    wl_seat *seat_ = nullptr;
    ext_idle_notifier_v1 *notifier_ = nullptr;
    ext_idle_notification_v1 *notification_ = nullptr;
    org_kde_kwin_idle *kdeIdle_ = nullptr;
    org_kde_kwin_idle_timeout *kdeTimeout_ = nullptr;
    // When the compositor said input had stopped (quietMs after the last input); none while
    // the user is active.
    std::optional<double> idledAt_;

    friend struct WaylandIdleListeners;
};

} // namespace orvane::app
