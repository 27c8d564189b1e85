#pragma once

namespace orvane::app {

// Holds off shutting down and sleeping while a strict break is up.
class ShutdownInhibitor {
public:
    virtual ~ShutdownInhibitor() = default;

    // Asks the system to refuse shutdown and sleep; returns at once. Asking while held, or
    // while an earlier request is still on its way, changes nothing.
    virtual void acquire() = 0;
    // Gives the hold back; a request still on its way is given back as soon as it arrives.
    virtual void release() = 0;
    // Whether the hold is in place now.
    virtual bool isHeld() const = 0;
};

} // namespace orvane::app
