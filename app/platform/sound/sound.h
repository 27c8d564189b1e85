#pragma once

#include "orvane/util/enumnames.h"

#include <QString>

namespace orvane::app {

// The event sounds; each is the resource named by its raw value.
enum class Sound { workStart, restStart, healthStart, healthDone, blocked, sessionEnd };

// "work_start", "rest_start", "health_start", "health_done", "blocked", "session_end".
QString rawValue(Sound sound);

} // namespace orvane::app

ORVANE_ENUM_NAMES(orvane::app::Sound, "workStart", "restStart", "healthStart", "healthDone",
                  "blocked", "sessionEnd");
