/*
 * Finds the code that plays sounds and videos, either linked into this program or loaded from a
 * file, and hands it out as a table of function pointers. The linked functions are tried first,
 * and the file is loaded when one of them is null. The outcome, a failure included, is kept for
 * the rest of the process, so the file is not tried again. A table is handed out only with its
 * three pointers set, which lets its methods call them unchecked.
 */
#include "widgets/mediamodule.h"

#include "widgets/appmodule.h"

#include <QtDebug>

// The module's entry points where a program links its code in; weak, so a program without it
// (the app itself) still links, and finds them null.
extern "C" {
// These names have to match the name constants in MediaModule, since load() looks the same
// functions up by string.
__attribute__((weak)) const char *orvane_media_build();
__attribute__((weak)) bool orvane_media_has_audio_output();
__attribute__((weak)) orvane::app::SoundOutput *
orvane_media_new_sound_output(orvane::app::MediaModule::Warn warn);
__attribute__((weak)) orvane::app::VideoPlayback *
orvane_media_new_video_playback(const QUrl &url, QObject *owner,
                                orvane::app::VideoPlayback::Listener listener);
}

namespace orvane::app {

const MediaModule *MediaModule::ofThisProgram() {
    static const std::unique_ptr<MediaModule> module = []() -> std::unique_ptr<MediaModule> {
        if (orvane_media_build && orvane_media_has_audio_output && orvane_media_new_sound_output &&
            orvane_media_new_video_playback) {
            // The constructor is private, which rules out std::make_unique here.
            std::unique_ptr<MediaModule> linked(new MediaModule);
            linked->hasAudioOutput_ = orvane_media_has_audio_output;
            linked->newSoundOutput_ = orvane_media_new_sound_output;
            linked->newVideoPlayback_ = orvane_media_new_video_playback;
            return linked;
        }
        // Kept as 8-bit text in the program, where the install test reads it.
        const QString path = appmodule::besideProgram(ORVANE_MEDIA_MODULE_FROM_PROGRAM);
        // Stands as the reason when the path is empty, because load() is not called then.
        QString error = QStringLiteral("the program's own file is not known");
        std::unique_ptr<MediaModule> loaded = path.isEmpty() ? nullptr : load(path, error);
        if (!loaded)
            qWarning().noquote() << QStringLiteral("Sounds and videos cannot play: ") + error;
        return loaded;
    }();
    return module.get();
}

std::unique_ptr<MediaModule> MediaModule::load(const QString &path, QString &error) {
    const QString what = QStringLiteral("Orvane's media module");
    void *handle = appmodule::open(path, buildName, what, error);
    if (!handle)
        return nullptr;
    const auto find = [handle](const char *name) { return appmodule::entry(handle, name); };
    std::unique_ptr<MediaModule> module(new MediaModule);
    module->hasAudioOutput_ = reinterpret_cast<HasAudioOutputFunction *>(find(hasAudioOutputName));
    module->newSoundOutput_ = reinterpret_cast<NewSoundOutputFunction *>(find(newSoundOutputName));
    module->newVideoPlayback_ =
        reinterpret_cast<NewVideoPlaybackFunction *>(find(newVideoPlaybackName));
    if (!module->hasAudioOutput_ || !module->newSoundOutput_ || !module->newVideoPlayback_) {
        error = path + QStringLiteral(" is not ") + what;
        appmodule::close(handle);
        return nullptr;
    }
    // The handle stays open on success: the pointers lead into the loaded code, which has to
    // remain mapped.
    return module;
}

} // namespace orvane::app
