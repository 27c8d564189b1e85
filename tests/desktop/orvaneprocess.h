#pragma once

// The real program as a user starts it, with folders of its own, for desktop tests and
// benchmarks: its own settings, data and log, and a process stopped by its pid.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

#include <csignal>

#include <sys/prctl.h>
#include <sys/types.h>

namespace orvane::app::testing {

// One user's folders: settings, data and logs.
struct UserFolders {
    QTemporaryDir dir;
    QString config = dir.filePath(QStringLiteral("config"));
    QString data = dir.filePath(QStringLiteral("data"));
    QString state = dir.filePath(QStringLiteral("state"));

    explicit UserFolders(bool setupDone = true) {
        for (const QString &f : {config, data, state})
            QDir().mkpath(f + QStringLiteral("/Orvane"));
        if (setupDone) {
            QSettings s(config + QStringLiteral("/Orvane/Orvane.conf"), QSettings::IniFormat);
            s.setValue(QStringLiteral("onboardingDone"), true);
        }
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("XDG_STATE_HOME"), state);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }
    QString logText() const {
        QFile f(state + QStringLiteral("/Orvane/Orvane.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// The program, stopped by its own pid if the caller leaves it running.
struct OrvaneProcess {
    QProcess process;
    OrvaneProcess(const QString &program, const UserFolders &folders, const QStringList &args = {})
        : OrvaneProcess(program, folders.environment(), args) {}
    OrvaneProcess(const QString &program, const QProcessEnvironment &environment,
                  const QStringList &args) {
        process.setProcessEnvironment(environment);
        // What it says goes to its log file. Its output is not the test runner's: a copy it
        // relaunches outlives this handle, and one holding ctest's output open keeps ctest
        // waiting.
        // What it writes to stderr all the same (Qt's fatal messages, a sanitizer's report)
        // goes to a file in its state folder, for a failing test to show.
        const QString home = environment.value(QStringLiteral("XDG_STATE_HOME"));
        errorFile = home.isEmpty() ? QString() : home + QStringLiteral("/orvane-stderr.txt");
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(errorFile.isEmpty() ? QProcess::nullDevice() : errorFile,
                                     QIODevice::Append);
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process.start(program, args);
    }
    ~OrvaneProcess() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    OrvaneProcess(const OrvaneProcess &) = delete;
    OrvaneProcess &operator=(const OrvaneProcess &) = delete;
    void signal(int s) const { ::kill(static_cast<pid_t>(process.processId()), s); }
    // What the process (and any copy it relaunched) wrote to stderr so far.
    std::string errors() const {
        QFile f(errorFile);
        if (errorFile.isEmpty() || !f.open(QIODevice::ReadOnly))
            return "(no stderr kept)";
        return "stderr: " + f.readAll().toStdString();
    }
    QString errorFile;
};

} // namespace orvane::app::testing
