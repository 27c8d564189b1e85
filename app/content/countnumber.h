#pragma once

#include "orvane/util/numeric.h"

#include <cstdint>

namespace orvane::app {

// The number handed to Qt's plural lookup for a count shown in a text ("%n minutes left").
// Qt takes an int and leaves %n unreplaced for negative numbers, so counts are clamped to
// 0 … INT_MAX: a count from a damaged file reads 0, never a raw "%n".
constexpr int shownCount(std::int64_t n) {
    return clampedNarrow<int>(n < 0 ? 0 : n);
}

} // namespace orvane::app
