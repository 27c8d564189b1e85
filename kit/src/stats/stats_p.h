#pragma once

#include "orvane/model/sessionlogentry.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace orvane::detail {

// Sums of microseconds and of counts read from files are kept in 128 bits, so they never
// overflow and their total does not depend on the order of the terms.
__extension__ using Int128 = __int128;

constexpr std::int64_t saturatedInt64(Int128 v) {
    if (v > std::numeric_limits<std::int64_t>::max())
        return std::numeric_limits<std::int64_t>::max();
    if (v < std::numeric_limits<std::int64_t>::min())
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

// Microseconds as seconds, rounded once: the same value SessionLogEntry::duration() gives
// for a single entry.
inline double secondsFromMicros(Int128 micros) {
    return static_cast<double>(micros) / 1e6;
}

// The entries are large and each is read once, mostly only to be passed over: asking for the
// entry a little ahead keeps several memory reads in flight while the current one is decided.
inline void prefetchAhead(std::span<const SessionLogEntry> log, std::size_t i) {
    constexpr std::size_t ahead = 32;
    if (i + ahead < log.size())
        __builtin_prefetch(&log[i + ahead].startedAt);
}

} // namespace orvane::detail
