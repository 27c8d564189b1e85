#pragma once

#include "orvane/util/result.h"

#include <memory>

namespace orvane::app {

class OrvaneService;

// Serves an OrvaneService on the session bus at /org/orvane/Orvane, interface
// org.orvane.Orvane1. The object is exported before the app takes its bus name, so a call that
// arrives while the app is still starting (a second launch's ShowPopover, an activation) is
// held and answered, in order, once the service is set. Failures come back as the errors
// org.orvane.Orvane.Error.NotRunning, Busy, NoTimeline or NotStarted with the user's text; a
// malformed timeline id is InvalidArgs and does nothing. Names in replies have their control
// characters removed. Needs nothing but the bus, so the shell can export it before it claims
// its name and reads any file. GUI thread only.
class OrvaneServiceBus final {
public:
    OrvaneServiceBus();
    // Calls still held are answered NotRunning; the object leaves the bus.
    ~OrvaneServiceBus();
    OrvaneServiceBus(const OrvaneServiceBus &) = delete;
    OrvaneServiceBus &operator=(const OrvaneServiceBus &) = delete;

    // Puts the object on the session bus; a serviceFailed error when there is no session bus
    // or the path is taken (the command line then finds no app).
    [[nodiscard]] orvane::Result<void> exportObject();
    bool isExported() const;
    // From now on calls go to `service` (which must outlive this object, or be replaced by
    // null first); calls held so far are answered now. Null holds calls again.
    void setService(OrvaneService *service);
    // How many calls wait for the service.
    int heldCalls() const;

private:
    class Object;
    std::unique_ptr<Object> object_;
};

} // namespace orvane::app
