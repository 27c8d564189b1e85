#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// Text rules the builder shares between the kit and the app, on Unicode's own definitions
// rather than bytes: user-perceived characters (graphemes) for lengths, case folding for
// comparing names.

// The longest request the builder sends, in graphemes.
inline constexpr std::size_t maxRequestGraphemes = 4000;
// The longest name taken from a model's answer, in graphemes.
inline constexpr std::size_t maxNameGraphemes = 80;

// User-perceived characters in UTF-8 text; ill-formed bytes count as one each.
std::size_t graphemeCount(std::string_view text);

// Whether two names are the same ignoring case (full Unicode case folding, after canonical
// composition, so "Straße" and "STRASSE" or a composed and a decomposed "é" are the same).
bool sameIgnoringCase(std::string_view a, std::string_view b);

// Whether the text is empty or only White_Space characters (spaces of every kind, tabs, line
// breaks).
bool isBlank(std::string_view text);

// A name from outside made safe to show and store: control characters (line breaks, tabs,
// escapes, format controls that reorder text) removed, at most `maxGraphemes` graphemes kept,
// canonical composition. Ill-formed bytes become U+FFFD.
std::string cleanName(std::string_view text, std::size_t maxGraphemes = maxNameGraphemes);

} // namespace orvane
