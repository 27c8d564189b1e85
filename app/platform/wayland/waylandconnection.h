#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

class QSocketNotifier;
struct wl_display;
struct wl_registry;

namespace orvane::app {

// A Wayland connection of Orvane's own, apart from the one Qt may hold, with its registry. Once
// watched, its events are read on the GUI thread as they come. The owner destroys the objects it
// bound before this goes; this then flushes what is left and disconnects.
class WaylandConnection final {
public:
    // None when the display cannot be reached (errno says why). An empty name means
    // $WAYLAND_DISPLAY.
    static std::unique_ptr<WaylandConnection> open(const QByteArray &display);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection &) = delete;
    WaylandConnection &operator=(const WaylandConnection &) = delete;

    wl_display *display() const { return display_; }
    wl_registry *registry() const { return registry_; }
    int fd() const;

    // Reads the events as they come from now on. `broke` is told once when the connection
    // fails, after nothing more is read.
    void watch(std::function<void()> broke);
    // Reads nothing more.
    void stopWatching();
    bool broken() const { return broken_; }

private:
    WaylandConnection() = default;
    void dispatch();

    wl_display *display_ = nullptr;
    wl_registry *registry_ = nullptr;
    std::unique_ptr<QSocketNotifier> socket_;
    std::function<void()> broke_;
    bool broken_ = false;
};

} // namespace orvane::app
