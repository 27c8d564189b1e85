/*
 * Builds a path without checking that the file exists; the name is tested first because
 * QDir::filePath returns an absolute name unchanged.
 */
#include "content/mediafiles.h"

#include <QDir>

namespace orvane::app {

std::optional<QString> MediaFiles::fileFor(const QString &folder, const StepMedia &media) {
    if (folder.isEmpty() || !isPlainFileName(media.fileName))
        return std::nullopt;
    return QDir(folder).filePath(QString::fromStdString(media.fileName));
}

} // namespace orvane::app
