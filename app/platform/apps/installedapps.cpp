/*
 * Scans the application folders into a list of desktop entries and answers lookups through hashes
 * that hold positions in that list. A reload refills the list, the hashes and the folder times
 * together, so pointers from the lookups hold only until the next reload. One app list is a plain
 * view of the scanned entries; the other rescans, puts the workspace's running apps first and adds
 * the entries not yet covered. Icon keys are turned into icons only when such a list is built.
 */
#include "platform/apps/installedapps.h"

#include "platform/guard/appguard.h"
#include "platform/xdg/xdgfolders.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace orvane::app {

namespace {

// Every folder below `root`, itself included; desktop ids may live in subfolders.
QStringList foldersBelow(const QString &root) {
    QStringList out;
    // A missing folder adds nothing here, so its later creation shows up as a difference in
    // folderTimes().
    if (!QFileInfo(root).isDir())
        return out;
    out << root;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

} // namespace

// The order is a ranking: reload() lets the first folder with an id win, so the user's entries
// override the system's. removeDuplicates() keeps the first occurrence and with it this order.
QStringList DesktopEntryIndex::applicationDirs() {
    QStringList dirs;
    if (const std::optional<QString> home = userDataFolder())
        dirs << *home + QStringLiteral("/applications");
    for (const QString &d : systemDataFolders())
        dirs << d + QStringLiteral("/applications");
    dirs.removeDuplicates();
    return dirs;
}

DesktopEntryIndex::DesktopEntryIndex(QStringList folders, QString language)
    : dirs(std::move(folders)), lang(language.isEmpty() ? QLocale().name() : std::move(language)) {
    reload();
}

QHash<QString, QDateTime> DesktopEntryIndex::folderTimes() const {
    QHash<QString, QDateTime> times;
    // Subfolders are recorded too, because adding or removing a file changes the time of the
    // folder that directly holds it, not of those above.
    for (const QString &dir : dirs)
        for (const QString &folder : foldersBelow(dir))
            times.insert(folder, QFileInfo(folder).lastModified());
    return times;
}

void DesktopEntryIndex::reload() {
    entries.clear();
    idIndex.clear();
    lowerIdIndex.clear();
    wmClassIndex.clear();
    // Taken before the scan, so a folder that changes while being read differs from the stored
    // time and is read again at the next check. Taken afterwards, that change would go unnoticed.
    scannedTimes = folderTimes();
    for (const QString &dir : dirs) {
        const QDir root(dir);
        QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort(); // the same answer whatever order the file system lists them in
        for (const QString &file : files) {
            // The id comes from the path below the root: "kde/foo.desktop" becomes "kde-foo".
            QString id = root.relativeFilePath(file);
            id.chop(int(sizeof(".desktop") - 1));
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (idIndex.contains(id))
                continue; // an earlier folder wins
            std::optional<DesktopEntry> entry = readDesktopEntry(file, id, lang);
            // A file that gives no entry does not claim its id, so a later folder can still
            // provide it.
            if (!entry)
                continue;
            // The hashes store positions rather than pointers, since push_back() may move the
            // entries.
            const qsizetype at = qsizetype(entries.size());
            entries.push_back(std::move(*entry));
            idIndex.insert(id, at);
            const DesktopEntry &e = entries.back();
            // A deleted entry already holds its id in idIndex and so masks later ones, but it must
            // stay out of the two hashes below, whose lookups do not test `hidden`.
            if (e.hidden)
                continue;
            if (!lowerIdIndex.contains(id.toLower()))
                lowerIdIndex.insert(id.toLower(), at);
            if (!e.startupWMClass.isEmpty() && !wmClassIndex.contains(e.startupWMClass.toLower()))
                wmClassIndex.insert(e.startupWMClass.toLower(), at);
        }
    }
}

// Names are chosen while the files are parsed, so a new language needs a full read.
void DesktopEntryIndex::setLanguage(const QString &language) {
    lang = language;
    reload();
}

bool DesktopEntryIndex::reloadIfChanged() {
    if (folderTimes() == scannedTimes)
        return false;
    reload();
    return true;
}

const DesktopEntry *DesktopEntryIndex::byId(const QString &id) const {
    const auto it = idIndex.constFind(id);
    // Deleted entries are in idIndex for masking only and have to be filtered out here.
    if (it == idIndex.constEnd() || entries[size_t(*it)].hidden)
        return nullptr;
    return &entries[size_t(*it)];
}

const DesktopEntry *DesktopEntryIndex::byStartupWMClass(const QString &wmClass) const {
    const auto it = wmClassIndex.constFind(wmClass.toLower());
    return it == wmClassIndex.constEnd() ? nullptr : &entries[size_t(*it)];
}

const DesktopEntry *DesktopEntryIndex::byIdIgnoringCase(const QString &id) const {
    // The exact spelling goes first: when two ids differ only in case, lowerIdIndex knows just the
    // one scanned first.
    if (const DesktopEntry *exact = byId(id))
        return exact;
    const auto it = lowerIdIndex.constFind(id.toLower());
    return it == lowerIdIndex.constEnd() ? nullptr : &entries[size_t(*it)];
}

std::vector<InstalledApp>
DesktopEntryIndex::installedApps(const std::vector<WorkspaceApp> &running) const {
    std::vector<InstalledApp> apps;
    for (const DesktopEntry &e : entries) {
        if (!e.isListedApp())
            continue;
        const bool isRunning = std::any_of(running.begin(), running.end(),
                                           [&](const WorkspaceApp &a) { return a.hasId(e.id); });
        apps.push_back(InstalledApp{e.id, e.name, desktopIcon(e.icon), isRunning});
    }
    QCollator collator{QLocale(lang)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(), [&](const InstalledApp &a, const InstalledApp &b) {
        const int c = collator.compare(a.name, b.name);
        return c != 0 ? c < 0 : a.appId < b.appId;
    });
    return apps;
}

std::vector<InstalledApp> DesktopEntryIndex::installedApps(const Workspace &workspace) {
    // This replaces the entries, so any DesktopEntry pointer obtained before the call is no longer
    // valid.
    reload();
    const std::set<QString> &never = AppGuard::alwaysAllowed();
    std::vector<InstalledApp> apps;
    QHash<QString, qsizetype> listedAt; // every id and alias already listed
    const auto known = [&](const QString &id) { return listedAt.contains(id); };
    for (const WorkspaceApp &app : workspace.runningApps()) {
        // Our own windows go by the program's window class, which only an installed entry maps
        // to our id; by their process they are never offered, installed or not.
        if (!app.regular || app.appId.isEmpty() || never.contains(app.appId) ||
            app.pid == workspace.ownPid())
            continue;
        InstalledApp listed{app.appId, app.name, {}, true};
        // byId() also finds NoDisplay entries, so a running app gets its entry's name and icon
        // even when that entry is not offered by itself.
        if (const DesktopEntry *e = byId(app.appId)) {
            listed.name = e->name;
            listed.icon = desktopIcon(e->icon);
        }
        if (listed.name.isEmpty())
            listed.name = app.name.isEmpty() ? app.appId : app.name;
        if (listed.icon.isNull())
            listed.icon = workspace.icon(app.pid);
        // A later window of the same app replaces what an earlier one gave.
        if (const auto it = listedAt.constFind(app.appId); it != listedAt.constEnd()) {
            apps[size_t(*it)] = listed;
            continue;
        }
        // size() is the position the push_back() below will fill, so the id and its aliases must
        // be recorded before it.
        listedAt.insert(app.appId, qsizetype(apps.size()));
        for (const QString &alias : app.aliases)
            if (!listedAt.contains(alias))
                listedAt.insert(alias, qsizetype(apps.size()));
        apps.push_back(std::move(listed));
    }
    for (const DesktopEntry &e : entries) {
        // Aliases count as known: a running app "foo" with the alias org.kde.foo keeps the entry
        // org.kde.foo from being offered a second time.
        if (!e.isListedApp() || known(e.id) || never.contains(e.id))
            continue;
        listedAt.insert(e.id, qsizetype(apps.size()));
        apps.push_back(InstalledApp{e.id, e.name, desktopIcon(e.icon), false});
    }
    QCollator collator{QLocale(lang)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(), [&](const InstalledApp &a, const InstalledApp &b) {
        if (a.isRunning != b.isRunning)
            return a.isRunning;
        // Equal names fall back to the id, so the order does not depend on how the windows or
        // folders were listed.
        const int c = collator.compare(a.name, b.name);
        return c != 0 ? c < 0 : a.appId < b.appId;
    });
    return apps;
}

QIcon desktopIcon(const QString &iconKey) {
    if (iconKey.isEmpty())
        return {};
    // A path without a file gives a null icon, which lets the list of running apps fall back to
    // the workspace's icon.
    if (QDir::isAbsolutePath(iconKey))
        return QFileInfo(iconKey).isFile() ? QIcon(iconKey) : QIcon();
    // Only three known endings are cut, each four characters long as chop(4) requires, so a dotted
    // name such as org.kde.foo stays whole.
    QString name = iconKey;
    // A few entries give a file name; themes look icons up without the extension.
    for (const char *ext : {".png", ".svg", ".xpm"})
        if (name.endsWith(QLatin1String(ext)))
            name.chop(4);
    return QIcon::fromTheme(name);
}

} // namespace orvane::app
