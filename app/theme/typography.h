#pragma once

#include "theme/theme.h"

#include <QFont>

namespace orvane::app {

// The text styles the views name, at the sizes of a desktop's standard text (in logical
// points): body 13, callout 12, caption 10, title-3 15, title-2 17.
enum class TextStyle { caption, callout, body, title3, title2 };

double textStyleSize(TextStyle style);
QFont textFont(TextStyle style, FontWeight weight = FontWeight::regular,
               bool monospacedDigits = false);

} // namespace orvane::app
