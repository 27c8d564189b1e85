#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace orvane::app::testing {

// Qt's animation clock, moved only by hand: while one lives, every QVariantAnimation (and
// every view built on one: springs, fades, rolls) advances exactly as far as the test or the
// gallery says, so a frame 0.2 s into a transition is that frame, however busy the machine.
class ManualAnimationDriver final : public QAnimationDriver {
public:
    ManualAnimationDriver() {
        install();
        // Qt resets its animation time whenever no animation runs, and an animation that
        // starts then can take a leap of wall-clock time on its first frame. One that never
        // ends keeps the time going on this clock alone.
        keeper_.setStartValue(0.0);
        keeper_.setEndValue(1.0);
        keeper_.setDuration(1000);
        keeper_.setLoopCount(-1);
        keeper_.start();
        advanceBy(0.016);
    }
    ~ManualAnimationDriver() override {
        keeper_.stop();
        uninstall();
    }

    // Qt reads the time since the driver started, and starts it again after each pause.
    qint64 elapsed() const override { return ms_ - startedAt_; }

    // Moves the clock on by `seconds` in frames of at most 16 ms, as a display would, and
    // lets the views repaint.
    void advanceBy(double seconds) {
        // An animation started since the last frame joins Qt's animation timers in two queued
        // steps: both must have run before the clock moves, or its first frame is lost.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        qint64 left = std::llround(seconds * 1000);
        while (left > 0) {
            const qint64 step = std::min<qint64>(16, left);
            ms_ += step;
            left -= step;
            advanceAnimation();
        }
        QCoreApplication::processEvents();
    }

    // Moves the clock a frame at a time until `done`, for at most `seconds`: far more than any
    // motion needs, so a test gives up on one that never settles instead of hanging.
    template <typename Done> bool advanceUntil(Done done, double seconds = 10) {
        for (double t = 0; t < seconds; t += 0.016) {
            if (done())
                return true;
            advanceBy(0.016);
        }
        return done();
    }

protected:
    void start() override {
        startedAt_ = ms_;
        QAnimationDriver::start();
    }

private:
    qint64 ms_ = 0;
    qint64 startedAt_ = 0;
    QVariantAnimation keeper_;
};

} // namespace orvane::app::testing
