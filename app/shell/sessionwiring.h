#pragma once

#include "controller/sessioncontroller.h"
#include "platform/platformfactory.h"

#include <memory>

namespace orvane::app {

// A session as it runs: this desktop's adapters, their panels' views, and the controller that
// drives them. The controller is declared last, so it goes before the adapters it holds.
struct SessionWiring {
    // "Media" inside the data folder: the one media folder of the session, which the shell
    // hands on to the windows that show and import media.
    QString mediaFolder;
    PlatformAdapters platform;
    std::unique_ptr<SessionController> session;
};

// Assembles the session in the one order that works, for the app and for every test or
// benchmark that runs it on a desktop: the media folder inside `environment.dataFolder`, the
// adapters, the controller over them, the panels' views, which need the controller, and last
// the start-up, which may show the break screen at once. The settings, moods and log the
// environment points at must outlive the result.
SessionWiring wireSession(SessionController::Environment environment);

} // namespace orvane::app
