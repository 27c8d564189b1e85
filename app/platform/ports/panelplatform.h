#pragma once

class QScreen;
class QWidget;

namespace orvane::app {

// The kinds of floating window the session shows over the user's work.
enum class PanelRole {
    breakCover, // covers one whole screen during a movement break
    notice,     // the small blocked-app notice, shown without taking the focus
    cue,        // the island at the top of the screen; clicks pass through it
};

// What the panels need of the window system beyond Qt itself.
class PanelPlatform {
public:
    virtual ~PanelPlatform() = default;

    // Marks a panel for the window manager: on every desktop, out of the taskbar and pager,
    // and of the window type its role asks for. Called once the native window exists and
    // before it is first shown.
    virtual void prepare(QWidget &panel, PanelRole role) = 0;
    // The screen the user works on: the one holding the active window, else the one under
    // the mouse pointer, else the primary screen; none when there is no screen at all.
    virtual QScreen *mainScreen() const = 0;
    // Whether one of this application's windows has the keyboard focus, as the window manager
    // sees it: Qt's own idea comes from X focus events, which under XWayland do not always
    // follow the compositor giving the keyboard to a native window.
    virtual bool hasFocus() const = 0;

    enum class Grab {
        held,        // the keyboard now goes to the panel alone
        busy,        // another program holds it, or the panel is not on screen yet: try again
        unsupported, // this platform cannot take the keyboard at all
    };
    // Takes the keyboard for a panel, so window-manager shortcuts cannot switch away.
    virtual Grab grabKeyboard(QWidget &panel) = 0;
    virtual void releaseKeyboard(QWidget &panel) = 0;
};

} // namespace orvane::app
