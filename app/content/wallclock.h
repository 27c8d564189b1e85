#pragma once

#include <orvane/util/date.h>

#include <functional>

namespace orvane::app {

// The wall clock as the kit's Date. Whatever needs the time of day takes one of these, so
// tests and benchmarks can run the day by hand; systemNow() is the real one.
using WallClock = std::function<Date()>;
Date systemNow();

} // namespace orvane::app
