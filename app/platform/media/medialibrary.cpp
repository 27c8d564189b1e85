#include "platform/media/medialibrary.h"

#include "platform/log/applog.h"
#include "platform/log/logdescribe.h"

#include <orvane/store/jsonstore.h>
#include <orvane/util/uuid.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

#include <cerrno>
#include <system_error>

namespace orvane::app {

namespace {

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
    if (!type.isValid() || type.isDefault())
        return std::nullopt;
    if (isOfFamily(type, QStringLiteral("video/")))
        return StepMedia::Kind::video;
    if (isOfFamily(type, QStringLiteral("image/")))
        return StepMedia::Kind::image;
    return std::nullopt;
}

Error fileError(Error::Kind kind, const QString &message, int code = 0) {
    Error e;
    e.kind = kind;
    e.message = message.toStdString();
    e.code = code;
    return e;
}

} // namespace

const QStringList &MediaLibrary::allowedTypes() {
    static const QStringList types = [] {
        QStringList images;
        QStringList videos;
        const QList<QMimeType> all = QMimeDatabase().allMimeTypes();
        for (const QMimeType &type : all) {
            if (type.globPatterns().isEmpty())
                continue;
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

Result<QString> MediaLibrary::folder() {
    auto path = StoreLocation::applicationSupport("Media");
    if (!path)
        return fail(std::move(path).error());
    return QString::fromStdString(path->string());
}

std::optional<QString> MediaLibrary::fileFor(const StepMedia &media) {
    if (!isPlainFileName(media.fileName))
        return std::nullopt;
    auto base = folder();
    if (!base)
        return std::nullopt;
    return QDir(*base).filePath(QString::fromStdString(media.fileName));
}

Result<std::optional<StepMedia>> MediaLibrary::importFile(const QString &path) {
    const auto kind = kindOfExtension(path);
    if (!kind)
        return std::optional<StepMedia>{};

    auto base = folder();
    if (!base)
        return fail(std::move(base).error());
    std::error_code ec;
    std::filesystem::create_directories(base->toStdString(), ec);
    if (ec)
        return fail(fileError(Error::Kind::writeFailed,
                              QStringLiteral("Cannot make the media folder ") + *base +
                                  QStringLiteral(": ") + QString::fromStdString(ec.message()),
                              ec.value()));

    // Only an ordinary file is copied: a pipe or device named like a movie would block the
    // copy forever or never end.
    const QFileInfo source(path);
    if (!source.isFile())
        return fail(fileError(Error::Kind::readFailed,
                              path + QStringLiteral(" is not an ordinary file"), ENOENT));
    if (!source.isReadable())
        return fail(
            fileError(Error::Kind::readFailed, path + QStringLiteral(" cannot be read"), EACCES));

    const QString name = QString::fromStdString(Uuid::random().toString()) + QLatin1Char('.') +
                         source.suffix().toLower();
    const QString target = QDir(*base).filePath(name);
    QFile file(path);
    if (!file.copy(target))
        return fail(fileError(Error::Kind::writeFailed, QStringLiteral("Copying to ") + target +
                                                            QStringLiteral(" failed: ") +
                                                            file.errorString()));
    return std::optional<StepMedia>(StepMedia{*kind, name.toStdString()});
}

void MediaLibrary::choose(QWidget *parent, AppLog &log,
                          std::function<void(std::optional<StepMedia>)> done) {
    auto *dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("mediaChooser"));
    dialog->setWindowTitle(QCoreApplication::translate(
        "MediaLibrary", "Choose a picture or a video to show during this block"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // One filter for every accepted type, so any picture or video can be picked at once.
    QStringList patterns;
    QMimeDatabase db;
    for (const QString &name : allowedTypes())
        patterns += db.mimeTypeForName(name).globPatterns();
    patterns.removeDuplicates();
    dialog->setNameFilter(QCoreApplication::translate("MediaLibrary", "Pictures and videos") +
                          QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                          QLatin1Char(')'));

    QObject::connect(dialog, &QFileDialog::finished, dialog,
                     [dialog, &log, done = std::move(done)](int result) {
                         const QStringList chosen = dialog->selectedFiles();
                         if (result != QDialog::Accepted || chosen.isEmpty()) {
                             if (done)
                                 done(std::nullopt);
                             return;
                         }
                         const QString path = chosen.first();
                         const QString shownName = QFileInfo(path).fileName();
                         auto imported = importFile(path);
                         if (!imported) {
                             log.error(LogArea::media, QStringLiteral("Importing ") + shownName +
                                                           QStringLiteral(" failed: ") +
                                                           Log::describe(imported.error()));
                             if (done)
                                 done(std::nullopt);
                             return;
                         }
                         log.info(LogArea::media, QStringLiteral("Imported ") + shownName);
                         if (done)
                             done(*imported);
                     });
    dialog->open();
}

} // namespace orvane::app
