/*
 * Asks up to three sources in turn whether animations should be off and takes the first that has
 * an opinion. On KDE the kdeglobals file comes first; failing that, a short-lived child process
 * asks gsettings, and GTK's settings file is the last resort. An empty optional means that a
 * source is silent and the next one is tried, while true and false both end the search.
 */
#include "platform/services/desktopmotion.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTimer>

namespace orvane::app {

namespace {

// GNOME's answer in gsettings' output, if it gave one.
std::optional<bool> fromGnomeOutput(const QByteArray &output) {
    const QByteArray out = output.trimmed();
    // The setting says whether animations are on, the result whether to reduce them, so the two
    // are opposite: "false" with its line break is trimmed and gives true.
    if (out == "false")
        return true;
    if (out == "true")
        return false;
    return std::nullopt;
}

// `reduces` judges the value only when both the file and the key exist. A missing one gives no
// answer rather than false, which would end the search.
std::optional<bool> fromIni(const QString &relativePath, const QString &key,
                            bool (*reduces)(const QString &)) {
    const QString path =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, relativePath);
    if (path.isEmpty())
        return std::nullopt;
    QSettings ini(path, QSettings::IniFormat);
    const QVariant value = ini.value(key);
    if (!value.isValid())
        return std::nullopt;
    return reduces(value.toString().trimmed());
}

std::optional<bool> fromGtk() {
    return fromIni(QStringLiteral("gtk-3.0/settings.ini"),
                   QStringLiteral("Settings/gtk-enable-animations"), [](const QString &v) {
                       return v == QLatin1String("0") ||
                              v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
                   });
}

// One question to gsettings; it answers `done` once, whatever comes first: the output, a
// failure, or the deadline.
class GnomeQuestion final : public QObject {
public:
    GnomeQuestion(const QString &gsettings, QObject *context,
                  std::function<void(std::optional<bool>)> done)
        : QObject(context), done_(std::move(done)) {
        connect(&process_, &QProcess::finished, this,
                [this](int code, QProcess::ExitStatus status) {
                    const bool ok = status == QProcess::NormalExit && code == 0;
                    answer(ok ? fromGnomeOutput(process_.readAllStandardOutput()) : std::nullopt);
                });
        connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
            // A crash is also followed by finished(), which answers it; a process that never
            // started sends no finished().
            if (e == QProcess::FailedToStart)
                answer(std::nullopt);
        });
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] { answer(std::nullopt); });
        deadline_.start(1000);
        process_.start(gsettings,
                       {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                        QStringLiteral("enable-animations")});
    }
    ~GnomeQuestion() override { stop(); }

private:
    void stop() {
        deadline_.stop();
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(200);
        }
    }
    void answer(std::optional<bool> gnome) {
        if (answered_)
            return;
        // Set before stop(), because waiting for the killed process can emit finished() from
        // inside that call, and the nested answer must find the question closed.
        answered_ = true;
        stop();
        // Moved to a local so that the callable outlives this object if it deletes the context
        // that owns it.
        auto done = std::move(done_);
        deleteLater();
        done(gnome ? gnome : fromGtk());
    }

    QProcess process_{this};
    QTimer deadline_{this};
    std::function<void(std::optional<bool>)> done_;
    bool answered_ = false;
};

} // namespace

void readDesktopReducesMotion(QObject *context, std::function<void(std::optional<bool>)> done) {
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
    std::optional<bool> answer;
    // A factor of 0 gives true and 0.5 gives false; either one skips gsettings and GTK.
    if (desktop.contains(QLatin1String("KDE")))
        answer =
            fromIni(QStringLiteral("kdeglobals"), QStringLiteral("KDE/AnimationDurationFactor"),
                    [](const QString &v) { return v.toDouble() <= 0.0; });
    const QString gsettings =
        answer ? QString() : QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (!gsettings.isEmpty()) {
        new GnomeQuestion(gsettings, context, std::move(done));
        return;
    }
    if (!answer)
        answer = fromGtk();
    // Deferred so that `done` runs after this function has returned, even though the answer is
    // already known.
    QTimer::singleShot(0, context, [answer, done = std::move(done)] { done(answer); });
}

} // namespace orvane::app
