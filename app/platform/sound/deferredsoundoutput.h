#pragma once

#include "platform/sound/soundoutput.h"

#include <functional>
#include <memory>
#include <utility>

namespace orvane::app {

// Picks the real output or its null twin only when the first sound is loaded. Asking whether
// there is a sound device brings up the whole audio stack (the media backend, the sound server's
// connection and its thread), which a session may never need: a day without a cue costs none of
// it.
class DeferredSoundOutput final : public SoundOutput {
public:
    using Choose = std::function<std::unique_ptr<SoundOutput>()>;

    explicit DeferredSoundOutput(Choose choose) : choose_(std::move(choose)) {}

    std::unique_ptr<LoadedSound> load(const QUrl &url) override {
        if (!chosen_)
            chosen_ = choose_();
        return chosen_ ? chosen_->load(url) : nullptr;
    }

    bool chosen() const { return chosen_ != nullptr; }

private:
    Choose choose_;
    std::unique_ptr<SoundOutput> chosen_;
};

} // namespace orvane::app
