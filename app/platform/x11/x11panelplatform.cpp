/*
 * Prepares panel windows for an X11 window manager and picks the screen they belong on, over the
 * xcb connection that Qt already holds. An instance comes from create(), which gives null where
 * there is no X11 connection or no matching screen, so the other methods can rely on a valid
 * connection and root window. prepare() writes the window properties and has to run before each
 * show, while grabKeyboard() needs the panel already visible. Atoms are looked up by name through
 * atom(), which remembers them for the life of the object.
 */
#include "platform/x11/x11panelplatform.h"

#include "platform/x11/x11compositor.h"
#include "platform/x11/xcbreply.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace orvane::app {

namespace {

// EWMH reads this value in _NET_WM_DESKTOP as "on all desktops". The property is sent in format 32
// straight from this constant's address, so the type must stay 32 bits wide.
constexpr std::uint32_t allDesktops = 0xFFFFFFFF;

xcb_window_t nativeWindow(QWidget &panel) {
    // winId() creates the native window if the panel has none yet, which lets prepare() set
    // properties on a panel that was never shown.
    return static_cast<xcb_window_t>(panel.winId());
}

} // namespace

std::unique_ptr<X11PanelPlatform> X11PanelPlatform::create() {
    // The native interface is null when the application runs on another platform plugin, and
    // qGuiApp is null before the application object exists; both end in a null result.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t *c = x11->connection();
    const int screenNumber = displayScreenNumber();
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // The roots come as a list that can only be stepped through. If the number lies beyond the
    // last root, rem reaches 0 and the result is null instead of a read past the end.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return nullptr;
    return std::unique_ptr<X11PanelPlatform>(new X11PanelPlatform(c, it.data->root, screenNumber));
}

X11PanelPlatform::X11PanelPlatform(xcb_connection_t *connection, std::uint32_t root,
                                   int screenNumber)
    : connection_(connection), root_(root), screenNumber_(screenNumber) {}

std::uint32_t X11PanelPlatform::atom(const char *name) const {
    const QString key = QString::fromLatin1(name);
    if (auto found = atoms_.constFind(key); found != atoms_.cend())
        return *found;
    const std::uint32_t value = xcb::internAtom(connection_, name);
    // A failed lookup is not stored, so the next call asks the server again; a stored atom costs
    // no further round trip.
    if (value != XCB_ATOM_NONE)
        atoms_.insert(key, value);
    return value;
}

void X11PanelPlatform::prepare(QWidget &panel, PanelRole role) {
    const xcb_window_t window = nativeWindow(panel);

    // The window manager reads these when the window is mapped, and drops them again when it
    // is withdrawn, so they are set before every show.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);

    // Qt keeps states it does not manage itself when it adds its own (above, full screen).
    std::vector<xcb_atom_t> states;
    const xcb_atom_t stateAtom = atom("_NET_WM_STATE");
    auto cookie = xcb_get_property(connection_, 0, window, stateAtom, XCB_ATOM_ATOM, 0, 64);
    // A property that is not set yet comes back with format 0 and no type, so the list then starts
    // empty. The value length is in bytes and an atom takes 4: a length of 8 means two states.
    if (const auto reply = xcb::reply(xcb_get_property_reply, connection_, cookie);
        reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        states.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const char *name :
         {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = atom(name);
        // Skipping states already in the list keeps it from growing when prepare() runs again
        // before a later show.
        if (a != XCB_ATOM_NONE && std::find(states.begin(), states.end(), a) == states.end())
            states.push_back(a);
    }
    // Replace mode overwrites the whole property, so the list has to carry the states read above
    // as well as the added ones.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, stateAtom, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());

    // For breakCover the window type is left as it is; only the desktop and the states are set.
    if (role != PanelRole::breakCover) {
        // Notification first; utility for window managers that do not know it.
        const xcb_atom_t types[] = {atom("_NET_WM_WINDOW_TYPE_NOTIFICATION"),
                                    atom("_NET_WM_WINDOW_TYPE_UTILITY")};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 2, types);
    }
    // xcb buffers requests on the client side; without the flush the last of them could wait
    // there.
    xcb_flush(connection_);
}

bool X11PanelPlatform::hasCompositor() const {
    return compositorRuns(connection_, screenNumber_);
}

QScreen *X11PanelPlatform::screenOfActiveWindow() const {
    auto cookie =
        xcb_get_property(connection_, 0, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1);
    const auto reply = xcb::reply(xcb_get_property_reply, connection_, cookie);
    // The property holds one 32-bit window id, so anything shorter than 4 bytes has no id to read.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return nullptr;
    const xcb_window_t active =
        *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    if (active == XCB_WINDOW_NONE)
        return nullptr;
    const auto geometry =
        xcb::reply(xcb_get_geometry_reply, connection_, xcb_get_geometry(connection_, active));
    // A window's own geometry is relative to its parent, which may be a frame of the window
    // manager, so its origin is translated to root coordinates. Either reply is null if the window
    // has gone in the meantime.
    const auto origin = xcb::reply(xcb_translate_coordinates_reply, connection_,
                                   xcb_translate_coordinates(connection_, active, root_, 0, 0));
    if (!geometry || !origin)
        return nullptr;
    // X speaks device pixels, Qt device-independent ones.
    const QPoint centre(origin->dst_x + geometry->width / 2, origin->dst_y + geometry->height / 2);
    for (QScreen *screen : QGuiApplication::screens()) {
        // Only the size is scaled, the top left corner is taken as it is. A screen of 1920x1080 at
        // (0, 0) with ratio 2 covers 3840x2160 device pixels, so a centre at (3000, 500) lies on
        // it.
        const QRect native(screen->geometry().topLeft(),
                           screen->geometry().size() * screen->devicePixelRatio());
        if (native.contains(centre))
            return screen;
    }
    return nullptr;
}

QScreen *X11PanelPlatform::mainScreen() const {
    // Falls from the active window to the pointer and then to the primary screen; the first step
    // gives null also when the window's centre lies on no screen.
    if (QScreen *screen = screenOfActiveWindow())
        return screen;
    if (QScreen *underPointer = QGuiApplication::screenAt(QCursor::pos()))
        return underPointer;
    return QGuiApplication::primaryScreen();
}

PanelPlatform::Grab X11PanelPlatform::grabKeyboard(QWidget &panel) {
    QWindow *window = panel.windowHandle();
    // A panel without a native window or not yet shown reports busy, the same answer as a refused
    // grab.
    if (!window || !panel.isVisible())
        return Grab::busy;
    return window->setKeyboardGrabEnabled(true) ? Grab::held : Grab::busy;
}

void X11PanelPlatform::releaseKeyboard(QWidget &panel) {
    if (QWindow *window = panel.windowHandle())
        window->setKeyboardGrabEnabled(false);
}

} // namespace orvane::app
