#pragma once

#include "orvane/util/result.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvane::app {

// A window Orvane minimised through the foreign-toplevel protocol. The protocol names a window
// only for the connection that sees it, so the next start knows it again by its app id and, of
// several, by its title.
struct WlrHiddenWindow {
    QString appId;
    QString title;

    friend bool operator==(const WlrHiddenWindow &, const WlrHiddenWindow &) = default;
};

// What Orvane has minimised on one compositor, kept on disk while it is: minimised windows
// outlive a crash of Orvane, and the next start shows them again. The display's socket and
// the compositor's process tell that compositor from a later one, whose minimised windows are
// the user's.
struct WlrHiddenRecord {
    QString display;
    qint64 compositorPid = 0;
    std::vector<WlrHiddenWindow> windows;

    friend bool operator==(const WlrHiddenRecord &, const WlrHiddenRecord &) = default;
};

// $XDG_RUNTIME_DIR/orvane/hidden-wlroots-windows.json (see hiddenRecordPath).
QString wlrHiddenRecordPath();

// Nothing when there is no record; a record that cannot be read is moved aside.
orvane::Result<std::optional<WlrHiddenRecord>> readWlrHiddenRecord(const QString &path);
// Writes atomically; a record without windows removes the file.
orvane::Result<void> writeWlrHiddenRecord(const QString &path, const WlrHiddenRecord &record);

} // namespace orvane::app
