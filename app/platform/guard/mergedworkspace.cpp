#include "platform/guard/mergedworkspace.h"

#include <set>

namespace orvane::app {

namespace {

// An app seen by both sides is hidden only when every window it has is: the side that still
// shows one decides.
WorkspaceApp combined(WorkspaceApp first, const std::optional<WorkspaceApp> &second) {
    if (!second)
        return first;
    first.regular = first.regular || second->regular;
    first.hidden = first.hidden && second->hidden;
    first.active = first.active || second->active;
    if (first.appId.isEmpty())
        first.appId = second->appId;
    if (first.name.isEmpty())
        first.name = second->name;
    for (const QString &alias : second->aliases)
        if (!first.hasId(alias))
            first.aliases.append(alias);
    if (!second->appId.isEmpty() && !first.hasId(second->appId))
        first.aliases.append(second->appId);
    return first;
}

} // namespace

MergedWorkspace::MergedWorkspace(std::unique_ptr<Workspace> nativeSide,
                                 std::unique_ptr<Workspace> x11Side)
    : native(std::move(nativeSide)), x11(std::move(x11Side)) {
    for (Workspace *side : {native.get(), x11.get()}) {
        side->setParent(nullptr);
        connect(side, &Workspace::appActivated, this, &Workspace::appActivated);
        connect(side, &Workspace::appLaunched, this, &Workspace::appLaunched);
        connect(side, &Workspace::appUnhidden, this, &Workspace::appUnhidden);
    }
}

MergedWorkspace::~MergedWorkspace() = default;

std::vector<WorkspaceApp> MergedWorkspace::runningApps() const {
    std::vector<WorkspaceApp> out;
    std::set<qint32> seen;
    for (const WorkspaceApp &a : native->runningApps()) {
        out.push_back(combined(a, x11->app(a.pid)));
        seen.insert(a.pid);
    }
    for (const WorkspaceApp &a : x11->runningApps())
        if (!seen.contains(a.pid))
            out.push_back(a);
    return out;
}

std::optional<WorkspaceApp> MergedWorkspace::app(qint32 pid) const {
    if (auto a = native->app(pid))
        return combined(*a, x11->app(pid));
    return x11->app(pid);
}

std::optional<WorkspaceApp> MergedWorkspace::frontmost() const {
    // The compositor knows which window has the keyboard; the X server still names the last X
    // window that had it after the user moved on to a native one.
    if (auto a = native->frontmost())
        return app(a->pid);
    if (auto a = x11->frontmost())
        return app(a->pid);
    return std::nullopt;
}

void MergedWorkspace::hide(qint32 pid) {
    if (native->app(pid))
        native->hide(pid);
    if (x11->app(pid))
        x11->hide(pid);
}

void MergedWorkspace::unhide(qint32 pid) {
    // Each side shows again only what it hid, so asking both is safe.
    native->unhide(pid);
    x11->unhide(pid);
}

void MergedWorkspace::activate(qint32 pid) {
    if (native->app(pid))
        native->activate(pid);
    else
        x11->activate(pid);
}

QIcon MergedWorkspace::icon(qint32 pid) const {
    QIcon found = native->icon(pid);
    return found.isNull() ? x11->icon(pid) : found;
}

qint32 MergedWorkspace::ownPid() const {
    return native->ownPid();
}

} // namespace orvane::app
