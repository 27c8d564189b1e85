#pragma once

#include "orvane/session/effect.h"
#include "orvane/session/phase.h"
#include "orvane/session/sessionevent.h"
#include "orvane/util/date.h"

#include <QString>

namespace orvane::app {

// The short forms under which phases, events and effects appear in log lines. Labels that
// count seconds count them from `now`, truncated toward zero.
QString logLabel(const Phase &phase);
QString logLabel(const SessionEvent &event, Date now);
QString logLabel(const Effect &effect, Date now);
// "timerOnly(seconds: 120)", "poseReps(exercise: armsUp, count: 10)".
QString logLabel(const MovementRequirement &requirement);

// The shortest decimal that reads back to the same double, with at least one digit after
// the point: 312.5 -> "312.5", 300 -> "300.0".
QString shortestDecimal(double value);

} // namespace orvane::app
