#pragma once

#include <memory>

namespace orvane::app {

// Whether a compositing manager draws the screen, so that translucent windows and opacity
// fades work. Without one, floating windows use a shape mask, drop their outer glows and
// show at once, and materials are drawn opaque.
class CompositorCheck {
public:
    virtual ~CompositorCheck() = default;
    virtual bool isActive() const = 0;
};

// On X11: someone owns the _NET_WM_CM_S<screen> selection.
std::unique_ptr<CompositorCheck> makeX11CompositorCheck();
// Elsewhere (offscreen, tests): never composited.
std::unique_ptr<CompositorCheck> makeNullCompositorCheck();

// The check for the platform the application runs on.
std::unique_ptr<CompositorCheck> makeCompositorCheck();

} // namespace orvane::app
