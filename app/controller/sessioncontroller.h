#pragma once

#include "controller/blockreport.h"
#include "platform/log/applog.h"
#include "platform/ports/adapters.h"
#include "platform/ports/timers.h"

#include "orvane/model/blockedattempt.h"
#include "orvane/model/profile.h"
#include "orvane/model/routine.h"
#include "orvane/model/sessionlog.h"
#include "orvane/model/sessionlogentry.h"
#include "orvane/plan/drafttimeline.h"
#include "orvane/session/sessionengine.h"
#include "orvane/session/sessionsettings.h"
#include "orvane/session/sessionstate.h"
#include "orvane/stats/calendar.h"
#include "orvane/store/jsonstore.h"
#include "orvane/store/savebackoff.h"
#include "orvane/store/savequeue.h"

#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace orvane::app {

struct PersonaPack;
class MoodVariety;
namespace shown {
struct Silence;
struct EventSound;
struct BlockSound;
struct KeepCue;
struct HideCue;
struct ShowCue;
struct NoRestMedia;
struct RestMedia;
} // namespace shown

// Which tab the library window shows.
enum class LibraryTab { timelines, blocks, stats };
// Which kind of setup window to open.
enum class SetupMode { welcome, newProfile };
// The part of the settings window to show.
enum class SettingsSection { general, sounds, modelServer };

// The one owner of the running state: the library of blocks and timelines, the session log,
// the blocked tries, the settings and the session state, each kept in its own JSON file. Every
// change of the session goes through send(), which runs the pure engine and carries out its
// effects through the adapters. Lives on the GUI thread.
class SessionController final : public QObject {
    Q_OBJECT

public:
    // What the controller needs besides its adapters.
    struct Environment {
        // The folder that holds the six JSON files.
        QString dataFolder;
        // The user's settings ("selectedRoutine", "starterLibraryAdded", "onboardingDone", …).
        QSettings *defaults = nullptr;
        WallClock clock;
        Calendar calendar = Calendar::utc(std::chrono::Monday);
        // The one scene chooser of the process, shared with the break screen and the popover.
        MoodVariety *moods = nullptr;
        // Required: every line of the controller goes here.
        AppLog *log = nullptr;
        // Ids of new log entries; random unless a test pins them.
        SessionEngine::IDMaker makeID = &Uuid::random;
        // The one-second clock; off in tests, which call clockTick() themselves.
        bool runClock = true;
        // The timers that try failed saves again; Qt's own when none are given (tests give
        // timers they run by hand).
        Timers *timers = nullptr;
        // How the six files reach the disk; written atomically into the data folder when none
        // is given (tests give one that fails).
        FileWriter writeFile = {};
        // How long to wait before each retry of a file that could not be saved.
        SaveBackoff saveRetry = {};
        // Runs the read of the log on another thread, so that a long log does not hold up the
        // start-up: whatever needs the log before it is read waits for it, and it is taken up
        // by itself once read. Unset: the log is read with the other files.
        std::function<void(std::function<void()>)> runLogRead = {};
    };

    // The first half of the start-up: has the temporary files that saves killed half-way left
    // removed (on the store's thread, before any save), reads the six files, installs the
    // starter library when it is due, and links and saves the library. Touches no session and shows
    // nothing, so the composition can hand the controller to the views before startUp().
    SessionController(Adapters adapters, Environment environment, QObject *parent = nullptr);
    ~SessionController() override;

    // The second half: starts the clock and the interruption listener and takes up a session
    // that was running when the app last quit, which may show the break screen at once. Call
    // once, after every view factory of the adapters can reach this controller; later calls
    // do nothing.
    void startUp();

    // ---- Tracked values (each signal fires only on a real change).
    const SessionState &state() const { return state_; }
    const std::vector<Profile> &profiles() const { return profiles_; }
    const std::vector<Routine> &routines() const { return routines_; }
    // Waits for the log while it is still being read.
    const SessionLog &log() const;
    const std::vector<BlockedAttempt> &attempts() const { return attempts_; }
    const SessionSettings &settings() const { return settings_; }
    // Saves "settings.json" on every write, also when the value is unchanged.
    void setSettings(const SessionSettings &settings);
    std::optional<Uuid> selectedRoutineID() const { return selectedRoutineID_; }
    // Writes "selectedRoutine" on every write; a different value also resets startStep.
    void setSelectedRoutineID(std::optional<Uuid> id);
    std::int64_t startStep() const { return startStep_; }
    std::int64_t dailyGoal() const { return dailyGoal_; }
    void setDailyGoal(std::int64_t goal);
    Date now() const { return now_; }
    // The user's calendar: local days and weeks ("today", the streak, the report) and the
    // time of day the mood scenes dim by.
    const Calendar &calendar() const { return env_.calendar; }
    // The app's file log, for the views' imports, which log what they copied.
    AppLog &appLog() const { return logger_; }
    double movementProgress() const { return movementProgress_; }
    LibraryTab libraryTab() const { return libraryTab_; }
    void setLibraryTab(LibraryTab tab);
    std::optional<Uuid> routineToShow() const { return routineToShow_; }
    void setRoutineToShow(std::optional<Uuid> id);
    std::optional<Uuid> blockToShow() const { return blockToShow_; }
    void setBlockToShow(std::optional<Uuid> id);

    // ---- Hooks set by the shell.
    std::function<void(SetupMode)> showSetup;
    std::function<void()> showAIBuilder;
    std::function<void()> openLibrary;
    // Opens the settings window at this section (the builder's link to its model server).
    std::function<void(SettingsSection)> openSettings;

    // ---- Events and effects.
    // Runs one event through the engine and carries out what it returns. Never re-entered:
    // adapters report back through queued calls.
    void send(const SessionEvent &event);
    // What the one-second clock does each time it fires.
    void clockTick();

    // ---- Blocks and timelines.
    const Profile *profile(std::optional<Uuid> id) const;
    const Profile *block(const RoutineStep &step) const;
    std::vector<Profile> blocks(BlockRole role) const;
    std::vector<Profile> blocks(BlockMode mode) const;
    Profile newBlock();
    void save(const Profile &block);
    std::vector<Routine> routinesUsing(const Profile &block) const;
    bool canDelete(const Profile &block) const;
    void deleteBlock(const Profile &block);
    Routine newRoutine();
    void save(const Routine &routine);
    void moveRoutine(Uuid id, std::int64_t destination);
    void deleteRoutine(const Routine &routine);
    bool missingProfiles(const Routine &routine) const;

    // ---- Selection, start and what the popover shows.
    std::optional<Routine> selectedRoutine() const;
    void select(const Routine &routine);
    void chooseStartStep(std::int64_t index);
    void start();
    std::vector<RoutineStep> displayedSteps() const;
    QString displayedName() const;
    Seconds displayedSeconds() const;
    std::vector<BlockedAttempt> attemptsToday() const;
    void showBlocks(std::optional<Uuid> blockID);
    void showRoutines(std::optional<Uuid> routineID);
    void showStats();

    // ---- Reports.
    // One row per block that ran in [from, to), most time first, each shown by the block as
    // the library holds it now, else by what the log recorded, else by its kind. Changes
    // nothing; computed afresh on every call.
    std::vector<BlockReportRow> blockReport(Date from, Date to) const;

    // ---- Sounds. A preview from the settings: plays even with sounds off.
    void previewSound(Sound sound);
    // A block's start sound as the editor previews it: forced, nothing for "none".
    void previewStartSound(const QString &key);
    // Whether sounds are on in the settings.
    bool soundsEnabled() const;

    // ---- First-run setup.
    void finishOnboarding(const std::vector<PersonaPack> &packs, std::optional<QString> timeline,
                          Strictness strictness, bool startNow);
    void completeOnboarding(Profile block, bool startNow, std::optional<Uuid> preferred);
    Profile setupDraft(SetupMode mode) const;

    // ---- Ready-made packs: adds what the library does not hold by name yet.
    std::vector<Routine> add(const std::vector<PersonaPack> &packs);

    // ---- The timeline builder's draft: each row reuses the first library block of the same
    // name (ignoring case), rule and length, else becomes a new block; the timeline is saved,
    // selected and returned. A blank name counts as none.
    Routine add(const DraftTimeline &draft);

    // ---- Blocked tries.
    std::vector<BlockedAttempt> attemptsThisBlock() const;
    // Lets the app through for the block that was running when the try happened; nothing
    // happens when the session has moved on to another block since. Whether it let it through.
    bool allowDuringSession(const QString &appId, Uuid blockOfTheTry);
    // What the guard's report leads to; public so the shell's tests can drive it.
    void showBlockedNotice(const BlockedTry &blockedTry);

    // ---- Saving. Every save runs on the store's own thread; the GUI thread never waits for
    // the disk. A file whose save failed keeps its value in memory and is saved again, with
    // its newest value, on a timer that waits longer after each failure, until a save of it
    // succeeds. Returns once every save asked for so far is on the disk, or has failed and its
    // error line is written: for tests that read the files.
    void waitForPendingSaves();
    // What quitting does: waits for the saves under way, saves once more every file whose
    // latest save failed, waits for that too, and logs each file that is still not saved.
    // Waits no longer than `limit` seconds in all; plans no retry from then on.
    void flushSavesForQuit(Seconds limit = 10);

signals:
    void stateChanged();
    void profilesChanged();
    void routinesChanged();
    void logChanged();
    void attemptsChanged();
    void settingsChanged();
    void selectedRoutineIDChanged();
    void startStepChanged();
    void dailyGoalChanged();
    void nowChanged();
    void movementProgressChanged();
    void libraryTabChanged();
    void routineToShowChanged();
    void blockToShowChanged();

private:
    template <class T> struct Store {
        JSONStore<T> store;
        // Set when the file could be neither read nor moved aside: never overwrite it.
        bool frozen = false;
    };

    // Stores.
    template <class T> std::optional<T> load(Store<T> &store);
    // What load() makes of a read: the value, else the default's way with the broken file.
    template <class T> std::optional<T> take(Store<T> &store, Result<std::optional<T>> read);
    // The log read elsewhere (Environment::runLogRead), and its wait and take-up.
    void readLogElsewhere();
    void awaitLog() const;
    void takeUpLog();
    void logLoaded();
    template <class T> void persist(Store<T> &store, const T &value);
    // The only way the log changes: appended in place and saved, the store's thread reading
    // the elements where they lie, so no entry is ever replaced or the log reassigned.
    void appendToLog(const SessionLogEntry &entry);
    void persistLog();
    // Told on the store's thread; the lines are written on the GUI thread.
    void noteSaveReport(const SaveReport &report);
    void noteCleanup(const std::filesystem::path &file, const Result<std::size_t> &removed);
    void reportSaves();
    void planSaveRetry();
    // Saves the file's newest value again; a file that is none of the six is left alone.
    void persistAgain(const std::filesystem::path &file);
    Timers &timers();

    // Tracked writes.
    void setState(SessionState s);
    void setProfiles(std::vector<Profile> p);
    void setRoutines(std::vector<Routine> r);
    void setAttempts(std::vector<BlockedAttempt> a);
    void setStartStep(std::int64_t step);
    void setNow(Date now);
    void setMovementProgress(double progress);

    // Events and effects.
    void run(const std::vector<Effect> &effects);
    void perform(const fx::ApplyBlocking &e);
    void perform(const fx::PresentBreak &e);
    void perform(const fx::ScheduleNotification &e);
    void perform(const fx::LogBlock &e);
    void perform(const fx::BlockAllApps &e);
    void perform(const fx::ClearBlocking &e);
    void perform(const fx::DismissBreak &e);
    void perform(const fx::CancelNotifications &e);
    void startVerifier(const MovementRequirement &requirement);
    // What the desktop shows and plays for a change of the session.
    void show(const shown::Silence &);
    void show(const shown::EventSound &s);
    void show(const shown::BlockSound &s);
    void show(const shown::KeepCue &);
    void show(const shown::HideCue &);
    void show(const shown::ShowCue &c);
    void show(const shown::NoRestMedia &);
    void show(const shown::RestMedia &m);
    void post(std::function<void()> work);

    // Library.
    Routine linkedToBlocks(Routine routine);

    // Start-up.
    void installStarterLibraryIfNeeded();
    void restoreAfterLaunch();
    void startClock();
    void armClock();

    Adapters a_;
    Environment env_;
    AppLog &logger_;
    SessionEngine engine_;

    SessionState state_;
    std::vector<Profile> profiles_;
    std::vector<Routine> routines_;
    SessionLog log_;
    // Valid while the log is being read elsewhere.
    std::future<Result<std::optional<SessionLog>>> logRead_;
    // The start-up's "Loaded" line, as the files were read, for when the log is taken up.
    struct LoadedFiles {
        QString phase;
        std::size_t blocks = 0, timelines = 0, attempts = 0;
    };
    LoadedFiles loaded_;
    std::vector<BlockedAttempt> attempts_;
    SessionSettings settings_;
    std::optional<Uuid> selectedRoutineID_;
    std::int64_t startStep_ = 0;
    std::int64_t dailyGoal_ = 6;
    Date now_;
    QTimer *clock_ = nullptr;
    double movementProgress_ = 0;
    LibraryTab libraryTab_ = LibraryTab::timelines;
    std::optional<Uuid> routineToShow_;
    std::optional<Uuid> blockToShow_;

    Store<SessionState> stateStore_;
    Store<std::vector<Profile>> profileStore_;
    Store<std::vector<Routine>> routineStore_;
    Store<SessionLog> logStore_;
    Store<std::vector<BlockedAttempt>> attemptStore_;
    Store<SessionSettings> settingsStore_;

    // What the store's thread reported, for the GUI thread to log and act on.
    struct Cleanup {
        std::filesystem::path file;
        Result<std::size_t> removed;
    };
    std::mutex saveReportsMutex_;
    std::vector<SaveReport> saveReports_;
    std::vector<Cleanup> cleanups_;
    // The error last logged of each file that is failing, so a retry that fails the same way
    // adds no line.
    std::map<std::filesystem::path, std::string> loggedSaveErrors_;
    std::unique_ptr<Timers> ownTimers_;
    std::unique_ptr<TimerHandle> saveRetryTimer_;
    // Retries since the files last were all saved.
    int saveRetries_ = 0;
    bool quitting_ = false;
    // Last of the stores' members: it finishes its saves before anything they read is gone.
    SaveQueue saves_{[this](const SaveReport &report) { noteSaveReport(report); }};

    // Each presented break bumps it; progress reported for an older one is ignored.
    std::uint64_t verifierGeneration_ = 0;
    bool verifierRunning_ = false;
    bool inSend_ = false;
    bool started_ = false;
};

QString toString(LibraryTab tab);
QString toString(SetupMode mode);
QString toString(SettingsSection section);

} // namespace orvane::app
