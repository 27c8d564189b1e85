#pragma once

#include "platform/ports/timers.h"

#include <QPointer>

#include <functional>
#include <memory>

class QPropertyAnimation;
class QWidget;

namespace orvane::app {

// Fades a top-level panel's opacity. Only a compositor can show a translucent window, so
// without one (the theme's flag, which the compositor check keeps) the opacity jumps at once
// and the completion runs straight away: a window left on screen "at opacity 0" would still
// be fully visible there.
class PanelFade {
public:
    PanelFade(QWidget &panel, Timers &timers);
    ~PanelFade();
    PanelFade(const PanelFade &) = delete;
    PanelFade &operator=(const PanelFade &) = delete;

    // Starts a fade to `opacity` over `seconds`, ending any fade still running (its
    // completion never runs). `done` runs when this fade ends.
    void run(double opacity, Seconds seconds, std::function<void()> done = {});
    // Ends a running fade where it is, without its completion.
    void stop();
    bool isRunning() const { return completion_ != nullptr; }

private:
    QWidget &panel_;
    Timers &timers_;
    QPointer<QPropertyAnimation> animation_;
    std::unique_ptr<TimerHandle> completion_;
};

} // namespace orvane::app
