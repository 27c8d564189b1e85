#include "platform/sound/soundoutput_qt.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>

namespace orvane::app {

struct QtSoundOutput::Shared {
    AppLog &log;
    bool saidNoDevice = false;

    // False, after one log line, when there is nothing to play on.
    bool deviceReady() {
        if (QtSoundOutput::hasDevice()) {
            saidNoDevice = false;
            return true;
        }
        if (!saidNoDevice) {
            saidNoDevice = true;
            log.warn(LogArea::sound, QStringLiteral("No sound device: sounds are not played"));
        }
        return false;
    }
};

namespace {

class EffectSound final : public LoadedSound {
public:
    EffectSound(const QUrl &url, std::shared_ptr<QtSoundOutput::Shared> shared)
        : shared_(std::move(shared)) {
        effect_.setSource(url);
    }
    void play(float volume) override {
        if (!shared_->deviceReady())
            return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (effect_.audioDevice() != device)
            effect_.setAudioDevice(device);
        effect_.stop();
        effect_.setVolume(volume);
        effect_.play();
    }
    void stop() override { effect_.stop(); }

private:
    std::shared_ptr<QtSoundOutput::Shared> shared_;
    QSoundEffect effect_;
};

class PlayerSound final : public LoadedSound {
public:
    PlayerSound(const QUrl &url, std::shared_ptr<QtSoundOutput::Shared> shared)
        : shared_(std::move(shared)) {
        player_.setAudioOutput(&output_);
        player_.setSource(url);
    }
    ~PlayerSound() override { player_.stop(); }
    void play(float volume) override {
        if (!shared_->deviceReady())
            return;
        // The default device may have changed since the last time (headphones, a new sink).
        output_.setDevice(QMediaDevices::defaultAudioOutput());
        player_.stop();
        output_.setVolume(volume);
        player_.setPosition(0);
        player_.play();
    }
    void stop() override { player_.stop(); }

private:
    std::shared_ptr<QtSoundOutput::Shared> shared_;
    QAudioOutput output_;
    QMediaPlayer player_;
};

} // namespace

QtSoundOutput::QtSoundOutput(AppLog &log) : shared_(std::make_shared<Shared>(Shared{log, false})) {}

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
