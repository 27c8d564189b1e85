/*
 * Checks the text form of a drag, a kind prefix followed by a UUID, and the mime data that carries
 * it. Steps and blocks share one reader, DragPayload::read, while timelines have their own, and
 * each must refuse the other's texts. Texts are written in upper case and read in either case. The
 * last test follows a text into mime data and out through droppedTexts, where the program's own
 * type wins over plain text.
 */
#include "library/dragpayload.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace orvane::app {
namespace {

// The digits include hex letters, so the upper and lower case spellings differ and a change of
// case shows up in the comparisons.
const Uuid id = *Uuid::parse("0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9");
const QString upper = QStringLiteral("0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9");

TEST(DragPayload, TextsRoundTripInUpperCase) {
    EXPECT_EQ(DragPayload::step(id).text(), QStringLiteral("orvane-step:") + upper);
    EXPECT_EQ(DragPayload::block(id).text(), QStringLiteral("orvane-block:") + upper);
    EXPECT_EQ(timelineDragText(id), QStringLiteral("orvane-timeline:") + upper);
    for (const DragPayload p : {DragPayload::step(id), DragPayload::block(id)})
        EXPECT_EQ(DragPayload::read(p.text()), p);
    EXPECT_EQ(readTimelineDrag(timelineDragText(id)), id);
}

TEST(DragPayload, ReadsOnlyTheExactForms) {
    const std::optional<DragPayload> none;
    // Leading colons are skipped in any number, but one after the prefix or the UUID spoils the
    // text. The last row swaps the final 9 for U+0660, a digit outside ASCII: the length stays 36,
    // so only a check of the characters themselves refuses it.
    struct Case {
        QString text;
        std::optional<DragPayload> expected;
    } cases[] = {
        {QStringLiteral(":orvane-step:") + upper, DragPayload::step(id)},
        {QStringLiteral(":::orvane-block:") + upper, DragPayload::block(id)},
        {QStringLiteral("orvane-step:") + upper.toLower(), DragPayload::step(id)},
        {QStringLiteral("orvane-step:"), none},
        {QStringLiteral("orvane-step"), none},
        {QString(), none},
        {QStringLiteral(":::"), none},
        {QStringLiteral("orvane-step::") + upper, none},
        {QStringLiteral("orvane-step:") + upper + QLatin1Char(':'), none},
        {QStringLiteral("orvane-step:") + upper + QLatin1Char(' '), none},
        {QStringLiteral("orvane-step:") + upper + QLatin1Char('\n'), none},
        {QStringLiteral("Orvane-step:") + upper, none},
        {QStringLiteral(" orvane-step:") + upper, none},
        {QStringLiteral("orvane-timeline:") + upper, none},
        {QStringLiteral("orvane-step:") + upper.left(35) + QChar(0x0660), none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(DragPayload::read(c.text), c.expected);
    }
}

TEST(DragPayload, TimelineReaderSkipsNoColonsAndTakesNoOtherKind) {
    // Unlike DragPayload::read, this reader refuses even one leading colon, so the same prefix and
    // UUID pass only without it.
    EXPECT_EQ(readTimelineDrag(QStringLiteral(":orvane-timeline:") + upper), std::nullopt);
    EXPECT_EQ(readTimelineDrag(QStringLiteral("orvane-Timeline:") + upper), std::nullopt);
    EXPECT_EQ(readTimelineDrag(DragPayload::step(id).text()), std::nullopt);
    EXPECT_EQ(readTimelineDrag(QStringLiteral("orvane-timeline:") + upper + QLatin1Char(' ')),
              std::nullopt);
    EXPECT_EQ(readTimelineDrag(QStringLiteral("orvane-timeline:") + upper.toLower()), id);
}

TEST(DragPayload, MimeDataCarriesOurTypeAndPlainTextAndTargetsPreferOurs) {
    // The caller owns what makeDragMimeData returns, hence the unique_ptr.
    const std::unique_ptr<QMimeData> ours(makeDragMimeData(DragPayload::block(id).text()));
    EXPECT_EQ(ours->text(), DragPayload::block(id).text());
    EXPECT_EQ(droppedTexts(ours.get()), QStringList{DragPayload::block(id).text()});

    QMimeData both;
    // The two formats carry different texts on purpose: a single result equal to the step's shows
    // that plain text is neither preferred nor added as a second entry.
    both.setData(QString::fromLatin1(dragMimeType), DragPayload::step(id).text().toUtf8());
    both.setText(QStringLiteral("something else"));
    EXPECT_EQ(droppedTexts(&both), QStringList{DragPayload::step(id).text()});

    QMimeData foreign; // another program offers plain text alone
    foreign.setText(DragPayload::step(id).text());
    EXPECT_EQ(droppedTexts(&foreign), QStringList{DragPayload::step(id).text()});

    // Neither format is present here, and the null pointer below must likewise give an empty list.
    QMimeData nothing;
    nothing.setData(QStringLiteral("image/png"), QByteArray("x"));
    EXPECT_TRUE(droppedTexts(&nothing).isEmpty());
    EXPECT_TRUE(droppedTexts(nullptr).isEmpty());
}

} // namespace
} // namespace orvane::app
