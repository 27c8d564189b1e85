#pragma once

#include "orvane/util/enumnames.h"

#include <array>
#include <cstdint>

namespace orvane {

// An sRGB colour written as 0xRRGGBB (the top byte is ignored) with an opacity from 0 to 1.
struct Rgb {
    std::uint32_t hex = 0;
    double opacity = 1.0;

    friend bool operator==(const Rgb &, const Rgb &) = default;

    // The channels as fractions of 255.
    constexpr double red() const { return static_cast<double>((hex >> 16) & 0xFFu) / 255.0; }
    constexpr double green() const { return static_cast<double>((hex >> 8) & 0xFFu) / 255.0; }
    constexpr double blue() const { return static_cast<double>(hex & 0xFFu) / 255.0; }
    // The value without its ignored top byte.
    constexpr std::uint32_t rgb() const { return hex & 0xFFFFFFu; }
};

// A fixed colour from 0xRRGGBB; values with a top byte give the same colour as without it.
constexpr Rgb rgbHex(std::uint32_t hex, double opacity = 1.0) {
    return Rgb{hex & 0xFFFFFFu, opacity};
}

// The two appearances a window is drawn in.
enum class Appearance { light, dark };

// The appearance of a window whose background has the given lightness (0 to 1): dark below
// one half. A lightness that is not a number gives light, as an unknown appearance does.
Appearance appearanceForLightness(double windowLightness);

// A colour that follows the appearance it is drawn in.
struct AppearanceColor {
    Rgb light;
    Rgb dark;

    friend bool operator==(const AppearanceColor &, const AppearanceColor &) = default;

    constexpr Rgb resolve(Appearance a) const { return a == Appearance::dark ? dark : light; }
};

constexpr AppearanceColor lightDark(std::uint32_t light, std::uint32_t dark) {
    return AppearanceColor{rgbHex(light), rgbHex(dark)};
}

// A point in a shape's bounds as fractions of its width and height, y pointing down.
struct UnitPoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const UnitPoint &, const UnitPoint &) = default;

    static constexpr UnitPoint leading() { return {0.0, 0.5}; }
    static constexpr UnitPoint trailing() { return {1.0, 0.5}; }
    static constexpr UnitPoint topLeading() { return {0.0, 0.0}; }
    static constexpr UnitPoint bottomTrailing() { return {1.0, 1.0}; }
};

// A linear gradient of two evenly spaced stops, the first at `start`, the second at `end`.
struct LinearGradient {
    std::array<Rgb, 2> stops;
    UnitPoint start;
    UnitPoint end;

    friend bool operator==(const LinearGradient &, const LinearGradient &) = default;
};

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::Appearance, "light", "dark");
