#pragma once

#include "orvane/util/uuid.h"

#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

namespace orvane::app {

// What one drag inside the timelines tab carries: a step of the edited timeline or a block of
// the palette. A timeline card's drag is a text of its own (timelineDragText).
struct DragPayload {
    enum class Kind { step, block };
    Kind kind = Kind::step;
    Uuid id;

    static DragPayload step(Uuid id) { return {Kind::step, id}; }
    static DragPayload block(Uuid id) { return {Kind::block, id}; }

    // "orvane-step:" or "orvane-block:" and the upper-case UUID.
    QString text() const;
    // The payload a text names: leading colons are skipped, the prefix compared exactly, the
    // rest must be a whole UUID (either case). Anything else reads as nothing.
    static std::optional<DragPayload> read(const QString &text);

    friend bool operator==(const DragPayload &, const DragPayload &) = default;
};

// "orvane-timeline:" and the timeline's upper-case UUID.
QString timelineDragText(const Uuid &id);
// The timeline a text names: the prefix exactly at the start (no colons skipped), then a
// whole UUID.
std::optional<Uuid> readTimelineDrag(const QString &text);

// Our own drag type; a drag also carries the same text as text/plain so other programs (and
// we, from them) can read it.
inline constexpr auto dragMimeType = "application/x-orvane-item";

// The mime data of one drag carrying `text`; the caller (QDrag) takes ownership.
QMimeData *makeDragMimeData(const QString &text);
// The dropped items as a target reads them: our own type first, else the plain text; empty
// when the data holds neither. Only the first item ever counts.
QStringList droppedTexts(const QMimeData *data);

} // namespace orvane::app
