#pragma once

#include "orvane/util/date.h"

namespace orvane {

// How long to wait before a save that failed is tried again: `first` before the first retry,
// twice as long before each retry after it, never longer than `longest`. A disk that is full
// for a minute is written soon after it has room again; one that stays full is not hammered.
struct SaveBackoff {
    Seconds first = 5;
    Seconds longest = 300;

    // The wait before retry number `attempt`, 1 being the first; below 1 counts as 1.
    Seconds delay(int attempt) const;

    friend bool operator==(const SaveBackoff &, const SaveBackoff &) = default;
};

} // namespace orvane
