#pragma once

#include "platform/ports/workspace.h"

#include <QMetaMethod>

#include <algorithm>
#include <vector>

namespace orvane::app::testing {

// A desktop in memory that records what was done to it. Hiding marks an app hidden and leaves
// the focus where it was (the guard must hand it on); activating unhides the app and gives it
// the focus; unhiding shows it.
class FakeWorkspace final : public Workspace {
public:
    struct Call {
        enum Kind { hide, unhide, activate } kind;
        qint32 pid;
        friend bool operator==(const Call &, const Call &) = default;
    };

    std::vector<WorkspaceApp> apps; // running, in order; `active` is taken from frontPid
    qint32 frontPid = 0;            // 0: nothing in front
    // Set to tell the active app apart from the frontmost one (0: none active).
    std::optional<qint32> activePid;
    qint32 own = 4242; // this process
    std::vector<Call> calls;
    int connections = 0;

    WorkspaceApp &add(qint32 pid, const QString &id, bool regular = true) {
        WorkspaceApp a;
        a.pid = pid;
        a.appId = id;
        a.name = id.isEmpty() ? QString() : QStringLiteral("App ") + id;
        a.regular = regular;
        apps.push_back(a);
        return apps.back();
    }
    WorkspaceApp *find(qint32 pid) {
        const auto it =
            std::find_if(apps.begin(), apps.end(), [&](auto &a) { return a.pid == pid; });
        return it == apps.end() ? nullptr : &*it;
    }
    void quit(qint32 pid) {
        std::erase_if(apps, [&](const WorkspaceApp &a) { return a.pid == pid; });
        if (frontPid == pid)
            frontPid = 0;
    }
    // The user brings the app to the front.
    void userActivates(qint32 pid) {
        if (WorkspaceApp *a = find(pid))
            a->hidden = false;
        frontPid = pid;
        Q_EMIT appActivated(pid);
    }
    std::vector<Call> takeCalls() { return std::exchange(calls, {}); }
    int count(Call::Kind kind, qint32 pid) const {
        return int(std::count(calls.begin(), calls.end(), Call{kind, pid}));
    }

    std::vector<WorkspaceApp> runningApps() const override {
        std::vector<WorkspaceApp> out = apps;
        for (WorkspaceApp &a : out)
            a.active = a.pid == activePid.value_or(frontPid);
        return out;
    }
    std::optional<WorkspaceApp> app(qint32 pid) const override {
        for (const WorkspaceApp &a : runningApps())
            if (a.pid == pid)
                return a;
        return std::nullopt;
    }
    std::optional<WorkspaceApp> frontmost() const override { return app(frontPid); }
    void hide(qint32 pid) override {
        calls.push_back({Call::hide, pid});
        if (WorkspaceApp *a = find(pid))
            a->hidden = true;
    }
    void unhide(qint32 pid) override {
        calls.push_back({Call::unhide, pid});
        if (WorkspaceApp *a = find(pid))
            a->hidden = false;
    }
    void activate(qint32 pid) override {
        calls.push_back({Call::activate, pid});
        if (WorkspaceApp *a = find(pid)) {
            a->hidden = false;
            frontPid = pid;
        }
    }
    QIcon icon(qint32) const override { return {}; }
    qint32 ownPid() const override { return own; }

protected:
    void connectNotify(const QMetaMethod &) override { ++connections; }
    void disconnectNotify(const QMetaMethod &) override { --connections; }
};

} // namespace orvane::app::testing
