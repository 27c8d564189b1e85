#pragma once

#include <QUrl>
#include <QWidget>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace orvane::app {

// Plays one video file over and over, with its sound, fitted into the widget with its
// aspect ratio kept. It keeps the file it was made with; show another file with a new one.
class LoopingVideo final : public QWidget {
    Q_OBJECT
public:
    explicit LoopingVideo(const QUrl &url, QWidget *parent = nullptr);
    ~LoopingVideo() override;

    QUrl url() const { return url_; }
    QMediaPlayer *player() const { return player_; }

private:
    QUrl url_;
    QMediaPlayer *player_;
    QAudioOutput *audio_;
    QVideoWidget *video_;
};

} // namespace orvane::app
