#pragma once

#include <QImage>
#include <QtGlobal>

#include <functional>

class QAudioOutput;
class QMediaPlayer;

namespace orvane::app {

// One video file playing over and over with its sound, as a looping video shows it: its frames,
// play and pause, the position, the sound, and word of each change. Made by the media module
// (mediamodule.h), which holds everything that plays; so that a module built apart can implement
// it, this is an interface only, with nothing to link.
class VideoPlayback {
public:
    // Called on the GUI thread, each after the change it tells of; any may be left empty.
    struct Listener {
        std::function<void()> frameChanged;
        std::function<void(bool playing)> playingChanged;
        std::function<void(bool muted)> mutedChanged;
        std::function<void(qint64 milliseconds)> durationChanged;
        std::function<void(qint64 milliseconds)> positionChanged;
    };

    VideoPlayback() = default;
    VideoPlayback(const VideoPlayback &) = delete;
    VideoPlayback &operator=(const VideoPlayback &) = delete;
    // Stops telling the listener anything; the player objects stay with the owner they were made
    // for, and go with its other children.
    virtual ~VideoPlayback() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool playing() const = 0;
    virtual void setPosition(qint64 milliseconds) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual void setMuted(bool muted) = 0;
    virtual bool muted() const = 0;
    // The frame shown now; null before the first one came.
    virtual QImage currentFrame() const = 0;

    // The Qt objects behind it, for those who watch the player itself.
    virtual QMediaPlayer *player() const = 0;
    virtual QAudioOutput *audioOutput() const = 0;
};

} // namespace orvane::app
