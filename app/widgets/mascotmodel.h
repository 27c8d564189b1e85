#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace orvane::app {

// How the mascot moves at one moment: scale and turn about its centre, then a shift.
struct MascotMotion {
    double scale = 1;
    double angle = 0; // degrees, clockwise
    double x = 0;
    double y = 0;
    friend bool operator==(const MascotMotion &, const MascotMotion &) = default;
};

// The motion of the phase key ("focus", "free", "pending", "verified", "ready", "paused",
// "idle"; any other key moves like "idle") at time t.
MascotMotion mascotMotion(QStringView phase, double t);

// The opacity of the open-eyes picture: the mascot opens its eyes twice every 7 seconds.
double eyesOpen(double t);

// The picture for a phase key; "Mascot" when the key is unknown or the picture is missing.
QString mascotPictureName(QStringView phase, const std::function<bool(const QString &)> &exists);

// How often the mascot showing `picture` needs a new frame, in seconds: its motions move a
// few points a second, so 30 frames a second look as smooth as 60 for the hops and wiggles,
// and the slow float, breath and lean take the soft-motion cadence of 20.
double mascotFrameInterval(const QString &picture);

struct StateMascotModel {
    QString picture;
    bool peeks = false;     // the open-eyes picture is drawn over it
    double eyesOpacity = 0; // its opacity
    MascotMotion motion;
    friend bool operator==(const StateMascotModel &, const StateMascotModel &) = default;
};

// One frame of the state mascot. `t` is the clock, 0 under reduce motion; the motion uses
// the phase the picture stands for, so a missing phase picture floats like the idle mascot.
StateMascotModel makeStateMascotModel(QStringView phase, double t, bool reduceMotion,
                                      const std::function<bool(const QString &)> &exists);

} // namespace orvane::app
