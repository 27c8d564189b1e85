#pragma once

#include "orvane/model/sessionlog.h"
#include "orvane/model/sessionlogentry.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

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

// What the statistics read of an entry, whichever form the log is held in. The pointers are
// null where the entry has no such value.
struct EntryView {
    Date startedAt;
    Date endedAt;
    BlockKind kind;
    Outcome outcome;
    const Uuid *profileID;
    const MovementResult *movement;
    const Uuid *blockID;
    const std::string *blockName;
    const std::string *blockSymbol;
};

template <class T> const T *valueOf(const std::optional<T> &v) {
    return v ? &*v : nullptr;
}

// Calls f with a view of each entry, in log order.
template <class F> void forEachEntry(std::span<const SessionLogEntry> log, F &&f) {
    for (std::size_t i = 0; i < log.size(); ++i) {
        prefetchAhead(log, i);
        const SessionLogEntry &e = log[i];
        f(EntryView{e.startedAt, e.endedAt, e.kind, e.outcome, &e.profileID, valueOf(e.movement),
                    valueOf(e.blockID), valueOf(e.blockName), valueOf(e.blockSymbol)});
    }
}

template <class F> void forEachEntry(const SessionLog &log, F &&f) {
    log.forEachRun([&](std::span<const SessionLog::Record> run) {
        for (const SessionLog::Record &r : run) {
            const SessionLog::Block &b = log.block(r);
            f(EntryView{r.startedAt, r.endedAt, r.blockKind(), r.outcomeKind(), &b.profileID,
                        log.movement(r), valueOf(b.blockID), valueOf(b.blockName),
                        valueOf(b.blockSymbol)});
        }
    });
}

} // namespace orvane::detail
