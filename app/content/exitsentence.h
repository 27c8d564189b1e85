#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane::app {

// The sentence the user types to end a strict timeline. Shown and compared exactly as
// written, in English, whatever the app's language: it is in no catalogue.
QString exitSentence();

// The user-perceived characters of `text` (grapheme clusters: a letter with its combining
// marks, an emoji with its modifiers and joiners, a CR LF pair).
QStringList graphemes(const QString &text);
qsizetype graphemeCount(const QString &text);

// One character of the sentence as feedback on what has been typed at its place.
struct SentenceMark {
    enum class Match { right, wrong, untyped };

    QString character;
    Match match = Match::untyped;

    friend bool operator==(const SentenceMark &, const SentenceMark &) = default;
};

// The sentence character by character against `typed`, position by position: a wrong
// character does not shift the comparison of those after it, and what is typed beyond the
// sentence's end is not shown.
std::vector<SentenceMark> sentenceMarks(const QString &typed);

// Whether the field may go from `before` to `after`: text that grows by two or more
// characters at once (a paste, a drop, a middle-click, an input method's commit) is refused;
// one character at a time, deleting any amount or replacing a selection by one character is
// fine.
bool acceptsTextChange(const QString &before, const QString &after);

// Whether `typed` ends the session: the exact sentence, nothing before or after it.
bool matchesExitSentence(const QString &typed);

} // namespace orvane::app
