#include "theme/typography.h"

namespace orvane::app {

double textStyleSize(TextStyle style) {
    switch (style) {
    case TextStyle::caption:
        return 10;
    case TextStyle::callout:
        return 12;
    case TextStyle::body:
        return 13;
    case TextStyle::title3:
        return 15;
    case TextStyle::title2:
        return 17;
    }
    return 13;
}

QFont textFont(TextStyle style, FontWeight weight, bool monospacedDigits) {
    return Theme::font(
        FontSpec{textStyleSize(style), weight, FontDesign::standard, monospacedDigits});
}

} // namespace orvane::app
