#pragma once

#include "theme/frameclock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace orvane::app::testing {

// Ticks the shared frame clock by hand at `interval` for `ms` of wall time while Qt's own
// timers (the animations' eases) run as they do in the app; returns the number of ticks.
inline int tickByHandFor(double &now, double interval, int ms) {
    const int intervalMs = static_cast<int>(interval * 1000);
    int ticks = 0;
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < ms) {
        if (wall.elapsed() >= ticks * intervalMs) {
            now += interval;
            FrameClock::shared().tick();
            ++ticks;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return ticks;
}

} // namespace orvane::app::testing
