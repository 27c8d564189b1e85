#pragma once

#include "platform/ports/panelplatform.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace orvane::app {

// Panels under X11: sticky on every desktop (_NET_WM_DESKTOP 0xFFFFFFFF), out of the taskbar
// and pager, notification-typed where they must not take the focus; the compositor is the
// owner of _NET_WM_CM_S<screen>; the main screen follows _NET_ACTIVE_WINDOW. Works on Qt's
// own xcb connection, since it only touches this process's windows and reads the root.
//
// The window manager drops a window's desktop when it is withdrawn, and may do so late enough
// to wipe the value set for the next show; so once a panel is mapped its desktop (and its
// sticky state, where the window manager knows it) is checked, and asked for again whenever
// the window manager changes it while the panel is up.
class X11PanelPlatform final : public PanelPlatform, public QAbstractNativeEventFilter {
public:
    // Fails (returns null) when the application does not run on the xcb platform.
    static std::unique_ptr<X11PanelPlatform> create();
    ~X11PanelPlatform() override;
    X11PanelPlatform(const X11PanelPlatform &) = delete;
    X11PanelPlatform &operator=(const X11PanelPlatform &) = delete;

    void prepare(QWidget &panel, PanelRole role) override;
    QScreen *mainScreen() const override;
    bool hasFocus() const override;
    Grab grabKeyboard(QWidget &panel) override;
    void releaseKeyboard(QWidget &panel) override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // A prepared panel's window, as far as this process saw its map state.
    struct Panel {
        bool mapped = false;
        // Requests sent since it was prepared; a window manager that keeps undoing them is not
        // asked for ever.
        int corrections = 0;
    };

    X11PanelPlatform(xcb_connection_t *connection, std::uint32_t root);
    std::uint32_t atom(const char *name) const;
    QScreen *screenOfActiveWindow() const;
    std::optional<std::uint32_t> activeWindow() const;
    std::optional<std::vector<std::uint32_t>> property(std::uint32_t window, std::uint32_t name,
                                                       std::uint32_t type) const;
    bool windowManagerSupports(std::uint32_t atom) const;
    void keepOnEveryDesktop(std::uint32_t window, Panel &panel);
    void askWindowManager(std::uint32_t window, std::uint32_t type,
                          std::initializer_list<std::uint32_t> data);

    xcb_connection_t *connection_;
    std::uint32_t root_;
    mutable QHash<QString, std::uint32_t> atoms_;
    QHash<std::uint32_t, Panel> panels_;
};

} // namespace orvane::app
