#pragma once

#include "orvane/model/movementrequirement.h"
#include "orvane/util/result.h"

#include <functional>

namespace orvane {

// The check that a movement requirement was met.
class MovementVerifier {
public:
    // Called with how much of the requirement is done, 0 to 1; the caller takes 1 or more
    // as done and then sends movementVerified.
    using ProgressListener = std::function<void(double)>;

    virtual ~MovementVerifier() = default;

    virtual void setProgressListener(ProgressListener listener) = 0;
    // Begin checking this requirement.
    [[nodiscard]] virtual Result<void> start(const MovementRequirement &requirement) = 0;
    // Stop checking; no progress is reported after this.
    virtual void stop() = 0;
};

} // namespace orvane
