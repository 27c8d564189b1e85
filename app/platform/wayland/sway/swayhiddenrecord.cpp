#include "platform/wayland/sway/swayhiddenrecord.h"

#include "platform/xdgfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <limits>

namespace orvane::app {

namespace {

constexpr int recordVersion = 1;

orvane::Unexpected failed(orvane::Error::Kind kind, const QString &what) {
    return orvane::fail({kind, {}, what.toStdString()});
}

QString brokenPath(const QString &path) {
    QString stem = path;
    if (stem.endsWith(QLatin1String(".json")))
        stem.chop(5);
    return stem + QStringLiteral(".broken.json");
}

// A whole number that fits the type, or nothing.
template <class T> std::optional<T> integer(const QJsonValue &v) {
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (d != double(qint64(d)) || d < 0 || d > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(d);
}

std::optional<SwayHiddenRecord> decode(const QByteArray &bytes) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("version")).toInt(0) != recordVersion ||
        !root.value(QLatin1String("swaySocket")).isString() ||
        !root.value(QLatin1String("windows")).isArray())
        return std::nullopt;
    SwayHiddenRecord record;
    record.swaySocket = root.value(QLatin1String("swaySocket")).toString();
    for (const QJsonValue &v : root.value(QLatin1String("windows")).toArray()) {
        const QJsonObject o = v.toObject();
        const auto conId = integer<qint64>(o.value(QLatin1String("conId")));
        const auto pid = integer<qint32>(o.value(QLatin1String("pid")));
        if (!conId || !pid || !o.value(QLatin1String("workspace")).isString())
            return std::nullopt;
        record.windows.push_back({*conId, *pid, o.value(QLatin1String("appId")).toString(),
                                  o.value(QLatin1String("workspace")).toString(),
                                  o.value(QLatin1String("floating")).toBool(false),
                                  o.value(QLatin1String("fullscreen")).toBool(false)});
    }
    return record;
}

} // namespace

QString swayHiddenRecordPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString folder;
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        folder = runtime + QStringLiteral("/orvane");
    else if (const auto state = userStateFolder())
        folder = *state + QStringLiteral("/Orvane");
    else
        return {};
    return folder + QStringLiteral("/hidden-sway-windows.json");
}

orvane::Result<std::optional<SwayHiddenRecord>> readSwayHiddenRecord(const QString &path) {
    QFile file(path);
    if (!file.exists())
        return std::optional<SwayHiddenRecord>{};
    if (!file.open(QIODevice::ReadOnly))
        return failed(orvane::Error::Kind::readFailed,
                      QStringLiteral("the record of hidden windows %1 cannot be read: %2")
                          .arg(path, file.errorString()));
    const QByteArray bytes = file.read(1 << 20);
    file.close();
    if (auto record = decode(bytes))
        return std::optional<SwayHiddenRecord>{std::move(*record)};

    const QString aside = brokenPath(path);
    QFile::remove(aside);
    if (!QFile::rename(path, aside))
        return failed(orvane::Error::Kind::dataCorrupted,
                      QStringLiteral("the record of hidden windows %1 is damaged and cannot be "
                                     "moved aside")
                          .arg(path));
    return failed(
        orvane::Error::Kind::dataCorrupted,
        QStringLiteral("the record of hidden windows was damaged; it was moved to %1").arg(aside));
}

orvane::Result<void> writeSwayHiddenRecord(const QString &path, const SwayHiddenRecord &record) {
    if (record.windows.empty()) {
        if (QFile::exists(path) && !QFile::remove(path))
            return failed(
                orvane::Error::Kind::writeFailed,
                QStringLiteral("the record of hidden windows %1 cannot be removed").arg(path));
        return {};
    }
    QJsonArray windows;
    for (const SwayHiddenWindow &w : record.windows)
        windows.append(QJsonObject{{QStringLiteral("conId"), double(w.conId)},
                                   {QStringLiteral("pid"), w.pid},
                                   {QStringLiteral("appId"), w.appId},
                                   {QStringLiteral("workspace"), w.workspace},
                                   {QStringLiteral("floating"), w.floating},
                                   {QStringLiteral("fullscreen"), w.fullscreen}});
    const QJsonObject root{{QStringLiteral("version"), recordVersion},
                           {QStringLiteral("swaySocket"), record.swaySocket},
                           {QStringLiteral("windows"), windows}};

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return failed(orvane::Error::Kind::writeFailed,
                      QStringLiteral("the folder %1 cannot be made").arg(folder));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        return failed(orvane::Error::Kind::writeFailed,
                      QStringLiteral("the record of hidden windows %1 cannot be written: %2")
                          .arg(path, file.errorString()));
    return {};
}

} // namespace orvane::app
