#pragma once

#include "orvane/util/result.h"

#include <QString>

namespace orvane::app {

// The app's registration to open when the user logs in. The app keeps no setting of its own
// for it: what the desktop has is the truth.
class LoginItem {
public:
    // The raw status values the log writes: 0 not registered, 1 enabled, 2 waiting for the
    // user's approval, 3 not found.
    enum Status : int { notRegistered = 0, enabled = 1, requiresApproval = 2, notFound = 3 };

    virtual ~LoginItem() = default;
    // The status as a raw number (see Status); another number stands for a status unknown here.
    virtual int status() const = 0;
    // Registers (true) or unregisters (false) the app.
    [[nodiscard]] virtual orvane::Result<void> setEnabled(bool on) = 0;
};

// The status's word in log lines: "off", "on", "needs approval", "off", else "unknown".
QString loginItemWord(int status);

} // namespace orvane::app
