/*
 * Groups log entries into block totals for a date range. The span and held-log overloads share one
 * template, which feeds each entry to an accumulator and then asks it for the totals.
 */
#include "orvane/stats/stats.h"

#include "stats/accumulators_p.h"

namespace orvane::Stats {

using namespace detail;

namespace {

template <class Log>
std::vector<BlockTotal> byBlockOf(const Log &log, Date from, Date to, const Calendar &calendar) {
    BlockGroups groups(from, to);
    LocalDayCursor cursor(calendar);
    forEachEntry(log, [&](const EntryView &e) { groups.add(e, cursor); });
    // Taking the totals uses up groups, so this must come after the last add.
    return std::move(groups).totals(calendar);
}

} // namespace

std::vector<BlockTotal> byBlock(std::span<const SessionLogEntry> log, Date from, Date to,
                                const Calendar &calendar) {
    return byBlockOf(log, from, to, calendar);
}
template <HeldLog Log>
std::vector<BlockTotal> byBlock(const Log &log, Date from, Date to, const Calendar &calendar) {
    return byBlockOf(log, from, to, calendar);
}
// The template body is visible only here, so another log type needs its own instantiation.
template std::vector<BlockTotal> byBlock(const SessionLog &, Date, Date, const Calendar &);

} // namespace orvane::Stats
