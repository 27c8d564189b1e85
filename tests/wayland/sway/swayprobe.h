#pragma once

// The user's side of a sway desktop for tests and the benchmark: its own IPC connection that
// runs commands (what a key binding would do) and reads the tree, each answer awaited on that
// connection alone. Clients started here are stopped, by their own pid, when the probe goes.

#include "platform/wayland/sway/swaytree.h"

#include <QLocalSocket>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace orvane::app::testing {

class SwayProbe {
public:
    SwayProbe();
    ~SwayProbe();
    SwayProbe(const SwayProbe &) = delete;
    SwayProbe &operator=(const SwayProbe &) = delete;

    bool ok() const;
    // Runs one command line; true when every command in it took.
    bool command(const QString &line);
    std::optional<SwayTree> tree();
    // Any request, its reply's payload as it came (empty when none came).
    QByteArray raw(quint32 type, const QByteArray &payload) { return request(type, payload); }
    // The window with this container id, or of this process (its first), as the tree has it now.
    std::optional<SwayWindow> window(qint64 conId);
    std::optional<SwayWindow> windowOf(qint64 pid);

    // A native Wayland client (tests/wayland/qtwaylandclient.cpp) under this app id, and an X11
    // client through XWayland; each waits until sway lists its window and answers its container
    // id (0 when it never came).
    qint64 startNative(const QString &appId);
    qint64 startX11(const QString &program);
    qint64 pidOf(qint64 conId);
    void kill(qint64 conId);

private:
    QByteArray request(quint32 type, const QByteArray &payload);
    qint64 waitForWindow(QProcess &process);

    QLocalSocket socket;
    std::vector<std::unique_ptr<QProcess>> clients;
};

} // namespace orvane::app::testing
