#include "content/mediafiles.h"

#include <orvane/store/jsonstore.h>

#include <QDir>

namespace orvane::app {

Result<QString> MediaFiles::folder() {
    auto path = StoreLocation::applicationSupport("Media");
    if (!path)
        return fail(std::move(path).error());
    return QString::fromStdString(path->string());
}

std::optional<QString> MediaFiles::fileFor(const StepMedia &media) {
    if (!isPlainFileName(media.fileName))
        return std::nullopt;
    auto base = folder();
    if (!base)
        return std::nullopt;
    return QDir(*base).filePath(QString::fromStdString(media.fileName));
}

} // namespace orvane::app
