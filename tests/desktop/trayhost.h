#pragma once

// A real XEmbed tray for desktop tests: trayer at the top right of the first screen, started by
// the test and stopped by its own pid.

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <utility>
#include <vector>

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
    // What the server holds of `w` and of the input, for a failing test to print: whether `w`
    // is mapped and viewable, where it is, which window has the keyboard focus, and whether
    // another client holds the keyboard or the pointer grabbed. `names` says which windows the
    // test knows by name.
    QString describe(xcb_window_t w, const std::vector<std::pair<xcb_window_t, QString>> &names);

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
