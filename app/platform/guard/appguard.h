#pragma once

#include "platform/ports/adapters.h"
#include "platform/ports/timers.h"
#include "platform/ports/workspace.h"

#include <orvane/model/profile.h>
#include <orvane/platform/blocker.h>
#include <orvane/util/uuid.h>

#include <QIcon>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace orvane::app {

class AppLog;

// Keeps every ordinary app that the running block does not allow out of the user's way: hides
// such apps when the block begins, hides each again the moment the user reaches it, sweeps all
// apps every 1.5 s for what the desktop's notifications missed, hands the focus to the last
// allowed app (or a file manager) when it hides the app in front, and reports each blocked try
// at most once every 2 s per app. clear() shows again what the guard hid, and nothing else.
// The windows of this process are never hidden or activated.
class AppGuard final : public QObject, public GuardPort {
    Q_OBJECT
public:
    AppGuard(std::unique_ptr<Workspace> workspace, AppLog &log,
             std::shared_ptr<Timers> timers = std::make_shared<QtTimers>(),
             QObject *parent = nullptr);
    ~AppGuard() override;

    // Begins guarding by this block's rules, or switches a running guard to them.
    void apply(const orvane::Profile &profile) override;
    // Ends guarding and shows again the apps the guard hid.
    void clear() override;
    bool isActive() const override { return active; }

    // Lets one app through for as long as the current lists last, and brings it to the front.
    void allow(const QString &appId) override;
    void setOnBlocked(std::function<void(const BlockedTry &)> f) override {
        onBlocked = std::move(f);
    }

    // Called for each reported blocked try.
    std::function<void(const BlockedTry &)> onBlocked;

    // The ids no block can hide: file managers, settings, password managers and this app.
    static const std::set<QString> &alwaysAllowed();
    // The apps that take the focus when nothing allowed was reached yet.
    static const std::set<QString> &fileManagers();

    const std::set<QString> &allowedIds() const { return allowed; }
    const std::optional<std::set<QString>> &deniedIds() const { return denied; }
    Workspace &workspace() const { return *ws; }

private:
    void observe();
    void sweepAll();
    void userReached(qint32 pid);
    void block(const WorkspaceApp &app);
    void handOffFocus();
    void recheck(qint32 pid);
    bool isBlocked(const WorkspaceApp &app, bool whenActive) const;
    bool isOwn(const WorkspaceApp &app) const;

    void logInfo(const QString &message) const;

    std::unique_ptr<Workspace> ws;
    AppLog &log;
    std::shared_ptr<Timers> timers;
    bool active = false;
    std::set<QString> allowed;
    std::optional<std::set<QString>> denied;
    orvane::Uuid profileId;
    std::vector<QMetaObject::Connection> observers;
    std::unique_ptr<TimerHandle> sweep;
    std::optional<qint32> lastAllowedApp;
    std::map<QString, double> lastReported;
    std::map<qint32, WorkspaceApp> hiddenByUs;
};

} // namespace orvane::app
