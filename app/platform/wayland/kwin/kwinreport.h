#pragma once

#include "orvane/util/result.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace orvane::app {

// One native Wayland window as Orvane's script inside KWin describes it.
struct KWinWindow {
    QString id; // KWin's internal id, stable while the window lives
    qint32 pid = 0;
    QString resourceClass;   // the xdg-shell app id
    QString resourceName;    // the program's name
    QString desktopFileName; // the desktop entry KWin matched, without ".desktop"
    bool normal = false;     // an ordinary top-level window
    bool dialog = false;
    bool skipTaskbar = false;
    bool special = false; // a panel, desktop, notification, on-screen display and the like
    bool minimized = false;

    // What a user sees as a window of the app: shown in the taskbar, not part of the desktop.
    bool isAppWindow() const { return (normal || dialog) && !skipTaskbar && !special; }

    friend bool operator==(const KWinWindow &, const KWinWindow &) = default;
};

// What the script reports in one call.
struct KWinReport {
    enum class Kind {
        hello,     // the script has just started: `windows` are all there are
        added,     // `windows` holds the new one
        changed,   // `windows` holds the one that changed (minimised, shown, renamed)
        removed,   // the window `id` is gone
        activated, // the focus moved; `windows` holds the window when it is a native one
    };
    Kind kind = Kind::hello;
    std::vector<KWinWindow> windows;
    QString id;
    // The native window that has the focus after this change; empty when none has (an X11
    // window, the desktop, nothing).
    QString active;

    friend bool operator==(const KWinReport &, const KWinReport &) = default;
};

// The report in the script's JSON; a dataCorrupted error that says what is wrong otherwise.
// Whatever arrives comes from another process: sizes are bounded, every field is checked.
orvane::Result<KWinReport> parseKWinReport(const QByteArray &json);

// What Orvane asks the script to do with one window.
struct KWinCommand {
    enum class Action { minimize, unminimize, activate };
    Action action = Action::minimize;
    QString id;

    friend bool operator==(const KWinCommand &, const KWinCommand &) = default;
};

// The reply the script reads: {"do": [["minimize", id], ...]}.
QByteArray kwinCommandsJson(const std::vector<KWinCommand> &commands);

} // namespace orvane::app
