/*
 * Computes one frame of the state mascot from a phase key, a clock value and the caller's answer
 * to which pictures exist, keeping no state between calls. The picture is settled first and then
 * mapped back to a phase, and the motion comes from that phase, so picture and motion stay in step
 * when a phase picture is missing. The frame interval uses the same reverse lookup.
 */
#include "widgets/mascotmodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace orvane::app {

namespace {

struct PhasePicture {
    QStringView phase;
    QStringView picture;
};

constexpr std::array<PhasePicture, 6> phasePictures{{
    {u"focus", u"MascotFocus"},
    {u"free", u"MascotRest"},
    {u"pending", u"MascotMove"},
    {u"verified", u"MascotDone"},
    {u"ready", u"MascotReady"},
    {u"paused", u"MascotPaused"},
}};

constexpr QStringView plainPicture = u"Mascot";
constexpr QStringView openPicture = u"MascotOpen";

// A ramp up over 0.12 after `a` times a ramp down over the 0.12 before `b`. With 4.6 and 5.55, x =
// 4.66 gives 0.5, x = 5 gives 1, and x outside the two gives 0.
double window(double x, double a, double b) {
    return std::clamp((x - a) / 0.12, 0.0, 1.0) * std::clamp((b - x) / 0.12, 0.0, 1.0);
}

// The phase whose motion a picture carries ("Mascot" floats like idle).
QStringView phaseOfPicture(QStringView picture) {
    for (const PhasePicture &p : phasePictures)
        if (p.picture == picture)
            return p.phase;
    return u"idle";
}

} // namespace

MascotMotion mascotMotion(QStringView phase, double t) {
    if (phase == u"focus")
        return {1.0 + 0.025 * std::sin(2.1 * t), 0, 0, 0};
    if (phase == u"free")
        return {1, 3.0 * std::sin(2.4 * t), 0, 0};
    if (phase == u"pending")
        return {1, 0, 0, -3.0 * std::abs(std::sin(5.0 * t))};
    if (phase == u"verified")
        return {1.0 + 0.04 * std::abs(std::sin(4.0 * t)), 6.0 * std::sin(4.0 * t), 0,
                -2.0 * std::abs(std::sin(4.0 * t))};
    if (phase == u"ready")
        return {1, 0, 2.5 * std::max(std::sin(3.0 * t), 0.0), 0};
    if (phase == u"paused")
        return {1.0 + 0.02 * std::sin(1.2 * t), -4, 0, 0};
    return {1, 0, 0, 2.0 * std::sin(1.6 * t)};
}

double mascotFrameInterval(const QString &picture) {
    const QStringView phase = phaseOfPicture(picture);
    if (phase == u"pending" || phase == u"verified" || phase == u"ready")
        return 1.0 / 30;
    // The float, breath, sway and lean, and the eyes' 0.12-second opening: soft motion.
    return 1.0 / 20;
}

double eyesOpen(double t) {
    if (!std::isfinite(t))
        return 0.0;
    // At t = 12 this is 5, inside the first window, so the eyes are fully open. A negative t
    // leaves a negative remainder, before both windows, so they stay shut.
    const double x = std::fmod(t, 7.0);
    return std::max(window(x, 4.6, 5.55), window(x, 5.75, 6.7));
}

QString mascotPictureName(QStringView phase, const std::function<bool(const QString &)> &exists) {
    for (const PhasePicture &p : phasePictures) {
        if (p.phase == phase) {
            const QString name = p.picture.toString();
            return !exists || exists(name) ? name : plainPicture.toString();
        }
    }
    return plainPicture.toString();
}

StateMascotModel makeStateMascotModel(QStringView phase, double t, bool reduceMotion,
                                      const std::function<bool(const QString &)> &exists) {
    StateMascotModel m;
    m.picture = mascotPictureName(phase, exists);
    m.peeks =
        m.picture == plainPicture && !reduceMotion && (!exists || exists(openPicture.toString()));
    m.eyesOpacity = m.peeks ? eyesOpen(t) : 0.0;
    // At time 0 the sines are 0, so the mascot stands still; "paused" still keeps its lean of -4
    // degrees.
    m.motion = mascotMotion(phaseOfPicture(m.picture), reduceMotion ? 0.0 : t);
    return m;
}

} // namespace orvane::app
