#pragma once

#include "platform/ports/panelplatform.h"

namespace orvane::app {

class AppLog;

// Panels with Qt alone, for platforms other than X11: they float and stay on top, but the
// window manager is told nothing more, nothing fades and the keyboard is never taken.
class NullPanelPlatform final : public PanelPlatform {
public:
    explicit NullPanelPlatform(AppLog &log) : log_(log) {}

    void prepare(QWidget &panel, PanelRole role) override;
    QScreen *mainScreen() const override;
    bool hasFocus() const override;
    Grab grabKeyboard(QWidget &panel) override;
    void releaseKeyboard(QWidget &) override {}

private:
    AppLog &log_;
    // Each limit is said once.
    bool panelsWarned_ = false;
    bool keyboardWarned_ = false;
};

} // namespace orvane::app
