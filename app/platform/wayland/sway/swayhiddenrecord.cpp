/*
 * Turns the hidden-window record into JSON and back, leaving the choice of folder and the file
 * access to the shared hidden-record functions. Reading is strict: one entry without a usable
 * container id, pid or workspace rejects the whole record, while the remaining window fields fall
 * back to defaults. The keys written must match those decode() looks up.
 */
#include "platform/wayland/sway/swayhiddenrecord.h"

#include "platform/wayland/hiddenwindowrecord.h"

#include <QJsonArray>
#include <QJsonObject>

#include <limits>

namespace orvane::app {

namespace {

// A whole number that fits the type, or nothing.
template <class T> std::optional<T> integer(const QJsonValue &v) {
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // The cast drops fractions, so 12.5 becomes 12 and is refused; negatives are refused too, and
    // for qint32 so is 3000000000.
    if (d != double(qint64(d)) || d < 0 || d > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(d);
}

std::optional<SwayHiddenRecord> decode(const QJsonObject &root) {
    if (!root.value(QLatin1String("swaySocket")).isString() ||
        !root.value(QLatin1String("windows")).isArray())
        return std::nullopt;
    SwayHiddenRecord record;
    record.swaySocket = root.value(QLatin1String("swaySocket")).toString();
    for (const QJsonValue &v : root.value(QLatin1String("windows")).toArray()) {
        // An element that is not an object turns into an empty one, which then fails the check for
        // the ids.
        const QJsonObject o = v.toObject();
        const auto conId = integer<qint64>(o.value(QLatin1String("conId")));
        const auto pid = integer<qint32>(o.value(QLatin1String("pid")));
        if (!conId || !pid || !o.value(QLatin1String("workspace")).isString())
            return std::nullopt;
        // Filled by position, so this order must follow the fields of SwayHiddenWindow.
        record.windows.push_back({*conId, *pid, o.value(QLatin1String("appId")).toString(),
                                  o.value(QLatin1String("workspace")).toString(),
                                  o.value(QLatin1String("floating")).toBool(false),
                                  o.value(QLatin1String("fullscreen")).toBool(false)});
    }
    return record;
}

} // namespace

QString swayHiddenRecordPath() {
    return hiddenRecordPath(QStringLiteral("hidden-sway-windows.json"));
}

orvane::Result<std::optional<SwayHiddenRecord>> readSwayHiddenRecord(const QString &path) {
    return readHiddenRecordAs(path, &decode);
}

orvane::Result<void> writeSwayHiddenRecord(const QString &path, const SwayHiddenRecord &record) {
    QJsonArray windows;
    // A double holds whole numbers exactly up to 2^53, and integer() reads the container id back
    // through one.
    for (const SwayHiddenWindow &w : record.windows)
        windows.append(QJsonObject{{QStringLiteral("conId"), double(w.conId)},
                                   {QStringLiteral("pid"), w.pid},
                                   {QStringLiteral("appId"), w.appId},
                                   {QStringLiteral("workspace"), w.workspace},
                                   {QStringLiteral("floating"), w.floating},
                                   {QStringLiteral("fullscreen"), w.fullscreen}});
    return writeHiddenRecord(path,
                             QJsonObject{{QStringLiteral("swaySocket"), record.swaySocket},
                                         {QStringLiteral("windows"), windows}},
                             record.windows.empty());
}

} // namespace orvane::app
