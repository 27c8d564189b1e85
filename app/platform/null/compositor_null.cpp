/*
 * Chooses at run time how a compositor is detected: the X11 check when Qt runs on its xcb plugin,
 * otherwise a check that always answers no, which leads to opaque panels.
 */
#include "platform/ports/compositor.h"

#include <QGuiApplication>

namespace orvane::app {

namespace {
class NullCompositorCheck final : public CompositorCheck {
public:
    using CompositorCheck::CompositorCheck;
    bool isActive() const override { return false; }
};
} // namespace

std::unique_ptr<CompositorCheck> makeNullCompositorCheck() {
    return std::make_unique<NullCompositorCheck>();
}

std::unique_ptr<CompositorCheck> makeCompositorCheck() {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return makeX11CompositorCheck();
    return makeNullCompositorCheck();
}

} // namespace orvane::app
