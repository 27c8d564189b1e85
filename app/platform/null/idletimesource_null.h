#pragma once

#include "platform/ports/idletimesource.h"

namespace orvane::app {

// Where no idle time can be read at all: every reading is unknown, so only sleep and lock
// make the user away. The monitor says so once in the log.
class NullIdleTimeSource final : public IdleTimeSource {
public:
    void read(Answer answer) override { answer(std::nullopt); }
    QString name() const override { return QStringLiteral("no idle-time source"); }
};

} // namespace orvane::app
