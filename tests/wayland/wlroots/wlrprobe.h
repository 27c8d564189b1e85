#pragma once

// The user's side of a desktop with the foreign-toplevel protocol for tests and the benchmark:
// a toplevel list of its own, which minimises, shows and activates windows as a taskbar would,
// and the native clients it starts, stopped by their own pid when the probe goes.

#include "platform/wayland/wlroots/wlrtoplevels.h"

#include <QProcess>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace orvane::app::testing {

class WlrProbe {
public:
    WlrProbe();
    ~WlrProbe();
    WlrProbe(const WlrProbe &) = delete;
    WlrProbe &operator=(const WlrProbe &) = delete;

    bool ok() const { return bool(list); }
    WlrToplevels &toplevels() { return *list; }
    // The window with this id in the probe's own list, as the compositor last described it.
    std::optional<WlrToplevel> window(quint64 id) const;
    // The first window of that app id (a Wayland app id or an X11 class), if any.
    std::optional<WlrToplevel> windowOf(const QString &appId) const;

    // A native Wayland client (tests/wayland/qtwaylandclient.cpp) under this app id; waits
    // until the compositor lists its window, in front (the compositor gives a new window the
    // focus, and would show it again should it be minimised before), and answers its id in the
    // probe's list (0 when none came).
    quint64 startNative(const QString &appId);
    // Stops the client that opened this window.
    void kill(quint64 id);

private:
    quint64 waitForNewWindow(QProcess &process, const std::vector<quint64> &before,
                             const QString &appId);

    std::unique_ptr<WlrToplevels> list;
    std::vector<std::pair<quint64, std::unique_ptr<QProcess>>> clients;
};

} // namespace orvane::app::testing
