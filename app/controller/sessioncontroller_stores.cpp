// Reading and saving the six files, and the tracked values' writes.
#include "controller/sessioncontroller.h"

#include "controller/logtext.h"

#include "platform/log/logdescribe.h"

#include <filesystem>
#include <system_error>

namespace orvane::app {

namespace {

QString fileName(const std::filesystem::path &p) {
    return QString::fromStdString(p.filename().string());
}

// "profiles.json" -> "profiles.broken.json"
std::filesystem::path brokenCopyPath(const std::filesystem::path &p) {
    auto copy = p;
    copy.replace_extension();
    copy += ".broken.json";
    return copy;
}

} // namespace

template <class T> std::optional<T> SessionController::load(Store<T> &s) {
    auto value = s.store.load();
    if (value)
        return std::move(*value);

    const auto &url = s.store.url();
    logger_.error(LogArea::store, fileName(url) +
                                      QStringLiteral(" could not be read, starting without it: ") +
                                      Log::describe(value.error()));
    const auto copy = brokenCopyPath(url);
    std::error_code ec;
    std::filesystem::remove_all(copy, ec);
    ec.clear();
    std::filesystem::copy_file(url, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        // What cannot be copied (a folder in the file's place, bytes we may not read) is moved
        // aside instead, so the next save cannot destroy it.
        ec.clear();
        std::filesystem::rename(url, copy, ec);
        if (ec) {
            s.frozen = true;
            logger_.error(LogArea::store,
                          fileName(url) +
                              QStringLiteral(" can be neither copied nor moved aside; it "
                                             "will not be written until the next launch"));
        }
    }
    return std::nullopt;
}

template <class T> void SessionController::persist(Store<T> &s, const T &value) {
    if (s.frozen)
        return;
    auto saved = s.store.save(value);
    if (!saved)
        logger_.error(LogArea::store, QStringLiteral("Saving ") + fileName(s.store.url()) +
                                          QStringLiteral(" failed: ") +
                                          Log::describe(saved.error()));
}

template std::optional<SessionState> SessionController::load(Store<SessionState> &);
template std::optional<std::vector<Profile>> SessionController::load(Store<std::vector<Profile>> &);
template std::optional<std::vector<Routine>> SessionController::load(Store<std::vector<Routine>> &);
template std::optional<std::vector<SessionLogEntry>>
SessionController::load(Store<std::vector<SessionLogEntry>> &);
template std::optional<std::vector<BlockedAttempt>>
SessionController::load(Store<std::vector<BlockedAttempt>> &);
template std::optional<SessionSettings> SessionController::load(Store<SessionSettings> &);
template void SessionController::persist(Store<SessionState> &, const SessionState &);
template void SessionController::persist(Store<std::vector<Profile>> &,
                                         const std::vector<Profile> &);
template void SessionController::persist(Store<std::vector<Routine>> &,
                                         const std::vector<Routine> &);
template void SessionController::persist(Store<std::vector<SessionLogEntry>> &,
                                         const std::vector<SessionLogEntry> &);
template void SessionController::persist(Store<std::vector<BlockedAttempt>> &,
                                         const std::vector<BlockedAttempt> &);
template void SessionController::persist(Store<SessionSettings> &, const SessionSettings &);

// ---- Tracked writes: observers hear of a write only when the value changed.

namespace {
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
void SessionController::setLog(std::vector<SessionLogEntry> l) {
    if (assignIfChanged(log_, std::move(l)))
        emit logChanged();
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
    const bool changed = !(settings_ == settings);
    settings_ = settings;
    if (changed)
        emit settingsChanged();
    persist(settingsStore_, settings_);
}

void SessionController::setSelectedRoutineID(std::optional<Uuid> id) {
    const bool changed = selectedRoutineID_ != id;
    selectedRoutineID_ = id;
    if (id)
        env_.defaults->setValue(QStringLiteral("selectedRoutine"),
                                QString::fromStdString(id->toString()));
    else
        env_.defaults->remove(QStringLiteral("selectedRoutine"));
    if (changed) {
        emit selectedRoutineIDChanged();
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
