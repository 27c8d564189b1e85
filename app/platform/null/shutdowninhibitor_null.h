#pragma once

#include "platform/shutdowninhibitor.h"

namespace orvane::app {

// Where no login manager answers: shutdown and sleep stay possible during a strict break.
class NullShutdownInhibitor final : public ShutdownInhibitor {
public:
    void acquire() override;
    void release() override {}
    bool isHeld() const override { return false; }
};

} // namespace orvane::app
