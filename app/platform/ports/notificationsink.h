#pragma once

#include "orvane/util/result.h"

#include <QString>

#include <functional>

namespace orvane::app {

// Where a due notification goes: the desktop's notification server, or nowhere.
class NotificationSink {
public:
    using ServerAnswer = std::function<void(bool available)>;
    // Success, or a serviceFailed error whose message says what went wrong, for the log.
    using PostAnswer = std::function<void(orvane::Result<void> posted)>;

    virtual ~NotificationSink() = default;

    // Whether a notification server answers. Calls `answer` once, unless destroyed first.
    virtual void checkServer(ServerAnswer answer) = 0;
    // Shows one notification now: a plain-text title and body. Calls `answer` once, unless
    // destroyed first.
    virtual void post(const QString &title, const QString &body, PostAnswer answer) = 0;
};

} // namespace orvane::app
