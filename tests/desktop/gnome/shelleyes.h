#pragma once

// The GNOME tests' eyes and hands in the shell (the test extension in shelleyes/), on a bus
// connection of their own: what a person sees of the windows and what they do to them. Calls
// wait for the shell's answer; callers wait for states with a deadline while the event loop
// runs.

#include <QDBusConnection>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace orvane::app::testing {

struct ShellWindow {
    quint64 id = 0;
    qint32 pid = 0;
    QString wmClass;
    QString title;
    bool minimised = false;
    int timesMinimised = 0;
    // The shell's monotonic clock (microseconds) when the window last took the focus, was last
    // shown again after being minimised, and was last minimised; 0 for never.
    qint64 focusedAt = 0;
    qint64 shownAt = 0;
    qint64 minimisedAt = 0;
    bool focused = false;
    bool x11 = false;
    bool above = false;
    bool fullscreen = false;
    int monitor = -1;
    QRect rect;
    int stacking = -1;
};

class ShellEyes {
public:
    ShellEyes();
    // The test extension answers (waits for it a while: the shell may still be starting).
    bool ok();
    std::vector<ShellWindow> windows();
    std::optional<ShellWindow> window(quint64 id);
    std::vector<ShellWindow> windowsOf(qint64 pid);
    std::vector<QRect> monitors();
    // As from the dash: shows the window if minimised and gives it the focus.
    void activate(quint64 id);
    void minimise(quint64 id);
    // As Alt+Tab to the next window; true when the focus moved.
    bool switchWindow();
    // Keys pressed together on the shell's own (virtual) keyboard, as Alt_L and Tab.
    void pressKeys(const QStringList &keys);
    // The process that has the keyboard focus (0 for none), whether the overview or another
    // shell dialog holds the input.
    struct State {
        qint32 focusPid = 0;
        bool overview = false;
        bool modal = false;
        QStringList shortcuts;    // the shell's shortcuts it let through so far, in order
        int overviewShowings = 0; // how often the overview began to open so far
    };
    State state();
    // What a failing wait saw of one window and of the shell's focus, in a line.
    std::string describe(quint64 id);

private:
    QDBusConnection bus;
};

// A native Wayland client (tests/desktop/gnome/waylandprobe.cpp) under an app id, stopped by
// its own pid when this goes away.
class WaylandProbe {
public:
    explicit WaylandProbe(const QString &appId);
    ~WaylandProbe();
    qint64 pid() const { return process.processId(); }
    // Opens one more window of the same app.
    void openWindow();
    void kill();
    QProcess process;
};

} // namespace orvane::app::testing
