#pragma once

#include "orvane/model/profile.h"

namespace orvane {

// App blocking. The app's guard implements it; the controller drives it from the engine's
// blocking effects.
class Blocker {
public:
    virtual ~Blocker() = default;

    // Begin blocking by this block's rules, or switch to them when blocking is already on.
    virtual void apply(const Profile &profile) = 0;
    // End blocking and show the hidden apps again.
    virtual void clear() = 0;
    // Whether blocking is on.
    virtual bool isActive() const = 0;
};

} // namespace orvane
