#pragma once

// The benchmarks' own view of the X server under a real XEmbed tray: when a program's icon is
// taken into the tray and when it shows its picture there, when one of its windows is mapped or
// unmapped. It watches every change
// of the root's children on a connection of its own, so it sees the program as the tray does.

#include "platform/x11/xcbreply.h"

#include <QCoreApplication>
#include <QString>

#include <xcb/res.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace orvane::app::testing {

class XWatch {
public:
    using Clock = std::chrono::steady_clock;

    XWatch() {
        c_ = xcb_connect(nullptr, nullptr);
        const xcb_setup_t *setup = xcb_get_setup(c_);
        root_ = xcb_setup_roots_iterator(setup).data->root;
        idMask_ = setup->resource_id_mask;
        const auto atoms = xcb::internAtoms(
            c_, {"_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING", "_NET_SYSTEM_TRAY_S0"});
        pidAtom_ = atoms[0];
        nameAtom_ = atoms[1];
        utf8_ = atoms[2];
        traySelection_ = atoms[3];
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    ~XWatch() { xcb_disconnect(c_); }
    XWatch(const XWatch &) = delete;
    XWatch &operator=(const XWatch &) = delete;

    // Forgets what happened so far.
    void drain() {
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        while (xcb::Event e{xcb_poll_for_event(c_)}) {
        }
    }

    // The process that made `w`: what the window says of itself, else what the server knows
    // of its client (a toolkit need not set _NET_WM_PID on an icon window); -1 when neither.
    qint64 pidOf(xcb_window_t w) {
        const auto r = xcb::reply(xcb_get_property_reply, c_,
                                  xcb_get_property(c_, 0, w, pidAtom_, XCB_ATOM_CARDINAL, 0, 1));
        if (r && xcb_get_property_value_length(r.get()) >= 4)
            return *static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
        xcb_res_client_id_spec_t spec{w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        const auto ids =
            xcb::reply(xcb_res_query_client_ids_reply, c_, xcb_res_query_client_ids(c_, 1, &spec));
        if (!ids)
            return -1;
        for (auto it = xcb_res_query_client_ids_ids_iterator(ids.get()); it.rem;
             xcb_res_client_id_value_next(&it))
            if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                xcb_res_client_id_value_value_length(it.data) >= 1)
                return *xcb_res_client_id_value_value(it.data);
        return -1;
    }
    QString nameOf(xcb_window_t w) {
        const auto r = xcb::reply(xcb_get_property_reply, c_,
                                  xcb_get_property(c_, 0, w, nameAtom_, utf8_, 0, 256));
        if (!r)
            return {};
        return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(r.get())),
                                 xcb_get_property_value_length(r.get()));
    }

    // The time from `t0` until a window of `pid` leaves the root for the tray and is mapped
    // there.
    std::optional<double> waitEmbedded(qint64 pid, Clock::time_point t0, int deadlineMs) {
        return waitEmbedded([pid](qint64 p) { return p == pid; }, t0, deadlineMs);
    }

    // The same for a window of any process `ours` accepts, for a program that forks. A window
    // the window manager frames is not an icon: only a parent made by the tray's own client
    // counts.
    std::optional<double> waitEmbedded(const std::function<bool(qint64)> &ours,
                                       Clock::time_point t0, int deadlineMs) {
        xcb_window_t icon = 0;
        const std::optional<double> embedded = waitFor(
            deadlineMs,
            [&](xcb_generic_event_t *e) -> bool {
                const auto type = e->response_type & 0x7f;
                if (type == XCB_REPARENT_NOTIFY && !icon) {
                    auto *r = reinterpret_cast<xcb_reparent_notify_event_t *>(e);
                    if (r->parent == root_ || !insideTray(r->parent) || !ours(pidOf(r->window)))
                        return false;
                    icon = r->window;
                    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(c_, icon, XCB_CW_EVENT_MASK, &mask);
                    const auto a = xcb::reply(xcb_get_window_attributes_reply, c_,
                                              xcb_get_window_attributes(c_, icon));
                    return a && a->map_state != XCB_MAP_STATE_UNMAPPED;
                }
                if (type == XCB_MAP_NOTIFY && icon)
                    return reinterpret_cast<xcb_map_notify_event_t *>(e)->window == icon;
                return false;
            },
            t0);
        lastIcon_ = icon;
        return embedded;
    }

    // The time from `t0` until the icon last taken in shows a picture: its pixels, read back
    // from the server, are no longer all alike, as the tray's bare background is. Taken in,
    // an icon is only a window: the program paints it when its event loop runs. Where the
    // window first shows what was there before (an earlier copy's icon), the time is that of
    // the first change, and none when nothing changes within a second and a half. The tray
    // painting its own background around a new icon looks the same from here, so a launch
    // now and then reads early: compare medians.
    std::optional<double> waitPainted(Clock::time_point t0, int deadlineMs) {
        const std::vector<uint32_t> first = pixelsOf(lastIcon_);
        const bool stale = !uniform(first);
        const auto end = Clock::now() +
                         std::chrono::milliseconds(stale ? std::min(deadlineMs, 1500) : deadlineMs);
        while (lastIcon_ && Clock::now() < end) {
            const std::vector<uint32_t> now = pixelsOf(lastIcon_);
            if (!now.empty() && (stale ? now != first : !uniform(now)))
                return msSince(t0);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return std::nullopt;
    }

    // The time from `t0` until a top-level window of `pid` named `name` is mapped; `mapped`
    // gets the window.
    std::optional<double> waitMapped(qint64 pid, const QString &name, Clock::time_point t0,
                                     int deadlineMs, xcb_window_t &mapped) {
        return waitFor(
            deadlineMs,
            [&](xcb_generic_event_t *e) -> bool {
                if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY)
                    return false;
                const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
                if (pidOf(w) != pid || nameOf(w) != name)
                    return false;
                mapped = w;
                return true;
            },
            t0);
    }

    bool waitUnmapped(xcb_window_t w, int deadlineMs) {
        const auto a =
            xcb::reply(xcb_get_window_attributes_reply, c_, xcb_get_window_attributes(c_, w));
        if (!a || a->map_state == XCB_MAP_STATE_UNMAPPED)
            return true;
        return waitFor(
                   deadlineMs,
                   [&](xcb_generic_event_t *e) {
                       return (e->response_type & 0x7f) == XCB_UNMAP_NOTIFY &&
                              reinterpret_cast<xcb_unmap_notify_event_t *>(e)->window == w;
                   },
                   Clock::now())
            .has_value();
    }

private:
    // The window's pixels as the server has them (colour only); none when it cannot say.
    std::vector<uint32_t> pixelsOf(xcb_window_t w) {
        if (!w)
            return {};
        const auto g = xcb::reply(xcb_get_geometry_reply, c_, xcb_get_geometry(c_, w));
        if (!g)
            return {};
        const auto image = xcb::reply(
            xcb_get_image_reply, c_,
            xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, g->width, g->height, ~0u));
        if (!image)
            return {};
        const auto *data = reinterpret_cast<const uint32_t *>(xcb_get_image_data(image.get()));
        std::vector<uint32_t> pixels(data, data + xcb_get_image_data_length(image.get()) / 4);
        for (uint32_t &p : pixels)
            p &= 0xFFFFFF;
        return pixels;
    }
    static bool uniform(const std::vector<uint32_t> &pixels) {
        return std::all_of(pixels.begin(), pixels.end(),
                           [&](uint32_t p) { return p == pixels.front(); });
    }

    static double msSince(Clock::time_point t0) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }

    // Whether `w` or a window above it was made by the client that owns the tray selection:
    // windows of one client share the high bits of their ids.
    bool insideTray(xcb_window_t w) {
        const auto owner = xcb::reply(xcb_get_selection_owner_reply, c_,
                                      xcb_get_selection_owner(c_, traySelection_));
        if (!owner || !owner->owner)
            return false;
        const xcb_window_t trayClient = owner->owner & ~idMask_;
        while (w && w != root_) {
            if ((w & ~idMask_) == trayClient)
                return true;
            const auto tree = xcb::reply(xcb_query_tree_reply, c_, xcb_query_tree(c_, w));
            if (!tree)
                return false;
            w = tree->parent;
        }
        return false;
    }

    std::optional<double> waitFor(int deadlineMs,
                                  const std::function<bool(xcb_generic_event_t *)> &done,
                                  Clock::time_point t0) {
        const auto end = Clock::now() + std::chrono::milliseconds(deadlineMs);
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        while (Clock::now() < end) {
            while (xcb::Event e{xcb_poll_for_event(c_)})
                if (done(e.get()))
                    return msSince(t0);
            ::poll(&fd, 1, 20);
            // The program's own events (its output, its end) are Qt's to take.
            QCoreApplication::processEvents();
        }
        return std::nullopt;
    }

    xcb_connection_t *c_;
    xcb_window_t root_;
    uint32_t idMask_;
    xcb_atom_t pidAtom_, nameAtom_, utf8_, traySelection_;
    xcb_window_t lastIcon_ = 0;
};

} // namespace orvane::app::testing
