#include "widgets/loopingvideo.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace orvane::app {

LoopingVideo::LoopingVideo(const QUrl &url, QWidget *parent)
    : QWidget(parent), url_(url), player_(new QMediaPlayer(this)), audio_(new QAudioOutput(this)),
      video_(new QVideoWidget(this)) {
    setAccessibleName(tr("Video"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(video_);
    video_->setAspectRatioMode(Qt::KeepAspectRatio);
    player_->setAudioOutput(audio_);
    player_->setVideoOutput(video_);
    player_->setLoops(QMediaPlayer::Infinite);
    player_->setSource(url_);
    player_->play();
}

LoopingVideo::~LoopingVideo() {
    player_->pause();
    player_->setVideoOutput(static_cast<QObject *>(nullptr));
}

} // namespace orvane::app
