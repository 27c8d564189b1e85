/*
 * Records in the log what is known about this launch and keeps a marker in the settings that tells
 * the next launch whether this run ended normally. The marker is read before it is set, so
 * header() has to run before markRunning(), and end() clears it. Separately, a terminate handler
 * writes an uncaught exception and its backtrace through a log pointer shared at file level.
 */
#include "platform/log/launchlog.h"

#include "platform/log/applog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>

#include <exception>
#include <typeinfo>

#include <cxxabi.h>
#include <execinfo.h>
#include <unistd.h>

namespace orvane::app::LaunchLog {

namespace {
QString machineName() {
    // Hardware model where the firmware tells it; else the CPU architecture.
    QFile f(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
    if (f.open(QIODevice::ReadOnly)) {
        // The sysfs value ends in a line feed, so it is trimmed; a blank name falls through to the
        // architecture.
        const QString name = QString::fromUtf8(f.readAll()).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QSysInfo::currentCpuArchitecture();
}

// Not owned. Null until installTerminateHandler() runs; the log it points to must live as long as
// the handler can be called.
AppLog *terminateLog = nullptr;

void onTerminate() {
    QString line = QStringLiteral("Uncaught exception ");
    // Null when std::terminate was called without an active exception, for example by destroying a
    // joinable std::thread; the line then says "none".
    if (auto ex = std::current_exception()) {
        // An exception_ptr cannot be inspected directly, so it is thrown again to reach its type
        // and what().
        try {
            std::rethrow_exception(ex);
        } catch (const std::exception &e) {
            int status = 0;
            // The demangled name is allocated with malloc and has to be freed here. A status other
            // than 0 leaves the mangled name in the line.
            char *name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
            line += QString::fromUtf8(status == 0 && name ? name : typeid(e).name()) +
                    QStringLiteral(": ") + QString::fromUtf8(e.what());
            std::free(name);
        } catch (...) {
            line += QStringLiteral("unknown: ");
        }
    } else {
        line += QStringLiteral("none: ");
    }
    // The exception's line, then one line per frame: the log keeps each message on one line.
    QStringList frameLines;
    void *frames[64];
    const int n = ::backtrace(frames, 64);
    // The array and its strings are one malloc block, so a single free releases them all. On
    // failure the result is null and the exception's line is logged without frames.
    if (char **symbols = ::backtrace_symbols(frames, n)) {
        for (int i = 0; i < n; ++i)
            frameLines << QStringLiteral("  ") + QString::fromUtf8(symbols[i]);
        std::free(symbols);
    }
    if (terminateLog) {
        terminateLog->error(LogArea::app, line);
        for (const QString &frame : frameLines)
            terminateLog->error(LogArea::app, frame);
        // error() only queues lines for the log's thread, and abort() would end the process before
        // they are written.
        terminateLog->flush();
    }
    std::abort();
}
} // namespace

Facts currentFacts() {
    Facts f;
    const QString v = QCoreApplication::applicationVersion();
    f.version = v.isEmpty() ? QStringLiteral("?") : v;
    f.build = QStringLiteral(ORVANE_BUILD_NUMBER);
    f.osVersion = QSysInfo::prettyProductName() + QStringLiteral(" (kernel ") +
                  QSysInfo::kernelVersion() + QLatin1Char(')');
    f.machine = machineName();
    f.pid = QCoreApplication::applicationPid();
    f.executable = QCoreApplication::applicationFilePath();
    f.languages = preferredLanguages(QProcessEnvironment::systemEnvironment());
    // uiLanguages() adds expansions after each tag, so only its first entry is kept; mid() also
    // copes with an empty list.
    if (f.languages.isEmpty()) // nothing set: the "C" locale
        f.languages = QLocale::system().uiLanguages().mid(0, 1);
    f.appLanguage = QStringLiteral("?");
    f.crashFolder = QStringLiteral("/var/crash");
    return f;
}

// A LANGUAGE list replaces the other variables, it is not merged with them. "de_DE:en" gives
// "de-DE", "en"; with LANGUAGE empty, LANG "en_US.UTF-8" gives "en-US" if neither LC_ALL nor
// LC_MESSAGES has a value.
QStringList preferredLanguages(const QProcessEnvironment &env) {
    QStringList names;
    const QString list = env.value(QStringLiteral("LANGUAGE"));
    if (!list.isEmpty()) {
        names = list.split(QLatin1Char(':'));
    } else {
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString value = env.value(QLatin1String(name));
            if (!value.isEmpty()) {
                names << value;
                break;
            }
        }
    }
    QStringList out;
    for (QString name : names) {
        // "de_DE.UTF-8", "sr_RS@latin": the encoding and the modifier say nothing of the
        // language.
        static const QRegularExpression suffix(QStringLiteral("[.@].*$"));
        name.remove(suffix);
        name.replace(QLatin1Char('_'), QLatin1Char('-'));
        // "C" and "POSIX" name no language.
        static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]+)*$"));
        // Duplicates are compared after the clean-up, so "en_US:en_US.UTF-8" yields one "en-US".
        // "C.UTF-8" has become "C" by now and fails the two-letter minimum.
        if (tag.match(name).hasMatch() && !out.contains(name))
            out << name;
    }
    return out;
}

void header(AppLog &log, const QSettings &settings, const Facts &f) {
    log.info(LogArea::app, QString(70, QLatin1Char('=')));
    log.info(LogArea::app, QStringLiteral("Orvane ") + f.version + QStringLiteral(" (") + f.build +
                               QStringLiteral(") Release, Linux desktop (not sandboxed)"));
    log.info(LogArea::app, QStringLiteral("Linux ") + f.osVersion + QStringLiteral(", ") +
                               f.machine + QStringLiteral(", pid ") + QString::number(f.pid));
    log.info(LogArea::app, QStringLiteral("Bundle: ") + f.executable);
    log.info(LogArea::app, QStringLiteral("Languages: ") +
                               f.languages.mid(0, 3).join(QStringLiteral(", ")) +
                               QStringLiteral(", app language: ") + f.appLanguage);
    log.info(LogArea::app, QStringLiteral("Log file: ") + log.filePath());

    // A missing key reads as false, so a first launch gives no warning.
    if (settings.value(QLatin1String(runInProgressKey)).toBool()) {
        log.warn(LogArea::app, QStringLiteral("The previous run did not quit cleanly (crash, force "
                                              "quit, logout or power loss)."));
        const QString report = newestCrashReport(f.crashFolder);
        if (!report.isEmpty())
            log.warn(LogArea::app, QStringLiteral("Newest crash report: ") + report);
    }
}

void markRunning(QSettings &settings) {
    settings.setValue(QLatin1String(runInProgressKey), true);
    // On disk at once: a crash a second later must still be noticed at the next launch.
    settings.sync();
}

// The order matters: once markRunning() has set the marker, header() would report an unclean run
// at every launch.
void begin(AppLog &log, QSettings &settings, const Facts &f) {
    header(log, settings, f);
    markRunning(settings);
}

void end(AppLog &log, QSettings &settings) {
    log.info(LogArea::app, QStringLiteral("Quitting normally"));
    settings.setValue(QLatin1String(runInProgressKey), false);
    settings.sync();
    // Waits until the quit line is on the disk, after the cleared marker has been synced.
    log.flush();
}

QString newestCrashReport(const QString &folder) {
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    QString best;
    QDateTime bestTime;
    for (const QFileInfo &e : entries) {
        const QString name = e.fileName();
        // Apport names reports after the program's path: "_usr_bin_orvane.1000.crash".
        if (!name.startsWith(QStringLiteral("Orvane")) &&
            !name.contains(QStringLiteral("_orvane.")))
            continue;
        const QDateTime t = e.lastModified();
        // The first match is taken even without a valid time, and a later one replaces it only
        // with a valid time that is newer. Equal times keep the earlier entry; a missing folder
        // gives no entries and so an empty string.
        if (best.isEmpty() || (t.isValid() && (!bestTime.isValid() || t > bestTime))) {
            best = e.absoluteFilePath();
            bestTime = t;
        }
    }
    return best;
}

void installTerminateHandler(AppLog &log) {
    // Set before the handler is installed, so the handler finds a log from its first call on.
    terminateLog = &log;
    std::set_terminate(onTerminate);
}

} // namespace orvane::app::LaunchLog
