#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace orvane::app {

class AppLog;
class SessionController;
enum class SetupMode;

// The windows the shell opens on request: the library, the first-run setup, the AI builder
// and the settings. Each is a plain stand-in with its title and size until its own view is
// built; none of them changes anything.
class ShellWindows final {
public:
    ShellWindows(SessionController &session, AppLog &log);
    ~ShellWindows();
    ShellWindows(const ShellWindows &) = delete;
    ShellWindows &operator=(const ShellWindows &) = delete;

    // Closes an open setup window first, then opens a fresh one.
    void showSetup(SetupMode mode);
    // Closes the previous AI builder first, then opens a fresh one.
    void showAIBuilder();
    // Opens the library on the tab the caller chose, or brings it forward.
    void openLibrary();
    void openSettings();

    QWidget *setupWindow() const { return setup_; }
    QWidget *aiWindow() const { return ai_; }
    QWidget *libraryWindow() const { return library_; }
    QWidget *settingsWindow() const { return settings_; }

private:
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
