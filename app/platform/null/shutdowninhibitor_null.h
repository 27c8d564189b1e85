#pragma once

#include "platform/ports/shutdowninhibitor.h"

namespace orvane::app {

class AppLog;

// Where no login manager answers: shutdown and sleep stay possible during a strict break.
class NullShutdownInhibitor final : public ShutdownInhibitor {
public:
    explicit NullShutdownInhibitor(AppLog &log) : log_(log) {}

    void acquire() override;
    void release() override {}
    bool isHeld() const override { return false; }

private:
    AppLog &log_;
    bool warned_ = false; // said once
};

} // namespace orvane::app
