#pragma once

#include "orvane/util/date.h"
#include "orvane/util/uuid.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One try to open a hidden app.
struct BlockedAttempt {
    Uuid id;
    Date at;
    std::string bundleID; // the app id
    std::string appName;
    std::optional<Uuid> profileID;

    friend bool operator==(const BlockedAttempt &, const BlockedAttempt &) = default;
};

// Tries per app; not stored.
struct AppAttemptCount {
    std::string bundleID;
    std::string appName;
    std::int64_t count = 0;

    friend bool operator==(const AppAttemptCount &, const AppAttemptCount &) = default;
};

} // namespace orvane
