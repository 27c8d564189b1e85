/*
 * Turns login start on and off by writing or removing one desktop entry in the autostart folder,
 * and reads that file back to tell the current state. No state is cached: status() looks at the
 * disk each time, so changes made by other programs show up. Writing goes from setEnabled()
 * through autostartEntry() to desktopExecQuote(), reading from status() to autostartEnabled().
 * Without a folder, status() gives notFound and setEnabled() fails before touching the disk.
 */
#include "platform/xdg/autostart_xdg.h"

#include "platform/xdg/xdgfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace orvane::app {

namespace {

bool isReserved(QChar c) {
    // `%` is not in this set: doubling alone takes care of it, so `/opt/100%` becomes `/opt/100%%`
    // without quotes.
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

orvane::Error writeError(const QString &path, const QString &what) {
    orvane::Error e;
    e.kind = orvane::Error::Kind::writeFailed;
    e.message = (path + QStringLiteral(": ") + what).toStdString();
    return e;
}

} // namespace

QString desktopExecQuote(const QString &argument) {
    QString arg = argument;
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // An empty argument needs the quotes too, or it would vanish from the command line.
    const bool needsQuotes =
        arg.isEmpty() || std::any_of(arg.begin(), arg.end(), [](QChar c) { return isReserved(c); });
    QString quoted;
    if (needsQuotes) {
        quoted += QLatin1Char('"');
        for (const QChar c : arg) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted += QLatin1Char('"');
    } else {
        quoted = arg;
    }
    // The Exec value is itself a string value, with its own escapes.
    QString value;
    // This pass must come after the quoting, because the backslashes added there need doubling as
    // well. `/opt/a$b` is first quoted to `"/opt/a\$b"` and ends as `"/opt/a\\$b"`; a single
    // backslash in the path ends as four.
    for (const QChar c : quoted) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

QByteArray autostartEntry(const QString &program) {
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Orvane\n"
                             "Icon=org.orvane.Orvane\n"
                             "Exec=") +
           desktopExecQuote(program).toUtf8() + QByteArrayLiteral("\n");
}

bool autostartEnabled(const std::optional<QByteArray> &contents) {
    if (!contents)
        return false;
    bool inMain = false;
    for (const QByteArray &raw : contents->split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            // Each group header switches the flag, so a Hidden key in another group, such as a
            // desktop action, has no effect.
            inMain = line == "[Desktop Entry]";
            continue;
        }
        if (!inMain || line.startsWith('#'))
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        // Blanks around the key and the value are ignored, so `Hidden = true` counts; case
        // matters, so `Hidden=True` does not.
        if (line.left(eq).trimmed() == "Hidden" && line.mid(eq + 1).trimmed() == "true")
            return false;
    }
    return true;
}

std::optional<QString> XdgAutostart::defaultFolder() {
    if (const std::optional<QString> config = userConfigFolder())
        return *config + QStringLiteral("/autostart");
    return std::nullopt;
}

XdgAutostart::XdgAutostart(std::optional<QString> folder, QString program)
    : folder_(std::move(folder)), program_(std::move(program)) {}

QString XdgAutostart::filePath() const {
    // Without a folder the path is empty, so callers here check folder_ first.
    return folder_ ? *folder_ + QLatin1Char('/') + fileName() : QString();
}

int XdgAutostart::status() const {
    if (!folder_)
        return notFound;
    QFile f(filePath());
    if (!f.exists())
        return notRegistered;
    // A file the desktop cannot read starts nothing either.
    if (!f.open(QIODevice::ReadOnly))
        return notRegistered;
    return autostartEnabled(f.readAll()) ? enabled : notRegistered;
}

orvane::Result<void> XdgAutostart::setEnabled(bool on) {
    if (!folder_)
        return orvane::fail(writeError(fileName(), QStringLiteral("no home folder")));
    const QString path = filePath();
    if (!on) {
        QFile f(path);
        // Turning off what is already off succeeds: a missing file is no error.
        if (!f.exists() || f.remove())
            return {};
        return orvane::fail(writeError(path, f.errorString()));
    }
    // mkpath also succeeds when the folder is already there, and creates missing parents.
    if (!QDir().mkpath(*folder_))
        return orvane::fail(writeError(*folder_, QStringLiteral("cannot create the folder")));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return orvane::fail(writeError(path, file.errorString()));
    // The result of write() needs no check here, since QSaveFile remembers a write error and
    // commit() then fails. Until commit() the existing entry stays untouched; afterwards it is
    // replaced whole, including a Hidden=true line.
    file.write(autostartEntry(program_));
    if (!file.commit())
        return orvane::fail(writeError(path, file.errorString()));
    return {};
}

} // namespace orvane::app
