#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace orvane {

// Every double that came from a file or a computation and must become an integer passes
// through here: NaN gives the fallback, infinities and out-of-range values saturate, so no
// cast is ever undefined behaviour.
template <class Int = std::int64_t> constexpr Int saturatingCast(double v, Int nanValue = 0) {
    static_assert(std::is_integral_v<Int>);
    if (std::isnan(v))
        return nanValue;
    // The bounds as doubles: max() rounds up to 2^63 for int64, so compare with >=.
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (v <= lo)
        return std::numeric_limits<Int>::min();
    if (v >= hi)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

// Floor / round variants of the same guard.
template <class Int = std::int64_t> constexpr Int saturatingFloor(double v, Int nanValue = 0) {
    return std::isnan(v) ? nanValue : saturatingCast<Int>(std::floor(v), nanValue);
}
template <class Int = std::int64_t> constexpr Int saturatingCeil(double v, Int nanValue = 0) {
    return std::isnan(v) ? nanValue : saturatingCast<Int>(std::ceil(v), nanValue);
}
template <class Int = std::int64_t> constexpr Int saturatingRound(double v, Int nanValue = 0) {
    return std::isnan(v) ? nanValue : saturatingCast<Int>(std::round(v), nanValue);
}

// An integer of one type narrowed to another, clamped to its range (counts shown in texts).
template <class To, class From> constexpr To clampedNarrow(From v) {
    static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
    if (std::cmp_less(v, std::numeric_limits<To>::min()))
        return std::numeric_limits<To>::min();
    if (std::cmp_greater(v, std::numeric_limits<To>::max()))
        return std::numeric_limits<To>::max();
    return static_cast<To>(v);
}

// Saturating 64-bit arithmetic for counts and minutes read from files.
constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return r;
}
constexpr std::int64_t saturatingMul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<std::int64_t>::min()
                                    : std::numeric_limits<std::int64_t>::max();
    return r;
}

// Clamp to [0, 1]; NaN gives 0.
constexpr double clampUnit(double v) {
    if (!(v > 0.0))
        return 0.0;
    return v < 1.0 ? v : 1.0;
}

} // namespace orvane
