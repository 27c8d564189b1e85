#pragma once

#include <QString>
#include <QStringView>

namespace orvane::app {

// Whether a character acts on the line it is in instead of showing: the C0 and C1 controls
// and DEL (line feeds, escape sequences, bells), the line and paragraph separators, and the
// bidi embeddings, overrides and isolates (U+202A–U+202E, U+2066–U+2069), which reorder
// everything after them on a terminal or in a viewer.
bool actsOnTheLine(char32_t c);

// Text from elsewhere (an app's name, a timeline's name) for one line of the log or of a
// terminal: each character that acts on the line is written as a readable escape ("\n",
// "\t", "\r", "\x1B", "\u202E"), everything else, every script included, as it is. A
// backslash stays as it is: the escapes are for reading, not for parsing back.
QString escapedForLine(QStringView text);

// Text from elsewhere for one line of a view: line breaks and tabs become spaces and the
// other C0 and C1 controls and DEL are left out. Bidi controls stay: where the text goes into
// a sentence, isolation keeps them inside it.
QString oneLine(QStringView text);

} // namespace orvane::app
