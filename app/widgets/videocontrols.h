#pragma once

#include "theme/theme.h"

#include <QRectF>
#include <QSizeF>
#include <QSlider>
#include <QWidget>

class QPainter;

namespace orvane::app {

class OVButton;

// Where the floating controls stand over a video of `video` size: a bar along the bottom,
// centred, at most 420 points wide, 12 points in from the edges.
QRectF videoControlsRect(const QSizeF &video);

// The position bar: how much of the video has played, 0…1 (0 while its length is unknown).
double videoPlayedFraction(qint64 position, qint64 duration);
// A thin track with the played part filled and a knob at its end; the focus ring around it
// when the keyboard is on it.
void paintVideoPositionBar(QPainter &painter, const QRectF &rect, double played, bool knob,
                           bool focusRing, const Theme &theme);

// Where the video is and where to take it: a slider over the video's length in milliseconds.
// The arrow keys step 5 s, Page Up and Page Down a tenth, Home and End to either end; a click
// or a drag puts the position under the pointer.
class VideoPositionBar final : public QSlider {
    Q_OBJECT

public:
    explicit VideoPositionBar(QWidget *parent = nullptr);

    // The player's length and position; a position the user is dragging stays where it is.
    void setDuration(qint64 milliseconds);
    void setPosition(qint64 milliseconds);
    bool showsFocus() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user moved the position (keys, click, drag).
    void seekRequested(qint64 milliseconds);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int valueAt(double x) const;

    bool following_ = false; // the value is being set from the player, not by the user
    bool keyboardFocus_ = false;
    bool hovering_ = false;
};

// A video's floating controls: play and pause, the position bar, sound on and off, on a dark
// rounded bar. It only shows the player's state and asks for changes; the video acts on them.
class VideoControls final : public QWidget {
    Q_OBJECT

public:
    explicit VideoControls(QWidget *parent = nullptr);

    void setPlaying(bool playing);
    void setMuted(bool muted);
    void setDuration(qint64 milliseconds);
    void setPosition(qint64 milliseconds);
    bool playing() const { return playing_; }
    bool muted() const { return muted_; }

    OVButton *playButton() const { return play_; }
    OVButton *muteButton() const { return mute_; }
    VideoPositionBar *positionBar() const { return bar_; }

signals:
    void playToggled();
    void muteToggled();
    void seekRequested(qint64 milliseconds);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateTexts();

    OVButton *play_;
    VideoPositionBar *bar_;
    OVButton *mute_;
    bool playing_ = false;
    bool muted_ = false;
};

} // namespace orvane::app
