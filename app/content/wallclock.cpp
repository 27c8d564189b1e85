/*
 * Reads the system clock and cuts it to whole microseconds.
 */
#include "content/wallclock.h"

#include <chrono>

namespace orvane::app {

Date systemNow() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now());
}

} // namespace orvane::app
