#pragma once

#include "orvane/util/result.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace orvane::app::gnomeshell {

// The names of Orvane's GNOME Shell extension and of what it serves on the session bus.
QString extensionUuid();
QString guardService();
QString guardPath();
QString guardInterface();
// The version of the guard's interface this Orvane speaks; the extension reports its own.
constexpr quint32 guardVersion = 1;

// Where GNOME Shell looks for a user's extensions: $XDG_DATA_HOME/gnome-shell/extensions/<uuid>.
std::optional<QString> userExtensionFolder();

// The major version in GNOME Shell's version text ("43.9", "45.beta", "GNOME Shell 46.2"), or
// nullopt when there is none.
std::optional<int> shellMajorVersion(const QString &versionText);

// Writes the extension for the given GNOME Shell major version into `folder` (made when
// missing): metadata.json and extension.js in the format that version loads, an ES module from
// 45 on and the older format before. Files are written whole, each through a temporary file.
orvane::Result<void> writeExtension(const QString &folder, int shellMajor);

// The list of enabled extensions as gsettings prints it ("['a@b', 'c@d']", "@as []"); nullopt
// when the text is not such a list.
std::optional<QStringList> parseStringList(const QString &gsettingsText);
// The same list as gsettings takes it.
QString formatStringList(const QStringList &items);

// How the shell holds the extension, from its org.gnome.Shell.Extensions answer.
enum class ExtensionState {
    notInstalled,    // no files in the user's folder, unknown to the shell
    waitingForLogin, // the files are there, the shell has not loaded them (it does at login)
    disabled,        // loaded and turned off
    failed,          // loaded with an error, or for another shell version
    enabled,         // running
};

// GetExtensionInfo's answer (empty for an extension the shell does not know) and whether the
// extension's files are in the user's folder.
ExtensionState extensionState(const QVariantMap &info, bool filesPresent);
// Why the guard cannot use the extension in that state, for the log.
QString whyNotUsable(ExtensionState state, const QVariantMap &info);

} // namespace orvane::app::gnomeshell
