#pragma once

// The user and the onlooker on a real KWin, for the guard's tests and benchmark: a KWin script
// of the test's own reports every window (native and XWayland) to an object on a D-Bus
// connection of the test's own, and small one-off scripts do what a user does (bring a window
// to the front, minimise it). Nothing here blocks on KWin; callers wait for what they expect
// with a deadline while the event loop runs.

#include <QDBusConnection>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::app::testing {

class KWinDesk {
public:
    struct Window {
        QString id;
        qint32 pid = 0;
        quint32 x11 = 0; // the X window id of an XWayland window, 0 for a native one
        QString resourceClass;
        QString caption;
        bool minimized = false;
        bool active = false;
        bool keepAbove = false;
        bool fullScreen = false;
        int layer =
            0; // KWin's stacking layer: ordinary windows 2, above all 4, active full screen 6
        int stacking = 0; // the place in KWin's stacking order, higher above
        QRect geometry;
    };
    // A minimised flag as it changed, in the order KWin reported.
    struct Change {
        QString id;
        bool minimized = false;
    };

    KWinDesk();
    ~KWinDesk();
    KWinDesk(const KWinDesk &) = delete;
    KWinDesk &operator=(const KWinDesk &) = delete;

    // The script runs and has listed every window.
    bool ok() const;

    std::optional<Window> window(const QString &id) const;
    // The one window of this process, or of this class when the process is not known (X11
    // clients that do not name their process).
    std::optional<Window> windowOfPid(qint32 pid) const;
    std::optional<Window> windowOfClass(const QString &resourceClass) const;
    std::vector<Window> windows() const;

    // What the user does: brings the window to the front (from the taskbar, so a minimised one
    // comes back), minimises it.
    void activate(const QString &id);
    void minimise(const QString &id);
    // Alt+Tab, as KWin's own shortcut: to the next window in the switcher's order.
    void switchWindows();

    // KWin has handled everything asked of it before the call (every script, every D-Bus
    // message that reached it before): true once it answered, within the deadline.
    bool settle(int deadlineMs);

    // The minimised changes since the last call.
    std::vector<Change> changes();

    // Whether a script of this name is loaded in KWin.
    bool scriptLoaded(const QString &name) const;

    class Object;

private:
    void runOnce(const QString &body);

    QDBusConnection bus;
    std::unique_ptr<Object> object;
    QString folder;
    int actions = 0;
};

// A native Qt 6 Wayland client (tests/wayland/qtwaylandclient.cpp) under this app id, stopped
// when this goes away.
class WaylandClient {
public:
    explicit WaylandClient(const QString &appId);
    ~WaylandClient();
    qint32 pid() const { return qint32(process.processId()); }
    // The client's window is on screen.
    bool shown();
    void kill();
    QProcess process;

private:
    bool seenShown = false;
};

// An X11 client (x11-apps) on the session's XWayland, stopped when this goes away.
class X11Client {
public:
    explicit X11Client(const QString &program);
    ~X11Client();
    qint32 pid() const { return qint32(process.processId()); }
    QProcess process;
};

} // namespace orvane::app::testing
