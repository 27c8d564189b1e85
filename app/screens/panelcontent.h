#pragma once

#include "platform/platformfactory.h"

namespace orvane::app {

class MoodVariety;
class SessionController;

// The views the session's panels host: the break screen on every screen (a step's media from
// `mediaFolder`), the cue and the blocked-app notice. `controller` and `moods` must outlive
// every panel made from it.
PanelContent makePanelContent(SessionController &controller, MoodVariety &moods,
                              const QString &mediaFolder);

} // namespace orvane::app
