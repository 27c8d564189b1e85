#pragma once

#include "platform/sound/soundoutput.h"

#include <functional>
#include <memory>
#include <utility>

namespace orvane::app {

// An output chosen when the first sound is loaded, not when the app starts: asking the sound
// server for its devices costs a round trip to it at every launch, before the tray icon, for
// sounds that may never play in that run. `choose` runs once; every load goes to what it gave.
class DeferredSoundOutput final : public SoundOutput {
public:
    explicit DeferredSoundOutput(std::function<std::unique_ptr<SoundOutput>()> choose)
        : choose_(std::move(choose)) {}

    std::unique_ptr<LoadedSound> load(const QUrl &url) override {
        if (!chosen_)
            chosen_ = std::exchange(choose_, nullptr)();
        return chosen_ ? chosen_->load(url) : nullptr;
    }

private:
    std::function<std::unique_ptr<SoundOutput>()> choose_;
    std::unique_ptr<SoundOutput> chosen_;
};

} // namespace orvane::app
