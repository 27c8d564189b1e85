#pragma once

// A builder window over the tests' controller, talking to a model server of its own that only
// lists its model, on timers moved by hand: the requests themselves are answered by hand, with
// what the window handed `pending`.

#include "app/controller_support.h"
#include "builder/aibuilderview.h"
#include "fakes/fakemodelserver.h"
#include "fakes/manualanimationdriver.h"
#include "fakes/manualtimers.h"
#include "fakes/writemodelserversettings.h"
#include "platform/ai/modelserversettings.h"
#include "platform/ai/modelserverstatus.h"
#include "platform/ports/timers.h"

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace orvane::app::testing {

struct BuilderWindowRig {
    BuilderWindowRig() {
        controller.launch();
        server.everyGet(FakeModelServer::listing());
        writeModelServerSettings(settings, server.address());
        status = std::make_unique<ModelServerStatus>(settings, statusTimers);
        view = std::make_unique<AIBuilderView>(
            *controller.controller, *status, settings, timers, *controller.log,
            [](std::optional<Routine>) {},
            [this](const QString &, std::function<void(ProposeOutcome)> done) {
                pending = std::move(done);
            });
    }

    ControllerRig controller;
    FakeModelServer server;
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("o.conf")), QSettings::IniFormat};
    QtTimers statusTimers;
    ManualTimers timers;
    ManualAnimationDriver driver;
    std::unique_ptr<ModelServerStatus> status;
    std::unique_ptr<AIBuilderView> view;
    std::function<void(ProposeOutcome)> pending;
};

} // namespace orvane::app::testing
