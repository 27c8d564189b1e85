#pragma once

#include <QObject>

#include <memory>

namespace orvane::app {

// Whether a compositing manager draws the screen, so that translucent windows and opacity
// fades work. Without one, floating windows use a shape mask, drop their outer glows and
// show at once, and materials are drawn opaque.
class CompositorCheck : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isActive() const = 0;

signals:
    // A compositing manager started or stopped while the app runs.
    void activeChanged(bool active);
};

// On X11: someone owns the _NET_WM_CM_S<screen> selection, watched through XFixes on a
// connection of the check's own.
std::unique_ptr<CompositorCheck> makeX11CompositorCheck();
// Elsewhere (offscreen, tests): never composited.
std::unique_ptr<CompositorCheck> makeNullCompositorCheck();

// The check for the platform the application runs on.
std::unique_ptr<CompositorCheck> makeCompositorCheck();

// The check for this platform, with the theme's compositor flag set from it now and again
// whenever a compositor starts or stops, for as long as the check lives.
std::unique_ptr<CompositorCheck> followCompositor();

} // namespace orvane::app
