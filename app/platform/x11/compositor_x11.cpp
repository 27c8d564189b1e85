#include "platform/x11/compositor_x11.h"
#include "platform/ports/compositor.h"
#include "platform/x11/xcbreply.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace orvane::app {

namespace {

xcb_connection_t *qtConnection() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A compositing manager announces itself by owning the _NET_WM_CM_S<n> selection. XFixes tells
// every change of that owner, also when the owner's window or client goes away, so the check
// follows a compositor that starts or stops without polling.
class X11CompositorCheck final : public CompositorCheck {
public:
    X11CompositorCheck() {
        int screen = 0;
        connection_ = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(connection_)) {
            xcb_disconnect(connection_);
            connection_ = nullptr;
            return;
        }
        screen_ = screen;
        const xcb_query_extension_reply_t *ext =
            xcb_get_extension_data(connection_, &xcb_xfixes_id);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screen && it.rem; ++i)
            xcb_screen_next(&it);
        // The version must be asked before any other XFixes request.
        if (!ext || !ext->present || !it.rem ||
            !xcb::reply(xcb_xfixes_query_version_reply, connection_,
                        xcb_xfixes_query_version(connection_, 1, 0))) {
            xcb_disconnect(connection_);
            connection_ = nullptr;
            return;
        }
        firstEvent_ = ext->first_event;
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
        const xcb_atom_t selection = xcb::internAtom(connection_, name.constData());
        xcb_xfixes_select_selection_input(
            connection_, it.data->root, selection,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        // Asked after the watch began, so no change falls between the two.
        active_ = compositorRuns(connection_, screen_);
        notifier_ =
            new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { readEvents(); });
        // The reply above may have brought events that the socket will not announce again.
        readEvents();
    }

    ~X11CompositorCheck() override {
        delete notifier_;
        if (connection_)
            xcb_disconnect(connection_);
    }

    bool isActive() const override {
        if (connection_)
            return active_;
        // No watch (no XFixes, or no connection of our own): ask on Qt's connection.
        xcb_connection_t *c = qtConnection();
        return c && compositorRuns(c, displayScreenNumber());
    }

private:
    void readEvents() {
        bool changed = true;
        while (changed) {
            changed = false;
            while (xcb::Event event{xcb_poll_for_event(connection_)})
                if ((event->response_type & 0x7f) == firstEvent_ + XCB_XFIXES_SELECTION_NOTIFY)
                    changed = true;
            if (xcb_connection_has_error(connection_)) {
                // The server went away: stop listening to a socket that only reports hang-ups.
                notifier_->setEnabled(false);
                return;
            }
            if (changed) {
                // The owner is asked again rather than read from the event: a destroy and a
                // new owner may arrive together, and only the last state counts.
                const bool now = compositorRuns(connection_, screen_);
                if (now != active_) {
                    active_ = now;
                    emit activeChanged(now);
                }
            }
        }
    }

    xcb_connection_t *connection_ = nullptr;
    int screen_ = 0;
    std::uint8_t firstEvent_ = 0;
    bool active_ = false;
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace

int displayScreenNumber() {
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (dot < 0)
        return 0;
    bool ok = false;
    const int n = display.mid(dot + 1).toInt(&ok);
    return ok && n >= 0 ? n : 0;
}

bool compositorRuns(xcb_connection_t *connection, int screen) {
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    const xcb_atom_t selection = xcb::internAtom(connection, name.constData(), true);
    if (selection == XCB_ATOM_NONE)
        return false;
    const auto owner = xcb::reply(xcb_get_selection_owner_reply, connection,
                                  xcb_get_selection_owner(connection, selection));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

std::unique_ptr<CompositorCheck> makeX11CompositorCheck() {
    return std::make_unique<X11CompositorCheck>();
}

} // namespace orvane::app
