/*
 * Drives and observes an X11 desktop over a private xcb connection. Requests meant for the window
 * manager leave through send(), while nameActive() writes the root window's property directly.
 * Property events come back through pump(), which sorts them into WM_STATE changes and the barrier
 * flag that stateChanges() and barrierPassed() read. XClient runs a program as a child process and
 * uses a temporary XDesk to wait for its windows to go.
 */
#include "xdesk.h"

#include "platform/x11/xcbreply.h"

#include <QDeadlineTimer>
#include <QThread>

#include <xcb/res.h>

#include <cstdlib>
#include <cstring>

namespace orvane::app::testing {

XDesk::XDesk() {
    c = xcb_connect(nullptr, nullptr);
    // On a failed connection the atoms, root and probe stay 0, so callers check ok() before using
    // anything else.
    if (xcb_connection_has_error(c))
        return;
    root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    wmStateAtom = atom("WM_STATE");
    activeAtom = atom("_NET_ACTIVE_WINDOW");
    clientListAtom = atom("_NET_CLIENT_LIST");
    changeStateAtom = atom("WM_CHANGE_STATE");
    extentsAtom = atom("_NET_FRAME_EXTENTS");
    requestExtentsAtom = atom("_NET_REQUEST_FRAME_EXTENTS");
    // The probe is never mapped; it exists to carry the frame extents property and report its
    // changes.
    probe = xcb_generate_id(c);
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &mask);
    xcb_flush(c);
}

XDesk::~XDesk() {
    // xcb_connect returns an object even when connecting failed, and that object too is released
    // by xcb_disconnect.
    if (c)
        xcb_disconnect(c);
}

bool XDesk::ok() const {
    return c && !xcb_connection_has_error(c);
}

xcb_atom_t XDesk::atom(const char *name) {
    return xcb::internAtom(c, name);
}

std::optional<quint32> XDesk::card(xcb_window_t w, xcb_atom_t a) {
    const auto r =
        xcb::reply(xcb_get_property_reply, c, xcb_get_property(c, 0, w, a, XCB_ATOM_ANY, 0, 1));
    // A property that doesn't exist comes back with format 0, which ends here as nullopt rather
    // than as a value of 0.
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return std::nullopt;
    return *static_cast<const quint32 *>(xcb_get_property_value(r.get()));
}

std::vector<xcb_window_t> XDesk::clientList() {
    const auto r =
        xcb::reply(xcb_get_property_reply, c,
                   xcb_get_property(c, 0, root, clientListAtom, XCB_ATOM_WINDOW, 0, 4096));
    if (!r || r->format != 32)
        return {};
    const auto *w = static_cast<const xcb_window_t *>(xcb_get_property_value(r.get()));
    // The length is in bytes: 12 bytes make 3 windows. The request caps the list at 4096 entries.
    return std::vector<xcb_window_t>(w, w + xcb_get_property_value_length(r.get()) / 4);
}

std::optional<xcb_window_t> XDesk::windowOf(qint64 pid) {
    for (xcb_window_t w : clientList()) {
        // The server is asked which process owns the window, so the answer doesn't depend on a
        // property the client sets itself.
        xcb_res_client_id_spec_t spec{w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        const auto r =
            xcb::reply(xcb_res_query_client_ids_reply, c, xcb_res_query_client_ids(c, 1, &spec));
        if (!r)
            continue;
        for (auto it = xcb_res_query_client_ids_ids_iterator(r.get()); it.rem;
             xcb_res_client_id_value_next(&it))
            if (xcb_res_client_id_value_value_length(it.data) >= 1 &&
                *xcb_res_client_id_value_value(it.data) == quint32(pid))
                return w;
    }
    return std::nullopt;
}

quint32 XDesk::wmState(xcb_window_t w) {
    return card(w, wmStateAtom).value_or(0);
}

xcb_window_t XDesk::activeWindow() {
    return card(root, activeAtom).value_or(0);
}

void XDesk::send(xcb_window_t w, xcb_atom_t type, std::initializer_list<quint32> data) {
    xcb::askWindowManager(c, root, w, type, data);
    xcb_flush(c);
}

void XDesk::activate(xcb_window_t w) {
    // The leading 2 is the EWMH source indication for a pager, that is, a direct user action.
    send(w, activeAtom, {2, XCB_CURRENT_TIME, 0});
}

void XDesk::minimise(xcb_window_t w) {
    send(w, changeStateAtom, {3});
}

void XDesk::nameActive(xcb_window_t w) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, activeAtom, XCB_ATOM_WINDOW, 32, 1, &w);
    // The server handles a connection's requests in order, so this unrelated reply proves that the
    // property change was processed.
    xcb::reply(xcb_get_input_focus_reply, c, xcb_get_input_focus(c));
}

void XDesk::watch(xcb_window_t w) {
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Event masks are kept per client, so this replaces only this connection's selection on the
    // window.
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

void XDesk::pump() {
    while (xcb::Event e{xcb_poll_for_event(c)}) {
        // The top bit marks events sent with SendEvent; masking it off lets 156 (28 + 128) match
        // PropertyNotify, 28.
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e.get());
            if (p->atom == wmStateAtom)
                changes.push_back({p->window, p->time});
            else if (p->window == probe && p->atom == extentsAtom &&
                     p->state == XCB_PROPERTY_NEW_VALUE)
                barrierSeen = true;
        }
    }
}

std::vector<XDesk::StateChange> XDesk::stateChanges() {
    pump();
    return std::exchange(changes, {});
}

// The flag is reset after pump() so that an answer already queued from an earlier barrier doesn't
// count. The notice of the deletion itself doesn't either, because pump() accepts only a new
// value.
void XDesk::startBarrier() {
    xcb_delete_property(c, probe, extentsAtom);
    pump();
    barrierSeen = false;
    send(probe, requestExtentsAtom, {});
}

bool XDesk::barrierPassed() {
    pump();
    return barrierSeen;
}

XClient::XClient(const QString &program, const QStringList &args) {
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    process.waitForStarted(5000);
}

XClient::~XClient() {
    kill();
}

void XClient::kill() {
    if (process.state() == QProcess::NotRunning)
        return;
    // Read before the kill, since QProcess reports pid 0 once the child has ended.
    const qint64 was = pid();
    process.kill(); // this QProcess's own child only
    process.waitForFinished(5000);
    // The server frees a client's windows only once it notices the closed connection, and on a
    // busy machine that can come after the next test on this display has looked at the desktop
    // and found them: wait until the window manager lists none of them.
    XDesk desk;
    if (!desk.ok())
        return;
    QDeadlineTimer patience(10000);
    while (desk.windowOf(was) && !patience.hasExpired())
        QThread::msleep(5);
}

} // namespace orvane::app::testing
