#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include "platform/x11/xcbreply.h"

#include <xcb/xcb.h>

#include <QDeadlineTimer>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::app::testing {

// A second X connection that looks at the desktop as another client would: stacking, the
// window manager's properties, the keyboard grab.
class XProbe {
public:
    XProbe() : c_(xcb_connect(nullptr, &screenNumber_)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (int i = 0; i < screenNumber_ && it.rem; ++i)
            xcb_screen_next(&it);
        root_ = it.data->root;
        // Never mapped: only asked about, so the window manager answers for it in order.
        probe_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe_, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(c_);
    }
    ~XProbe() { xcb_disconnect(c_); }
    XProbe(const XProbe &) = delete;
    XProbe &operator=(const XProbe &) = delete;

    bool ok() const { return !xcb_connection_has_error(c_); }
    xcb_window_t root() const { return root_; }

    xcb_atom_t atom(const char *name) const { return xcb::internAtom(c_, name); }

    std::vector<std::uint32_t> cardinals(xcb_window_t w, const char *property,
                                         xcb_atom_t type) const {
        const auto r = xcb::reply(xcb_get_property_reply, c_,
                                  xcb_get_property(c_, 0, w, atom(property), type, 0, 1024));
        if (!r || r->format != 32)
            return {};
        auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(r.get()));
        return {data, data + xcb_get_property_value_length(r.get()) / 4};
    }
    std::vector<xcb_window_t> stacking() const {
        return cardinals(root_, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
    }
    std::optional<std::uint32_t> desktop(xcb_window_t w) const {
        auto v = cardinals(w, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL);
        if (v.empty())
            return std::nullopt;
        return v.front();
    }
    bool hasState(xcb_window_t w, const char *state) const {
        const auto states = cardinals(w, "_NET_WM_STATE", XCB_ATOM_ATOM);
        return std::find(states.begin(), states.end(), atom(state)) != states.end();
    }
    xcb_window_t active() const {
        auto v = cardinals(root_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
        return v.empty() ? xcb_window_t{XCB_WINDOW_NONE} : v.front();
    }
    QByteArray wmClass(xcb_window_t w) const {
        const auto r =
            xcb::reply(xcb_get_property_reply, c_,
                       xcb_get_property(c_, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256));
        if (!r)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())),
                          xcb_get_property_value_length(r.get()));
    }
    // Where a window is on the root, in X pixels.
    QRect geometry(xcb_window_t w) const {
        const auto g = xcb::reply(xcb_get_geometry_reply, c_, xcb_get_geometry(c_, w));
        const auto t = xcb::reply(xcb_translate_coordinates_reply, c_,
                                  xcb_translate_coordinates(c_, w, root_, 0, 0));
        if (!g || !t)
            return {};
        return QRect(t->dst_x, t->dst_y, g->width, g->height);
    }
    bool viewable(xcb_window_t w) const {
        const auto a =
            xcb::reply(xcb_get_window_attributes_reply, c_, xcb_get_window_attributes(c_, w));
        return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    // Whether another client could take the keyboard now; gives it straight back.
    bool keyboardIsFree() const {
        const auto r = xcb::reply(xcb_grab_keyboard_reply, c_,
                                  xcb_grab_keyboard(c_, 0, root_, XCB_CURRENT_TIME,
                                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        const bool free = r && r->status == XCB_GRAB_STATUS_SUCCESS;
        if (free) {
            xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
            xcb_flush(c_);
        }
        return free;
    }
    // Asks the window manager something about a window, as a pager would.
    void send(xcb_window_t w, const char *type, std::initializer_list<std::uint32_t> data) {
        xcb_client_message_event_t e;
        std::memset(&e, 0, sizeof e);
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = atom(type);
        std::copy(data.begin(), data.end(), e.data.data32);
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&e));
        xcb_flush(c_);
    }

    // Returns once the window manager handled everything that reached it before the call: it
    // answers _NET_REQUEST_FRAME_EXTENTS in turn, after what it had queued. Two rounds, so that
    // what it set off itself while handling those (a focus change) has been handled as well.
    // Each look is a round trip to the server: this waits on the server, not on the processor.
    bool windowManagerCaughtUp(int ms = 10000) {
        const QDeadlineTimer deadline(ms);
        for (int round = 0; round < 2; ++round) {
            xcb_delete_property(c_, probe_, atom("_NET_FRAME_EXTENTS"));
            send(probe_, "_NET_REQUEST_FRAME_EXTENTS", {});
            while (cardinals(probe_, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty())
                if (deadline.hasExpired())
                    return false;
        }
        return true;
    }

    // Names `w` as the active window, as a window manager that has not caught up yet leaves
    // it; returns once the server has it.
    void nameActive(xcb_window_t w) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_ACTIVE_WINDOW"),
                            XCB_ATOM_WINDOW, 32, 1, &w);
        xcb::reply(xcb_get_input_focus_reply, c_, xcb_get_input_focus(c_));
    }

    // Counts the changes of a window's properties from now on.
    void watch(xcb_window_t w) {
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
        // A round trip, so that no change after this call goes uncounted.
        xcb::reply(xcb_get_input_focus_reply, c_, xcb_get_input_focus(c_));
    }
    // How often a watched window's property changed so far.
    int changes(xcb_window_t w, const char *property) {
        while (xcb::Event e{xcb_poll_for_event(c_)})
            if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e.get());
                ++changes_[{p->window, p->atom}];
            }
        return changes_[{w, atom(property)}];
    }

    // The client window whose WM_CLASS names `name`, last in stacking order.
    xcb_window_t clientOfClass(const QByteArray &name) const {
        xcb_window_t found = XCB_WINDOW_NONE;
        for (xcb_window_t w : stacking())
            if (wmClass(w).split('\0').contains(name))
                found = w;
        return found;
    }

private:
    int screenNumber_ = 0;
    xcb_connection_t *c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t probe_ = XCB_WINDOW_NONE;
    std::map<std::pair<xcb_window_t, xcb_atom_t>, int> changes_;
};

} // namespace orvane::app::testing
