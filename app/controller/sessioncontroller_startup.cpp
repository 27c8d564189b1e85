// Start-up in its fixed order, and taking up a session that ran when the app last quit.
#include "controller/sessioncontroller.h"

#include "controller/logtext.h"

#include "controller/loglabels.h"

#include "orvane/library/blocklinks.h"

#include <QPointer>

#include <filesystem>

namespace orvane::app {

namespace {

std::filesystem::path fileIn(const QString &folder, const char *name) {
    return std::filesystem::path(folder.toStdString()) / name;
}

AppLog &required(AppLog *log) {
    if (!log)
        qFatal("SessionController: the environment names no log");
    return *log;
}

} // namespace

SessionController::SessionController(Adapters adapters, Environment environment, QObject *parent)
    : QObject(parent), a_(adapters), env_(std::move(environment)), logger_(required(env_.log)),
      engine_(DeviceKind::mac, env_.makeID),
      now_(env_.clock()), stateStore_{JSONStore<SessionState>(fileIn(env_.dataFolder, "state.json"),
                                                              env_.writeFile)},
      profileStore_{JSONStore<std::vector<Profile>>(fileIn(env_.dataFolder, "profiles.json"),
                                                    env_.writeFile)},
      routineStore_{JSONStore<std::vector<Routine>>(fileIn(env_.dataFolder, "routines.json"),
                                                    env_.writeFile)},
      logStore_{JSONStore<SessionLog>(fileIn(env_.dataFolder, "log.json"), env_.writeFile)},
      attemptStore_{JSONStore<std::vector<BlockedAttempt>>(fileIn(env_.dataFolder, "attempts.json"),
                                                           env_.writeFile)},
      settingsStore_{
          JSONStore<SessionSettings>(fileIn(env_.dataFolder, "settings.json"), env_.writeFile)} {
    // What saves killed half-way in an earlier run left goes first, whether or not this run
    // saves the file; on the store's thread, before any save.
    for (const std::filesystem::path *file :
         {&stateStore_.store.url(), &profileStore_.store.url(), &routineStore_.store.url(),
          &logStore_.store.url(), &attemptStore_.store.url(), &settingsStore_.store.url()})
        saves_.removeStaleTemporaryFiles(
            *file, [this](const std::filesystem::path &f, const Result<std::size_t> &removed) {
                noteCleanup(f, removed);
            });

    // The six files, each falling back to its default.
    state_ = load(stateStore_).value_or(SessionState::idle());
    profiles_ = load(profileStore_).value_or(std::vector<Profile>{});
    routines_ = load(routineStore_).value_or(std::vector<Routine>{});
    if (env_.runLogRead)
        readLogElsewhere();
    else
        log_ = load(logStore_).value_or(SessionLog{});
    attempts_ = load(attemptStore_).value_or(std::vector<BlockedAttempt>{});
    settings_ = load(settingsStore_).value_or(SessionSettings{});

    logger_.info(LogArea::store, QStringLiteral("Data folder: ") + env_.dataFolder);
    loaded_ = {logLabel(state_.phase), profiles_.size(), routines_.size(), attempts_.size()};
    // A log read elsewhere is counted when it is taken up.
    if (!logRead_.valid())
        logLoaded();

    installStarterLibraryIfNeeded();

    // The saved selection, else the first timeline.
    std::optional<Uuid> selection;
    if (auto saved = Uuid::parse(
            env_.defaults->value(QStringLiteral("selectedRoutine")).toString().toStdString()))
        for (const Routine &r : routines_)
            if (r.id == *saved)
                selection = r.id;
    if (!selection && !routines_.empty())
        selection = routines_.front().id;
    setSelectedRoutineID(selection);
    if (auto r = selectedRoutine(); r && selection)
        logger_.info(LogArea::session, QStringLiteral("Selected timeline: ") + quotedName(r->name) +
                                           QStringLiteral(" (") +
                                           QString::number(static_cast<qint64>(r->steps.size())) +
                                           QStringLiteral(" steps)"));
    else
        logger_.info(LogArea::session, QStringLiteral("Selected timeline: none"));

    // Blocked tries reach us through the event loop; the guard may outlive us.
    a_.guard->setOnBlocked([self = QPointer<SessionController>(this)](const BlockedTry &blocked) {
        if (self)
            QMetaObject::invokeMethod(
                self,
                [self, blocked] {
                    if (self)
                        self->showBlockedNotice(blocked);
                },
                Qt::QueuedConnection);
    });

    // Every step linked to a block, and every step up to date with its block, so a block edited
    // while the app was not running shows its new minutes and name in every timeline.
    std::vector<Routine> linked;
    linked.reserve(routines_.size());
    for (const Routine &r : routines_)
        linked.push_back(linkedToBlocks(r));
    followBlocks(linked, profiles_);
    setRoutines(std::move(linked));

    // Both written at every launch, so the files hold the links and updates made above.
    persist(profileStore_, profiles_);
    persist(routineStore_, routines_);
}

void SessionController::startUp() {
    if (started_)
        return;
    started_ = true;
    startClock();
    a_.idle->setEventListener(
        [self = QPointer<SessionController>(this)](const SessionEvent &event) {
            if (self)
                QMetaObject::invokeMethod(
                    self,
                    [self, event] {
                        if (self)
                            self->send(event);
                    },
                    Qt::QueuedConnection);
        });
    restoreAfterLaunch();
}

SessionController::~SessionController() {
    // A log still being read is taken up first: the read's call back must find us, and a
    // broken file is set aside whenever the app quits.
    awaitLog();
    // The adapters live on; they must not call back into a controller that is gone.
    a_.guard->setOnBlocked({});
    a_.idle->setEventListener({});
    a_.verifier->setProgressListener({});
}

void SessionController::logLoaded() {
    logger_.info(
        LogArea::store,
        QStringLiteral("Loaded: state ") + loaded_.phase + QStringLiteral(", ") +
            QString::number(static_cast<qint64>(loaded_.blocks)) + QStringLiteral(" blocks, ") +
            QString::number(static_cast<qint64>(loaded_.timelines)) +
            QStringLiteral(" timelines, ") + QString::number(static_cast<qint64>(log_.size())) +
            QStringLiteral(" log entries, ") +
            QString::number(static_cast<qint64>(loaded_.attempts)) +
            QStringLiteral(" blocked tries"));
}

void SessionController::restoreAfterLaunch() {
    // Carried out as effects, not sent as an event: taking a session up again changes nothing
    // in it, so there is no event line and nothing to save.
    const std::vector<Effect> effects = engine_.relaunch(state_, now_);
    if (effects.empty())
        return;
    logger_.warn(LogArea::session, QStringLiteral("Relaunched during ") +
                                       quotedName(state_.config->name) + QStringLiteral(" in ") +
                                       logLabel(state_.phase) +
                                       QStringLiteral(": restoring blocking and break"));
    run(effects);
    send(ev::Tick{});
}

} // namespace orvane::app
