#pragma once

#include "orvane/design/color.h"

namespace orvane {

// The colours every window shares. Appearance-aware colours follow light or dark; the fills
// are the same in both.
struct OVColor {
    OVColor() = delete;

    static constexpr AppearanceColor bgBase = lightDark(0xFAFAF7, 0x0B0D12);
    static constexpr AppearanceColor bgRaised = lightDark(0xFFFFFF, 0x151922);
    static constexpr AppearanceColor bgOverlay = lightDark(0xFFFFFF, 0x1E2430);
    static constexpr AppearanceColor textPrimary = lightDark(0x11141A, 0xF4F5F7);
    static constexpr AppearanceColor textSecondary = lightDark(0x5B6472, 0x9AA3B2);
    // The accent of focus work, the one used most.
    static constexpr AppearanceColor focus = lightDark(0x4F46E5, 0x818CF8);
    // Movement breaks and destructive actions.
    static constexpr AppearanceColor move = lightDark(0xC2371F, 0xFF6B4A);
    static constexpr AppearanceColor success = lightDark(0x0A7553, 0x34D399);
    static constexpr AppearanceColor warning = lightDark(0xB45309, 0xFBBF24);

    // A selected chip, and the primary button's shadow.
    static constexpr Rgb focusFill = rgbHex(0x4F46E5);
    // Text and symbols on the light fills.
    static constexpr Rgb onMove = rgbHex(0x0B0D12);
    static constexpr Rgb moveFill = rgbHex(0xFF6B4A);
    static constexpr Rgb successFill = rgbHex(0x34D399);
    static constexpr Rgb warningFill = rgbHex(0xFBBF24);

    // Two equal stops: the primary button's flat fill, deliberately not focusGradient.
    static constexpr LinearGradient primaryGradient{
        {rgbHex(0x4F46E5), rgbHex(0x4F46E5)}, UnitPoint::leading(), UnitPoint::trailing()};
    static constexpr LinearGradient focusGradient{
        {rgbHex(0x4F46E5), rgbHex(0x818CF8)}, UnitPoint::topLeading(), UnitPoint::bottomTrailing()};
    static constexpr LinearGradient moveGradient{
        {rgbHex(0xFF6B4A), rgbHex(0xFBBF24)}, UnitPoint::topLeading(), UnitPoint::bottomTrailing()};
};

// Spacing in points.
struct OVSpace {
    OVSpace() = delete;

    static constexpr double xxs = 4;
    static constexpr double xs = 8;
    static constexpr double s = 12;
    static constexpr double m = 16;
    static constexpr double l = 24;
    static constexpr double xl = 32;
    static constexpr double xxl = 48;
};

// Corner radii in points (continuous corners).
struct OVRadius {
    OVRadius() = delete;

    static constexpr double small = 8;
    static constexpr double card = 12;
    static constexpr double panel = 20;
};

// Animation timings; the curve is chosen where each is used.
struct OVMotion {
    OVMotion() = delete;

    // Seconds of the animation when the session's phase changes.
    static constexpr double phaseChange = 0.6;
    // Seconds of a hover fade (eased out).
    static constexpr double hover = 0.12;
    // A progress ring's stroke as a fraction of the ring's size.
    static constexpr double ringWidthRatio = 0.08;
};

enum class FontWeight { regular, medium, semibold, bold };
enum class FontDesign { standard, rounded };

// A font by what it must look like; the app turns it into a real font.
struct FontSpec {
    double size = 13;
    FontWeight weight = FontWeight::regular;
    FontDesign design = FontDesign::standard;
    // Every digit as wide as the others, so a running clock does not jitter.
    bool monospacedDigits = false;

    friend bool operator==(const FontSpec &, const FontSpec &) = default;
};

// The timer font: semibold, rounded, monospaced digits, at the given point size.
constexpr FontSpec ovTimer(double size) {
    return FontSpec{size, FontWeight::semibold, FontDesign::rounded, true};
}

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::FontWeight, "regular", "medium", "semibold", "bold");
ORVANE_ENUM_NAMES(orvane::FontDesign, "standard", "rounded");
