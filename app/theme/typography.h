#pragma once

#include "theme/theme.h"

#include <QFont>

#include <limits>

class QString;
class QTextLayout;

namespace orvane::app {

// The text styles the views name, at the sizes of a desktop's standard text (in logical
// points): body 13, callout 12, caption 10, title-3 15, title-2 17, and caption-2 one step
// below caption, 9, for the smallest labels (a strip's minutes, a badge, a side note).
enum class TextStyle { caption2, caption, callout, body, title3, title2 };

double textStyleSize(TextStyle style);
QFont textFont(TextStyle style, FontWeight weight = FontWeight::regular,
               bool monospacedDigits = false);

// Lays `text` out in `layout` in lines of `width` points, one under the other from the top,
// wrapping at word boundaries and inside a word only where one word is wider than the line.
// At most `maxLines` lines are placed; `lines` counts one more when the text goes on.
struct WrappedText {
    int lines = 0;
    double height = 0;
};
WrappedText wrapText(QTextLayout &layout, const QString &text, const QFont &font, double width,
                     int maxLines = std::numeric_limits<int>::max());

} // namespace orvane::app
