#pragma once

#include <QString>
#include <QStringList>

class QProcessEnvironment;
class QSettings;

namespace orvane::app {

class AppLog;

// The launch header, the notice of an unclean previous run, the uncaught-exception line and
// the quit marker. Owns the setting "log.runInProgress": true from begin() to end(), so a true
// value at launch means the previous run never reached end().
namespace LaunchLog {

inline constexpr const char *runInProgressKey = "log.runInProgress";

struct Facts {
    QString version;   // "?" when unknown
    QString build;     // "?" when unknown
    QString osVersion; // e.g. "Debian GNU/Linux 12 (bookworm)"
    QString machine;   // hardware model, else CPU architecture
    qint64 pid = 0;
    QString executable;    // path of the running program
    QStringList languages; // the user's preferred languages, first first
    QString appLanguage;   // the loaded translation's language, "?" when none
    QString crashFolder;   // where crash reports of this program are looked for
};

// Facts of this process and machine.
Facts currentFacts();

// The user's preferred languages as the environment names them, first first, as BCP 47 tags
// without encoding or modifier ("de-DE"), each once: the colon-separated LANGUAGE list, else
// the first of LC_ALL, LC_MESSAGES and LANG that is set. Qt reads the same variables, but its
// uiLanguages() follows each tag with its expansions ("de-DE, de-Latn-DE, de").
QStringList preferredLanguages(const QProcessEnvironment &environment);

// header() then markRunning().
void begin(AppLog &log, QSettings &settings, const Facts &facts);
// The launch header, and the notice when the previous run never reached end().
void header(AppLog &log, const QSettings &settings, const Facts &facts);
// Sets the marker and waits until it is on the disk: a start-up with something to show first
// calls it once that is shown, header() before.
void markRunning(QSettings &settings);
void end(AppLog &log, QSettings &settings);

// The newest file in `folder` whose name begins with "Orvane" or names the orvane program,
// or an empty string.
QString newestCrashReport(const QString &folder);

// Writes uncaught C++ exceptions to the log before the process ends.
void installTerminateHandler(AppLog &log);

} // namespace LaunchLog
} // namespace orvane::app
