/*
 * Keeps one set of motion settings for the whole process and converts seconds to milliseconds
 * under it. The set is built from the environment on first use, and the setters then change it
 * without a lock. reduceMotion returns the first answer present among forced, environment and
 * desktop, while durationMs asks it only for decorative changes and scales the rest by the factor.
 */
#include "theme/motion.h"

#include <QByteArray>
#include <QtGlobal>

#include <cmath>

namespace orvane::app {

namespace {

struct MotionSettings {
    std::optional<bool> forced;
    std::optional<bool> fromEnvironment;
    std::optional<bool> fromDesktop;
    double factor = 1.0;
};

std::optional<double> parseFactor(const QByteArray &text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0.0)
        return std::nullopt;
    return v;
}

MotionSettings &settings() {
    static MotionSettings s = [] {
        MotionSettings m;
        const QByteArray reduce = qgetenv("ORVANE_REDUCE_MOTION");
        if (reduce == "1" || reduce == "true")
            m.fromEnvironment = true;
        else if (reduce == "0" || reduce == "false")
            m.fromEnvironment = false;
        if (auto f = parseFactor(qgetenv("ORVANE_ANIMATION_FACTOR")))
            m.factor = *f;
        return m;
    }();
    return s;
}

} // namespace

bool Motion::reduceMotion() {
    MotionSettings &s = settings();
    if (s.forced)
        return *s.forced;
    if (s.fromEnvironment)
        return *s.fromEnvironment;
    return s.fromDesktop.value_or(false);
}

void Motion::setDesktopReducesMotion(std::optional<bool> reduce) {
    settings().fromDesktop = reduce;
}

void Motion::overrideReduceMotion(std::optional<bool> reduce) {
    settings().forced = reduce;
}

double Motion::testFactor() {
    return settings().factor;
}

void Motion::setTestFactor(double factor) {
    // NaN, infinity and negative factors become 0, which makes durationMs return 0 for every
    // change.
    settings().factor = std::isfinite(factor) && factor > 0.0 ? factor : 0.0;
}

int Motion::durationMs(double seconds, Change change) {
    if (change == Change::decorative && reduceMotion())
        return 0;
    const double ms = seconds * 1000.0 * settings().factor;
    // Written negated so that NaN lands here too; 0.0005 s at factor 1 is 0.5 ms and jumps.
    if (!(ms >= 1.0))
        return 0;
    return ms > 600000.0 ? 600000 : static_cast<int>(std::lround(ms));
}

} // namespace orvane::app
