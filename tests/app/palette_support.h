#pragma once

// The palette pictures and pixel checks are taken under in each appearance: the theme's base,
// raised and overlay colours with its primary text, as the app's own windows show them.

#include "theme/theme.h"

#include <QPalette>

namespace orvane::app::testing {

inline QPalette paletteFor(Appearance a) {
    const Theme theme(a);
    QPalette p;
    p.setColor(QPalette::Window, theme.color(OVColor::bgBase));
    p.setColor(QPalette::WindowText, theme.color(OVColor::textPrimary));
    p.setColor(QPalette::Base, theme.color(OVColor::bgRaised));
    p.setColor(QPalette::Text, theme.color(OVColor::textPrimary));
    p.setColor(QPalette::Button, theme.color(OVColor::bgOverlay));
    p.setColor(QPalette::ButtonText, theme.color(OVColor::textPrimary));
    return p;
}

} // namespace orvane::app::testing
