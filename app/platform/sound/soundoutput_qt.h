#pragma once

#include "platform/log/applog.h"
#include "platform/sound/soundoutput.h"

#include <functional>

namespace orvane::app {

// Qt Multimedia: QSoundEffect for our own short WAV resources (low latency, decoded once),
// QMediaPlayer with a QAudioOutput for a file the user chose, in whatever format the media
// backend reads; each play on a player of its own, on the default device of that moment. A device
// that is missing when a sound should play skips that sound quietly; the log says so once.
//
// It lives in the media module (mediamodule.h), which has no log of its own: its lines go to
// `warn`.
class QtSoundOutput final : public SoundOutput {
public:
    using Warn = std::function<void(const QString &line)>;

    explicit QtSoundOutput(Warn warn);
    explicit QtSoundOutput(AppLog &log)
        : QtSoundOutput(Warn([&log](const QString &line) { log.warn(LogArea::sound, line); })) {}
    ~QtSoundOutput() override;

    std::unique_ptr<LoadedSound> load(const QUrl &url) override;

    // Whether the system offers any audio output now.
    static bool hasDevice();

    // What the loaded sounds share with the output (its log, whether it said "no device").
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace orvane::app
