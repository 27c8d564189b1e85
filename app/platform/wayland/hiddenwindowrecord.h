#pragma once

#include "orvane/util/result.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace orvane::app {

// The file in which a compositor's backend keeps what Orvane hid while it is hidden, for the
// desktops where hidden windows outlive a crash of Orvane: the next start reads it and shows
// them again. Each backend says what a window is in it; the file's handling is shared.

// $XDG_RUNTIME_DIR/orvane/NAME: the runtime folder lasts as long as the login, like the
// windows; without one, Orvane's state folder. Empty when there is neither.
QString hiddenRecordPath(const QString &fileName);

// The record's top object as written, or nothing when there is no record. `decode` reads the
// backend's part of it and says whether it could; a record that cannot be read is moved aside
// (to "<name>.broken.json") and the error says so, so it is never silently overwritten.
orvane::Result<std::optional<QJsonObject>>
readHiddenRecord(const QString &path, const std::function<bool(const QJsonObject &)> &decode);
// The same, read into the backend's record: `decode` gives it, or nothing when it cannot.
template <class Record>
orvane::Result<std::optional<Record>>
readHiddenRecordAs(const QString &path, std::optional<Record> (*decode)(const QJsonObject &)) {
    std::optional<Record> record;
    auto read = readHiddenRecord(path, [&record, decode](const QJsonObject &root) {
        record = decode(root);
        return record.has_value();
    });
    if (!read)
        return orvane::fail(read.error());
    return record;
}
// Writes the object atomically, with the record's version; `empty` removes the file instead.
orvane::Result<void> writeHiddenRecord(const QString &path, QJsonObject root, bool empty);

} // namespace orvane::app
