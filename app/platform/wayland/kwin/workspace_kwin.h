#pragma once

#include "orvane/util/result.h"
#include "platform/apps/appidentity.h"
#include "platform/guard/guardfactory.h"
#include "platform/ports/workspace.h"
#include "platform/wayland/kwin/kwinreport.h"

#include <QDBusConnection>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

class QDBusMessage;
class QDBusServiceWatcher;
class QTimer;

namespace orvane::app {

class AppLog;
class DesktopEntryIndex;

// The native Wayland windows of a KDE Plasma session, seen and minimised through a KWin
// script that Orvane writes and loads over D-Bus (org.kde.KWin /Scripting). A script can call
// D-Bus but not serve it, so Orvane serves an object the script calls: Report on each window
// added, changed or removed and on each activation, with the window's id, pid, app id and
// state; the reply carries the commands (minimise, show again, activate) that the report led
// to, so a blocked app is hidden in one round trip. For what Orvane decides on its own (a
// block begins or ends) the script keeps one Next call waiting, answered when there is
// something to do and otherwise before D-Bus would time it out. Only the connection that owns
// org.kde.KWin may call the object.
//
// Windows are grouped into apps by pid as on X11; hiding minimises every ordinary window,
// showing again unminimises exactly the windows this workspace minimised. The ids of those
// windows are kept in a file in $XDG_RUNTIME_DIR as they change, so when Orvane quits or dies
// with windows hidden, the next start shows them again. The script is unloaded when this goes
// away and loaded again whenever KWin comes back on the bus.
class KWinWorkspace final : public Workspace {
    Q_OBJECT
public:
    // Serves the object on `bus`, writes the script into `runtimeFolder` and has KWin load
    // and run it; a serviceFailed error that says why when KWin is not on the bus or refuses.
    [[nodiscard]] static orvane::Result<std::unique_ptr<KWinWorkspace>>
    open(QDBusConnection bus, const QString &runtimeFolder,
         std::shared_ptr<DesktopEntryIndex> index, AppLog &log);
    ~KWinWorkspace() override;

    std::vector<WorkspaceApp> runningApps() const override;
    std::optional<WorkspaceApp> app(qint32 pid) const override;
    std::optional<WorkspaceApp> frontmost() const override;
    void hide(qint32 pid) override;
    void unhide(qint32 pid) override;
    void activate(qint32 pid) override;
    QIcon icon(qint32 pid) const override;

    // The script has said hello since it was last loaded: the windows are known.
    bool hasWindows() const { return greeted; }

    // One report from the script, as the object handles it: the commands to send back.
    // Public for tests, which play the script.
    std::vector<KWinCommand> handleReport(const KWinReport &report);
    // The commands waiting for the script's next call.
    std::vector<KWinCommand> takeCommands();

    // Where the ids of the windows this workspace minimised are kept.
    static QString recordPath(const QString &runtimeFolder);

Q_SIGNALS:
    // A report from the script was handled: the windows are as it said.
    void reported();

private:
    class BusObject;
    struct Window {
        KWinWindow info;
        QString flatpakId; // read once, from the process
        AppIdentity identity;
    };

    KWinWorkspace(QDBusConnection bus, const QString &runtimeFolder,
                  std::shared_ptr<DesktopEntryIndex> index, AppLog &log);

    orvane::Result<void> loadScript();
    void unloadScript();
    void kwinOwnerChanged(const QString &newOwner);
    void loadAgain();
    void forgetWindows();

    AppIdentity identify(const Window &w) const;
    void upsert(const KWinWindow &info, NewsBatch &news);
    void remove(const QString &id);
    void emitNews(NewsBatch news);
    void queue(KWinCommand::Action action, const QString &id);
    void sendSoon();
    void answerWaiting();
    void readRecord();
    void writeRecord();

    std::optional<WorkspaceApp> makeApp(qint32 pid) const;
    std::vector<const Window *> windowsOf(qint32 pid) const;

    QDBusConnection bus;
    QString folder;
    std::shared_ptr<DesktopEntryIndex> index;
    AppLog &log;
    std::unique_ptr<BusObject> object;
    std::unique_ptr<QDBusServiceWatcher> kwinWatcher;
    QString kwinOwner; // the unique name allowed to call
    bool loaded = false;
    int loadTries = 0;
    bool greeted = false;

    std::vector<QString> order; // as the script listed and added them
    std::unordered_map<QString, Window> windows;
    QString activeId;
    std::map<qint32, std::set<QString>> minimisedByUs;
    std::map<qint32, QString> lastActiveWindow;
    // Windows hidden when the last run of Orvane ended, shown again once the script says which
    // windows there are.
    std::set<QString> leftHidden;
    QByteArray writtenRecord;

    std::vector<KWinCommand> outbox;
    bool handling = false; // inside a report: the commands go back in its reply
    bool sendQueued = false;
};

// The table entry: KDE Plasma on Wayland with KWin on the session bus.
NativeGuardBackend kwinGuardBackend();

} // namespace orvane::app
