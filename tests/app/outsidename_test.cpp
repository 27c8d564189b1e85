/*
 * Checks how a name is made fit for display, inside a sentence or by itself: its control
 * characters are dropped or turned into spaces, its own isolates are balanced, and a long name is
 * cut to a width. The first test runs a table of names with no room given. The second measures the
 * results with the font held in the room, so the measured width and the limit are in the same
 * units.
 */
#include "theme/outsidename.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace orvane::app;

namespace {

constexpr QChar fsi(0x2068);
constexpr QChar pdi(0x2069);

// U+2068 lets the name's own first strong letter set its direction and U+2069 ends that, so
// right-to-left text inside cannot reorder the words around it.
QString iso(const QString &inner) {
    return fsi + inner + pdi;
}

} // namespace

TEST(NameInSentence, IsolatesANameOnOneLineWithItsOwnIsolatesBalanced) {
    struct Case {
        const char *what;
        QString name;
        QString inSentence;
    };
    // Each line break character becomes its own space, so "\r\n" leaves two. Two isolates left
    // open gain two closers, and the outer pair then adds a third.
    const Case cases[] = {
        {"plain", u"Firefox"_qs, iso(u"Firefox"_qs)},
        {"empty", QString(), QString()},
        {"right to left, as typed", u"עבודה עמוקה"_qs, iso(u"עבודה עמוקה"_qs)},
        {"an override stays inside", u"\u202Eevil"_qs, iso(u"\u202Eevil"_qs)},
        {"line breaks and tabs are spaces", u"Deep\nwork\r\nnow\tplease\u2028x"_qs,
         iso(u"Deep work  now please x"_qs)},
        {"other controls go", u"Red\x1b[31m\a\x7f\u009b"_qs, iso(u"Red[31m"_qs)},
        {"a stray closing isolate goes", u"x\u2069\u202Eevil"_qs, iso(u"x\u202Eevil"_qs)},
        {"open isolates are closed", u"\u2067a\u2066b"_qs, iso(u"\u2067a\u2066b\u2069\u2069"_qs)},
        {"balanced isolates stay", u"\u2067a\u2069b"_qs, iso(u"\u2067a\u2069b"_qs)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nameInSentence(c.name), c.inSentence) << c.what;
}

TEST(NameInSentence, IsElidedToItsRoomAndAloneIsNotIsolated) {
    const NameRoom room{QFont(), 120};
    const QFontMetricsF fm(room.font);
    const QString long_ = u"Evil "_qs.repeated(600);
    const QString inSentence = nameInSentence(long_, room);
    ASSERT_TRUE(inSentence.startsWith(fsi) && inSentence.endsWith(pdi));
    EXPECT_TRUE(inSentence.contains(QChar(0x2026)));
    // The isolates are part of the measured string, so the limit of 120 covers the wrapped name
    // and its ellipsis, not just the letters.
    EXPECT_LE(fm.horizontalAdvance(inSentence), 120);
    EXPECT_EQ(nameInSentence(u"Evil"_qs, room), iso(u"Evil"_qs)) << "a short name is whole";

    // Qt's elision reads U+009C as the start of another variant of the text: it is left out
    // before, so the name is never swapped for what follows it.
    EXPECT_EQ(nameInSentence(u"Evil\u009cOK"_qs, room), iso(u"EvilOK"_qs));

    const QString alone = nameOnItsOwn(long_ + u"\nmore"_qs, room);
    EXPECT_FALSE(alone.contains(fsi));
    EXPECT_FALSE(alone.contains(QLatin1Char('\n')));
    EXPECT_LE(fm.horizontalAdvance(alone), 120);
    EXPECT_EQ(nameOnItsOwn(u"עורך\tא"_qs, room), u"עורך א"_qs);
}
