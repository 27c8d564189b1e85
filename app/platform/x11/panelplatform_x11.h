#pragma once

#include "platform/panelplatform.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace orvane::app {

// Panels under X11: sticky on every desktop (_NET_WM_DESKTOP 0xFFFFFFFF), out of the taskbar
// and pager, notification-typed where they must not take the focus; the compositor is the
// owner of _NET_WM_CM_S<screen>; the main screen follows _NET_ACTIVE_WINDOW. Works on Qt's
// own xcb connection, since it only touches this process's windows and reads the root.
class X11PanelPlatform final : public PanelPlatform {
public:
    // Fails (returns null) when the application does not run on the xcb platform.
    static std::unique_ptr<X11PanelPlatform> create();

    void prepare(QWidget &panel, PanelRole role) override;
    bool hasCompositor() const override;
    QScreen *mainScreen() const override;
    Grab grabKeyboard(QWidget &panel) override;
    void releaseKeyboard(QWidget &panel) override;

private:
    X11PanelPlatform(xcb_connection_t *connection, std::uint32_t root, int screenNumber);
    std::uint32_t atom(const char *name) const;
    QScreen *screenOfActiveWindow() const;

    xcb_connection_t *connection_;
    std::uint32_t root_;
    int screenNumber_;
    mutable QHash<QString, std::uint32_t> atoms_;
};

} // namespace orvane::app
