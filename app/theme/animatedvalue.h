#pragma once

#include "theme/motion.h"

#include <QObject>
#include <QVariantAnimation>

namespace orvane::app {

// One number that eases to its targets, for the views' state changes (hover, press, a new
// fill, a change of kind). Durations go through Motion, so the test factor 0 makes every
// change land at once. A new target starts from the value shown at that moment.
class AnimatedValue : public QObject {
    Q_OBJECT

public:
    explicit AnimatedValue(double initial = 0.0, QObject *parent = nullptr);

    double value() const { return value_; }
    double target() const { return target_; }
    bool isAnimating() const { return animation_.state() == QAbstractAnimation::Running; }

    void animateTo(double target, double seconds, const QEasingCurve &curve,
                   Motion::Change change = Motion::Change::state);
    template <Spring S> void springTo(double target) {
        animateTo(target, Motion::springSeconds<S>(), Motion::springCurve<S>());
    }
    void jumpTo(double target);

signals:
    void changed();
    // An animation reached its target (not emitted by a jump, which changed() reports).
    void settled();

private:
    QVariantAnimation animation_;
    double value_;
    double target_;
};

} // namespace orvane::app
