#include "platform/media/videoplayback_qt.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QVideoSink>

namespace orvane::app {

namespace {
template <typename... Args> void tell(const std::function<void(Args...)> &f, Args... args) {
    if (f)
        f(args...);
}
} // namespace

QtVideoPlayback::QtVideoPlayback(const QUrl &url, QObject *owner, Listener listener)
    : listener_(std::move(listener)), player_(new QMediaPlayer(owner)),
      audio_(new QAudioOutput(owner)), sink_(new QVideoSink(owner)) {
    player_->setAudioOutput(audio_);
    player_->setVideoSink(sink_);
    player_->setLoops(QMediaPlayer::Infinite);
    connections_ = {
        QObject::connect(sink_, &QVideoSink::videoFrameChanged, owner,
                         [this](const QVideoFrame &frame) {
                             frame_ = frame;
                             image_ = QImage();
                             tell(listener_.frameChanged);
                         }),
        QObject::connect(player_, &QMediaPlayer::playbackStateChanged, owner,
                         [this](QMediaPlayer::PlaybackState state) {
                             tell(listener_.playingChanged, state == QMediaPlayer::PlayingState);
                         }),
        QObject::connect(audio_, &QAudioOutput::mutedChanged, owner,
                         [this](bool muted) { tell(listener_.mutedChanged, muted); }),
        QObject::connect(player_, &QMediaPlayer::durationChanged, owner,
                         [this](qint64 ms) { tell(listener_.durationChanged, ms); }),
        QObject::connect(player_, &QMediaPlayer::positionChanged, owner,
                         [this](qint64 ms) { tell(listener_.positionChanged, ms); }),
    };

    // A local file is handed over open rather than by its name. Given a name, Qt 6.4's
    // GStreamer player lets its decoder link the outputs on its own thread while this thread
    // is still in the seek that ends setSource, and the two can wait on each other for ever:
    // a frozen window over every screen. Fed from this thread, the decoder has no data and
    // so no outputs until setSource has returned.
    auto *file = new QFile(url.toLocalFile(), owner);
    if (url.isLocalFile() && file->open(QIODevice::ReadOnly)) {
        player_->setSourceDevice(file, url);
    } else {
        // The player says for itself what is wrong with a file that cannot be read.
        delete file;
        player_->setSource(url);
    }
    player_->play();
}

QtVideoPlayback::~QtVideoPlayback() {
    // The player goes later, with the owner's other children: a last frame or state it hands
    // over while it stops must not reach a listener that is gone.
    for (const QMetaObject::Connection &c : connections_)
        QObject::disconnect(c);
    player_->pause();
    player_->setVideoOutput(static_cast<QObject *>(nullptr));
}

void QtVideoPlayback::play() {
    player_->play();
}

void QtVideoPlayback::pause() {
    player_->pause();
}

bool QtVideoPlayback::playing() const {
    return player_->playbackState() == QMediaPlayer::PlayingState;
}

void QtVideoPlayback::setPosition(qint64 milliseconds) {
    player_->setPosition(milliseconds);
}

qint64 QtVideoPlayback::position() const {
    return player_->position();
}

qint64 QtVideoPlayback::duration() const {
    return player_->duration();
}

void QtVideoPlayback::setMuted(bool muted) {
    audio_->setMuted(muted);
}

bool QtVideoPlayback::muted() const {
    return audio_->isMuted();
}

QImage QtVideoPlayback::currentFrame() const {
    if (image_.isNull() && frame_.isValid())
        image_ = frame_.toImage();
    return image_;
}

} // namespace orvane::app
