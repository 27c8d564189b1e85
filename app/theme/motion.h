#pragma once

#include "theme/spring.h"

#include <QEasingCurve>

#include <optional>

namespace orvane::app {

// Every duration of the views passes through here, so that two switches reach all of them:
// reduce motion (the desktop's setting, or ORVANE_REDUCE_MOTION) and the test factor
// (ORVANE_ANIMATION_FACTOR, or setTestFactor; 0 ends every animation at once, which the
// gallery and the tests use for still, repeatable pictures).
//
// Reduce motion stops continuous decorations (the frame clock holds) and the decorative loops
// (durationMs of a Decorative change is 0); changes of state still animate, with plainer
// transitions chosen by each view.
class Motion {
public:
    enum class Change { state, decorative };

    static bool reduceMotion();
    // Forces the setting (tests, gallery); nullopt goes back to the environment and desktop.
    static void overrideReduceMotion(std::optional<bool> reduce);
    // The desktop's answer, read by the platform once at start-up; until it comes (or when the
    // desktop does not say) motion stays on. ORVANE_REDUCE_MOTION still wins over it.
    static void setDesktopReducesMotion(std::optional<bool> reduce);

    static double testFactor();
    static void setTestFactor(double factor);

    // The duration in milliseconds to give an animation of `seconds`; 0 means jump.
    static int durationMs(double seconds, Change change = Change::state);

    static QEasingCurve easeOut() { return QEasingCurve(QEasingCurve::OutCubic); }
    static QEasingCurve easeInOut() { return QEasingCurve(QEasingCurve::InOutCubic); }
    static QEasingCurve linear() { return QEasingCurve(QEasingCurve::Linear); }

    // A spring as an easing curve over springSettleSeconds(S). QEasingCurve takes a plain
    // function, so each spring is its own instantiation; every pair the views use is one
    // template argument away.
    template <Spring S> static QEasingCurve springCurve() {
        QEasingCurve curve;
        curve.setCustomType(&springEase<S>);
        return curve;
    }
    template <Spring S> static double springSeconds() { return springSettleSeconds(S); }

private:
    template <Spring S> static qreal springEase(qreal p) {
        static const double settle = springSettleSeconds(S);
        return p >= 1.0 ? 1.0 : springProgress(S, p * settle);
    }
};

} // namespace orvane::app
