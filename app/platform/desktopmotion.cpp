/*
 * Asks the desktop's settings one source after another and returns the first answer: the KDE file
 * if the session names KDE, then gsettings, then the GTK file. Each helper returns nullopt for
 * "not known here", which is different from false and passes the question on.
 */
#include "platform/desktopmotion.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace orvane::app {

namespace {

std::optional<bool> fromGnome() {
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                              QStringLiteral("enable-animations")});
    // Blocks the caller for about 1.2 s at worst: 1000 ms for the answer, then 200 ms for the
    // killed process to end. A program that fails to start also lands here.
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(200);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    const QByteArray out = process.readAllStandardOutput().trimmed();
    // The setting says whether animations are on, while the result says whether to reduce them,
    // hence the inversion.
    if (out == "false")
        return true;
    if (out == "true")
        return false;
    return std::nullopt;
}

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

} // namespace

std::optional<bool> desktopReducesMotion() {
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
    if (desktop.contains(QLatin1String("KDE"))) {
        // Tests whether there is an answer, not what it is: a factor of 1 gives an optional
        // holding false, which is returned without asking gsettings.
        if (auto kde =
                fromIni(QStringLiteral("kdeglobals"), QStringLiteral("KDE/AnimationDurationFactor"),
                        [](const QString &v) { return v.toDouble() <= 0.0; }))
            return kde;
    }
    if (auto gnome = fromGnome())
        return gnome;
    return fromIni(QStringLiteral("gtk-3.0/settings.ini"),
                   QStringLiteral("Settings/gtk-enable-animations"), [](const QString &v) {
                       return v == QLatin1String("0") ||
                              v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
                   });
}

} // namespace orvane::app
