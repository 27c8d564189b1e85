#include "orvane/stats/stats.h"

#include "stats/accumulators_p.h"

namespace orvane::Stats {

using namespace detail;

std::vector<BlockTotal> byBlock(std::span<const SessionLogEntry> log, Date from, Date to,
                                const Calendar &calendar) {
    BlockGroups groups(from, to);
    LocalDayCursor cursor(calendar);
    for (std::size_t i = 0; i < log.size(); ++i) {
        prefetchAhead(log, i);
        groups.add(log[i], cursor);
    }
    return std::move(groups).totals(calendar);
}

} // namespace orvane::Stats
