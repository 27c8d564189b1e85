#include "platform/sound/soundoutput_qt.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>

namespace orvane::app {

struct QtSoundOutput::Shared {
    Warn warn;
    bool saidNoDevice = false;

    // False, after one log line, when there is nothing to play on.
    bool deviceReady() {
        if (QtSoundOutput::hasDevice()) {
            saidNoDevice = false;
            return true;
        }
        if (!saidNoDevice) {
            saidNoDevice = true;
            warn(QStringLiteral("No sound device: sounds are not played"));
        }
        return false;
    }
};

namespace {

// Both kinds of sound make their Qt player afresh for every play, with the default device of
// that moment (headphones plugged in, a new sink), and drop it at the next play or stop. Kept
// and played again, Qt 6.4's players lose plays:
// - a sound effect's PulseAudio stream asks for the buffer length the server granted its stream
//   before and is granted less every time, so from about the fifth play its buffer is shorter
//   than one feed and it plays late, broken or not at all;
// - a media player that played to its end and is started again from the beginning now and then
//   stays silent, and then stays silent for good.

class EffectSound final : public LoadedSound {
public:
    EffectSound(const QUrl &url, std::shared_ptr<QtSoundOutput::Shared> shared)
        : shared_(std::move(shared)), url_(url) {
        // Never played: it keeps the decoded sound in Qt's cache, which drops a sound with its
        // last user, so each play's effect finds it ready.
        loaded_.setSource(url_);
    }
    void play(float volume) override {
        if (!shared_->deviceReady())
            return;
        playing_.reset();
        playing_ = std::make_unique<QSoundEffect>(QMediaDevices::defaultAudioOutput());
        playing_->setSource(url_);
        playing_->setVolume(volume);
        playing_->play();
    }
    void stop() override { playing_.reset(); }

private:
    std::shared_ptr<QtSoundOutput::Shared> shared_;
    QUrl url_;
    QSoundEffect loaded_;
    std::unique_ptr<QSoundEffect> playing_;
};

class PlayerSound final : public LoadedSound {
public:
    PlayerSound(const QUrl &url, std::shared_ptr<QtSoundOutput::Shared> shared)
        : shared_(std::move(shared)), url_(url) {}
    void play(float volume) override {
        if (!shared_->deviceReady())
            return;
        playing_.reset();
        playing_ = std::make_unique<Playing>();
        playing_->output.setDevice(QMediaDevices::defaultAudioOutput());
        playing_->output.setVolume(volume);
        playing_->player.setAudioOutput(&playing_->output);
        playing_->player.setSource(url_);
        playing_->player.play();
    }
    void stop() override { playing_.reset(); }

private:
    struct Playing {
        QAudioOutput output;
        QMediaPlayer player;
        ~Playing() { player.stop(); }
    };
    std::shared_ptr<QtSoundOutput::Shared> shared_;
    QUrl url_;
    std::unique_ptr<Playing> playing_;
};

} // namespace

QtSoundOutput::QtSoundOutput(Warn warn)
    : shared_(std::make_shared<Shared>(Shared{std::move(warn), false})) {}

QtSoundOutput::~QtSoundOutput() = default;

bool QtSoundOutput::hasDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

std::unique_ptr<LoadedSound> QtSoundOutput::load(const QUrl &url) {
    if (url.scheme() == QLatin1String("qrc"))
        return std::make_unique<EffectSound>(url, shared_);
    if (!url.isLocalFile())
        return nullptr;
    const QFileInfo file(url.toLocalFile());
    if (!file.isFile() || !file.isReadable())
        return nullptr;
    return std::make_unique<PlayerSound>(url, shared_);
}

} // namespace orvane::app
