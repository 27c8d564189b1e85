#pragma once

// A second X client for desktop tests and the guard benchmark: it plays the user (activates and
// minimises windows) and watches what happens, on a connection of its own. Nothing here blocks
// for the window manager; callers wait for events with a deadline while the event loop runs.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <memory>
#include <optional>
#include <vector>

namespace orvane::app::testing {

class XDesk {
public:
    struct StateChange {
        xcb_window_t window;
        xcb_timestamp_t time; // server milliseconds
    };

    XDesk();
    ~XDesk();
    XDesk(const XDesk &) = delete;
    XDesk &operator=(const XDesk &) = delete;

    bool ok() const;
    std::vector<xcb_window_t> clientList();
    // The client-list window owned by this process (X-Resource).
    std::optional<xcb_window_t> windowOf(qint64 pid);
    // WM_STATE: 0 none or withdrawn, 1 normal, 3 iconic.
    quint32 wmState(xcb_window_t w);
    xcb_window_t activeWindow();

    // What the user does, through the window manager: bring to front, minimise.
    void activate(xcb_window_t w);
    void minimise(xcb_window_t w);
    // Names `w` as the active window, as the window manager does when it gives `w` the focus,
    // without the window manager knowing; returns once the server has it.
    void nameActive(xcb_window_t w);

    // Reports WM_STATE changes of this window from now on.
    void watch(xcb_window_t w);
    // The WM_STATE changes that arrived since the last call.
    std::vector<StateChange> stateChanges();

    // Asks the window manager for frame extents of a window of ours; once it answered, it has
    // handled every request that reached the server before. Call, then wait for barrierPassed().
    void startBarrier();
    bool barrierPassed();

private:
    xcb_atom_t atom(const char *name);
    std::optional<quint32> card(xcb_window_t w, xcb_atom_t a);
    void send(xcb_window_t w, xcb_atom_t type, std::initializer_list<quint32> data);
    void pump();

    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;
    xcb_window_t probe = 0;
    xcb_atom_t wmStateAtom = 0, activeAtom = 0, clientListAtom = 0, changeStateAtom = 0,
               extentsAtom = 0, requestExtentsAtom = 0;
    bool barrierSeen = true;
    std::vector<StateChange> changes;
};

// An X client started for a test, stopped (by its own pid) when this goes away.
class XClient {
public:
    XClient(const QString &program, const QStringList &args = {});
    ~XClient();
    qint64 pid() const { return process.processId(); }
    bool running() const { return process.state() == QProcess::Running; }
    void kill();
    QProcess process;
};

} // namespace orvane::app::testing
