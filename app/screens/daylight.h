#pragma once

#include "orvane/stats/calendar.h"
#include "orvane/util/date.h"

namespace orvane::app {

// How bright the mood scenes are at a local time of day: full by day, dimmed at night, with
// a one-hour dawn from 06:00 and a two-hour dusk from 18:00.
class Daylight {
public:
    Daylight() = delete;

    // 0.62 at night … 1 by day, from the hour and minute of `date` in `calendar`.
    static double dim(Date date, const Calendar &calendar);
    // The factor for a local time of day in hours (0 ≤ hours < 24).
    static double dimAtHour(double hours);

    // The user's calendar (TZ or the system's zone; UTC when neither can be read), read once.
    static const Calendar &userCalendar();
};

} // namespace orvane::app
