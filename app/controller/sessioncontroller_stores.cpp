// Reading and saving the six files, and the tracked values' writes.
#include "controller/sessioncontroller.h"

#include "controller/logtext.h"

#include "platform/log/logdescribe.h"

#include "orvane/store/setaside.h"

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <system_error>

namespace orvane::app {

namespace {

// Reads and writes the controller's data files and holds the setters that announce changes. A read
// goes through take, which sets a broken file aside and freezes its store if even that fails;
// persist then skips a frozen store. Saves are handed to the queue with a copy of the value, their
// reports come back under a mutex, and reportSaves logs them on the GUI thread and plans a retry
// for what is still unsaved. The log may be read elsewhere, so code that needs it must go through
// awaitLog or log() first. At quit, flushSavesForQuit gives failed files one last try within a
// time limit.
QString fileName(const std::filesystem::path &p) {
    return QString::fromStdString(p.filename().string());
}

} // namespace

template <class T> std::optional<T> SessionController::load(Store<T> &s) {
    return take(s, s.store.load());
}

// A successful read may still hold no value, which is passed on as it is. That and a failed read
// both return empty, so callers supply the default with value_or; only the failure is logged and
// sets the file aside.
template <class T>
std::optional<T> SessionController::take(Store<T> &s, Result<std::optional<T>> value) {
    if (value)
        return std::move(*value);

    const auto &url = s.store.url();
    logger_.error(LogArea::store, fileName(url) +
                                      QStringLiteral(" could not be read, starting without it: ") +
                                      Log::describe(value.error()));
    if (setAside(url).how == SetAside::How::stuck) {
        // The broken file is still in its place, so saving the default over it would destroy the
        // only copy of the data.
        s.frozen = true;
        logger_.error(LogArea::store,
                      fileName(url) + QStringLiteral(" can be neither copied nor moved aside; it "
                                                     "will not be written until the next launch"));
    }
    return std::nullopt;
}

void SessionController::readLogElsewhere() {
    // A promise cannot be copied, so the job holds it through a shared pointer and can itself be
    // copied.
    auto read = std::make_shared<std::promise<Result<std::optional<SessionLog>>>>();
    // Taken before the job is handed over, so logRead_ is valid from here on and every reader
    // knows to wait, however soon the job runs.
    logRead_ = read->get_future();
    env_.runLogRead([this, read, store = logStore_.store] {
        try {
            auto value = store.load();
            // Asked before the value is handed over: until then the destructor waits, so the
            // controller is still there to take the call.
            QMetaObject::invokeMethod(
                this, [this] { awaitLog(); }, Qt::QueuedConnection);
            read->set_value(std::move(value));
        } catch (...) {
            // Passed on to the waiting side, where logRead_.get() throws it again; without it the
            // wait would end in a broken promise error.
            read->set_exception(std::current_exception());
        }
    });
}

// Blocks until the read is finished. The get() in takeUpLog leaves the future invalid, so later
// calls return at once, and so does the queued call when a reader came first.
void SessionController::awaitLog() const {
    if (!logRead_.valid())
        return;
    // Only when it arrives changes, not what the log is: every reader gets the whole log.
    const_cast<SessionController *>(this)->takeUpLog();
}

void SessionController::takeUpLog() {
    // This replaces log_ as a whole, so an entry added before this point would be lost;
    // appendToLog therefore waits first.
    log_ = take(logStore_, logRead_.get()).value_or(SessionLog{});
    logLoaded();
}

const SessionLog &SessionController::log() const {
    awaitLog();
    return log_;
}

// Values are copied for the store's thread: all are small but the log, which is shared.
template <class T> void SessionController::persist(Store<T> &s, const T &value) {
    if constexpr (std::is_same_v<T, SessionLog>) {
        // Compared by address: only the controller's own log takes the route through persistLog,
        // which waits for a pending read. Another SessionLog is saved like the other values.
        if (&value == &log_) {
            persistLog();
            return;
        }
    }
    if (s.frozen)
        return;
    // The lambda owns copies of the store and the value, so changes made to the member after this
    // line do not touch a save under way.
    saves_.submit(s.store.url(), [store = s.store, value] { return store.save(value); });
}

void SessionController::persistLog() {
    // Must come before the frozen check, because taking up a broken log is what may freeze the
    // store.
    awaitLog();
    if (logStore_.frozen)
        return;
    // A copy shares the entries, and stays as it is while appends go on behind it.
    saves_.submit(logStore_.store.url(),
                  [store = logStore_.store, log = log_] { return store.save(log); });
}

void SessionController::appendToLog(const SessionLogEntry &entry) {
    // Behind every entry of the file, never in place of them.
    awaitLog();
    // Listeners of logChanged already see the new entry, and they run before its save is queued.
    log_.push_back(entry);
    emit logChanged();
    persistLog();
}

void SessionController::noteSaveReport(const SaveReport &report) {
    {
        // The lock covers only the list, which reportSaves empties on the GUI thread; it is
        // released before the call is queued.
        std::lock_guard lock(saveReportsMutex_);
        saveReports_.push_back(report);
    }
    // The lines are written from the GUI thread, like every line of the controller.
    QMetaObject::invokeMethod(
        this, [this] { reportSaves(); }, Qt::QueuedConnection);
}

void SessionController::noteCleanup(const std::filesystem::path &file,
                                    const Result<std::size_t> &removed) {
    // Finding nothing to remove is the normal case and stays silent; a count above zero or an
    // error is kept for the log.
    if (removed && *removed == 0)
        return;
    {
        std::lock_guard lock(saveReportsMutex_);
        cleanups_.push_back({file, removed});
    }
    QMetaObject::invokeMethod(
        this, [this] { reportSaves(); }, Qt::QueuedConnection);
}

void SessionController::reportSaves() {
    std::vector<SaveReport> reports;
    std::vector<Cleanup> cleanups;
    {
        // The lists are swapped out so that logging runs without the lock and does not hold up the
        // thread adding reports. Two reports may queue two calls: the first takes both, and the
        // second finds the lists empty.
        std::lock_guard lock(saveReportsMutex_);
        reports.swap(saveReports_);
        cleanups.swap(cleanups_);
    }
    for (const Cleanup &c : cleanups) {
        if (c.removed)
            logger_.info(
                LogArea::store,
                QStringLiteral("Removed the temporary files left by interrupted saves of ") +
                    fileName(c.file) + QStringLiteral(": ") +
                    QString::number(static_cast<qint64>(*c.removed)));
        else
            logger_.warn(LogArea::store,
                         QStringLiteral("The temporary files left by interrupted saves of ") +
                             fileName(c.file) + QStringLiteral(" cannot be removed: ") +
                             Log::describe(c.removed.error()));
    }
    for (const SaveReport &r : reports) {
        if (!r.error) {
            // Forgotten after a success, so the same message is logged again if the file fails
            // anew later.
            loggedSaveErrors_.erase(r.file);
            logger_.info(LogArea::store,
                         QStringLiteral("Saved ") + fileName(r.file) + QStringLiteral(" after ") +
                             QString::number(r.failuresInARow) +
                             (r.failuresInARow == 1 ? QStringLiteral(" failed try")
                                                    : QStringLiteral(" failed tries")));
            continue;
        }
        // A retry that fails as the try before it did adds nothing; the retry line says it.
        auto logged = loggedSaveErrors_.find(r.file);
        // If a file fails three times with messages A, A and B, the first and third are logged. A
        // first failure in a row is logged whatever was noted before.
        if (r.failuresInARow > 1 && logged != loggedSaveErrors_.end() &&
            logged->second == r.error->message)
            continue;
        loggedSaveErrors_[r.file] = r.error->message;
        logger_.error(LogArea::store, QStringLiteral("Saving ") + fileName(r.file) +
                                          QStringLiteral(" failed: ") + Log::describe(*r.error));
    }
    if (saves_.unsaved().empty()) {
        // With everything saved the count starts over, so the next failure waits the first delay
        // again, and a retry still pending is dropped.
        saveRetries_ = 0;
        saveRetryTimer_.reset();
        return;
    }
    planSaveRetry();
}

// Keeps at most one timer for all files together: while one is held, further failures wait for it.
// Once quitting has begun none is planned.
void SessionController::planSaveRetry() {
    if (quitting_ || saveRetryTimer_)
        return;
    const auto unsaved = saves_.unsaved();
    if (unsaved.empty())
        return;
    // Counted up before use, so the first retry asks for delay(1).
    ++saveRetries_;
    const Seconds delay = env_.saveRetry.delay(saveRetries_);
    QStringList names;
    for (const SaveQueue::Unsaved &u : unsaved)
        names << fileName(u.file);
    logger_.warn(LogArea::store, QStringLiteral("Saving again in ") +
                                     QString::number(delay, 'g', 4) + QStringLiteral(" s: ") +
                                     names.join(QStringLiteral(", ")));
    saveRetryTimer_ = timers().once(delay, [this] {
        // Cleared first, because planSaveRetry returns early for as long as a timer is held.
        saveRetryTimer_.reset();
        // The newest value of each, which may be newer than the one that failed; what comes of
        // it plans the next retry.
        for (const SaveQueue::Unsaved &u : saves_.unsaved())
            persistAgain(u.file);
    });
}

// Finds the store by its path and saves the member's present value, not the one that failed. A
// path that belongs to none of the stores does nothing.
void SessionController::persistAgain(const std::filesystem::path &file) {
    if (file == stateStore_.store.url())
        persist(stateStore_, state_);
    else if (file == profileStore_.store.url())
        persist(profileStore_, profiles_);
    else if (file == routineStore_.store.url())
        persist(routineStore_, routines_);
    else if (file == logStore_.store.url())
        persistLog();
    else if (file == attemptStore_.store.url())
        persist(attemptStore_, attempts_);
    else if (file == settingsStore_.store.url())
        persist(settingsStore_, settings_);
}

// Timers from the environment are used but not owned; otherwise the controller's own are created
// on first use and kept.
Timers &SessionController::timers() {
    if (env_.timers)
        return *env_.timers;
    if (!ownTimers_)
        ownTimers_ = std::make_unique<QtTimers>();
    return *ownTimers_;
}

// Waits without a time limit, then logs the reports directly instead of leaving them to the queued
// calls.
void SessionController::waitForPendingSaves() {
    awaitLog();
    saves_.waitUntilIdle();
    reportSaves();
}

void SessionController::flushSavesForQuit(Seconds limit) {
    awaitLog();
    // Set before any report is handled, so that reportSaves below cannot plan a retry that would
    // fire during the quit.
    quitting_ = true;
    saveRetryTimer_.reset();
    // A limit of 10 stays 10, 7200 becomes 3600, and a negative one becomes 0, which waits for
    // nothing.
    const Seconds bounded = limit > 0 ? std::min(limit, 3600.0) : 0.0;
    // One deadline serves both waits: if the first uses 2 of 5 seconds, the second has 3 left. The
    // steady clock keeps it unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(bounded));
    // What is under way first, so the files that failed are known; then each of those once
    // more, with its newest value.
    bool idle = saves_.waitUntilIdle(deadline);
    // If the first wait ran out of time, no further saves are queued, since they could not be
    // waited for.
    if (idle) {
        for (const SaveQueue::Unsaved &u : saves_.unsaved())
            persistAgain(u.file);
        idle = saves_.waitUntilIdle(deadline);
    }
    // Called directly, because the event loop may not run the queued calls any more.
    reportSaves();
    for (const SaveQueue::Unsaved &u : saves_.unsaved())
        logger_.error(LogArea::store, QStringLiteral("Quitting with ") + fileName(u.file) +
                                          QStringLiteral(" not saved; its latest changes are "
                                                         "lost: ") +
                                          Log::describe(u.error));
    if (!idle)
        for (const std::filesystem::path &f : saves_.underWay())
            logger_.error(LogArea::store,
                          QStringLiteral("Quitting while ") + fileName(f) +
                              QStringLiteral(" is still being saved, after waiting ") +
                              QString::number(bounded, 'g', 4) +
                              QStringLiteral(" s; it may not reach the disk"));
}

// The template bodies live in this file, while other files of the class call load and persist;
// these lines create the versions they link against. A store of a new type needs its own pair
// here.
template std::optional<SessionState> SessionController::load(Store<SessionState> &);
template std::optional<std::vector<Profile>> SessionController::load(Store<std::vector<Profile>> &);
template std::optional<std::vector<Routine>> SessionController::load(Store<std::vector<Routine>> &);
template std::optional<SessionLog> SessionController::load(Store<SessionLog> &);
template std::optional<std::vector<BlockedAttempt>>
SessionController::load(Store<std::vector<BlockedAttempt>> &);
template std::optional<SessionSettings> SessionController::load(Store<SessionSettings> &);
template void SessionController::persist(Store<SessionState> &, const SessionState &);
template void SessionController::persist(Store<std::vector<Profile>> &,
                                         const std::vector<Profile> &);
template void SessionController::persist(Store<std::vector<Routine>> &,
                                         const std::vector<Routine> &);
template void SessionController::persist(Store<SessionLog> &, const SessionLog &);
template void SessionController::persist(Store<std::vector<BlockedAttempt>> &,
                                         const std::vector<BlockedAttempt> &);
template void SessionController::persist(Store<SessionSettings> &, const SessionSettings &);

// ---- Tracked writes: observers hear of a write only when the value changed.

namespace {
// Returns whether the member changed, which the setters below use to decide on their signal. The
// assignment comes first, so a listener that reads the member gets the new value.
template <class T> bool assignIfChanged(T &member, T value) {
    if (member == value)
        return false;
    member = std::move(value);
    return true;
}
} // namespace

void SessionController::setState(SessionState s) {
    if (assignIfChanged(state_, std::move(s)))
        emit stateChanged();
}
void SessionController::setProfiles(std::vector<Profile> p) {
    if (assignIfChanged(profiles_, std::move(p)))
        emit profilesChanged();
}
void SessionController::setRoutines(std::vector<Routine> r) {
    if (assignIfChanged(routines_, std::move(r)))
        emit routinesChanged();
}
void SessionController::setAttempts(std::vector<BlockedAttempt> a) {
    if (assignIfChanged(attempts_, std::move(a)))
        emit attemptsChanged();
}
void SessionController::setStartStep(std::int64_t step) {
    if (assignIfChanged(startStep_, std::move(step)))
        emit startStepChanged();
}
void SessionController::setDailyGoal(std::int64_t goal) {
    if (assignIfChanged(dailyGoal_, std::move(goal)))
        emit dailyGoalChanged();
}
void SessionController::setNow(Date now) {
    if (assignIfChanged(now_, std::move(now)))
        emit nowChanged();
}
void SessionController::setMovementProgress(double p) {
    if (assignIfChanged(movementProgress_, std::move(p)))
        emit movementProgressChanged();
}
void SessionController::setLibraryTab(LibraryTab tab) {
    if (assignIfChanged(libraryTab_, std::move(tab)))
        emit libraryTabChanged();
}
void SessionController::setRoutineToShow(std::optional<Uuid> id) {
    if (assignIfChanged(routineToShow_, std::move(id)))
        emit routineToShowChanged();
}
void SessionController::setBlockToShow(std::optional<Uuid> id) {
    if (assignIfChanged(blockToShow_, std::move(id)))
        emit blockToShowChanged();
}

void SessionController::setSettings(const SessionSettings &settings) {
    // Compared before the assignment, which would make both sides equal. Only the signal depends
    // on the result; the settings are saved on every call.
    const bool changed = !(settings_ == settings);
    settings_ = settings;
    if (changed)
        emit settingsChanged();
    persist(settingsStore_, settings_);
}

void SessionController::setSelectedRoutineID(std::optional<Uuid> id) {
    // The member and the stored setting are compared separately. At launch the member goes from
    // empty to the saved ID and signals a change, while the stored text already matches and is not
    // written.
    const bool changed = selectedRoutineID_ != id;
    selectedRoutineID_ = id;
    // Only a change is written: each write rewrites the settings file and waits for the disk,
    // and every launch sets the selection it read.
    const QString key = QStringLiteral("selectedRoutine");
    if (id) {
        const QString value = QString::fromStdString(id->toString());
        if (env_.defaults->value(key).toString() != value)
            env_.defaults->setValue(key, value);
    } else if (env_.defaults->contains(key)) {
        env_.defaults->remove(key);
    }
    if (changed) {
        emit selectedRoutineIDChanged();
        // Runs after the signal, so listeners of selectedRoutineIDChanged may still see the start
        // step of the previous timeline.
        setStartStep(0);
    }
}

QString toString(LibraryTab tab) {
    switch (tab) {
    case LibraryTab::timelines:
        return QStringLiteral("timelines");
    case LibraryTab::blocks:
        return QStringLiteral("blocks");
    case LibraryTab::stats:
        return QStringLiteral("stats");
    }
    return {};
}

QString toString(SetupMode mode) {
    switch (mode) {
    case SetupMode::welcome:
        return QStringLiteral("welcome");
    case SetupMode::newProfile:
        return QStringLiteral("newProfile");
    }
    return {};
}

} // namespace orvane::app
