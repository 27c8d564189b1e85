#pragma once

#include <QUrl>

#include <memory>

namespace orvane::app {

// One sound, loaded once and played as often as asked.
class LoadedSound {
public:
    virtual ~LoadedSound() = default;
    // Plays from the beginning, also when it is still playing.
    virtual void play(float volume) = 0;
    virtual void stop() = 0;
};

// Turns a sound file (a resource "qrc:" URL or a local file) into something that plays.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // None when the file cannot be used as a sound.
    virtual std::unique_ptr<LoadedSound> load(const QUrl &url) = 0;
};

} // namespace orvane::app
