#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace orvane::app {

// The one running copy of the app per user session. The claim is taken before the app reads
// any of its files, so two copies never drive the same stores.
class InstanceClaim {
public:
    enum class Outcome {
        // This process is the one instance.
        ours,
        // Another process holds the claim.
        taken,
    };

    virtual ~InstanceClaim() = default;
    virtual Outcome outcome() const = 0;
    // How the claim is held, for the launch log: "session bus" or "lock file".
    virtual QString means() const = 0;
    // Only when taken: asks the owner to show its popover. False when the owner cannot be
    // reached (a lock file has no channel to its owner, or the owner did not answer).
    virtual bool askOwnerToShow() = 0;
};

// Claims `name` ("org.orvane.Orvane") on the session bus, or, without a session bus, a
// locked file named after it in $XDG_RUNTIME_DIR. A process that follows one that is quitting
// (a relaunch) passes a wait: it tries again until the name is free or the wait has passed.
// Export the app's service object before: a call that follows the name at once must find it.
std::unique_ptr<InstanceClaim> claimInstance(const QString &name,
                                             std::chrono::milliseconds waitForName);

} // namespace orvane::app
