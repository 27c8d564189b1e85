/*
 * Finds, reads and writes the JSON file that records hidden windows. A record passes only if it
 * parses as an object, has the expected version and satisfies the caller's decode; otherwise it is
 * renamed and an error returned, while a missing file is a plain empty result. Writing replaces
 * the file as a whole, and an empty record removes it.
 */
#include "platform/wayland/hiddenwindowrecord.h"

#include "platform/xdg/xdgfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace orvane::app {

namespace {

constexpr int recordVersion = 1;

orvane::Unexpected failed(orvane::Error::Kind kind, const QString &what) {
    return orvane::fail({kind, {}, what.toStdString()});
}

QString brokenPath(const QString &path) {
    // Turns "kwin.json" into "kwin.broken.json"; a name without the ending just gets the suffix
    // added.
    QString stem = path;
    if (stem.endsWith(QLatin1String(".json")))
        stem.chop(5);
    return stem + QStringLiteral(".broken.json");
}

} // namespace

QString hiddenRecordPath(const QString &fileName) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString folder;
    // A relative path is treated as if the variable were not set.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        folder = runtime + QStringLiteral("/orvane");
    else if (const auto state = userStateFolder())
        folder = *state + QStringLiteral("/Orvane");
    else
        return {};
    return folder + QLatin1Char('/') + fileName;
}

orvane::Result<std::optional<QJsonObject>>
readHiddenRecord(const QString &path, const std::function<bool(const QJsonObject &)> &decode) {
    QFile file(path);
    if (!file.exists())
        return std::optional<QJsonObject>{};
    if (!file.open(QIODevice::ReadOnly))
        return failed(orvane::Error::Kind::readFailed,
                      QStringLiteral("the record of hidden windows %1 cannot be read: %2")
                          .arg(path, file.errorString()));
    // Reads at most 1,048,576 bytes. A longer record is cut there, no longer parses and is handled
    // as damaged.
    const QByteArray bytes = file.read(1 << 20);
    file.close();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // A missing version reads as 0 and fails the comparison. decode runs last, so it sees only an
    // object of the right version.
    if (error.error == QJsonParseError::NoError && doc.isObject() &&
        doc.object().value(QLatin1String("version")).toInt(0) == recordVersion &&
        decode(doc.object()))
        return std::optional<QJsonObject>{doc.object()};

    const QString aside = brokenPath(path);
    // QFile::rename does not replace an existing file, so an earlier broken copy has to go first.
    // Only the latest one is kept.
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

orvane::Result<void> writeHiddenRecord(const QString &path, QJsonObject root, bool empty) {
    if (empty) {
        // Having no file to remove counts as success.
        if (QFile::exists(path) && !QFile::remove(path))
            return failed(
                orvane::Error::Kind::writeFailed,
                QStringLiteral("the record of hidden windows %1 cannot be removed").arg(path));
        return {};
    }
    // Set here on the copied object, so callers need not supply it and a value of theirs is
    // replaced.
    root.insert(QStringLiteral("version"), recordVersion);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return failed(orvane::Error::Kind::writeFailed,
                      QStringLiteral("the folder %1 cannot be made").arg(folder));
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure before
    // that leaves the former record whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        return failed(orvane::Error::Kind::writeFailed,
                      QStringLiteral("the record of hidden windows %1 cannot be written: %2")
                          .arg(path, file.errorString()));
    return {};
}

} // namespace orvane::app
