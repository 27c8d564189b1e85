#pragma once

#include "platform/ports/workspace.h"

#include <memory>

namespace orvane::app {

// One desktop made of two: the compositor's own view of its native windows and the X11 view of
// the apps that run through XWayland. Under Wayland neither sees the other's windows, so the
// guard asks both: an app is listed by the first that knows its process, hiding and showing go
// to every side that knows it (one program can have windows on both), and the notifications of
// both reach the guard as they come.
class MergedWorkspace final : public Workspace {
    Q_OBJECT
public:
    MergedWorkspace(std::unique_ptr<Workspace> native, std::unique_ptr<Workspace> x11);
    ~MergedWorkspace() override;

    std::vector<WorkspaceApp> runningApps() const override;
    std::optional<WorkspaceApp> app(qint32 pid) const override;
    std::optional<WorkspaceApp> frontmost() const override;
    void hide(qint32 pid) override;
    void unhide(qint32 pid) override;
    void activate(qint32 pid) override;
    QIcon icon(qint32 pid) const override;
    qint32 ownPid() const override;

private:
    std::unique_ptr<Workspace> native;
    std::unique_ptr<Workspace> x11;
};

} // namespace orvane::app
