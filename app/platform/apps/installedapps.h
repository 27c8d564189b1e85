#pragma once

#include "platform/apps/desktopentry.h"
#include "platform/ports/workspace.h"

#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <vector>

namespace orvane::app {

// An application installed on the computer, as the windows that choose apps offer it.
struct InstalledApp {
    QString appId;
    QString name;
    QIcon icon;
    bool isRunning = false;
};

// Every desktop entry in the XDG application folders, looked up by id and by window class.
// An id found in an earlier folder hides the same id further down, a deleted (Hidden) one too.
class DesktopEntryIndex {
public:
    // $XDG_DATA_HOME/applications (default ~/.local/share), then each $XDG_DATA_DIRS entry
    // (default /usr/local/share:/usr/share) with "/applications".
    static QStringList applicationDirs();

    explicit DesktopEntryIndex(QStringList dirs = applicationDirs(), QString language = {});

    // Reads every folder again.
    void reload();
    // Reads again when a folder's contents changed since the last read; true if it did.
    bool reloadIfChanged();

    // The entry with this id, unless it is deleted. NoDisplay entries are found.
    const DesktopEntry *byId(const QString &id) const;
    // The entry whose StartupWMClass equals this window class, compared without case.
    const DesktopEntry *byStartupWMClass(const QString &wmClass) const;
    // The entry whose id equals this text compared without case.
    const DesktopEntry *byIdIgnoringCase(const QString &id) const;

    // The apps a user may choose (Type=Application, not NoDisplay or Hidden), sorted by name;
    // running when one of the running apps carries its id.
    std::vector<InstalledApp> installedApps(const std::vector<WorkspaceApp> &running = {}) const;

    // The apps a user may choose, as the app pickers offer them, scanned anew on every call
    // (the folders are read again, nothing is kept): first the running regular apps of the
    // workspace, named and drawn by their entry when there is one, else by their window; then
    // the listed entries in folder order that are not running. Apps without id, this program's
    // own windows and those no block can hide are left out. Sorted running first, then by name
    // (locale-aware, without case), then by id.
    std::vector<InstalledApp> installedApps(const Workspace &workspace);

    const QString &language() const { return lang; }
    // Names from now on in this language (a locale name such as "de_DE"); reads again.
    void setLanguage(const QString &language);

private:
    QHash<QString, QDateTime> folderTimes() const;

    QStringList dirs;
    QString lang;
    std::vector<DesktopEntry> entries; // deleted ones included, so they keep hiding
    QHash<QString, qsizetype> idIndex;
    QHash<QString, qsizetype> lowerIdIndex;
    QHash<QString, qsizetype> wmClassIndex;
    QHash<QString, QDateTime> scannedTimes;
};

// The icon named by a desktop entry's Icon key: a file for an absolute path, else the theme's.
QIcon desktopIcon(const QString &iconKey);

} // namespace orvane::app
