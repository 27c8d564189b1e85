/*
 * Turns dragged items into text and back. Going out, a prefix, a colon and a UUID make the text,
 * which is stored under two formats; coming in, the text is taken from the mime data and checked
 * piece by piece before a value is built. The two readers refuse each other's texts, so a target
 * can try one after the other.
 */
#include "library/dragpayload.h"

#include <QMimeData>

namespace orvane::app {

namespace {

const QString stepPrefix = QStringLiteral("orvane-step");
const QString blockPrefix = QStringLiteral("orvane-block");
// The colon belongs to this prefix, unlike the two above: readTimelineDrag cuts by the prefix's
// length and must land on the UUID.
const QString timelinePrefix = QStringLiteral("orvane-timeline:");

QString uuidText(const Uuid &id) {
    const auto chars = id.chars();
    return QString::fromLatin1(chars.data(), static_cast<qsizetype>(chars.size()));
}

std::optional<Uuid> parseUuid(QStringView text) {
    // A UUID is ASCII; anything else cannot be one, and must not be narrowed into one.
    if (text.size() != 36)
        return std::nullopt;
    std::string ascii;
    ascii.reserve(36);
    for (QChar c : text) {
        // The cast below keeps only the low byte, so without this test U+0141 would pass as 'A'
        // (0x41).
        if (c.unicode() > 0x7F)
            return std::nullopt;
        ascii.push_back(static_cast<char>(c.unicode()));
    }
    return Uuid::parse(ascii);
}

} // namespace

QString DragPayload::text() const {
    return (kind == Kind::step ? stepPrefix : blockPrefix) + QLatin1Char(':') + uuidText(id);
}

std::optional<DragPayload> DragPayload::read(const QString &text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(':'))
        ++start;
    // For "::orvane-step:" start is 2 and this finds 13, so the head is the 11 characters between
    // them.
    const qsizetype colon = text.indexOf(QLatin1Char(':'), start);
    if (start == text.size() || colon < 0 || colon + 1 == text.size())
        return std::nullopt;
    const QStringView head = QStringView(text).mid(start, colon - start);
    const auto id = parseUuid(QStringView(text).mid(colon + 1));
    if (!id)
        return std::nullopt;
    if (head == stepPrefix)
        return step(*id);
    if (head == blockPrefix)
        return block(*id);
    return std::nullopt;
}

QString timelineDragText(const Uuid &id) {
    return timelinePrefix + uuidText(id);
}

std::optional<Uuid> readTimelineDrag(const QString &text) {
    if (!text.startsWith(timelinePrefix))
        return std::nullopt;
    return parseUuid(QStringView(text).mid(timelinePrefix.size()));
}

QMimeData *makeDragMimeData(const QString &text) {
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(dragMimeType), text.toUtf8());
    data->setText(text);
    return data;
}

QStringList droppedTexts(const QMimeData *data) {
    if (!data)
        return {};
    const QString ours = QString::fromLatin1(dragMimeType);
    // Our format wins as soon as it is present, even with empty data.
    if (data->hasFormat(ours))
        return {QString::fromUtf8(data->data(ours))};
    if (data->hasText())
        return {data->text()};
    return {};
}

} // namespace orvane::app
