#pragma once

#include <orvane/model/stepmedia.h>
#include <orvane/util/result.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace orvane::app {

// The pictures and videos the user chose, each copied into the "Media" folder of the data
// folder under a new UUID name with the chosen file's extension in lower case.
namespace MediaLibrary {

// The content types a chooser accepts: every picture type, then every movie type.
const QStringList &allowedTypes();

// The media folder; fails only when no data folder can be found.
[[nodiscard]] Result<QString> folder();

// The file a stored media points to: only a name that is one plain file name inside the
// media folder points anywhere, so a stored name can never reach outside it.
std::optional<QString> fileFor(const StepMedia &media);

// Copies the file at `path` into the media folder and returns the media that points to the
// copy, or no media (and no copy, and no folder made) when its type is neither a picture nor
// a movie. Fails when the folder cannot be made or the copy fails.
[[nodiscard]] Result<std::optional<StepMedia>> importFile(const QString &path);

// Opens the file chooser without blocking and imports the chosen file; `done` gets the new
// media, or none when the user cancels or the import fails (logged).
void choose(QWidget *parent, std::function<void(std::optional<StepMedia>)> done);

} // namespace MediaLibrary

} // namespace orvane::app
