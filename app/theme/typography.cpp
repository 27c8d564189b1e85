/*
 * Gives each named text style its point size, builds its font through Theme::font, and breaks text
 * into lines inside a QTextLayout that the caller owns. The finished lines stay in that layout.
 */
#include "theme/typography.h"

#include <QTextLayout>

namespace orvane::app {

double textStyleSize(TextStyle style) {
    switch (style) {
    case TextStyle::caption2:
        return 9;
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
    // Reached only with a value outside the enumerators, which then gets the body size.
    return 13;
}

QFont textFont(TextStyle style, FontWeight weight, bool monospacedDigits) {
    return Theme::font(
        FontSpec{textStyleSize(style), weight, FontDesign::standard, monospacedDigits});
}

WrappedText wrapText(QTextLayout &layout, const QString &text, const QFont &font, double width,
                     int maxLines) {
    layout.clearLayout();
    layout.setText(text);
    layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Keeps the layout data after endLayout, so drawing needn't shape the text again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    WrappedText wrapped;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        ++wrapped.lines;
        if (wrapped.lines > maxLines)
            break;
        line.setPosition(QPointF(0, wrapped.height));
        wrapped.height += line.height();
    }
    layout.endLayout();
    return wrapped;
}

} // namespace orvane::app
