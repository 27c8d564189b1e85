/*
 * Checks how the theme turns design values into Qt ones: colours, gradients, fonts and animation
 * times. Light or dark is worked out from a palette, while the fixed fills, gradients, fonts and
 * times are asked for without a theme object. The font tests depend on what is installed, so parts
 * of them run only when the needed family is found.
 */
#include "theme/theme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRawFont>

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using namespace orvane::app;

namespace {

// Sets the window role only, so two palettes made here differ in nothing else.
QPalette paletteWithWindow(QColor window) {
    QPalette p;
    p.setColor(QPalette::Window, window);
    return p;
}

} // namespace

TEST(Theme, AppearanceComesFromTheWindowColour) {
    Theme dark = Theme::fromPalette(paletteWithWindow(QColor(0x20, 0x20, 0x24)));
    Theme light = Theme::fromPalette(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF)));
    EXPECT_TRUE(dark.isDark());
    EXPECT_FALSE(light.isDark());
    // One colour token gives two values, depending on the appearance found above.
    EXPECT_EQ(dark.color(OVColor::focus), QColor(0x81, 0x8C, 0xF8));
    EXPECT_EQ(light.color(OVColor::focus), QColor(0x4F, 0x46, 0xE5));
    // Fixed fills do not switch.
    EXPECT_EQ(Theme::color(OVColor::moveFill), QColor(0xFF, 0x6B, 0x4A));
}

TEST(Theme, HexColourKeepsOpacityAndIgnoresTopByte) {
    QColor c = Theme::color(rgbHex(0x4F46E5, 0.5));
    EXPECT_EQ(c.red(), 79);
    EXPECT_EQ(c.green(), 70);
    EXPECT_EQ(c.blue(), 229);
    // Qt keeps alpha as an integer, so 0.5 does not come back exactly and needs a tolerance.
    EXPECT_NEAR(c.alphaF(), 0.5, 1e-3);
    // The top byte 0xFF would mean opaque if it were read as alpha. The result still equals the
    // half-transparent colour, because opacity comes from the second field alone.
    EXPECT_EQ(Theme::color(Rgb{0xFF4F46E5u, 0.5}), c);
    // An opacity from outside 0…1 is clamped rather than handed to Qt as is.
    EXPECT_EQ(Theme::color(Rgb{0x4F46E5u, std::nan("")}).alpha(), 0);
    EXPECT_EQ(Theme::color(Rgb{0x4F46E5u, 7.0}).alpha(), 255);
}

TEST(Theme, PrimaryGradientPaintsAFlatFill) {
    QImage img(40, 10, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QRectF r(0, 0, 40, 10);
    p.fillRect(r, Theme::gradient(OVColor::primaryGradient, r));
    // Painting has to end before the image's pixels are read.
    p.end();
    // The first column, the middle and the last column of 40 must match, which a visible colour
    // change along the gradient would break.
    for (int x : {0, 20, 39})
        EXPECT_EQ(img.pixelColor(x, 5), QColor(0x4F, 0x46, 0xE5)) << x;
}

TEST(Theme, MoveGradientRunsFromTopLeadingToBottomTrailing) {
    QRectF r(10, 20, 100, 50);
    QLinearGradient g = Theme::gradient(OVColor::moveGradient, r);
    EXPECT_EQ(g.start(), QPointF(10, 20));
    // The gradient uses the rectangle's own coordinates: 10 + 100 = 110 and 20 + 50 = 70.
    EXPECT_EQ(g.finalStop(), QPointF(110, 70));
    EXPECT_EQ(g.stops().front().second, QColor(0xFF, 0x6B, 0x4A));
    EXPECT_EQ(g.stops().back().second, QColor(0xFB, 0xBF, 0x24));
}

TEST(Theme, TimerDigitsHaveEqualWidth) {
    QFont f = Theme::timerFont(44);
    EXPECT_EQ(f.weight(), QFont::DemiBold);
    EXPECT_EQ(f.pixelSize(), 44);
    QFontMetricsF m(f);
    // A 1 is often narrower than other digits. With equal widths a running countdown does not
    // shift sideways as its digits change.
    EXPECT_DOUBLE_EQ(m.horizontalAdvance(QStringLiteral("10:00")),
                     m.horizontalAdvance(QStringLiteral("11:11")));
    EXPECT_DOUBLE_EQ(m.horizontalAdvance(QStringLiteral("1:00:00")),
                     m.horizontalAdvance(QStringLiteral("4:17:89")));
}

TEST(Theme, MiddleWeightsDrawTheirOwnFacesNotBold) {
    const QStringList families = Theme::uiFontFamilies();
    ASSERT_FALSE(families.isEmpty());
    if (!QFontDatabase::hasFamily(QStringLiteral("Noto Sans")))
        GTEST_SKIP() << "Noto Sans is not installed (scripts/bootstrap installs it)";
    struct Case {
        FontWeight weight;
        int qtWeight;
    } cases[] = {{FontWeight::regular, QFont::Normal},
                 {FontWeight::medium, QFont::Medium},
                 {FontWeight::semibold, QFont::DemiBold},
                 {FontWeight::bold, QFont::Bold}};
    for (const Case &c : cases) {
        const QFont f = Theme::font(FontSpec{13, c.weight, FontDesign::standard, false});
        // QFontInfo describes the font Qt actually matched, not the one requested, so a missing
        // face that was replaced by bold shows up here.
        const QFontInfo info(f);
        EXPECT_EQ(info.family(), families.first());
        EXPECT_EQ(info.weight(), c.qtWeight) << info.styleName().toStdString();
        EXPECT_FALSE(info.styleName().contains(QStringLiteral("Condensed")))
            << info.styleName().toStdString();
    }
    if (QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK JP"))) {
        EXPECT_GE(families.size(), 2) << "CJK text falls back to Noto Sans CJK";
        // A kana the Latin face lacks is drawn, not a box.
        const QFontMetricsF fm(Theme::font(FontSpec{}));
        EXPECT_TRUE(fm.inFontUcs4(U'\u3042') ||
                    QRawFont::fromFont(QFont(families.last())).supportsCharacter(U'\u3042'));
    }
}

TEST(Theme, DurationsBecomeWholeMilliseconds) {
    struct Case {
        double seconds;
        int ms;
    };
    // Negative and NaN times become 0, and times too long for an int stop at its maximum,
    // 2147483647. Converting such doubles directly would be undefined behaviour.
    for (Case c :
         {Case{OVMotion::phaseChange, 600}, Case{OVMotion::hover, 120}, Case{0, 0}, Case{-1, 0},
          Case{std::nan(""), 0}, Case{INFINITY, 2147483647}, Case{1e300, 2147483647}})
        EXPECT_EQ(Theme::milliseconds(c.seconds), c.ms) << c.seconds;
}
