#pragma once

// A session controller over recording fakes, real files in a temporary folder and a manual
// clock: tests move the clock and call clockTick() themselves; queued work runs on settle().

#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "fakes/fakeadapters.h"
#include "fakes/manualtimers.h"
#include "platform/log/applog.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os) {
    *os << "{";
    for (const QString &s : l)
        *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}

namespace orvane::app::testing {

inline Date at(int hour, int minute, int second = 0) {
    return makeUTCDate(2026, 12, 18, hour, minute, second);
}

struct ControllerRig {
    QTemporaryDir dir;
    QString data = dir.filePath(QStringLiteral("data"));
    std::unique_ptr<QSettings> defaults = std::make_unique<QSettings>(
        dir.filePath(QStringLiteral("Orvane.conf")), QSettings::IniFormat);
    std::unique_ptr<QSettings> moodSettings = std::make_unique<QSettings>(
        dir.filePath(QStringLiteral("moods.conf")), QSettings::IniFormat);
    MoodVariety moods{*moodSettings, [](int n) { return n > 0 ? 0 : 0; }};
    std::unique_ptr<AppLog> log =
        std::make_unique<AppLog>(dir.filePath(QStringLiteral("logs")), false);
    fakes::FakeAdapters fakes;
    // What the controller drives; a test may put real presenters in place of fakes.
    Adapters adapters = fakes.adapters();
    Date clock = at(9, 0);
    // The controller's own timer reads `clock` when true; tests call clockTick() by hand else.
    bool runClock = false;
    // The user's days and weeks; UTC with Monday first unless a test sets one.
    std::optional<Calendar> calendar;
    // Timers the test runs by hand: the retries of failed saves.
    ManualTimers timers;
    // While true, every save fails as on a full disk, leaving the files as they are.
    std::atomic<bool> diskFull{false};
    // Every save that reached the writer, by file name (read through writesTo()).
    std::mutex writesMutex;
    std::map<std::string, int> writes;
    // How the stores write: to the real files unless the disk is "full"; a test may put in its
    // own before launch().
    FileWriter writeFile = [this](const std::filesystem::path &path,
                                  const ByteProducer &produce) -> Result<void> {
        {
            std::lock_guard lock(writesMutex);
            ++writes[path.filename().string()];
        }
        if (diskFull) {
            Error e;
            e.kind = Error::Kind::writeFailed;
            e.code = ENOSPC;
            e.message = "Cannot write \"" + path.string() + "\": " + std::strerror(ENOSPC);
            return fail(e);
        }
        return writeFileAtomically(path, produce);
    };
    // Where the log is read; with the other files unless a test gives a place.
    std::function<void(std::function<void()>)> runLogRead;
    std::unique_ptr<SessionController> controller;

    ControllerRig() { QDir().mkpath(data); }

    // Both steps of the start-up, with `between` run in between, where the composition gives
    // the views the controller.
    SessionController &launch(const std::function<void(SessionController &)> &between = {}) {
        controller.reset();
        SessionController::Environment env;
        env.dataFolder = data;
        env.defaults = defaults.get();
        env.clock = [this] { return clock; };
        env.log = log.get();
        env.moods = &moods;
        env.runClock = runClock;
        env.timers = &timers;
        env.writeFile = writeFile;
        env.runLogRead = runLogRead;
        if (calendar)
            env.calendar = *calendar;
        controller = std::make_unique<SessionController>(adapters, std::move(env));
        if (between)
            between(*controller);
        controller->startUp();
        settle();
        return *controller;
    }

    // Runs what the controller queued (blocking effects, adapter reports) and whatever that
    // queued in turn, until a round of the event loop finds nothing to do. Work that keeps
    // queueing more never settles: the test fails rather than hang.
    void settle() {
        constexpr int rounds = 1000;
        QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
        for (int i = 0; i < rounds; ++i)
            if (!loop->processEvents(QEventLoop::AllEvents))
                return;
        ADD_FAILURE() << "the event loop still had work after " << rounds << " rounds";
    }

    void tickAt(Date t) {
        clock = t;
        controller->clockTick();
        settle();
    }

    // How many saves of the file reached the writer, failed ones too.
    int writesTo(const std::string &name) {
        std::lock_guard lock(writesMutex);
        return writes[name];
    }

    QString file(const char *name) const { return data + QLatin1Char('/') + QLatin1String(name); }
    QByteArray bytes(const char *name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const char *name, const QByteArray &content) const {
        QFile f(file(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
    }

    // Log messages without their time stamps, e.g. "INFO  [session] (main) Event tick: …".
    QStringList logLines() {
        log->flush();
        QFile f(log->filePath());
        QStringList out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (!l.isEmpty())
                out << l.mid(24);
        return out;
    }
    QStringList logLinesContaining(const QString &part) { return logLines().filter(part); }
    // The lines written after mark().
    qsizetype mark() { return logLines().size(); }
    QStringList linesSince(qsizetype mark) { return logLines().mid(mark); }

    // A library of our own instead of the starter library.
    void seed(const std::vector<Profile> &blocks, const std::vector<Routine> &timelines) {
        defaults->setValue(QStringLiteral("starterLibraryAdded"), true);
        ASSERT_TRUE(
            JSONStore<std::vector<Profile>>(file("profiles.json").toStdString()).save(blocks));
        ASSERT_TRUE(
            JSONStore<std::vector<Routine>>(file("routines.json").toStdString()).save(timelines));
    }
};

} // namespace orvane::app::testing
