#include "orvane/design/tokens.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

TEST(DesignColor, HexUnpacksToFractionsAndIgnoresTopByte) {
    constexpr Rgb c = rgbHex(0x4F46E5, 0.5);
    EXPECT_DOUBLE_EQ(c.red(), 79.0 / 255.0);
    EXPECT_DOUBLE_EQ(c.green(), 70.0 / 255.0);
    EXPECT_DOUBLE_EQ(c.blue(), 229.0 / 255.0);
    EXPECT_DOUBLE_EQ(c.opacity, 0.5);
    EXPECT_EQ(rgbHex(0xAB4F46E5, 0.5), c);
    // A raw value with a top byte still reads its channels from the low three bytes.
    EXPECT_DOUBLE_EQ((Rgb{0xFF000001u}).blue(), 1.0 / 255.0);
}

TEST(DesignColor, AppearanceFollowsWindowLightness) {
    EXPECT_EQ(appearanceForLightness(0.1), Appearance::dark);
    EXPECT_EQ(appearanceForLightness(0.5), Appearance::light);
    EXPECT_EQ(appearanceForLightness(0.98), Appearance::light);
    // Unknown lightness: the light values, as for an appearance with no match.
    EXPECT_EQ(appearanceForLightness(std::nan("")), Appearance::light);
}

TEST(DesignTokens, AppearanceColorsResolvePerAppearance) {
    EXPECT_EQ(OVColor::focus.resolve(Appearance::dark).rgb(), 0x818CF8u);
    EXPECT_EQ(OVColor::focus.resolve(Appearance::light).rgb(), 0x4F46E5u);
    EXPECT_EQ(OVColor::move.resolve(Appearance::light).rgb(), 0xC2371Fu);
    EXPECT_EQ(OVColor::bgBase.resolve(Appearance::dark).rgb(), 0x0B0D12u);
    // The fills equal the matching appearance values, as the button styles rely on.
    EXPECT_EQ(OVColor::focusFill, OVColor::focus.light);
    EXPECT_EQ(OVColor::moveFill, OVColor::move.dark);
    EXPECT_EQ(OVColor::successFill, OVColor::success.dark);
    EXPECT_EQ(OVColor::warningFill, OVColor::warning.dark);
}

TEST(DesignTokens, PrimaryGradientIsFlatAndDiffersFromFocusGradient) {
    EXPECT_EQ(OVColor::primaryGradient.stops[0], OVColor::primaryGradient.stops[1]);
    EXPECT_EQ(OVColor::primaryGradient.stops[0].rgb(), 0x4F46E5u);
    EXPECT_NE(OVColor::primaryGradient, OVColor::focusGradient);
    EXPECT_EQ(OVColor::moveGradient.end, UnitPoint::bottomTrailing());
}

TEST(DesignTokens, TimerFontIsSemiboldRoundedWithTabularDigits) {
    EXPECT_EQ(ovTimer(44), (FontSpec{44, FontWeight::semibold, FontDesign::rounded, true}));
}
