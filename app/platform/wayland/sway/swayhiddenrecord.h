#pragma once

#include "orvane/util/result.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvane::app {

// A window Orvane moved to sway's scratchpad, and where it was before, so it can go back there.
struct SwayHiddenWindow {
    qint64 conId = 0;
    qint32 pid = 0;
    QString appId; // for the log only
    QString workspace;
    bool floating = false;
    bool fullscreen = false;

    friend bool operator==(const SwayHiddenWindow &, const SwayHiddenWindow &) = default;
};

// What Orvane has hidden on one sway, kept on disk while it is hidden: windows in the
// scratchpad outlive a crash of Orvane, and the next start brings them back. Container ids
// mean something only to the sway that gave them, which its socket names.
struct SwayHiddenRecord {
    QString swaySocket;
    std::vector<SwayHiddenWindow> windows;

    friend bool operator==(const SwayHiddenRecord &, const SwayHiddenRecord &) = default;
};

// $XDG_RUNTIME_DIR/orvane/hidden-sway-windows.json: the runtime folder lasts as long as the
// login, like the windows; without one, Orvane's state folder.
QString swayHiddenRecordPath();

// Nothing when there is no record. A record that cannot be read is moved aside (to
// "<name>.broken.json") and the error says so, so it is never silently overwritten.
orvane::Result<std::optional<SwayHiddenRecord>> readSwayHiddenRecord(const QString &path);
// Writes atomically; a record without windows removes the file.
orvane::Result<void> writeSwayHiddenRecord(const QString &path, const SwayHiddenRecord &record);

} // namespace orvane::app
