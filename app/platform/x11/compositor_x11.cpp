#include "platform/compositor.h"
#include "platform/x11/x11compositor.h"
#include "platform/x11/xcbreply.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace orvane::app {

namespace {

class X11CompositorCheck final : public CompositorCheck {
public:
    bool isActive() const override {
        auto *x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        return connection && compositorRuns(connection, displayScreenNumber());
    }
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
