#pragma once

#include "platform/log/applog.h"
#include "platform/sound/soundoutput.h"

namespace orvane::app {

// No sound device: nothing plays, and the log says so once, when a sound is first asked for.
class NullSoundOutput final : public SoundOutput {
public:
    explicit NullSoundOutput(AppLog &log) : log_(log) {}

    std::unique_ptr<LoadedSound> load(const QUrl &) override {
        if (!said_) {
            said_ = true;
            log_.warn(LogArea::sound, QStringLiteral("No sound device: sounds are not played"));
        }
        return nullptr;
    }

private:
    AppLog &log_;
    bool said_ = false;
};

} // namespace orvane::app
