#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include "platform/x11/xcbreply.h"

#include <xcb/xcb.h>

#include <algorithm>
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
};

} // namespace orvane::app::testing
