#pragma once

#include <orvane/model/stepmedia.h>
#include <orvane/util/result.h>

#include <QString>
#include <QStringList>

#include <optional>

namespace orvane::app {

class AppLog;

// The pictures and videos the user chose, each copied into the "Media" folder of the data
// folder under a new UUID name with the chosen file's extension in lower case.
namespace MediaLibrary {

// The content types a chooser accepts: every picture type, then every movie type.
const QStringList &allowedTypes();

// Copies the file at `path` into `mediaFolder` and returns the media that points to the
// copy, or no media (and no copy, and no folder made) when its type is neither a picture nor
// a movie. Fails when there is no media folder (empty), it cannot be made or the copy fails.
[[nodiscard]] Result<std::optional<StepMedia>> importFile(const QString &path,
                                                          const QString &mediaFolder);

// Imports a file the user chose: the new media, or none when its type is neither a picture
// nor a movie or the import fails; the choice is logged either way.
std::optional<StepMedia> importChosen(const QString &path, const QString &mediaFolder, AppLog &log);

} // namespace MediaLibrary

} // namespace orvane::app
