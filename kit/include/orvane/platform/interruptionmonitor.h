#pragma once

#include "orvane/session/sessionevent.h"

#include <functional>

namespace orvane {

// Absence of the user. The monitor reports only ev::UserIdle and ev::UserReturned.
class InterruptionMonitor {
public:
    using EventListener = std::function<void(const SessionEvent &)>;

    virtual ~InterruptionMonitor() = default;

    virtual void setEventListener(EventListener listener) = 0;
};

} // namespace orvane
