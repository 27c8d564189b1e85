#include "widgets/mediamodule.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <dlfcn.h>

#include <cstring>

// The module's entry points where a program links its code in; weak, so a program without it
// (the app itself) still links, and finds them null.
extern "C" {
__attribute__((weak)) const char *orvane_media_build();
__attribute__((weak)) bool orvane_media_has_audio_output();
__attribute__((weak)) orvane::app::SoundOutput *
orvane_media_new_sound_output(orvane::app::MediaModule::Warn warn);
__attribute__((weak)) orvane::app::VideoPlayback *
orvane_media_new_video_playback(const QUrl &url, QObject *owner,
                                orvane::app::VideoPlayback::Listener listener);
}

namespace orvane::app {

namespace {

// Where the install puts the module, from the folder of the program; the build tree keeps the
// same layout, so a program run from it finds the module built with it.
QString installedPath() {
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (program.isEmpty())
        return {};
    // Kept as 8-bit text in the program, where the install test reads it.
    return QFileInfo(program).absolutePath() + QLatin1Char('/') +
           QLatin1String(ORVANE_MEDIA_MODULE_FROM_PROGRAM);
}

} // namespace

const MediaModule *MediaModule::ofThisProgram() {
    static const std::unique_ptr<MediaModule> module = []() -> std::unique_ptr<MediaModule> {
        if (orvane_media_build && orvane_media_has_audio_output && orvane_media_new_sound_output &&
            orvane_media_new_video_playback) {
            std::unique_ptr<MediaModule> linked(new MediaModule);
            linked->hasAudioOutput_ = orvane_media_has_audio_output;
            linked->newSoundOutput_ = orvane_media_new_sound_output;
            linked->newVideoPlayback_ = orvane_media_new_video_playback;
            return linked;
        }
        const QString path = installedPath();
        QString error = QStringLiteral("the program's own file is not known");
        std::unique_ptr<MediaModule> loaded = path.isEmpty() ? nullptr : load(path, error);
        if (!loaded)
            qWarning().noquote() << QStringLiteral("Sounds and videos cannot play: ") + error;
        return loaded;
    }();
    return module.get();
}

std::unique_ptr<MediaModule> MediaModule::load(const QString &path, QString &error) {
    // Loaded for good: its Qt objects and the sound server's connection live to the end.
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    const auto find = [handle](const char *name) { return dlsym(handle, name); };
    auto *build = reinterpret_cast<BuildFunction *>(find(buildName));
    std::unique_ptr<MediaModule> module(new MediaModule);
    module->hasAudioOutput_ = reinterpret_cast<HasAudioOutputFunction *>(find(hasAudioOutputName));
    module->newSoundOutput_ = reinterpret_cast<NewSoundOutputFunction *>(find(newSoundOutputName));
    module->newVideoPlayback_ =
        reinterpret_cast<NewVideoPlaybackFunction *>(find(newVideoPlaybackName));
    if (!build || !module->hasAudioOutput_ || !module->newSoundOutput_ ||
        !module->newVideoPlayback_) {
        error = path + QStringLiteral(" is not Orvane's media module");
        dlclose(handle);
        return nullptr;
    }
    // Its objects cross into the app as they are: it must come from the same build.
    if (std::strcmp(build(), ORVANE_MEDIA_BUILD) != 0) {
        error = path + QStringLiteral(" comes from build ") + QString::fromUtf8(build()) +
                QStringLiteral(", not ") + QStringLiteral(ORVANE_MEDIA_BUILD);
        dlclose(handle);
        return nullptr;
    }
    return module;
}

} // namespace orvane::app
