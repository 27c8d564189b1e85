// What the media module exports: the entry points the app looks up by name (mediamodule.h), each
// checked here against the type the app expects of it.

#include "platform/media/videoplayback_qt.h"
#include "platform/sound/soundoutput_qt.h"
#include "widgets/mediamodule.h"

#include <type_traits>

// C linkage keeps the names unmangled, so they can be looked up as plain strings; default
// visibility exports them even when the build hides other symbols.
#define ORVANE_MEDIA_EXPORT extern "C" __attribute__((visibility("default")))

using orvane::app::MediaModule;

ORVANE_MEDIA_EXPORT const char *orvane_media_build() {
    return ORVANE_MODULE_BUILD;
}

ORVANE_MEDIA_EXPORT bool orvane_media_has_audio_output() {
    return orvane::app::QtSoundOutput::hasDevice();
}

// Nothing here keeps the pointer, so the caller must delete the output.
ORVANE_MEDIA_EXPORT orvane::app::SoundOutput *
orvane_media_new_sound_output(MediaModule::Warn warn) {
    return new orvane::app::QtSoundOutput(std::move(warn));
}

// The owner becomes the parent of the Qt player, audio output and sink, but not of the returned
// object. That must be deleted separately, while the owner still lives, since its destructor uses
// the player.
ORVANE_MEDIA_EXPORT orvane::app::VideoPlayback *
orvane_media_new_video_playback(const QUrl &url, QObject *owner,
                                orvane::app::VideoPlayback::Listener listener) {
    return new orvane::app::QtVideoPlayback(url, owner, std::move(listener));
}

// A lookup by name carries no type, so a changed signature has to fail here, at compile time.
static_assert(std::is_same_v<decltype(orvane_media_build), MediaModule::BuildFunction>);
static_assert(
    std::is_same_v<decltype(orvane_media_has_audio_output), MediaModule::HasAudioOutputFunction>);
static_assert(
    std::is_same_v<decltype(orvane_media_new_sound_output), MediaModule::NewSoundOutputFunction>);
static_assert(std::is_same_v<decltype(orvane_media_new_video_playback),
                             MediaModule::NewVideoPlaybackFunction>);
