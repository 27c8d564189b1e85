/*
 * Eases value_ towards target_ with one QVariantAnimation, whose valueChanged signal stores each
 * step and emits changed(); animateTo() falls back to jumpTo() when there is nothing to ease.
 */
#include "theme/animatedvalue.h"

namespace orvane::app {

AnimatedValue::AnimatedValue(double initial, QObject *parent)
    : QObject(parent), value_(initial), target_(initial) {
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        value_ = v.toDouble();
        emit changed();
    });
    connect(&animation_, &QVariantAnimation::finished, this, &AnimatedValue::settled);
}

void AnimatedValue::animateTo(double target, double seconds, const QEasingCurve &curve,
                              Motion::Change change) {
    // A repeated request for the target already under way returns here, since restarting would
    // stretch the easing out.
    if (target == target_ && (isAnimating() || value_ == target))
        return;
    target_ = target;
    const int ms = Motion::durationMs(seconds, change);
    animation_.stop();
    if (ms <= 0 || value_ == target) {
        jumpTo(target);
        return;
    }
    animation_.setStartValue(value_);
    animation_.setEndValue(target);
    animation_.setDuration(ms);
    animation_.setEasingCurve(curve);
    animation_.start();
}

void AnimatedValue::jumpTo(double target) {
    // Stopping midway does not emit finished(), so settled() stays silent.
    animation_.stop();
    target_ = target;
    if (value_ == target)
        return;
    value_ = target;
    emit changed();
}

} // namespace orvane::app
