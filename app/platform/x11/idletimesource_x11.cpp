/*
 * Asks the X server how long the user has been idle and turns its screen saver notices into a
 * signal. open() does every check that can fail and hands a working connection, root window and
 * event base to the constructor. From then on the object owns the connection, and both the socket
 * notifier and read() feed queued events through drainEvents().
 */
#include "platform/x11/idletimesource_x11.h"

#include "platform/x11/xcbreply.h"

#include <QSocketNotifier>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

namespace orvane::app {

std::unique_ptr<X11IdleTimeSource> X11IdleTimeSource::open(const QByteArray &display) {
    int screenNumber = 0;
    xcb_connection_t *c =
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (!c || xcb_connection_has_error(c)) {
        // A failed xcb connection is still an object that has to be released.
        if (c)
            xcb_disconnect(c);
        return nullptr;
    }
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!ext || !ext->present) {
        xcb_disconnect(c);
        return nullptr;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem > 0; ++i)
        xcb_screen_next(&it);
    // Nothing is left when the screen number lies past the server's last root, so the data pointer
    // must not be used.
    if (it.rem <= 0) {
        xcb_disconnect(c);
        return nullptr;
    }
    const xcb_window_t root = it.data->root;
    const auto version =
        xcb::reply(xcb_screensaver_query_version_reply, c, xcb_screensaver_query_version(c, 1, 1));
    if (!version) {
        xcb_disconnect(c);
        return nullptr;
    }
    xcb_screensaver_select_input(c, root, XCB_SCREENSAVER_EVENT_NOTIFY_MASK);
    // No reply is awaited here, so without a flush the event request could sit in xcb's buffer.
    xcb_flush(c);
    return std::unique_ptr<X11IdleTimeSource>(new X11IdleTimeSource(c, root, ext->first_event));
}

X11IdleTimeSource::X11IdleTimeSource(xcb_connection_t *connection, std::uint32_t root,
                                     std::uint8_t firstEvent)
    : connection_(connection), root_(root), firstEvent_(firstEvent) {
    notifier_ =
        new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &X11IdleTimeSource::drainEvents);
    drainEvents();
}

X11IdleTimeSource::~X11IdleTimeSource() {
    // The notifier goes first, since disconnecting closes the descriptor it watches.
    delete notifier_;
    xcb_disconnect(connection_);
}

void X11IdleTimeSource::read(Answer answer) {
    if (xcb_connection_has_error(connection_)) {
        answer(std::nullopt);
        return;
    }
    const auto info = xcb::reply(xcb_screensaver_query_info_reply, connection_,
                                 xcb_screensaver_query_info(connection_, root_));
    // A reply may have brought events with it that the socket will not announce again.
    drainEvents();
    if (!info) {
        answer(std::nullopt);
        return;
    }
    // Dividing by a double keeps the fraction: 90500 ms gives 90.5 seconds.
    answer(info->ms_since_user_input / 1000.0);
}

void X11IdleTimeSource::drainEvents() {
    if (xcb_connection_has_error(connection_)) {
        // The server went away: stop listening to a socket that will only report hang-ups.
        notifier_->setEnabled(false);
        return;
    }
    bool activated = false;
    while (xcb::Event event{xcb_poll_for_event(connection_)}) {
        // The mask drops the bit that marks events sent by another client; extension event codes
        // count from a base the server assigns.
        if ((event->response_type & 0x7f) == firstEvent_ + XCB_SCREENSAVER_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_screensaver_notify_event_t *>(event.get());
            if (notify->state == XCB_SCREENSAVER_STATE_ON)
                activated = true;
        }
    }
    // Several activations drained together give one signal.
    if (activated)
        emit screenSaverActivated();
}

} // namespace orvane::app
