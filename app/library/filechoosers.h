#pragma once

#include "platform/log/applog.h"

#include <orvane/model/stepmedia.h>

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace orvane::app {

// The file choosers of a block's media and start sound. Each opens a dialog that does not
// block the event loop and hands the chosen path to the platform's import, which copies the
// file on a worker thread; `done` runs on the GUI thread afterwards, and not at all when the
// `parent` given is gone by then.

// `done` gets the new media, copied into `mediaFolder`, or none when the user cancels or the
// import fails (logged). `log` must outlive the import.
void chooseStepMedia(QWidget *parent, const QString &mediaFolder, AppLog &log,
                     std::function<void(std::optional<StepMedia>)> done);

// Imports a dropped picture or video the same way: copied on a worker thread, `done` on the
// GUI thread with the new media or none, and not at all once `owner` is gone.
void importStepMedia(QWidget *owner, const QString &path, const QString &mediaFolder, AppLog &log,
                     std::function<void(std::optional<StepMedia>)> done);

// `done` gets the new start-sound key, or none when the user cancels or the import fails
// (logged).
void chooseStartSound(QWidget *parent, const QString &mediaFolder,
                      std::function<void(std::optional<QString>)> done, AppLog &log);

} // namespace orvane::app
