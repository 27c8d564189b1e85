/*
 * Runs trayer as a child process for desktop tests and questions the X server over an xcb
 * connection of its own. The constructor connects, looks up the tray selection's atom and launches
 * trayer without waiting, so a test calls waitUntilReady before it relies on the tray. The window
 * queries after that are blocking round trips on the shared connection, and a missing reply turns
 * into a zero, a false, an empty rectangle or a phrase in the text. The free functions at the end
 * drive xdotool as a separate process and need no TrayHost.
 */
#include "trayhost.h"

#include <QFile>
#include <QTest>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <sys/prctl.h>
#include <xcb/res.h>

namespace orvane::app::testing {

// When the connection fails it returns early: trayer is never started and selection_ stays 0, so
// owner() gives 0 and waitUntilReady() gives false.
TrayHost::TrayHost() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_))
        return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const char name[] = "_NET_SYSTEM_TRAY_S0";
    // The 0 for only_if_exists creates the atom if no client has named it yet, so the lookup works
    // before trayer is up. The length leaves out the closing NUL: 20 bytes in the array, 19 sent.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof name - 1, name), nullptr),
        &std::free);
    selection_ = atom ? atom->atom : 0;
    // The host never outlives this test process, and never holds the test runner's output
    // open: an orphan writing there keeps ctest waiting for the end of that output.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec, so it has to be set before start(). The kernel then
    // kills trayer when the thread that started it ends, even if the destructor never ran.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(QStringLiteral("trayer"),
                   {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                    QStringLiteral("right"), QStringLiteral("--widthtype"),
                    QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24"),
                    QStringLiteral("--SetDockType"), QStringLiteral("true")});
}

TrayHost::~TrayHost() {
    // SIGTERM first, SIGKILL after five seconds; the last wait lets QProcess collect the child
    // before it is destroyed.
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }
    // xcb_connect returns an object even when it fails, and that one needs xcb_disconnect too.
    if (c_)
        xcb_disconnect(c_);
}

xcb_window_t TrayHost::owner() {
    if (!selection_)
        return 0;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, selection_), nullptr),
        &std::free);
    return reply ? reply->owner : 0;
}

// A running process may not own the selection yet, so both are awaited. Each wait gets the full
// ms: with 20000 the call can take about 40 seconds.
bool TrayHost::waitUntilReady(int ms) {
    if (!process_.waitForStarted(ms))
        return false;
    return QTest::qWaitFor([this] { return owner() != 0; }, ms);
}

bool TrayHost::isEmbedded(xcb_window_t w) {
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr), &std::free);
    // A parent of 0 is what the root window itself reports, and a window that is gone gives no
    // reply; neither counts as embedded.
    return tree && tree->parent != root_ && tree->parent != 0;
}

QRect TrayHost::rootGeometry(xcb_window_t w) {
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr), &std::free);
    // The geometry's own x and y are relative to the parent, so the window's corner 0,0 is
    // translated to the root instead. An icon at 0,0 inside a tray at 1800,0 comes out at 1800,0.
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> t(
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr),
        &std::free);
    if (!g || !t)
        return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> reply(T *r) {
    return Reply<T>(r, &std::free);
}

// A grab status as a person reads it: a grab this connection could take was free.
const char *grabWord(std::uint8_t status) {
    switch (status) {
    case XCB_GRAB_STATUS_SUCCESS:
        return "free";
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
        return "held by a client";
    case XCB_GRAB_STATUS_FROZEN:
        return "frozen by a client";
    case XCB_GRAB_STATUS_NOT_VIEWABLE:
        return "not viewable";
    // An invalid-time status ends here too.
    default:
        return "unknown";
    }
}

} // namespace

QString TrayHost::describe(xcb_window_t w,
                           const std::vector<std::pair<xcb_window_t, QString>> &names) {
    if (!c_ || xcb_connection_has_error(c_))
        return QStringLiteral("server: no connection");
    const auto name = [&](xcb_window_t id) {
        QString text = QStringLiteral("0x") + QString::number(id, 16);
        // The focus reply can hold the reserved values 0 and 1, which are no windows, so they are
        // sorted out before any lookup.
        if (id == XCB_NONE)
            return QStringLiteral("none");
        if (id == XCB_INPUT_FOCUS_POINTER_ROOT)
            return QStringLiteral("pointer root");
        if (id == root_)
            return QStringLiteral("the root");
        for (const auto &[known, label] : names)
            if (known == id)
                return label + QStringLiteral(" (") + text + QLatin1Char(')');
        // Another client's window: the program that made it.
        xcb_res_client_id_spec_t spec{id, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        if (auto ids = reply(xcb_res_query_client_ids_reply(
                c_, xcb_res_query_client_ids(c_, 1, &spec), nullptr))) {
            for (auto it = xcb_res_query_client_ids_ids_iterator(ids.get()); it.rem;
                 xcb_res_client_id_value_next(&it)) {
                // Only an entry that carries a pid and has at least one word of value may be read
                // below.
                if (!(it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) ||
                    xcb_res_client_id_value_value_length(it.data) < 1)
                    continue;
                const std::uint32_t pid = *xcb_res_client_id_value_value(it.data);
                // If no process name can be read, the bare hexadecimal id is returned.
                QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
                if (comm.open(QIODevice::ReadOnly))
                    return text + QStringLiteral(" (") +
                           QString::fromLocal8Bit(comm.readAll()).trimmed() + QStringLiteral(")");
            }
        }
        return text;
    };
    QString out = QStringLiteral("server: ") + name(w);
    if (auto a =
            reply(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr))) {
        // Ordered by the protocol's map states 0, 1 and 2; the check below keeps any other value
        // from indexing past the end.
        const char *state[] = {"unmapped", "mapped, not viewable", "viewable"};
        out += QStringLiteral(" ") +
               QLatin1String(a->map_state <= 2 ? state[a->map_state] : "in an unknown state");
        if (a->override_redirect)
            out += QStringLiteral(", override-redirect");
    } else {
        out += QStringLiteral(" is gone");
    }
    // For a window that is gone this prints 0,0 0x0.
    const QRect g = rootGeometry(w);
    out += QStringLiteral(" at %1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    if (auto f = reply(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)))
        out += QStringLiteral("; keyboard focus on ") + name(f->focus);
    // A grab another client holds makes ours fail; one ours takes is let go at once.
    if (auto p = reply(xcb_grab_pointer_reply(c_,
                                              xcb_grab_pointer(c_, 0, root_, 0, XCB_GRAB_MODE_ASYNC,
                                                               XCB_GRAB_MODE_ASYNC, XCB_NONE,
                                                               XCB_NONE, XCB_CURRENT_TIME),
                                              nullptr))) {
        if (p->status == XCB_GRAB_STATUS_SUCCESS)
            xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
        out += QStringLiteral("; pointer grab ") + QLatin1String(grabWord(p->status));
    }
    if (auto k = reply(
            xcb_grab_keyboard_reply(c_,
                                    xcb_grab_keyboard(c_, 0, root_, XCB_CURRENT_TIME,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                    nullptr))) {
        if (k->status == XCB_GRAB_STATUS_SUCCESS)
            xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
        out += QStringLiteral("; keyboard grab ") + QLatin1String(grabWord(k->status));
    }
    // The ungrab requests have no reply to wait for and may still sit in xcb's buffer; without the
    // flush a grab taken here could outlast the call.
    xcb_flush(c_);
    return out;
}

QString xdotool(const QStringList &args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    // Blocks the calling thread for up to ten seconds. The exit code is not looked at, so a
    // nonzero one still returns what was printed.
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QStringList visibleWindowsNamed(const QString &name) {
    // The anchors make the pattern cover the whole title: "Menu" does not find "Menu two".
    const QString out =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QLatin1Char('^') + name + QLatin1Char('$')});
    // Splitting an empty string would give a list with one empty entry, not an empty list.
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

} // namespace orvane::app::testing
