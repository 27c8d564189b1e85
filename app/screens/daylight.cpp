#include "screens/daylight.h"

#include <chrono>

namespace orvane::app {

double Daylight::dimAtHour(double h) {
    if (h >= 6 && h < 7)
        return 0.62 + 0.38 * (h - 6);
    if (h >= 7 && h < 18)
        return 1.0;
    if (h >= 18 && h < 20)
        return 1.0 - 0.38 * (h - 18) / 2;
    return 0.62;
}

double Daylight::dim(Date date, const Calendar &calendar) {
    using namespace std::chrono;
    // The local wall time, found as local day and time since its midnight; the day's start
    // is not used, so a day that began at 01:00 still reads its hours from midnight.
    const auto local =
        date.time_since_epoch() + duration_cast<microseconds>(calendar.utcOffset(date));
    const auto day = floor<days>(local);
    const auto sinceMidnight = duration_cast<minutes>(local - day);
    const auto hour = sinceMidnight.count() / 60;
    const auto minute = sinceMidnight.count() % 60;
    return dimAtHour(static_cast<double>(hour) + static_cast<double>(minute) / 60.0);
}

const Calendar &Daylight::userCalendar() {
    static const Calendar calendar = [] {
        auto current = Calendar::current(std::chrono::Monday);
        return current ? *current : Calendar::utc(std::chrono::Monday);
    }();
    return calendar;
}

} // namespace orvane::app
