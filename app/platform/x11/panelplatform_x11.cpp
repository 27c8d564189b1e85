#include "platform/x11/panelplatform_x11.h"

#include "platform/x11/compositor_x11.h"
#include "platform/x11/xcbreply.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace orvane::app {

namespace {

constexpr std::uint32_t allDesktops = 0xFFFFFFFF;
// Enough for a window manager that answers late once or twice; one that undoes every request
// would otherwise be asked for as long as the panel is up.
constexpr int maxCorrections = 4;
// EWMH source indication: a pager acts for the user, so the window manager obeys.
constexpr std::uint32_t sourcePager = 2;
constexpr std::uint32_t stateAdd = 1;

xcb_window_t nativeWindow(QWidget &panel) {
    return static_cast<xcb_window_t>(panel.winId());
}

} // namespace

std::unique_ptr<X11PanelPlatform> X11PanelPlatform::create() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t *c = x11->connection();
    const int screenNumber = displayScreenNumber();
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return nullptr;
    return std::unique_ptr<X11PanelPlatform>(new X11PanelPlatform(c, it.data->root));
}

X11PanelPlatform::X11PanelPlatform(xcb_connection_t *connection, std::uint32_t root)
    : connection_(connection), root_(root) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11PanelPlatform::~X11PanelPlatform() {
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

std::uint32_t X11PanelPlatform::atom(const char *name) const {
    const QString key = QString::fromLatin1(name);
    if (auto found = atoms_.constFind(key); found != atoms_.cend())
        return *found;
    const std::uint32_t value = xcb::internAtom(connection_, name);
    if (value != XCB_ATOM_NONE)
        atoms_.insert(key, value);
    return value;
}

void X11PanelPlatform::prepare(QWidget &panel, PanelRole role) {
    const xcb_window_t window = nativeWindow(panel);
    panels_.insert(window, Panel{});

    // The window manager reads these when the window is mapped, and drops them again when it
    // is withdrawn, so they are set before every show.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);

    // Qt keeps states it does not manage itself when it adds its own (above, full screen).
    std::vector<xcb_atom_t> states;
    const xcb_atom_t stateAtom = atom("_NET_WM_STATE");
    auto cookie = xcb_get_property(connection_, 0, window, stateAtom, XCB_ATOM_ATOM, 0, 64);
    if (const auto reply = xcb::reply(xcb_get_property_reply, connection_, cookie);
        reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        states.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const char *name :
         {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = atom(name);
        if (a != XCB_ATOM_NONE && std::find(states.begin(), states.end(), a) == states.end())
            states.push_back(a);
    }
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, stateAtom, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());

    if (role != PanelRole::breakCover) {
        // Notification first; utility for window managers that do not know it.
        const xcb_atom_t types[] = {atom("_NET_WM_WINDOW_TYPE_NOTIFICATION"),
                                    atom("_NET_WM_WINDOW_TYPE_UTILITY")};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 2, types);
    }
    xcb_flush(connection_);
}

std::optional<std::vector<std::uint32_t>>
X11PanelPlatform::property(std::uint32_t window, std::uint32_t name, std::uint32_t type) const {
    const auto reply = xcb::reply(xcb_get_property_reply, connection_,
                                  xcb_get_property(connection_, 0, window, name, type, 0, 1024));
    if (!reply)
        return std::nullopt;
    if (reply->format != 32 || reply->type != type)
        return std::vector<std::uint32_t>{};
    auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

bool X11PanelPlatform::windowManagerSupports(std::uint32_t a) const {
    const auto supported = property(root_, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return supported && std::find(supported->begin(), supported->end(), a) != supported->end();
}

void X11PanelPlatform::askWindowManager(std::uint32_t window, std::uint32_t type,
                                        std::initializer_list<std::uint32_t> data) {
    xcb::askWindowManager(connection_, root_, window, type, data);
}

void X11PanelPlatform::keepOnEveryDesktop(std::uint32_t window, Panel &panel) {
    if (!panel.mapped || panel.corrections >= maxCorrections)
        return;
    const xcb_atom_t desktopAtom = atom("_NET_WM_DESKTOP");
    const auto desktop = property(window, desktopAtom, XCB_ATOM_CARDINAL);
    if (!desktop) // the window is gone
        return;
    const bool everyDesktop = !desktop->empty() && desktop->front() == allDesktops;
    const xcb_atom_t sticky = atom("_NET_WM_STATE_STICKY");
    bool stickyMissing = false;
    if (sticky != XCB_ATOM_NONE && windowManagerSupports(sticky)) {
        const auto states = property(window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        stickyMissing =
            states && std::find(states->begin(), states->end(), sticky) == states->end();
    }
    if (everyDesktop && !stickyMissing)
        return;
    ++panel.corrections;
    // A mapped window belongs to the window manager: ask it, as a pager would.
    if (!everyDesktop)
        askWindowManager(window, desktopAtom, {allDesktops, sourcePager});
    if (stickyMissing)
        askWindowManager(window, atom("_NET_WM_STATE"), {stateAdd, sticky, 0, sourcePager});
    xcb_flush(connection_);
}

bool X11PanelPlatform::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t" || panels_.isEmpty())
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY: {
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
        if (auto it = panels_.find(map->window); it != panels_.end()) {
            it->mapped = true;
            keepOnEveryDesktop(map->window, *it);
        }
        break;
    }
    case XCB_UNMAP_NOTIFY: {
        const auto *unmap = reinterpret_cast<const xcb_unmap_notify_event_t *>(event);
        if (auto it = panels_.find(unmap->window); it != panels_.end())
            it->mapped = false;
        break;
    }
    case XCB_DESTROY_NOTIFY:
        panels_.remove(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->atom != atom("_NET_WM_DESKTOP") && change->atom != atom("_NET_WM_STATE"))
            break;
        if (auto it = panels_.find(change->window); it != panels_.end())
            keepOnEveryDesktop(change->window, *it);
        break;
    }
    default:
        break;
    }
    return false; // Qt handles every event as well
}

std::optional<std::uint32_t> X11PanelPlatform::activeWindow() const {
    auto cookie =
        xcb_get_property(connection_, 0, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1);
    const auto reply = xcb::reply(xcb_get_property_reply, connection_, cookie);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

QScreen *X11PanelPlatform::screenOfActiveWindow() const {
    const xcb_window_t active = activeWindow().value_or(XCB_WINDOW_NONE);
    // Our own panels say nothing of where the user works: the window manager names a break
    // panel for as long as it is up, and may go on naming it after it was hidden.
    if (active == XCB_WINDOW_NONE || panels_.contains(active))
        return nullptr;
    const auto geometry =
        xcb::reply(xcb_get_geometry_reply, connection_, xcb_get_geometry(connection_, active));
    const auto origin = xcb::reply(xcb_translate_coordinates_reply, connection_,
                                   xcb_translate_coordinates(connection_, active, root_, 0, 0));
    if (!geometry || !origin)
        return nullptr;
    // X speaks device pixels, Qt device-independent ones.
    const QPoint centre(origin->dst_x + geometry->width / 2, origin->dst_y + geometry->height / 2);
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect native(screen->geometry().topLeft(),
                           screen->geometry().size() * screen->devicePixelRatio());
        if (native.contains(centre))
            return screen;
    }
    return nullptr;
}

QScreen *X11PanelPlatform::mainScreen() const {
    if (QScreen *screen = screenOfActiveWindow())
        return screen;
    if (QScreen *underPointer = QGuiApplication::screenAt(QCursor::pos()))
        return underPointer;
    return QGuiApplication::primaryScreen();
}

bool X11PanelPlatform::hasFocus() const {
    // A keyboard grab taken after the X focus had gone to a native window gives the grabbing
    // window a FocusIn, and nothing tells it when the compositor gives the keyboard to another
    // native window later; the window manager's active window says where the keyboard is.
    const xcb_atom_t activeAtom = atom("_NET_ACTIVE_WINDOW");
    const auto active = activeAtom == XCB_ATOM_NONE || !windowManagerSupports(activeAtom)
                            ? std::nullopt
                            : activeWindow();
    if (!active)
        return QGuiApplication::focusWindow() != nullptr;
    if (*active == XCB_WINDOW_NONE)
        return false;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [&](const QWindow *w) {
        return w->handle() && static_cast<xcb_window_t>(w->winId()) == *active;
    });
}

PanelPlatform::Grab X11PanelPlatform::grabKeyboard(QWidget &panel) {
    QWindow *window = panel.windowHandle();
    if (!window || !panel.isVisible())
        return Grab::busy;
    return window->setKeyboardGrabEnabled(true) ? Grab::held : Grab::busy;
}

void X11PanelPlatform::releaseKeyboard(QWidget &panel) {
    if (QWindow *window = panel.windowHandle())
        window->setKeyboardGrabEnabled(false);
}

} // namespace orvane::app
