#pragma once

// Unicode helpers of the plan assembler, on ICU. Texts enter and leave as UTF-8; patterns run
// on ICU's UTF-16 strings.

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace orvane::plantext {

icu::UnicodeString toUnicode(std::string_view text);
std::string toUtf8(const icu::UnicodeString &text);

// The form every word table is matched against: canonical composition, then Unicode full
// lowercasing in the root locale (so no Turkish or Lithuanian rules), then composition again,
// since lowercasing can leave decomposed sequences ("İ" becomes "i" + U+0307).
icu::UnicodeString matchingForm(const icu::UnicodeString &text);
std::string lowered(std::string_view text);

// Without White_Space characters (spaces, tabs, line breaks, no-break spaces) at either end.
icu::UnicodeString trimmed(const icu::UnicodeString &text);
// The first grapheme in upper case (full uppercasing: "ß" becomes "SS"), the rest unchanged.
icu::UnicodeString upperFirst(const icu::UnicodeString &text);

// Substring search of the lowered text for any of the words, in table order.
bool containsAny(std::string_view loweredText, std::span<const std::string_view> words);

// A compiled fixed pattern, shared read-only by every search. Each search runs on its own
// matcher with a time limit and a stack limit, so a pathological text cannot hold the caller:
// a limit reached ends the search as failed.
class BoundedPattern {
public:
    explicit BoundedPattern(std::string_view pattern);
    BoundedPattern(const BoundedPattern &) = delete;
    BoundedPattern &operator=(const BoundedPattern &) = delete;

    // A matcher on `text`, which must outlive it; null when one cannot be made.
    std::unique_ptr<icu::RegexMatcher> matcher(const icu::UnicodeString &text) const;

private:
    std::unique_ptr<icu::RegexPattern> pattern_;
};

// The next match of `m`; false at the end of the text and when a limit was reached (then
// `failed` is set).
bool findNext(icu::RegexMatcher &m, bool &failed);
// Capture `group` of the current match; empty when the group took no part.
icu::UnicodeString group(icu::RegexMatcher &m, int32_t group);
bool groupMatched(icu::RegexMatcher &m, int32_t group);

} // namespace orvane::plantext
