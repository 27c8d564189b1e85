/*
 * Turns a WlrHiddenRecord into a JSON object and back, while helpers shared with other
 * hidden-window records handle the file. Reading passes decode to readHiddenRecordAs, so a file's
 * content counts only if decode accepts it; writing builds the same keys that decode looks up, and
 * the two must stay in step.
 */
#include "platform/wayland/wlroots/wlrhiddenrecord.h"

#include "platform/wayland/hiddenwindowrecord.h"

#include <QJsonArray>
#include <QJsonObject>

namespace orvane::app {

namespace {

// One bad entry refuses the whole record, so a caller never gets part of a list. The pid must
// survive a round trip through qint64: 812 passes, 812.5 becomes 812 and is refused.
std::optional<WlrHiddenRecord> decode(const QJsonObject &root) {
    const QJsonValue pid = root.value(QLatin1String("compositorPid"));
    if (!root.value(QLatin1String("display")).isString() || !pid.isDouble() || pid.toDouble() < 0 ||
        pid.toDouble() != double(qint64(pid.toDouble())) ||
        !root.value(QLatin1String("windows")).isArray())
        return std::nullopt;
    WlrHiddenRecord record;
    record.display = root.value(QLatin1String("display")).toString();
    record.compositorPid = qint64(pid.toDouble());
    for (const QJsonValue &v : root.value(QLatin1String("windows")).toArray()) {
        const QJsonObject o = v.toObject();
        // The app id is required of each window, but a missing title just reads as an empty
        // string.
        if (!o.value(QLatin1String("appId")).isString())
            return std::nullopt;
        record.windows.push_back({o.value(QLatin1String("appId")).toString(),
                                  o.value(QLatin1String("title")).toString()});
    }
    return record;
}

} // namespace

QString wlrHiddenRecordPath() {
    return hiddenRecordPath(QStringLiteral("hidden-wlroots-windows.json"));
}

orvane::Result<std::optional<WlrHiddenRecord>> readWlrHiddenRecord(const QString &path) {
    return readHiddenRecordAs(path, &decode);
}

orvane::Result<void> writeWlrHiddenRecord(const QString &path, const WlrHiddenRecord &record) {
    QJsonArray windows;
    for (const WlrHiddenWindow &w : record.windows)
        windows.append(
            QJsonObject{{QStringLiteral("appId"), w.appId}, {QStringLiteral("title"), w.title}});
    return writeHiddenRecord(
        path,
        QJsonObject{{QStringLiteral("display"), record.display},
                    {QStringLiteral("compositorPid"), double(record.compositorPid)},
                    {QStringLiteral("windows"), windows}},
        record.windows.empty());
}

} // namespace orvane::app
