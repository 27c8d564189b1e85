#pragma once

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace orvane::app::xcb {

// xcb hands out replies and events as malloc'ed blocks that the caller frees.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;
using Event = Reply<xcb_generic_event_t>;

// Waits for the reply of a request; null when the request failed or the connection broke.
// Usage: xcb::reply(xcb_get_geometry_reply, c, xcb_get_geometry(c, window)).
template <class T, class Cookie>
Reply<T> reply(T *(*get)(xcb_connection_t *, Cookie, xcb_generic_error_t **), xcb_connection_t *c,
               Cookie cookie) {
    return Reply<T>(get(c, cookie, nullptr));
}

// The atoms of these names in the order given, with one round trip for all of them;
// XCB_ATOM_NONE for a name the server could not intern (or, with onlyIfExists, does not know).
inline std::vector<xcb_atom_t> internAtoms(xcb_connection_t *c,
                                           std::initializer_list<const char *> names,
                                           bool onlyIfExists = false) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    for (const char *name : names)
        cookies.push_back(xcb_intern_atom(c, onlyIfExists ? 1 : 0,
                                          static_cast<std::uint16_t>(std::strlen(name)), name));
    std::vector<xcb_atom_t> atoms;
    atoms.reserve(names.size());
    for (xcb_intern_atom_cookie_t cookie : cookies) {
        const Reply<xcb_intern_atom_reply_t> r = reply(xcb_intern_atom_reply, c, cookie);
        atoms.push_back(r ? r->atom : xcb_atom_t(XCB_ATOM_NONE));
    }
    return atoms;
}

inline xcb_atom_t internAtom(xcb_connection_t *c, const char *name, bool onlyIfExists = false) {
    return internAtoms(c, {name}, onlyIfExists).front();
}

// Sends a client message to the window manager about `window` (an EWMH request: activation,
// a change of state or desktop, …), as the root window's substructure listeners expect it.
inline void askWindowManager(xcb_connection_t *c, xcb_window_t root, xcb_window_t window,
                             xcb_atom_t type, std::initializer_list<std::uint32_t> data) {
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

} // namespace orvane::app::xcb
