#pragma once

#include "theme/animatedvalue.h"
#include "widgets/videoplayback.h"

#include <QImage>
#include <QUrl>
#include <QWidget>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace orvane::app {

class VideoControls;

// Where a frame of `frame` size stands in `area`: as large as fits with its aspect ratio kept,
// centred.
QRectF fittedVideoRect(const QSizeF &frame, const QRectF &area);

// Plays one video file over and over, with its sound, fitted into the widget with its aspect
// ratio kept on black, clipped to rounded corners. It keeps the file it was made with; show
// another file with a new one.
//
// With floating controls, play and pause, the position and the sound sit on a bar over the
// bottom of the video while the pointer is over it or the keyboard is in it. They are always
// in the focus chain and seen by assistive tools, only faded out; Space plays and pauses,
// M turns the sound off and on, the arrows move 5 s. Without them nothing in it takes a
// click or a key.
//
// The frames are drawn here rather than by a video widget: Qt's video widget puts its own
// native window over its area, and nothing drawn beside it could float over the picture. They
// come from the media module, loaded with the first video; where it cannot be loaded the video
// stays black, as one whose file does not play.
class LoopingVideo final : public QWidget {
    Q_OBJECT

public:
    enum class Controls { floating, none };

    explicit LoopingVideo(const QUrl &url, Controls controls = Controls::floating,
                          qreal cornerRadius = 0, QWidget *parent = nullptr);
    ~LoopingVideo() override;

    QUrl url() const { return url_; }
    // Null where the media module cannot be loaded.
    QMediaPlayer *player() const { return playback_ ? playback_->player() : nullptr; }
    QAudioOutput *audioOutput() const { return playback_ ? playback_->audioOutput() : nullptr; }
    // Null for a video without controls.
    VideoControls *controls() const { return controls_; }
    // Whether the controls are to be seen now (their fade may still run).
    bool controlsShown() const { return controlsShown_; }
    // The frame shown now; null before the first one came.
    QImage currentFrame() const;

    void togglePlay();
    void toggleMute();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchFocus(QWidget *widget);
    void noteFocusIn(Qt::FocusReason reason);
    void noteFocusGone();
    void noteKey();
    void updateControls();
    void applyControlsOpacity();
    bool focusInside() const;

    QUrl url_;
    qreal cornerRadius_;
    VideoControls *controls_ = nullptr; // a child, gone with it
    std::unique_ptr<VideoPlayback> playback_;
    AnimatedValue controlsOpacity_{0.0};
    bool hovered_ = false;
    bool keyboardInside_ = false;
    bool controlsShown_ = false;
};

} // namespace orvane::app
