// What the shell's windows need besides the controller, for tests that open them: a model
// server status over settings of its own (no address, so it asks nobody), a login item that
// does nothing, and the settings form over the rig's settings and log.
#pragma once

#include "app/controller_support.h"

#include "platform/ai/modelserverstatus.h"
#include "platform/ports/loginitem.h"
#include "platform/ports/timers.h"
#include "shell/shellwindows.h"

#include <QSettings>
#include <QTemporaryDir>

#include <optional>

namespace orvane::app::testing {

struct ShellParts {
    class NoLogin final : public LoginItem {
    public:
        int status() const override { return notRegistered; }
        orvane::Result<void> setEnabled(bool) override { return {}; }
    };

    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("o.conf")), QSettings::IniFormat};
    QtTimers timers;
    ModelServerStatus status{settings, timers};
    NoLogin login;

    // The windows' context over `rig`'s launched controller, with the builder over `builder`
    // when one is given, else over these parts; a relaunch is never started.
    ShellWindows::Context context(ControllerRig &rig,
                                  std::optional<ShellWindows::BuilderContext> builder = {}) {
        return ShellWindows::Context{
            .session = *rig.controller,
            .log = *rig.log,
            .settings =
                SettingsView::Context{
                    rig.defaults.get(), &login, rig.log.get(),
                    LanguageMenu::Context{
                        rig.defaults.get(), rig.log.get(), [] {},
                        [](const QString &, const QStringList &) { return false; }, QString()},
                    [] {}},
            .installedApps = {},
            .builder = builder ? *builder : ShellWindows::BuilderContext{status, settings, timers},
            .setupAI = nullptr,
            .library = {},
        };
    }
};

} // namespace orvane::app::testing
