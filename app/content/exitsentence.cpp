/*
 * Splits text into grapheme clusters so that typing is counted and marked by what the user sees as
 * one character, not by UTF-16 code unit. The marks and the growth limit both rest on that split,
 * while the final match compares the whole strings directly.
 */
#include "content/exitsentence.h"

#include <QTextBoundaryFinder>

namespace orvane::app {

QString exitSentence() {
    return QStringLiteral("I am choosing to stop now, and I accept losing this session.");
}

QStringList graphemes(const QString &text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        // The finder reports only positions, so each piece is cut from the previous boundary; a
        // boundary at the start would give an empty piece and is skipped.
        if (end > start)
            out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

qsizetype graphemeCount(const QString &text) {
    qsizetype n = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        if (finder.position() > start)
            ++n;
        start = finder.position();
    }
    return n;
}

std::vector<SentenceMark> sentenceMarks(const QString &typed) {
    const QStringList want = graphemes(exitSentence());
    const QStringList got = graphemes(typed);
    std::vector<SentenceMark> marks;
    marks.reserve(static_cast<std::size_t>(want.size()));
    for (qsizetype i = 0; i < want.size(); ++i) {
        SentenceMark m{want[i], SentenceMark::Match::untyped};
        if (i < got.size())
            m.match = got[i] == want[i] ? SentenceMark::Match::right : SentenceMark::Match::wrong;
        marks.push_back(std::move(m));
    }
    return marks;
}

bool acceptsTextChange(const QString &before, const QString &after) {
    // The counts are signed, so deleting gives a negative difference and passes.
    return graphemeCount(after) - graphemeCount(before) < 2;
}

bool matchesExitSentence(const QString &typed) {
    return typed == exitSentence();
}

} // namespace orvane::app
