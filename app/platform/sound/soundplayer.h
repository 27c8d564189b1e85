#pragma once

#include "platform/ports/adapters.h"

#include "orvane/session/sessionstate.h"
#include "platform/sound/sound.h"
#include "platform/sound/soundoutput.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace orvane::app {

// Plays the event sounds and the blocks' start sounds. Each sound is loaded once and kept;
// playing it again starts it over. Event sounds and start sounds do not stop each other, but a
// new start sound stops the one before it.
//
// "soundsEnabled" (default true) and "soundsVolume" (default 0.8) are read at every play from
// the settings the settings form writes: the player is handed the app's one settings store and
// never opens a settings file of its own, which would be a second file nobody writes.
class SoundPlayer final : public SoundPort {
public:
    // The stored value of a settings key; an invalid QVariant when it is absent.
    using SettingsReader = std::function<QVariant(const QString &key)>;

    static constexpr float defaultVolume = 0.8f;

    SoundPlayer(std::unique_ptr<SoundOutput> output, QString mediaFolder, SettingsReader settings);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    // `force` plays even with sounds off (previews).
    void play(Sound sound, bool force = false) override;
    // A start sound by its key ("none" plays nothing).
    void playKey(const QString &key, bool force = false) override;

    bool isEnabled() const override;
    float volume() const;

    // The event sound for entering `to` from `from`, or none.
    static std::optional<Sound> cue(const orvane::SessionState &from,
                                    const orvane::SessionState &to);

    // Strict readings of the two settings: a value of another kind counts as absent. The
    // settings file keeps every value as text, so a number written as text is a number. A
    // volume that is no finite number counts as absent (0.8); any other is held to 0.1…1.0.
    static bool enabledFrom(const QVariant &value);
    static float volumeFrom(const QVariant &value);

private:
    std::unique_ptr<SoundOutput> output_;
    QString mediaFolder_;
    SettingsReader settings_;
    std::map<Sound, std::unique_ptr<LoadedSound>> cache_;
    std::map<QString, std::unique_ptr<LoadedSound>> keyCache_;
    LoadedSound *lastKeyed_ = nullptr;
};

} // namespace orvane::app
