#pragma once

#include <QString>
#include <QStringList>

namespace orvane::app {

class DesktopEntryIndex;

// What a window says about the app it belongs to.
struct WindowHints {
    QString flatpakId;        // from the process's Flatpak scope
    QString gtkApplicationId; // _GTK_APPLICATION_ID
    QString kdeDesktopFile;   // _KDE_NET_WM_DESKTOP_FILE
    QString wmClassInstance;  // WM_CLASS, first part
    QString wmClassClass;     // WM_CLASS, second part

    friend bool operator==(const WindowHints &, const WindowHints &) = default;
};

// Which app a window belongs to, in the names blocks use.
struct AppIdentity {
    // The desktop-entry id without ".desktop" when an installed entry matches, else the best
    // name the window gives (lower-cased class last); empty when the window names nothing.
    QString appId;
    // The other ids that name this app (Flatpak id, lower-cased window class and instance).
    QStringList aliases;
    // The entry's name in the index's language, else the window class.
    QString name;
    // The entry's Icon key.
    QString icon;

    friend bool operator==(const AppIdentity &, const AppIdentity &) = default;
};

// Tries, in order: the Flatpak id, the GTK application id, the KDE desktop file, an entry whose
// StartupWMClass is the window class or instance, an entry named like the class or instance;
// the first that names an installed entry wins, else the first given.
AppIdentity resolveAppIdentity(const WindowHints &hints, const DesktopEntryIndex &index);

// The Flatpak app id in a process's /proc/<pid>/cgroup text ("app-flatpak-<id>-<n>.scope").
QString flatpakIdFromCgroup(const QString &cgroupText);

} // namespace orvane::app
