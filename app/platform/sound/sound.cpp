/*
 * Gives each event sound the fixed text that StartSound::url turns into a resource path.
 */
#include "platform/sound/sound.h"

namespace orvane::app {

QString rawValue(Sound sound) {
    switch (sound) {
    case Sound::workStart:
        return QStringLiteral("work_start");
    case Sound::restStart:
        return QStringLiteral("rest_start");
    case Sound::healthStart:
        return QStringLiteral("health_start");
    case Sound::healthDone:
        return QStringLiteral("health_done");
    case Sound::blocked:
        return QStringLiteral("blocked");
    case Sound::sessionEnd:
        return QStringLiteral("session_end");
    }
    // Reached only by a value outside the enum; the result is a null string.
    return {};
}

} // namespace orvane::app
