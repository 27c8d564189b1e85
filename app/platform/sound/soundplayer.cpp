/*
 * Turns a sound or a key into a loaded sound and plays it at the volume set at that moment. Both
 * play paths check the on/off setting, look in their own cache, and on a miss go through
 * StartSound::url and the output's load(). Only successes are cached, so a missing file is tried
 * again at the next play. cue() is separate and stateless: it maps a change of session phase to an
 * event sound, which it returns without playing.
 */
#include "platform/sound/soundplayer.h"

#include "platform/sound/startsound.h"

#include <algorithm>
#include <cmath>

namespace orvane::app {

SoundPlayer::SoundPlayer(std::unique_ptr<SoundOutput> output, QString mediaFolder,
                         SettingsReader settings)
    : output_(std::move(output)), mediaFolder_(std::move(mediaFolder)),
      settings_(std::move(settings)) {
    // The built-in sounds have to be registered before a lookup by resource path can find them.
    ensureSoundResources();
}

SoundPlayer::~SoundPlayer() = default;

// Only a false bool or the exact text "false" turns sounds off; a number 0 or the text "0" leaves
// them on.
bool SoundPlayer::enabledFrom(const QVariant &value) {
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    return true;
}

// Examples: the text "0.5" gives 0.5, 0 gives 0.1, 3 gives 1.0, and "loud" or "nan" gives the
// default.
float SoundPlayer::volumeFrom(const QVariant &value) {
    double v = 0;
    bool ok = false;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        v = value.toDouble(&ok);
        break;
    case QMetaType::QString:
        v = value.toString().toDouble(&ok);
        break;
    default:
        break;
    }
    // The finite check is needed besides `ok`, because Qt parses "nan" and "inf" successfully.
    if (!ok || !std::isfinite(v))
        return defaultVolume;
    return static_cast<float>(std::clamp(v, 0.1, 1.0));
}

bool SoundPlayer::isEnabled() const {
    return enabledFrom(settings_(QStringLiteral("soundsEnabled")));
}

float SoundPlayer::volume() const {
    return volumeFrom(settings_(QStringLiteral("soundsVolume")));
}

void SoundPlayer::play(Sound sound, bool force) {
    if (!force && !isEnabled())
        return;
    auto it = cache_.find(sound);
    if (it == cache_.end()) {
        const std::optional<QUrl> url = StartSound::url(rawValue(sound), QString());
        if (!url)
            return;
        std::unique_ptr<LoadedSound> loaded = output_->load(*url);
        if (!loaded)
            return;
        it = cache_.emplace(sound, std::move(loaded)).first;
    }
    // play() starts over, so a sound still playing begins again from the start.
    it->second->play(volume());
}

void SoundPlayer::playKey(const QString &key, bool force) {
    if (!force && !isEnabled())
        return;
    if (key == StartSound::noneKey)
        return;
    // Comes before the lookup, so a key that cannot be loaded still silences the previous start
    // sound, while "none" and disabled sounds return earlier and leave it playing.
    if (lastKeyed_)
        lastKeyed_->stop();
    auto it = keyCache_.find(key);
    if (it == keyCache_.end()) {
        const std::optional<QUrl> url = StartSound::url(key, mediaFolder_);
        if (!url)
            return;
        std::unique_ptr<LoadedSound> loaded = output_->load(*url);
        if (!loaded)
            return;
        it = keyCache_.emplace(key, std::move(loaded)).first;
    }
    it->second->play(volume());
    // Points into keyCache_, which owns the sound; entries are not removed and map nodes do not
    // move, so the pointer stays valid.
    lastKeyed_ = it->second.get();
}

std::optional<Sound> SoundPlayer::cue(const orvane::SessionState &from,
                                      const orvane::SessionState &to) {
    // Changes of the session that leave the phase equal make no sound.
    if (from.phase == to.phase)
        return std::nullopt;
    // One overload per phase being entered; std::visit does not compile if a phase has none.
    struct Entered {
        const orvane::Phase &from;
        std::optional<Sound> operator()(const orvane::phase::Idle &) const {
            return Sound::sessionEnd;
        }
        std::optional<Sound> operator()(const orvane::phase::Focus &) const {
            // A block going on after a pause is not a new start.
            if (std::holds_alternative<orvane::phase::Paused>(from))
                return std::nullopt;
            return Sound::workStart;
        }
        std::optional<Sound> operator()(const orvane::phase::FreeBreak &) const {
            return Sound::restStart;
        }
        std::optional<Sound> operator()(const orvane::phase::BreakPending &) const {
            return Sound::healthStart;
        }
        std::optional<Sound> operator()(const orvane::phase::BreakVerified &) const {
            return Sound::healthDone;
        }
        std::optional<Sound> operator()(const orvane::phase::ReadyForNext &) const {
            return Sound::restStart;
        }
        std::optional<Sound> operator()(const orvane::phase::Paused &) const {
            return std::nullopt;
        }
    };
    return std::visit(Entered{from.phase}, to.phase);
}

} // namespace orvane::app
