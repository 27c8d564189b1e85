#pragma once

#include "orvane/util/result.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace orvane::app {

// One window (a "view" in sway's words) as sway's tree or a window event describes it.
struct SwayWindow {
    qint64 conId = 0;
    qint32 pid = 0;
    // xdg-shell windows: the app id the client set. XWayland windows: none, their class and
    // instance name them.
    QString appId;
    QString xClass;
    QString xInstance;
    // XWayland windows: the EWMH window type sway read ("normal", "dialog", "utility", ...).
    QString windowType;
    bool xwayland = false;
    bool floating = false;
    bool fullscreen = false;
    bool focused = false;
    // Sits in the hidden scratchpad: out of sight until shown again.
    bool inScratchpad = false;
    // The workspace the window is on; empty for the scratchpad and in window events, which do
    // not say.
    QString workspace;
    // XWayland windows: the X window id.
    quint32 xWindow = 0;

    friend bool operator==(const SwayWindow &, const SwayWindow &) = default;
};

struct SwayTree {
    // In the tree's order: outputs, workspaces, then each container's children.
    std::vector<SwayWindow> windows;
    // The workspace that has the focus, empty when none does.
    QString focusedWorkspace;

    friend bool operator==(const SwayTree &, const SwayTree &) = default;
};

// What changed ("new", "close", "focus", "move", "floating", "fullscreen_mode", "title", ...)
// and the window it happened to.
struct SwayWindowEvent {
    QString change;
    SwayWindow window;

    friend bool operator==(const SwayWindowEvent &, const SwayWindowEvent &) = default;
};

// "focus", "init", "empty", "rename", ... and the workspace it now concerns, with its output.
struct SwayWorkspaceEvent {
    QString change;
    QString current;
    QString currentOutput;

    friend bool operator==(const SwayWorkspaceEvent &, const SwayWorkspaceEvent &) = default;
};

// Each command of a run_command request: whether it took, and sway's reason when not.
struct SwayCommandOutcome {
    bool success = false;
    QString error;

    friend bool operator==(const SwayCommandOutcome &, const SwayCommandOutcome &) = default;
};

// One output as get_outputs lists it: its name and where it lies on the desktop.
struct SwayOutput {
    QString name;
    int x = 0, y = 0, width = 0, height = 0;
    bool active = false;

    friend bool operator==(const SwayOutput &, const SwayOutput &) = default;
};

// The payloads sway sends; an error names what is wrong with one that is not what sway sends.
orvane::Result<SwayTree> parseSwayTree(QByteArrayView json);
orvane::Result<SwayWindowEvent> parseSwayWindowEvent(QByteArrayView json);
orvane::Result<SwayWorkspaceEvent> parseSwayWorkspaceEvent(QByteArrayView json);
orvane::Result<std::vector<SwayCommandOutcome>> parseSwayCommandReply(QByteArrayView json);
orvane::Result<std::vector<SwayOutput>> parseSwayOutputs(QByteArrayView json);
// From a get_workspaces reply: the output of the focused workspace, empty when none has focus.
orvane::Result<QString> parseSwayFocusedOutput(QByteArrayView json);
// The reply to a subscribe request: true when sway took it.
orvane::Result<bool> parseSwaySubscribeReply(QByteArrayView json);

// A command argument in double quotes, for names sway got from elsewhere; none for a text that
// holds a double quote, which sway's commands cannot take (a backslash stays in the name).
std::optional<QString> swayQuoted(const QString &text);

} // namespace orvane::app
