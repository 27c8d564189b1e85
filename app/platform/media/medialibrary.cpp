/*
 * Copies a chosen picture or movie into the media folder and hands back the record that names the
 * copy. The kind is settled first from the file name, so a file of another type ends the import
 * before the disk is touched. importFile then makes the folder, checks the source and copies it,
 * reporting each failure as an Error. importChosen wraps it, writing failures to the log and
 * returning them as no media.
 */
#include "platform/media/medialibrary.h"

#include "platform/log/applog.h"
#include "platform/log/logdescribe.h"

#include <orvane/util/uuid.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace orvane::app {

namespace {

// The ancestors count too, so a type named "application/..." that inherits from an "image/" type
// still passes as a picture.
bool isOfFamily(const QMimeType &type, const QString &prefix) {
    if (type.name().startsWith(prefix))
        return true;
    const QStringList ancestors = type.allAncestors();
    for (const QString &ancestor : ancestors)
        if (ancestor.startsWith(prefix))
            return true;
    return false;
}

std::optional<StepMedia::Kind> kindOfExtension(const QString &path) {
    // By the name alone, as a chosen or dropped file is judged before it is read.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // An unknown extension yields the database's default type, which is valid, so isValid alone
    // would not catch it.
    if (!type.isValid() || type.isDefault())
        return std::nullopt;
    // Video is asked first, so a type that descends from both families counts as a video.
    if (isOfFamily(type, QStringLiteral("video/")))
        return StepMedia::Kind::video;
    if (isOfFamily(type, QStringLiteral("image/")))
        return StepMedia::Kind::image;
    return std::nullopt;
}

// A code of 0 stands for a failure that brought no system error number with it.
Error fileError(Error::Kind kind, const QString &message, int code = 0) {
    Error e;
    e.kind = kind;
    e.message = message.toStdString();
    e.code = code;
    return e;
}

} // namespace

const QStringList &MediaLibrary::allowedTypes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the MIME database is walked only once.
    static const QStringList types = [] {
        QStringList images;
        QStringList videos;
        const QList<QMimeType> all = QMimeDatabase().allMimeTypes();
        for (const QMimeType &type : all) {
            // A type without name patterns can never be matched from a file name.
            if (type.globPatterns().isEmpty())
                continue;
            // Only the type's own name is looked at here, not its ancestors as in isOfFamily, so
            // importFile can accept a type that this list lacks.
            if (type.name().startsWith(QStringLiteral("image/")))
                images.push_back(type.name());
            else if (type.name().startsWith(QStringLiteral("video/")))
                videos.push_back(type.name());
        }
        images.sort();
        videos.sort();
        return images + videos;
    }();
    return types;
}

Result<std::optional<StepMedia>> MediaLibrary::importFile(const QString &path,
                                                          const QString &mediaFolder) {
    const auto kind = kindOfExtension(path);
    if (!kind)
        return std::optional<StepMedia>{};

    // An empty name would put the copy wherever the process happens to run.
    if (mediaFolder.isEmpty())
        return fail(fileError(Error::Kind::writeFailed, QStringLiteral("No media folder")));
    std::error_code ec;
    // A folder that already exists is no error. It is made before the source is checked, so it can
    // remain after an import that fails further down.
    std::filesystem::create_directories(mediaFolder.toStdString(), ec);
    if (ec)
        return fail(fileError(Error::Kind::writeFailed,
                              QStringLiteral("Cannot make the media folder ") + mediaFolder +
                                  QStringLiteral(": ") + QString::fromStdString(ec.message()),
                              ec.value()));

    // Only an ordinary file is copied: a pipe or device named like a movie would block the
    // copy forever or never end.
    const QFileInfo source(path);
    // Also false for a path where nothing exists, hence ENOENT.
    if (!source.isFile())
        return fail(fileError(Error::Kind::readFailed,
                              path + QStringLiteral(" is not an ordinary file"), ENOENT));
    if (!source.isReadable())
        return fail(
            fileError(Error::Kind::readFailed, path + QStringLiteral(" cannot be read"), EACCES));

    // The random name keeps two imports of the same file apart. Only the last suffix is kept:
    // "Trip.Final.MP4" becomes "<uuid>.mp4".
    const QString name = QString::fromStdString(Uuid::random().toString()) + QLatin1Char('.') +
                         source.suffix().toLower();
    const QString target = QDir(mediaFolder).filePath(name);
    QFile file(path);
    if (!file.copy(target))
        return fail(fileError(Error::Kind::writeFailed, QStringLiteral("Copying to ") + target +
                                                            QStringLiteral(" failed: ") +
                                                            file.errorString()));
    // Holds the bare file name, not the path, so a reader must join it with the media folder
    // again.
    return std::optional<StepMedia>(StepMedia{*kind, name.toStdString()});
}

std::optional<StepMedia> MediaLibrary::importChosen(const QString &path, const QString &mediaFolder,
                                                    AppLog &log) {
    const QString shownName = QFileInfo(path).fileName();
    auto imported = importFile(path, mediaFolder);
    // This tests the Result, not the optional inside it: a file of another type is a success that
    // holds no media.
    if (!imported) {
        log.error(LogArea::media, QStringLiteral("Importing ") + shownName +
                                      QStringLiteral(" failed: ") +
                                      Log::describe(imported.error()));
        return std::nullopt;
    }
    log.info(LogArea::media, QStringLiteral("Imported ") + shownName);
    return *imported;
}

} // namespace orvane::app
