#include "orvane/model/sessionlogentry.h"

namespace orvane {

Seconds SessionLogEntry::duration() const {
    const Seconds d = secondsBetween(startedAt, endedAt);
    return d > 0 ? d : 0; // also maps NaN to 0
}

} // namespace orvane
