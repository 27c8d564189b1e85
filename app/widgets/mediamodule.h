#pragma once

#include "widgets/videoplayback.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QUrl;

namespace orvane::app {

class SoundOutput;

// Sounds and videos play through Qt Multimedia, which maps the sound server's client, its codecs
// and the media backend: a dozen libraries and a few MiB that a session without a sound or a video
// never needs. So that code lives in a module of its own (orvane-media.so), installed with the
// app and loaded at the first sound or video. Programs that link that code in (the tests) use it
// as linked, without loading anything.
class MediaModule {
public:
    using Warn = std::function<void(const QString &line)>;

    // The entry points the module exports, by these names, with these types.
    using BuildFunction = const char *();
    using HasAudioOutputFunction = bool();
    using NewSoundOutputFunction = SoundOutput *(Warn warn);
    using NewVideoPlaybackFunction = VideoPlayback *(const QUrl &url, QObject *owner,
                                                     VideoPlayback::Listener listener);
    static constexpr const char *buildName = "orvane_media_build";
    static constexpr const char *hasAudioOutputName = "orvane_media_has_audio_output";
    static constexpr const char *newSoundOutputName = "orvane_media_new_sound_output";
    static constexpr const char *newVideoPlaybackName = "orvane_media_new_video_playback";

    // The module of this program: linked in, else the one installed with it, at the place fixed
    // when it was built relative to the program's own file, loaded at the first call. Null when
    // there is none or it does not load; the first such call says why in a warning.
    static const MediaModule *ofThisProgram();

    // The module in the file at `path`; null, with the reason in `error`, when it does not load
    // or comes from another build of the app.
    static std::unique_ptr<MediaModule> load(const QString &path, QString &error);

    // Whether the system offers any audio output now.
    bool hasAudioOutput() const { return hasAudioOutput_(); }
    // A sound output of Qt Multimedia, the caller's to delete; `warn` takes its log lines.
    SoundOutput *newSoundOutput(Warn warn) const { return newSoundOutput_(std::move(warn)); }
    // `url` playing in a loop, its Qt objects children of `owner`.
    std::unique_ptr<VideoPlayback> newVideoPlayback(const QUrl &url, QObject *owner,
                                                    VideoPlayback::Listener listener) const {
        return std::unique_ptr<VideoPlayback>(newVideoPlayback_(url, owner, std::move(listener)));
    }

private:
    MediaModule() = default;

    HasAudioOutputFunction *hasAudioOutput_ = nullptr;
    NewSoundOutputFunction *newSoundOutput_ = nullptr;
    NewVideoPlaybackFunction *newVideoPlayback_ = nullptr;
};

} // namespace orvane::app
