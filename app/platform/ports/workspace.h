#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orvane::app {

// One running application as the desktop shows it at the moment of asking.
struct WorkspaceApp {
    qint32 pid = 0;
    // The app id (desktop-entry id without ".desktop"); empty when nothing names the app.
    QString appId;
    // Further ids that name the same app (Flatpak id, lower-cased window class).
    QStringList aliases;
    QString name;
    // Has an ordinary window (normal or dialog, shown in the taskbar). Docks, panels, desktops
    // and background processes are not regular and are left alone.
    bool regular = false;
    // Every ordinary window of the app is minimised.
    bool hidden = false;
    // Owns the active window.
    bool active = false;
    // Owns the active window since before the hide asked of it was carried out, or while that
    // hide is still on its way: it was in front as it was hidden (the window manager handing
    // the focus on, or an activation read late), not brought to the front after.
    bool activeBeforeHidden = false;

    bool hasId(const QString &id) const {
        return !id.isEmpty() && (appId == id || aliases.contains(id));
    }

    friend bool operator==(const WorkspaceApp &, const WorkspaceApp &) = default;
};

// The desktop's running applications and what can be done to them. Apps are named by process
// id; an app whose windows are all gone has terminated and is no longer found. Every call
// returns at once; the effect of hide, unhide and activate shows in later answers.
class Workspace : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Every running app, in the order the desktop lists them.
    virtual std::vector<WorkspaceApp> runningApps() const = 0;
    // The app with this process id, or none once it has terminated.
    virtual std::optional<WorkspaceApp> app(qint32 pid) const = 0;
    // The app that owns the active window.
    virtual std::optional<WorkspaceApp> frontmost() const = 0;
    // Minimises every ordinary window of the app.
    virtual void hide(qint32 pid) = 0;
    // Shows again the windows that hide() minimised, and only those.
    virtual void unhide(qint32 pid) = 0;
    // Brings the app's window to the front and gives it the focus.
    virtual void activate(qint32 pid) = 0;
    // The app's icon, looked up when asked; null when it has none.
    virtual QIcon icon(qint32 pid) const = 0;
    // The process whose windows must never be hidden or activated: this one.
    virtual qint32 ownPid() const;

protected:
    // What a backend heard of an app while it brought its picture up to date.
    enum News { activated, launched, unhidden };
    using NewsBatch = std::vector<std::pair<News, qint32>>;
    // Emits the batch in order, one signal per app: one change often shows in several ways at
    // once (a new window is listed, mapped and focused). Stops, returning false, as soon as
    // `goOn` says no, as when a slot closed the connection.
    bool announce(const NewsBatch &batch, const std::function<bool()> &goOn = {});

Q_SIGNALS:
    // The user brought a window of this app to the front.
    void appActivated(qint32 pid);
    // The first window of an app appeared.
    void appLaunched(qint32 pid);
    // A window of this app showed itself: a minimised one came back or a new one opened.
    void appUnhidden(qint32 pid);
};

} // namespace orvane::app
