#pragma once

#include <orvane/model/stepmedia.h>

#include <QString>

#include <optional>

namespace orvane::app {

// Where the pictures, videos and sounds the user chose are kept: the "Media" folder of the
// data folder. The composition root names it once and hands it to the views that show a
// block's media and to the imports that copy files into it; nothing below looks it up.
namespace MediaFiles {

// The file a stored media points to in the media `folder`: only a name that is one plain
// file name inside it points anywhere, so a stored name can never reach outside it. Without
// a folder (empty) nothing does.
std::optional<QString> fileFor(const QString &folder, const StepMedia &media);

} // namespace MediaFiles

} // namespace orvane::app
