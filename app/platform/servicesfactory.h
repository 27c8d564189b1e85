#pragma once

#include "platform/log/applog.h"
#include "platform/ports/timers.h"
#include "platform/services/idlemonitor.h"
#include "platform/services/notifier.h"
#include "platform/sound/soundplayer.h"

#include <memory>

class QSettings;

namespace orvane::app {

// The idle monitor, the notifier and the sound player with the best backends this desktop
// offers, each falling back to its null twin: idle time from the X server, else from a desktop
// service on the session bus, else unknown; sleep, wake and lock from the login manager and
// the screen locker; notifications through the session bus's notification server; sounds
// through Qt Multimedia (the media module) when there is an audio output.
struct PlatformServices {
    std::unique_ptr<IdleMonitor> idleMonitor;
    std::unique_ptr<Notifier> notifier;
    std::unique_ptr<SoundPlayer> soundPlayer;
};

// `mediaFolder` holds the sound files users imported. `settings` is the app's one settings
// store, which the sound player reads at every play; it must outlive the services.
PlatformServices makePlatformServices(const QString &mediaFolder, const QSettings &settings,
                                      AppLog &log);

} // namespace orvane::app
