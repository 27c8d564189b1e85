#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A shared object that only the page-out test loads, so no other process maps its pages.
namespace orvane::app::probe {

// Large enough to span many pages; made at compile time, so it lies in a read-only segment of
// whichever object holds it.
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

// The library's own constants.
const void *constantsStart();
std::size_t constantsSize();
// Reads every byte at `start`, so they are resident; out of the compiler's sight, so it reads
// them each time.
std::uint64_t sumOf(const void *start, std::size_t size);

} // namespace orvane::app::probe
