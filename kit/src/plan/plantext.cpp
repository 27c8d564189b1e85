#include "orvane/plan/plantext.h"

#include "plan/plantext_p.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <cstdlib>

namespace orvane {

namespace plantext {

namespace {

// ICU counts a search's work in units of its match engine's steps, across every find() on one
// matcher. Two units hold the hardest text up to the request cap (a run of digits, digits among
// spaces) to a few tenths of a millisecond per pattern, while ordinary prose of that length,
// even with hundreds of durations in it, needs a fraction of one.
constexpr int32_t regexTimeLimit = 2;
// Bytes of backtracking stack one search may use (ICU's default is 8 MB).
constexpr int32_t regexStackLimit = 256 * 1024;

const icu::Normalizer2 *nfc() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *n = icu::Normalizer2::getNFCInstance(status);
    return U_SUCCESS(status) ? n : nullptr;
}

icu::UnicodeString composed(const icu::UnicodeString &text) {
    const icu::Normalizer2 *n = nfc();
    if (!n)
        return text;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString out = n->normalize(text, status);
    return U_SUCCESS(status) ? out : text;
}

std::unique_ptr<icu::BreakIterator> graphemes(const icu::UnicodeString &text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it)
        return nullptr;
    it->setText(text);
    return it;
}

// Controls that have no place in a one-line name: C0 and C1 controls, line and paragraph
// separators, and the bidirectional embeddings, overrides and isolates that would make a
// name read differently from what it holds.
bool isNameControl(UChar32 c) {
    if (u_charType(c) == U_CONTROL_CHAR || c == 0x2028 || c == 0x2029)
        return true;
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

icu::UnicodeString toUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString &text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString matchingForm(const icu::UnicodeString &text) {
    icu::UnicodeString lower = composed(text);
    lower.toLower(icu::Locale::getRoot());
    return composed(lower);
}

std::string lowered(std::string_view text) {
    return toUtf8(matchingForm(toUnicode(text)));
}

icu::UnicodeString trimmed(const icu::UnicodeString &text) {
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end) {
        const UChar32 c = text.char32At(start);
        if (!u_isUWhiteSpace(c))
            break;
        start += U16_LENGTH(c);
    }
    while (end > start) {
        const int32_t last = text.moveIndex32(end, -1);
        if (!u_isUWhiteSpace(text.char32At(last)))
            break;
        end = last;
    }
    return icu::UnicodeString(text, start, end - start);
}

icu::UnicodeString upperFirst(const icu::UnicodeString &text) {
    if (text.isEmpty())
        return text;
    auto it = graphemes(text);
    int32_t first = it ? it->following(0) : text.moveIndex32(0, 1);
    if (first == icu::BreakIterator::DONE)
        first = text.length();
    icu::UnicodeString head(text, 0, first);
    head.toUpper(icu::Locale::getRoot());
    return head + icu::UnicodeString(text, first);
}

bool containsAny(std::string_view loweredText, std::span<const std::string_view> words) {
    for (std::string_view w : words)
        if (loweredText.find(w) != std::string_view::npos)
            return true;
    return false;
}

BoundedPattern::BoundedPattern(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parse{};
    pattern_.reset(icu::RegexPattern::compile(toUnicode(pattern), 0, parse, status));
    // The patterns are fixed texts of this program: one that does not compile is a fault of
    // the program, never of its input.
    if (U_FAILURE(status) || !pattern_)
        std::abort();
}

std::unique_ptr<icu::RegexMatcher> BoundedPattern::matcher(const icu::UnicodeString &text) const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(pattern_->matcher(text, status));
    if (U_FAILURE(status) || !m)
        return nullptr;
    m->setTimeLimit(regexTimeLimit, status);
    m->setStackLimit(regexStackLimit, status);
    if (U_FAILURE(status))
        return nullptr;
    return m;
}

bool findNext(icu::RegexMatcher &m, bool &failed) {
    UErrorCode status = U_ZERO_ERROR;
    const bool found = m.find(status);
    if (U_FAILURE(status)) {
        failed = true;
        return false;
    }
    return found;
}

icu::UnicodeString group(icu::RegexMatcher &m, int32_t g) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString out = m.group(g, status);
    return U_SUCCESS(status) ? out : icu::UnicodeString();
}

bool groupMatched(icu::RegexMatcher &m, int32_t g) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t start = m.start(g, status);
    return U_SUCCESS(status) && start >= 0;
}

} // namespace plantext

std::size_t graphemeCount(std::string_view text) {
    const icu::UnicodeString u = plantext::toUnicode(text);
    auto it = plantext::graphemes(u);
    if (!it)
        return static_cast<std::size_t>(u.countChar32());
    std::size_t n = 0;
    it->first();
    while (it->next() != icu::BreakIterator::DONE)
        ++n;
    return n;
}

bool isBlank(std::string_view text) {
    return plantext::trimmed(plantext::toUnicode(text)).isEmpty();
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const icu::UnicodeString ua = plantext::composed(plantext::toUnicode(a));
    const icu::UnicodeString ub = plantext::composed(plantext::toUnicode(b));
    return ua.caseCompare(ub, U_FOLD_CASE_DEFAULT) == 0;
}

std::string cleanName(std::string_view text, std::size_t maxGraphemes) {
    const icu::UnicodeString in = plantext::composed(plantext::toUnicode(text));
    icu::UnicodeString kept;
    for (int32_t i = 0; i < in.length();) {
        const UChar32 c = in.char32At(i);
        if (!plantext::isNameControl(c))
            kept.append(c);
        i += U16_LENGTH(c);
    }
    auto it = plantext::graphemes(kept);
    if (it) {
        std::size_t n = 0;
        int32_t end = it->first();
        while (n < maxGraphemes) {
            const int32_t next = it->next();
            if (next == icu::BreakIterator::DONE)
                break;
            end = next;
            ++n;
        }
        kept.truncate(end);
    }
    return plantext::toUtf8(kept);
}

} // namespace orvane
