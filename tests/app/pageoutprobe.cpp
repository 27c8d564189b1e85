/*
 * Holds a table of bytes worked out at compile time, gives out its address and size, and sums a
 * range of bytes by reading each one in turn.
 */
#include "pageoutprobe.h"

namespace orvane::app::probe {
namespace {

constexpr std::array<std::uint8_t, kSize> kConstants = makeConstants();

} // namespace

const void *constantsStart() {
    return kConstants.data();
}
std::size_t constantsSize() {
    return kConstants.size();
}

std::uint64_t sumOf(const void *start, std::size_t size) {
    std::uint64_t sum = 0;
    const auto *bytes = static_cast<const std::uint8_t *>(start);
    for (std::size_t i = 0; i < size; ++i)
        sum += bytes[i];
    return sum;
}

} // namespace orvane::app::probe
