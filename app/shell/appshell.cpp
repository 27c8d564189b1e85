#include "shell/appshell.h"

#include "content/appinfo.h"
#include "controller/sessioncontroller.h"
#include "platform/apps/installedapps.h"
#include "platform/dbus/orvaneservice_dbus.h"
#include "platform/log/launchlog.h"
#include "platform/log/logdescribe.h"
#include "platform/ports/filereveal.h"
#include "platform/ports/instanceclaim.h"
#include "platform/ports/windowsystem.h"
#include "platform/services/quitsignals.h"
#include "platform/xdg/autostart_xdg.h"
#include "platform/xdg/xdgfolders.h"
#include "shell/applanguage.h"
#include "shell/intents.h"
#include "shell/menubarlabel.h"
#include "shell/popover/popoverwindow.h"
#include "shell/shellwindows.h"
#include "shell/statusmenu.h"
#include "shell/trayicon.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSystemTrayIcon>
#include <QThreadPool>

#include <atomic>
#include <chrono>

namespace orvane::app {
namespace {

// Qt's own warnings go to stderr only; the app log keeps a copy so a report holds them too.
std::atomic<AppLog *> messageLog{nullptr};
QtMessageHandler previousHandler = nullptr;

void copyQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (AppLog *log = messageLog.load(); log && type != QtDebugMsg && type != QtInfoMsg) {
        const LogType level = type == QtWarningMsg ? LogType::defaultLevel : LogType::error;
        log->write(level, LogArea::app, QStringLiteral("Qt: ") + message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

QString folderBelow(const std::optional<QString> &base, const QString &fallback) {
    return (base ? *base : QDir::homePath() + fallback) + QStringLiteral("/Orvane");
}

} // namespace

AppShell::AppShell(InstanceClaim &claim, OrvaneServiceBus *service, WallClock clock,
                   QObject *parent)
    : QObject(parent), claim_(claim), service_(service),
      clock_(clock ? std::move(clock) : WallClock(&systemNow)) {
    answerSignals();
    openSettingsAndLog();
    makeSession();
    showTrayIcon();
    const bool setupDone = settings_->value(QStringLiteral("onboardingDone"), false).toBool();
    makeServices(setupDone);
    // Every hook before the tray, the menu or a D-Bus request can reach them.
    makeWindows();
    makeMenu();
    goLive(setupDone);
}

void AppShell::answerSignals() {
    // A signal that comes while the shell is still being built is answered once the event
    // loop runs, when everything below exists. It quits as the user's Quit does, but is not
    // asked first: a logout ends the session whatever runs, even a strict timeline, which is
    // saved and goes on at the next launch.
    signals_ = std::make_unique<QuitSignals>([this](int signal) {
        log_->info(LogArea::app,
                   QStringLiteral("Signal %1: quitting").arg(QString::number(signal)));
        quit();
    });
}

void AppShell::openSettingsAndLog() {
    // Settings first: everything below reads them.
    settings_ =
        std::make_unique<QSettings>(folderBelow(userConfigFolder(), QStringLiteral("/.config")) +
                                        QStringLiteral("/Orvane.conf"),
                                    QSettings::IniFormat);

    // The catalogue before any text is made, so the first words are already in the language.
    const QString language = AppLanguage::use(catalogue_, *settings_);

    log_ = std::make_unique<AppLog>(AppLog::defaultFolder());
    LaunchLog::Facts facts = LaunchLog::currentFacts();
    facts.appLanguage = language;
    // The run marker goes to the disk once the icon is shown (afterIconShown()).
    LaunchLog::header(*log_, *settings_, facts);
    LaunchLog::installTerminateHandler(*log_);
    log_->info(LogArea::app, QStringLiteral("One instance held through the ") + claim_.means());

    messageLog.store(log_.get());
    previousHandler = qInstallMessageHandler(&copyQtMessage);
}

void AppShell::makeSession() {
    moods_ = std::make_unique<MoodVariety>(*settings_, MoodVariety::Draw{},
                                           MoodVariety::Keep::untilFlushed);
    const auto firstDay = std::chrono::weekday{static_cast<unsigned>(QLocale().firstDayOfWeek())};
    Result<Calendar> calendar = Calendar::current(firstDay);
    if (!calendar)
        log_->warn(LogArea::app,
                   QStringLiteral("The time zone cannot be read; days are counted in UTC: ") +
                       Log::describe(calendar.error()));
    SessionController::Environment env;
    env.dataFolder = folderBelow(userDataFolder(), QStringLiteral("/.local/share"));
    env.defaults = settings_.get();
    env.clock = clock_;
    env.calendar = calendar ? *calendar : Calendar::utc(firstDay);
    env.moods = moods_.get();
    env.log = log_.get();
    // A long log is read beside the start-up: the tray icon needs only the session's state.
    env.runLogRead = [](std::function<void()> read) {
        QThreadPool::globalInstance()->start(std::move(read));
    };
    wiring_ = wireSession(std::move(env));
}

void AppShell::showTrayIcon() {
    // Its menu and tooltip come with goLive(); until the event loop runs nobody can click it.
    tray_ = std::make_unique<TrayIcon>(nullptr);
    tray_->showIcon(MenuBarLabel::of(wiring_.session->state(), wiring_.session->now()));
    // The tray takes the icon in while the rest of the shell is built.
    sendQueuedWindowRequests();
}

void AppShell::makeServices(bool setupDone) {
    loginItem_ = std::make_unique<XdgAutostart>(XdgAutostart::defaultFolder(),
                                                QCoreApplication::applicationFilePath());
    log_->info(LogArea::app, QStringLiteral("Launched: setup done ") +
                                 (setupDone ? QStringLiteral("true") : QStringLiteral("false")) +
                                 QStringLiteral(", launch at login ") +
                                 loginItemWord(loginItem_->status()));

    // The model server is asked at start-up when an address is set; never without one.
    timers_ = std::make_unique<QtTimers>();
    modelServer_ = std::make_unique<ModelServerStatus>(*settings_, *timers_);
    modelServer_->start();
    reveal_ = makeFileReveal(*log_);
}

void AppShell::makeWindows() {
    SessionController &session = *wiring_.session;
    // The setup's AI choices follow the model server's status; its sheet is the builder.
    setupAI_ = std::make_unique<SetupAI>(
        SetupAIHooks{[this] { return modelServer_->status() == AIStatus::ready; },
                     [this] { modelServer_->requestProbe(); },
                     [this](QWidget *over, std::function<void(std::optional<Routine>)> done) {
                         windows_->openBuilderSheet(over, std::move(done));
                     }});
    connect(modelServer_.get(), &ModelServerStatus::statusChanged, setupAI_.get(),
            &SetupAI::statusChanged);
    // The apps a block can choose, scanned afresh each time an apps grid or the setup asks.
    const auto scanApps = [this]() -> std::vector<InstalledApp> {
        const PlatformAdapters &platform = wiring_.platform;
        if (!platform.installedApps || !platform.guard.guard)
            return {};
        return platform.installedApps->installedApps(platform.guard.guard->workspace());
    };
    windows_ = std::make_unique<ShellWindows>(ShellWindows::Context{
        .session = session,
        .log = *log_,
        .settings = SettingsView::Context{settings_.get(), loginItem_.get(), log_.get(),
                                          LanguageMenu::Context{
                                              settings_.get(), log_.get(),
                                              [this] { requestQuit(QStringLiteral("language")); },
                                              AppLanguage::detachedStarter(), QString()},
                                          [this] { modelServer_->settingsChanged(); }},
        .installedApps = scanApps,
        .builder = {*modelServer_, *settings_, *timers_},
        .setupAI = setupAI_.get(),
        .library = LibraryContext{scanApps, wiring_.mediaFolder},
    });
    session.showSetup = [this](SetupMode mode) { windows_->showSetup(mode); };
    session.showAIBuilder = [this] { windows_->showAIBuilder(); };
    session.openLibrary = [this] { windows_->openLibrary(); };
    session.openSettings = [this](SettingsSection section) { windows_->openSettings(section); };
    intents_ = std::make_unique<Intents>(session, clock_);
    intents_->onShowPopover = [this] { showPopover(); };
}

void AppShell::makePopover() {
    // Without a tray there is no icon to open it from: it is a plain titled window instead.
    popover_ = std::make_unique<Popover>(
        *wiring_.session, *moods_, [this] { windows_->openLibrary(); },
        !QSystemTrayIcon::isSystemTrayAvailable());
    connect(popover_.get(), &Popover::settingsRequested, this,
            [this] { windows_->openSettings(); });
    connect(popover_.get(), &Popover::quitRequested, this,
            [this] { requestQuit(QStringLiteral("popover")); });
}

Popover &AppShell::popover() {
    if (!popover_)
        makePopover();
    return *popover_;
}

void AppShell::makeMenu() {
    SessionController &session = *wiring_.session;
    // Built by dressTray(), or as it first opens.
    menu_ = std::make_unique<StatusMenu>(session, *log_, clock_, StatusMenu::FirstBuild::whenAsked);
    menu_->openPopover = [this] { showPopover(); };
    menu_->openSettings = [this] { windows_->openSettings(); };
    menu_->revealFile = [this](const QString &path) { reveal_->reveal(path); };
    menu_->quit = [this] { requestQuit(QStringLiteral("tray menu")); };
}

void AppShell::goLive(bool setupDone) {
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AppShell::finish);

    tray_->setMenu(menu_->menu());
    connect(tray_.get(), &TrayIcon::leftClicked, this, &AppShell::togglePopover);
    for (auto signal : {&SessionController::stateChanged, &SessionController::nowChanged,
                        &SessionController::selectedRoutineIDChanged,
                        &SessionController::routinesChanged, &SessionController::profilesChanged})
        connect(wiring_.session.get(), signal, this, &AppShell::updateTray);
    if (service_)
        service_->setService(intents_.get());

    // An icon in a window of its own is painted before its menu and tooltip are set in a
    // font: the first text laid out fills Qt's font database, which takes longer than the
    // rest of the start. Nobody can open the menu before the event loop runs, and it builds
    // itself as it opens. A D-Bus tray reads the tooltip as soon as it can ask: it gets it at
    // once.
    if (!tray_->hasIconWindow())
        dressTray();
    if (!tray_->trayAvailable()) {
        log_->info(LogArea::ui, QStringLiteral("No system tray: the popover opens as a window"));
        showPopover();
    }
    if (!setupDone)
        windows_->showSetup(SetupMode::welcome);
    tray_->afterShown([this] { afterIconShown(); }, std::chrono::seconds(1));
}

void AppShell::afterIconShown() {
    // A quit that came first has already written the marker's end.
    if (finished_)
        return;
    dressTray();
    LaunchLog::markRunning(*settings_);
    // Ready before the first click can come, without holding up the icon.
    popover();
}

void AppShell::dressTray() {
    if (trayDressed_)
        return;
    trayDressed_ = true;
    QApplication::setWindowIcon(appIcon());
    menu_->refresh();
    updateTray();
}

AppShell::~AppShell() {
    // Calls from now on are answered "not running".
    if (service_)
        service_->setService(nullptr);
    finish();
    tray_.reset();
    menu_.reset();
    popover_.reset();
    windows_.reset();
    messageLog.store(nullptr);
    qInstallMessageHandler(previousHandler);
}

bool AppShell::canQuit() const {
    return app::canQuit(wiring_.session->state());
}

void AppShell::requestQuit(const QString &how) {
    if (!canQuit()) {
        log_->info(LogArea::app, QStringLiteral("Quit refused (") + how +
                                     QStringLiteral("): a strict timeline is running"));
        return;
    }
    log_->info(LogArea::app, QStringLiteral("Quit (") + how + QStringLiteral(")"));
    quit();
}

void AppShell::quit() {
    // Qt's quit asks the windows to close in no fixed order and is dropped when one refuses
    // and stays on screen: one such window kept the whole process running after the quit had
    // been decided. Each window gets its close here, and one that stays is taken off the
    // screen, so Qt's quit then finds nothing in its way; finish() runs from aboutToQuit.
    QApplication::closeAllWindows();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->hide();
    QCoreApplication::quit();
}

bool AppShell::relaunch(const QString &program) {
    const QFileInfo file(program);
    if (!file.isFile() || !file.isExecutable()) {
        log_->error(LogArea::app, QStringLiteral("Relaunch: ") + program +
                                      QStringLiteral(" is no program that can be started; "
                                                     "Orvane keeps running"));
        return false;
    }
    if (!AppLanguage::startRelaunch(file.absoluteFilePath(), *log_))
        return false;
    log_->info(LogArea::app, QStringLiteral("Relaunching"));
    quit();
    return true;
}

void AppShell::showPopover() {
    popover().showNear(tray_ ? tray_->anchor() : std::nullopt);
}

void AppShell::togglePopover() {
    popover().toggleNear(tray_ ? tray_->anchor() : std::nullopt);
}

void AppShell::updateTray() {
    const StatusMenuFacts facts = menu_->facts();
    tray_->show(MenuBarLabel::of(facts.state, wiring_.session->now()), statusMenuHeader(facts));
}

void AppShell::finish() {
    if (finished_)
        return;
    finished_ = true;
    // A running timeline is left as it is: its state is saved and the next launch goes on.
    wiring_.session->flushSavesForQuit();
    // The scenes shown in this run, saved with the settings below.
    moods_->flush();
    LaunchLog::end(*log_, *settings_);
}

} // namespace orvane::app
