/*
 * Picks a backend for each service from the display server, the buses and the audio devices it
 * finds, then wires their signals together. makePlatformServices builds the idle monitor first,
 * since that step also creates the login watcher whose wake signal is later tied to the notifier.
 * Lock, sleep and screen saver signals turn into away() and back() calls on the monitor. The log
 * and the settings are captured by reference in callbacks that live on after these calls, so both
 * must outlive the returned services.
 */
#include "platform/servicesfactory.h"

#include "platform/dbus/idletimesource_dbus.h"
#include "platform/dbus/logindwatcher_dbus.h"
#include "platform/dbus/notificationsink_dbus.h"
#include "platform/dbus/screensaverwatcher_dbus.h"
#include "platform/guard/guardfactory.h"
#include "platform/null/idletimesource_null.h"
#include "platform/null/notificationsink_null.h"
#include "platform/null/soundoutput_null.h"
#include "platform/sound/deferredsoundoutput.h"
#include "platform/wayland/idletimesource_wayland.h"
#include "platform/x11/idletimesource_x11.h"
#include "widgets/mediamodule.h"

#include <QDBusConnection>
#include <QSettings>

#include <chrono>

namespace orvane::app {

namespace {

// Hands the login watcher back through `logindOut`, because the caller has to connect it to a
// notifier that does not exist yet.
std::unique_ptr<IdleMonitor> makeIdleMonitor(AppLog &log, LogindWatcher *&logindOut) {
    QDBusConnection session = QDBusConnection::sessionBus();
    // The order of insertion is the order of preference: the display server's own source comes
    // first, the bus services after it.
    std::vector<std::unique_ptr<IdleTimeSource>> sources;
    X11IdleTimeSource *x11 = nullptr;
    // Under Wayland the X server sees only input to X clients: its idle count would rise
    // while the user types into any other window.
    if (!GuardEnvironment::fromProcess().wayland) {
        if (auto source = X11IdleTimeSource::open()) {
            // Taken before the move: moving the unique_ptr leaves the object at the same address,
            // so the pointer stays good for the connection made below.
            x11 = source.get();
            sources.push_back(std::move(source));
        }
    } else if (auto source = WaylandIdleTimeSource::open()) {
        // The compositor sees all input (KWin, wlroots desktops).
        sources.push_back(std::move(source));
    }
    if (session.isConnected()) {
        sources.push_back(std::make_unique<DBusIdleTimeSource>(
            session, DBusIdleTimeSource::Service::mutterIdleMonitor));
        sources.push_back(std::make_unique<DBusIdleTimeSource>(
            session, DBusIdleTimeSource::Service::freedesktopScreenSaver));
    }
    std::unique_ptr<IdleTimeSource> source;
    // Reached empty only when the display server gave no source and the session bus is not
    // connected.
    if (sources.empty())
        source = std::make_unique<NullIdleTimeSource>();
    else
        source = std::make_unique<FallbackIdleTimeSource>(std::move(sources));
    // The name has to be read here, since the next step moves `source` into the monitor.
    log.info(LogArea::idle, QStringLiteral("Idle time from ") + source->name());

    auto monitor = std::make_unique<IdleMonitor>(std::move(source), systemNow, log);
    // `m` is also the context object of each connection below, so Qt drops them when the monitor
    // is destroyed and no lambda runs on a dead pointer.
    IdleMonitor *m = monitor.get();
    if (x11)
        QObject::connect(x11, &X11IdleTimeSource::screenSaverActivated, m,
                         [m] { m->away(AwayReason::screenSleeps); });

    auto *screenSaver = new ScreenSaverWatcher(session, m);
    QObject::connect(screenSaver, &ScreenSaverWatcher::locked, m,
                     [m] { m->away(AwayReason::screenLocked); });
    QObject::connect(screenSaver, &ScreenSaverWatcher::unlocked, m,
                     [m] { m->back(BackReason::screenUnlocked); });

    auto *logind = new LogindWatcher(QDBusConnection::systemBus(), log, m);
    logindOut = logind;
    QObject::connect(logind, &LogindWatcher::goingToSleep, m,
                     [m] { m->away(AwayReason::computerSleeps); });
    QObject::connect(logind, &LogindWatcher::wokeUp, m, [m] { m->back(BackReason::computerWoke); });
    // The screen saver watcher reports locks too, so one lock can reach the monitor twice with the
    // same reason.
    QObject::connect(logind, &LogindWatcher::locked, m, [m] { m->away(AwayReason::screenLocked); });
    QObject::connect(logind, &LogindWatcher::unlocked, m,
                     [m] { m->back(BackReason::screenUnlocked); });
    return monitor;
}

std::unique_ptr<Notifier> makeNotifier(AppLog &log) {
    QDBusConnection session = QDBusConnection::sessionBus();
    std::unique_ptr<NotificationSink> sink;
    // Decided once: a session bus that is missing now leaves the null sink in place for the
    // notifier's whole life.
    if (session.isConnected())
        sink = std::make_unique<DBusNotificationSink>(session);
    else
        sink = std::make_unique<NullNotificationSink>(log);
    return std::make_unique<Notifier>(std::move(sink), systemNow, log);
}

std::unique_ptr<SoundPlayer> makeSoundPlayer(const QString &mediaFolder, const QSettings &settings,
                                             AppLog &log) {
    // Without the media module there is nothing to play on, as without a sound device.
    auto output = std::make_unique<DeferredSoundOutput>([&log]() -> std::unique_ptr<SoundOutput> {
        // Runs at the first load of a sound, not while the services are built, so the audio device
        // is looked for only then.
        const MediaModule *media = MediaModule::ofThisProgram();
        if (media && media->hasAudioOutput())
            return std::unique_ptr<SoundOutput>(media->newSoundOutput(
                [&log](const QString &line) { log.warn(LogArea::sound, line); }));
        return std::make_unique<NullSoundOutput>(log);
    });
    return std::make_unique<SoundPlayer>(
        std::move(output), mediaFolder,
        [&settings](const QString &key) { return settings.value(key); });
}

} // namespace

PlatformServices makePlatformServices(const QString &mediaFolder, const QSettings &settings,
                                      AppLog &log) {
    PlatformServices services;
    // Set by makeIdleMonitor. The monitor's own wokeUp connection is made there, before the
    // notifier's, so with direct connections back() runs ahead of checkDue().
    LogindWatcher *logind = nullptr;
    services.idleMonitor = makeIdleMonitor(log, logind);
    services.notifier = makeNotifier(log);
    services.soundPlayer = makeSoundPlayer(mediaFolder, settings, log);
    // Waking from sleep: whatever fell due while the computer slept is shown now.
    QObject::connect(logind, &LogindWatcher::wokeUp, services.notifier.get(), &Notifier::checkDue);
    return services;
}

} // namespace orvane::app
