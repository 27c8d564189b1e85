#pragma once

#include "library/librarycontext.h"
#include "library/librarywindow.h"
#include "platform/apps/installedapps.h"
#include "setup/setupai.h"
#include "shell/settingsview.h"

#include "orvane/model/routine.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QSettings;

namespace orvane::app {

class AppLog;
class SessionController;
enum class SetupMode;
class ModelServerStatus;
class Timers;

// The windows the shell opens on request: the library, the first-run setup, the AI builder
// and the settings.
class ShellWindows final {
public:
    // What the AI builder needs of the shell.
    struct BuilderContext {
        ModelServerStatus &status;
        QSettings &settings;
        Timers &timers;
    };
    // Everything the windows need, given once: every window can open from the start.
    struct Context {
        SessionController &session;
        AppLog &log;
        // What the settings form and the setup's language menu need.
        SettingsView::Context settings;
        // The installed apps as the setup offers them, scanned anew on each call; the setup
        // window asks once, after it has shown.
        std::function<std::vector<InstalledApp>()> installedApps;
        BuilderContext builder;
        // The AI builder's status and sheet for the setup; none keeps its AI choices off.
        QPointer<SetupAI> setupAI;
        // What the library's panes need of the shell, and the makers of its blocks and weekly
        // report panes in place of the real ones (empty: the real ones); read when the library
        // window is made.
        LibraryContext library;
        LibraryWindow::Panes libraryPanes = {};
    };

    explicit ShellWindows(Context context);
    ~ShellWindows();
    ShellWindows(const ShellWindows &) = delete;
    ShellWindows &operator=(const ShellWindows &) = delete;

    // Closes an open setup window first, then opens a fresh one.
    void showSetup(SetupMode mode);
    // Closes the previous AI builder first, then opens a fresh one.
    void showAIBuilder();
    // The AI builder's own window holds its view in the middle.
    static constexpr QSize builderWindowSize{720, 660};
    // Opens the library on the tab the caller chose, or brings it forward.
    void openLibrary();
    // Opens the settings at a section, or brings them forward there.
    void openSettings(SettingsSection section = SettingsSection::general);
    // The builder as a sheet over `parent`, for the setup: `done` gets the added timeline, or
    // none when it was closed without one.
    void openBuilderSheet(QWidget *parent, std::function<void(std::optional<Routine>)> done);

    QWidget *setupWindow() const { return setup_; }
    QWidget *aiWindow() const { return ai_; }
    QWidget *libraryWindow() const { return library_; }
    QWidget *settingsWindow() const { return settings_; }

private:
    Context context_;
    SessionController &session_;
    AppLog &log_;
    // Cleared as soon as the window closes.
    QPointer<QWidget> setup_;
    // Kept after closing, until the next one replaces it.
    QPointer<QWidget> ai_;
    QPointer<QWidget> library_;
    QPointer<QWidget> settings_;
};

// Shows `window` in front and gives it the keyboard.
void bringForward(QWidget *window);

} // namespace orvane::app
