#pragma once

#include <orvane/model/stepmedia.h>
#include <orvane/util/result.h>

#include <QString>

#include <optional>

namespace orvane::app {

// Where the pictures and videos the user chose are kept: the "Media" folder of the data
// folder. The views that show a block's media and the library that imports it both find
// files here.
namespace MediaFiles {

// The media folder; fails only when no data folder can be found.
[[nodiscard]] Result<QString> folder();

// The file a stored media points to: only a name that is one plain file name inside the
// media folder points anywhere, so a stored name can never reach outside it.
std::optional<QString> fileFor(const StepMedia &media);

} // namespace MediaFiles

} // namespace orvane::app
