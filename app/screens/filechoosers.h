#pragma once

#include "platform/log/applog.h"

#include <orvane/model/stepmedia.h>

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace orvane::app {

// The file choosers of a block's media and start sound. Each opens a dialog that does not
// block the event loop and hands the chosen path to the platform's import.

// `done` gets the new media, or none when the user cancels or the import fails (logged).
// `log` must outlive the dialog.
void chooseStepMedia(QWidget *parent, AppLog &log,
                     std::function<void(std::optional<StepMedia>)> done);

// `done` gets the new start-sound key, or none when the user cancels or the import fails
// (logged).
void chooseStartSound(QWidget *parent, const QString &mediaFolder,
                      std::function<void(std::optional<QString>)> done,
                      AppLog &log);

} // namespace orvane::app
