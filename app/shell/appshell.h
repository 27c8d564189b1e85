#pragma once

#include "content/moodvariety.h"
#include "content/translationcatalogue.h"
#include "content/wallclock.h"
#include "platform/ai/modelserverstatus.h"
#include "platform/log/applog.h"
#include "setup/setupai.h"
#include "shell/sessionwiring.h"

#include <QObject>
#include <QSettings>

#include <functional>
#include <memory>
#include <optional>

namespace orvane::app {

class FileRevealPort;
class InstanceClaim;
class Intents;
class LoginItem;
class OrvaneServiceBus;
class PopoverWindow;
class QuitSignals;
class SessionController;
class ShellWindows;
class StatusMenu;
class TrayIcon;

// The popover the shell hosts.
using Popover = PopoverWindow;

// The composition root: builds the settings, the catalogue, the log, the adapters and the one
// controller in that order, shows the tray icon, wires every hook, then puts the tray's menu
// and the D-Bus requests live; the run marker's sync and the popover follow once the tray has
// taken the icon in. Build it on the GUI thread after the QApplication and after the instance
// claim; it lives until the process ends.
class AppShell final : public QObject {
    Q_OBJECT

public:
    // Without a clock, the wall clock.
    // `service` (may be null) is the command service's object on the bus; the shell serves it
    // once every hook is set.
    AppShell(InstanceClaim &claim, OrvaneServiceBus *service, WallClock clock = {},
             QObject *parent = nullptr);
    ~AppShell() override;

    // False while a strict timeline runs: the one answer for every way a user quits (a
    // logout's signal is not asked).
    bool canQuit() const;
    // Quits unless canQuit() refuses; the log names `how` ("tray menu", …) either way.
    void requestQuit(const QString &how);
    // Starts a fresh copy of `program` that takes over once this one has quit (it waits for the
    // name), then quits. When the copy cannot be started this one logs why and keeps running:
    // the session and its guard are never lost. False when nothing was started.
    bool relaunch(const QString &program);
    // Opens the popover near the tray icon, or as a window when there is no tray.
    void showPopover();
    void togglePopover();

    SessionController &session() { return *wiring_.session; }
    AppLog &log() { return *log_; }
    TrayIcon &tray() { return *tray_; }
    StatusMenu &statusMenu() { return *menu_; }
    // Built on first use, or soon after the tray icon is up, whichever comes first.
    Popover &popover();
    ShellWindows &windows() { return *windows_; }
    // The one model server status, for every window that shows it.
    ModelServerStatus &modelServerStatus() { return *modelServer_; }

private:
    // The sections of the construction, in the order they run.
    void answerSignals();
    void openSettingsAndLog();
    void makeSession();
    // The icon needs only the session's state; the rest of the shell follows behind it.
    void showTrayIcon();
    void makeServices(bool setupDone);
    void makeWindows();
    void makeMenu();
    // The popover's window and the fonts it lays out are the largest part of the start-up;
    // nobody sees it before a click, so the tray icon does not wait for it.
    void makePopover();
    void goLive(bool setupDone);
    // What waits for the icon to be in the tray: its menu and tooltip (unless dressed at
    // once), the run marker's trip to the disk and the popover.
    void afterIconShown();
    // The menu's first build, the tooltip and the windows' icon; once.
    void dressTray();

    // The one way out once a quit is decided: every window closes and the process ends,
    // whatever is open. What must be done before the end hangs on aboutToQuit (finish()).
    void quit();
    void updateTray();
    // Saves what is pending and writes the quit marker; once, at aboutToQuit or destruction.
    void finish();

    InstanceClaim &claim_;
    OrvaneServiceBus *service_;
    WallClock clock_;
    std::unique_ptr<QuitSignals> signals_;
    std::unique_ptr<QSettings> settings_;
    TranslationCatalogue catalogue_;
    std::unique_ptr<AppLog> log_;
    std::unique_ptr<MoodVariety> moods_;
    SessionWiring wiring_;
    std::unique_ptr<FileRevealPort> reveal_;
    std::unique_ptr<LoginItem> loginItem_;
    std::unique_ptr<Intents> intents_;
    std::unique_ptr<QtTimers> timers_;
    std::unique_ptr<ModelServerStatus> modelServer_;
    std::unique_ptr<SetupAI> setupAI_;
    std::unique_ptr<ShellWindows> windows_;
    std::unique_ptr<Popover> popover_;
    std::unique_ptr<StatusMenu> menu_;
    std::unique_ptr<TrayIcon> tray_;
    bool finished_ = false;
    bool trayDressed_ = false;
};

} // namespace orvane::app
