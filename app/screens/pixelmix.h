#pragma once

#include <cstdint>

namespace orvane::app {

// The rounding division by 255 of a product of two 8-bit values, as Qt's blending does it.
[[gnu::always_inline]] constexpr inline std::uint32_t div255(std::uint32_t x) {
    return (x + (x >> 8) + 0x80) >> 8;
}

// `cover` 255ths of the way from premultiplied pixel y to x, both channel pairs of a word at
// once, rounded as Qt's raster engine rounds its interpolation: the scenes that write their
// pixels themselves must land on the levels QPainter drew.
[[gnu::always_inline]] constexpr inline std::uint32_t mix255(std::uint32_t x, std::uint32_t cover,
                                                             std::uint32_t y) {
    const std::uint32_t keep = 255 - cover;
    std::uint32_t rb = (x & 0x00FF00FFu) * cover + (y & 0x00FF00FFu) * keep;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((x >> 8) & 0x00FF00FFu) * cover + ((y >> 8) & 0x00FF00FFu) * keep;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
    return ag | rb;
}

} // namespace orvane::app
