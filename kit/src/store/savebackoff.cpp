#include "orvane/store/savebackoff.h"

#include <algorithm>
#include <cmath>

namespace orvane {

Seconds SaveBackoff::delay(int attempt) const {
    // Past a thousand doublings every finite wait is longer than `longest` anyway.
    const int doublings = std::clamp(attempt - 1, 0, 1100);
    return std::min(std::ldexp(first, doublings), longest);
}

} // namespace orvane
