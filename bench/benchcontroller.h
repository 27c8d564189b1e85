#pragma once

// A session controller over the tests' fakes and real files in a temporary folder, on a clock
// that moves only when the benchmark moves it. A benchmark writes its data files first, then
// launches; whatever a benchmark cannot set up ends the program rather than measure nothing.

#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "fakes/fakeadapters.h"

#include "orvane/store/jsonstore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace orvane::app::bench {

[[noreturn]] inline void fail(const char *what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

struct BenchController {
    QTemporaryDir dir;
    QSettings defaults{dir.filePath(QStringLiteral("o.conf")), QSettings::IniFormat};
    QSettings moodSettings{dir.filePath(QStringLiteral("m.conf")), QSettings::IniFormat};
    MoodVariety moods{moodSettings};
    AppLog log{dir.filePath(QStringLiteral("logs")), false};
    fakes::FakeAdapters fakes;
    Date clock = makeUTCDate(2026, 12, 18, 9, 0);
    std::unique_ptr<SessionController> controller;

    QString dataFolder() const { return dir.filePath(QStringLiteral("data")); }

    // Writes a data file (log.json, profiles.json, routines.json) before launch.
    template <class T> void write(const char *file, const T &value) const {
        const QString path = dataFolder() + QLatin1Char('/') + QString::fromUtf8(file);
        const auto saved = JSONStore<T>(path.toStdString()).save(value);
        if (!saved) {
            std::fprintf(stderr, "cannot write the benchmark's %s: %s\n", file,
                         saved.error().message.c_str());
            std::abort();
        }
    }

    // A block library written by the benchmark takes the place of the starter library.
    void writeLibrary(const std::vector<Profile> &blocks,
                      const std::vector<Routine> &routines = {}) {
        defaults.setValue(QStringLiteral("starterLibraryAdded"), true);
        write("profiles.json", blocks);
        if (!routines.empty())
            write("routines.json", routines);
    }

    // The controller made and started up over the data folder.
    void launch(std::optional<Calendar> calendar = std::nullopt) {
        SessionController::Environment env;
        env.dataFolder = dataFolder();
        env.defaults = &defaults;
        env.clock = [this] { return clock; };
        env.log = &log;
        env.moods = &moods;
        env.runClock = false;
        if (calendar)
            env.calendar = *calendar;
        controller = std::make_unique<SessionController>(fakes.adapters(), std::move(env));
        controller->startUp();
    }
};

} // namespace orvane::app::bench
