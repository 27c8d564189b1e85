#include "pageoutprobe.h"

#include <array>

namespace orvane::app::probe {
namespace {

// Large enough to span many pages; made at compile time so it lies in a read-only segment.
constexpr std::size_t kSize = 256 * 1024;
constexpr std::array<std::uint8_t, kSize> makeConstants() {
    std::array<std::uint8_t, kSize> bytes{};
    // Two loops: the compiler bounds the steps of any one loop it runs while compiling.
    for (std::size_t page = 0; page < kSize / 1024; ++page)
        for (std::size_t j = 0; j < 1024; ++j) {
            const std::size_t i = page * 1024 + j;
            bytes[i] = static_cast<std::uint8_t>((i * 131u) ^ (i >> 9));
        }
    return bytes;
}
constexpr std::array<std::uint8_t, kSize> kConstants = makeConstants();

} // namespace

std::uint64_t sumOfConstants() {
    std::uint64_t sum = 0;
    for (const std::uint8_t byte : kConstants)
        sum += byte;
    return sum;
}

const void *constantsStart() {
    return kConstants.data();
}
std::size_t constantsSize() {
    return kConstants.size();
}

} // namespace orvane::app::probe
