/*
 * Stacks the parts of a running session one on another and returns them in one struct, with the
 * session already started.
 */
#include "shell/sessionwiring.h"

#include "platform/log/applog.h"
#include "screens/panelcontent.h"

namespace orvane::app {

SessionWiring wireSession(SessionController::Environment environment) {
    // Both are taken before `environment` is moved into the controller below; the panels' views
    // still need `moods` after that.
    AppLog &log = *environment.log;
    MoodVariety &moods = *environment.moods;
    SessionWiring wiring;
    wiring.mediaFolder = environment.dataFolder + QStringLiteral("/Media");
    wiring.platform = makePlatformAdapters(wiring.mediaFolder, *environment.defaults, log);
    log.info(LogArea::app,
             QStringLiteral("Hiding apps through: ") + describe(wiring.platform.guard.backend));
    wiring.session =
        std::make_unique<SessionController>(wiring.platform.adapters(), std::move(environment));
    wiring.platform.setContent(makePanelContent(*wiring.session, moods, wiring.mediaFolder));
    wiring.session->startUp();
    return wiring;
}

} // namespace orvane::app
