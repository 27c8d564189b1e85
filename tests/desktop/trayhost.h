#pragma once

// A real XEmbed tray for desktop tests: trayer at the top right of the first screen, started by
// the test and stopped by its own pid.

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

namespace orvane::app::testing {

class TrayHost {
public:
    TrayHost();
    ~TrayHost();
    TrayHost(const TrayHost &) = delete;
    TrayHost &operator=(const TrayHost &) = delete;

    // Waits until the tray owns the system-tray selection of screen 0.
    bool waitUntilReady(int ms = 20000);
    // The window owning the selection, 0 when none.
    xcb_window_t owner();
    // Whether `w` sits inside another window than the root (the tray took it in).
    bool isEmbedded(xcb_window_t w);
    // Where the X server has `w`, in root coordinates.
    QRect rootGeometry(xcb_window_t w);

private:
    QProcess process_;
    xcb_connection_t *c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t selection_ = 0;
};

// Runs xdotool with `args` and returns what it printed; empty on failure.
QString xdotool(const QStringList &args);
// The visible top-level windows named exactly `name`.
QStringList visibleWindowsNamed(const QString &name);

} // namespace orvane::app::testing
