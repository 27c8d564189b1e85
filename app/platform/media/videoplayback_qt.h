#pragma once

#include "widgets/videoplayback.h"

#include <QMetaObject>
#include <QUrl>
#include <QVideoFrame>

#include <vector>

class QObject;
class QVideoSink;

namespace orvane::app {

// Qt Multimedia's player with its audio output, drawing into a video sink, set to loop for ever;
// the three are children of the owner given.
class QtVideoPlayback final : public VideoPlayback {
public:
    QtVideoPlayback(const QUrl &url, QObject *owner, Listener listener);
    ~QtVideoPlayback() override;

    void play() override;
    void pause() override;
    bool playing() const override;
    void setPosition(qint64 milliseconds) override;
    qint64 position() const override;
    qint64 duration() const override;
    void setMuted(bool muted) override;
    bool muted() const override;
    QImage currentFrame() const override;
    QMediaPlayer *player() const override { return player_; }
    QAudioOutput *audioOutput() const override { return audio_; }

private:
    Listener listener_;
    QMediaPlayer *player_;
    QAudioOutput *audio_;
    QVideoSink *sink_;
    QVideoFrame frame_;
    mutable QImage image_; // frame_ as a picture, made when first asked for
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace orvane::app
