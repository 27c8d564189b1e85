#pragma once

#include "platform/ai/modelserversettings.h"

#include <QSettings>
#include <QString>

namespace orvane::app::testing {

// Points the model server settings at `address` and flushes them to the disk before returning.
// Left to itself QSettings flushes from the event loop, with an fsync that takes seconds while
// the disk is busy; in a test the event loop next runs inside a request's deadline, and the
// fake server, on this same thread, then answers too late. The deadline is generous for the
// same reason: the tests of a deadline itself give the client their own settings.
inline void writeModelServerSettings(QSettings &settings, const QString &address,
                                     const QString &model = QStringLiteral("qwen")) {
    ModelServerSettings s;
    s.address = address;
    s.model = model;
    s.timeoutSeconds = 60;
    s.write(settings);
    settings.sync();
}

} // namespace orvane::app::testing
