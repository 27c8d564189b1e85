/*
 * Turns the hints a window gives into one app id with its aliases, a display name and an icon key.
 * The index is asked first with the ids the window states, then with its window class, and an
 * entry found this way supplies id, name and icon, while the raw hints stay on as aliases. A
 * separate parser takes a Flatpak id out of cgroup text. The result holds copies, not the entry
 * pointer, so it stays valid when the index reloads.
 */
#include "platform/apps/appidentity.h"

#include "platform/apps/installedapps.h"

#include <QRegularExpression>

namespace orvane::app {

namespace {

// "org.kde.foo.desktop" or "/usr/share/applications/org.kde.foo.desktop" -> "org.kde.foo".
QString desktopFileId(QString value) {
    if (const qsizetype slash = value.lastIndexOf(QLatin1Char('/')); slash >= 0)
        value = value.mid(slash + 1);
    if (value.endsWith(QLatin1String(".desktop")))
        value.chop(int(sizeof(".desktop") - 1));
    return value;
}

void addUnique(QStringList &list, const QString &value) {
    if (!value.isEmpty() && !list.contains(value))
        list << value;
}

} // namespace

AppIdentity resolveAppIdentity(const WindowHints &hints, const DesktopEntryIndex &index) {
    const QString kde = desktopFileId(hints.kdeDesktopFile);
    const QStringList given{hints.flatpakId, hints.gtkApplicationId, kde};

    const DesktopEntry *entry = nullptr;
    for (const QString &id : given)
        if (!id.isEmpty() && (entry = index.byId(id)))
            break;
    for (const QString &wmClass : {hints.wmClassClass, hints.wmClassInstance}) {
        if (entry || wmClass.isEmpty())
            break;
        entry = index.byStartupWMClass(wmClass);
    }
    for (const QString &wmClass : {hints.wmClassClass, hints.wmClassInstance}) {
        if (entry || wmClass.isEmpty())
            break;
        entry = index.byIdIgnoringCase(wmClass);
    }

    QStringList ids;
    // The entry's id goes in first because takeFirst() below makes the first id the appId. Entry
    // org.kde.foo with class "Foo" and instance "foo" gives appId org.kde.foo and the single alias
    // foo.
    if (entry)
        addUnique(ids, entry->id);
    for (const QString &id : given)
        addUnique(ids, id);
    addUnique(ids, hints.wmClassClass.toLower());
    addUnique(ids, hints.wmClassInstance.toLower());

    AppIdentity identity;
    if (!ids.isEmpty()) {
        identity.appId = ids.takeFirst();
        identity.aliases = ids;
    }
    identity.name = entry ? entry->name : hints.wmClassClass;
    if (identity.name.isEmpty())
        identity.name = identity.appId;
    if (entry)
        identity.icon = entry->icon;
    return identity;
}

QString flatpakIdFromCgroup(const QString &cgroupText) {
    // The id needs at least one dot, and its parts may hold hyphens; the trailing number is still
    // split off, so "app-flatpak-org.kde.foo-123.scope" gives org.kde.foo.
    static const QRegularExpression scope(
        QStringLiteral(R"(app-flatpak-([A-Za-z_][\w\-]*(?:\.[A-Za-z_][\w\-]*)+)-\d+\.scope)"));
    const QRegularExpressionMatch m = scope.match(cgroupText);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace orvane::app
