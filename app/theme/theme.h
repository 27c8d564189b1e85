#pragma once

#include "orvane/design/tokens.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QRectF>
#include <QStringList>

class QPalette;

namespace orvane::app {

// The design tokens turned into Qt values for one appearance. Paint code takes a Theme and
// never decides light or dark itself.
class Theme {
public:
    explicit Theme(Appearance appearance) : appearance_(appearance) {}

    // Dark when the palette's window colour is darker than one half (Qt 6.4 has no
    // colour-scheme API).
    static Theme fromPalette(const QPalette &palette);
    // The application palette's appearance; light when there is no GUI application.
    static Theme current();

    Appearance appearance() const { return appearance_; }
    bool isDark() const { return appearance_ == Appearance::dark; }

    QColor color(const AppearanceColor &c) const { return color(c.resolve(appearance_)); }
    static QColor color(Rgb c);
    // The gradient laid over the given bounds.
    static QLinearGradient gradient(const LinearGradient &g, const QRectF &bounds);

    // The UI family (the desktop's sans when it has real Medium and SemiBold faces, else Noto
    // Sans) followed by the CJK face for the user's language. Needs a GUI application.
    static QStringList uiFontFamilies();
    // The font of a text style, sized in logical points, in the UI family.
    static QFont font(const FontSpec &spec);
    // The timer font: semibold, the same family (no rounded face on Linux).
    static QFont timerFont(double size) { return font(ovTimer(size)); }

    // A token duration in whole milliseconds for Qt's animations; negative and non-finite
    // durations give 0.
    static int milliseconds(double seconds);

private:
    Appearance appearance_;
};

} // namespace orvane::app
