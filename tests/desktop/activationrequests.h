#pragma once

// The requests programs make to the window manager to bring one of their windows forward, as a
// desktop test sees them on its own connection to the display.
//
// Qt asks once a window it shows is mapped, which on a busy machine can come well after the
// window manager has already mapped and focused that window by itself. A test that brings
// another window forward in between has that window's focus taken back by the late request,
// and a key it sends then goes to the wrong window. Waiting for the program's own request
// closes that gap: the window manager carries out requests in the order they come, so one the
// test makes afterwards is the last word.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>

namespace orvane::app::testing {

class ActivationRequests {
public:
    // Watches from now on: make it before the program starts.
    ActivationRequests() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const char name[] = "_NET_ACTIVE_WINDOW";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof name - 1, name), nullptr),
            &std::free);
        if (atom)
            activeWindow_ = atom->atom;
        // A request goes to the root for the clients watching its structure (and the window
        // manager, which redirects it): any number of clients may watch.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    ~ActivationRequests() { xcb_disconnect(c_); }
    ActivationRequests(const ActivationRequests &) = delete;
    ActivationRequests &operator=(const ActivationRequests &) = delete;

    // Whether the program that owns `window` has asked for it to be brought forward since the
    // watch began. Requests from pagers and tools (xdotool's windowactivate among them) do not
    // count.
    bool askedFor(xcb_window_t window) {
        drain();
        return asked_.contains(window);
    }

private:
    void drain() {
        if (!c_ || xcb_connection_has_error(c_))
            return;
        while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(e);
                // The first datum says who asks: 1 for an application, 2 for a pager.
                if (m->type == activeWindow_ && m->format == 32 && m->data.data32[0] == 1)
                    asked_.insert(m->window);
            }
            std::free(e);
        }
    }

    xcb_connection_t *c_ = nullptr;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
    std::set<xcb_window_t> asked_;
};

} // namespace orvane::app::testing
