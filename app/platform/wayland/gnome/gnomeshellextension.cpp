/*
 * Builds the extension's files from embedded resources and translates between the forms GNOME uses
 * and those Orvane works with: version text, the gsettings list and the shell's state numbers. An
 * installed script is a frame chosen by shell version with the shared guard code put in its place.
 * The functions keep no install state between calls, and they report failure through an empty
 * optional or an error result, so callers decide what to do next.
 */
#include "platform/wayland/gnome/gnomeshellextension.h"

#include "platform/xdg/xdgfolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

// Q_INIT_RESOURCE names a function in the global namespace.
static void initExtensionResources() {
    // Resources linked in from a static library cannot be opened until this has run. resource()
    // calls it before each read, as repeating it does no harm.
    Q_INIT_RESOURCE(gnomeshellextension);
}

namespace orvane::app::gnomeshell {

namespace {

// The shell's own numbers for an extension's state (ExtensionUtils.ExtensionState).
enum ShellState {
    // Numbers without a name here fall to the default branch of extensionState().
    enabledState = 1,
    disabledState = 2,
    errorState = 3,
    outOfDateState = 4,
    initializedState = 6
};

// The versions each format is offered to; the shell refuses what its version is not among.
const QStringList legacyVersions{QStringLiteral("43"), QStringLiteral("44")};
// The whole list goes into metadata.json whatever the exact version is: shell 46 gets 45 to 49.
// The lists must agree with the split at 45 in writeExtension().
const QStringList moduleVersions{QStringLiteral("45"), QStringLiteral("46"), QStringLiteral("47"),
                                 QStringLiteral("48"), QStringLiteral("49")};

orvane::Error failure(const QString &what) {
    return {orvane::Error::Kind::writeFailed, {}, what.toStdString()};
}

std::optional<QByteArray> resource(const QString &name) {
    initExtensionResources();
    QFile f(QStringLiteral(":/gnome-shell-extension/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

orvane::Result<void> writeFile(const QString &path, const QByteArray &content) {
    // Until commit() succeeds, a file already at this path keeps its content; returning early
    // discards the temporary one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return orvane::fail(
            failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString())));
    return {};
}

} // namespace

// The same text names the install folder, the entry in the enabled list and the extension in calls
// to the shell, so changing it would leave an installed copy unrecognised.
QString extensionUuid() {
    return QStringLiteral("orvane-guard@orvane.org");
}
QString guardService() {
    return QStringLiteral("org.orvane.ShellGuard");
}
QString guardPath() {
    return QStringLiteral("/org/orvane/ShellGuard");
}
QString guardInterface() {
    return QStringLiteral("org.orvane.ShellGuard1");
}

std::optional<QString> userExtensionFolder() {
    const std::optional<QString> data = userDataFolder();
    if (!data)
        return std::nullopt;
    return *data + QStringLiteral("/gnome-shell/extensions/") + extensionUuid();
}

std::optional<int> shellMajorVersion(const QString &versionText) {
    // The number must start the text or follow a space, and end at a dot, a space or the end.
    // "GNOME Shell 46.2" gives 46, as the 2 follows a dot; "v46" gives nothing.
    static const QRegularExpression number(QStringLiteral(R"((?:^|\s)(\d+)(?:\.|$|\s))"));
    const QRegularExpressionMatch m = number.match(versionText.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int major = m.captured(1).toInt(&ok);
    // toInt() fails on a number too large for int, and 0 is refused too, which leaves 0 free for
    // callers to mean an unknown version.
    return ok && major > 0 ? std::optional<int>(major) : std::nullopt;
}

// Everything is loaded and put together in memory before the folder is made, so a missing resource
// or marker leaves the disk untouched.
orvane::Result<void> writeExtension(const QString &folder, int shellMajor) {
    const bool module = shellMajor >= 45;
    const std::optional<QByteArray> core = resource(QStringLiteral("guard.js"));
    const std::optional<QByteArray> frame =
        resource(module ? QStringLiteral("module.js") : QStringLiteral("legacy.js"));
    const std::optional<QByteArray> metadata = resource(QStringLiteral("metadata.json"));
    if (!core || !frame || !metadata)
        return orvane::fail(
            failure(QStringLiteral("the extension's files are missing from Orvane")));

    QByteArray script = *frame;
    // The marker includes its line end, so the guard code replaces the whole line. A frame has to
    // contain exactly this text, and only its first occurrence is replaced.
    const QByteArray marker = "// @guard@\n";
    const qsizetype at = script.indexOf(marker);
    if (at < 0)
        return orvane::fail(failure(QStringLiteral("the extension's files are damaged")));
    script.replace(at, marker.size(), *core);

    // For shell 44 the placeholder becomes "43", "44" with the quotes kept, as the entries of a
    // JSON array of strings.
    QStringList quoted;
    for (const QString &v : module ? moduleVersions : legacyVersions)
        quoted << QLatin1Char('"') + v + QLatin1Char('"');
    QByteArray meta = *metadata;
    meta.replace("@versions@", quoted.join(QStringLiteral(", ")).toUtf8());

    if (!QDir().mkpath(folder))
        return orvane::fail(failure(QStringLiteral("cannot make the folder %1").arg(folder)));
    // metadata.json must stay last: its presence is what the offer takes as a sign that the files
    // are installed.
    if (auto done = writeFile(folder + QStringLiteral("/extension.js"), script); !done)
        return done;
    return writeFile(folder + QStringLiteral("/metadata.json"), meta);
}

std::optional<QStringList> parseStringList(const QString &gsettingsText) {
    QString text = gsettingsText.trimmed();
    // gsettings puts the type in front of an empty list, so "@as []" is cut to "[]" and gives an
    // empty list rather than nullopt.
    if (text.startsWith(QLatin1String("@as")))
        text = text.mid(3).trimmed();
    if (!text.startsWith(QLatin1Char('[')) || !text.endsWith(QLatin1Char(']')))
        return std::nullopt;
    text = text.mid(1, text.size() - 2).trimmed();
    QStringList items;
    // Matches one quoted item and the comma after it. An item with a backslash does not match, so
    // the whole text is refused instead of being misread and later written back changed.
    static const QRegularExpression item(
        QStringLiteral(R"re(^(?:'([^'\\]*)'|"([^"\\]*)")\s*(,\s*|$))re"));
    // Each round removes at least the two quotes, so the loop ends. From 'a@b', 'c@d' the first
    // round takes a@b with its comma and the second takes c@d.
    while (!text.isEmpty()) {
        const QRegularExpressionMatch m = item.match(text);
        if (!m.hasMatch())
            return std::nullopt;
        // Testing where the group starts, not whether it is empty, tells an empty item in single
        // quotes from one in double quotes.
        items << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
        text = text.mid(m.capturedLength(0));
    }
    return items;
}

// The items a@b and c@d give ['a@b', 'c@d'], and no items give [].
QString formatStringList(const QStringList &items) {
    QStringList quoted;
    for (const QString &i : items)
        quoted << QLatin1Char('\'') + i + QLatin1Char('\'');
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// A state the shell reports comes first; the files on disk matter only when it reports none or one
// not handled here.
ExtensionState extensionState(const QVariantMap &info, bool filesPresent) {
    if (!info.contains(QStringLiteral("state")))
        return filesPresent ? ExtensionState::waitingForLogin : ExtensionState::notInstalled;
    switch (info.value(QStringLiteral("state")).toInt()) {
    case enabledState:
        return ExtensionState::enabled;
    case disabledState:
    // Loaded but not yet turned on counts as disabled, so the user is offered the install.
    case initializedState:
        return ExtensionState::disabled;
    case errorState:
    case outOfDateState:
        return ExtensionState::failed;
    default: // uninstalled, downloading: as if it were not there
        return filesPresent ? ExtensionState::waitingForLogin : ExtensionState::notInstalled;
    }
}

// The info map is read only for the failed state; the other texts depend on the state alone.
QString whyNotUsable(ExtensionState state, const QVariantMap &info) {
    switch (state) {
    case ExtensionState::notInstalled:
        return QStringLiteral("Orvane's GNOME Shell extension is not installed");
    case ExtensionState::waitingForLogin:
        return QStringLiteral("Orvane's GNOME Shell extension is installed; GNOME loads it at "
                              "the next login");
    case ExtensionState::disabled:
        return QStringLiteral("Orvane's GNOME Shell extension is turned off");
    case ExtensionState::failed: {
        const QString error = info.value(QStringLiteral("error")).toString();
        // An unsupported version gets its own text, ahead of whatever error the shell supplied.
        if (info.value(QStringLiteral("state")).toInt() == outOfDateState)
            return QStringLiteral("Orvane's GNOME Shell extension does not support this GNOME "
                                  "Shell version");
        return QStringLiteral("Orvane's GNOME Shell extension failed") +
               (error.isEmpty() ? QString() : QStringLiteral(": ") + error);
    }
    case ExtensionState::enabled:
        return QStringLiteral("Orvane's GNOME Shell extension is enabled but does not answer");
    }
    return {};
}

} // namespace orvane::app::gnomeshell
