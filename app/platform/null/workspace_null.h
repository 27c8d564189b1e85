#pragma once

#include "platform/ports/workspace.h"

namespace orvane::app {

class AppLog;

// A desktop whose apps cannot be seen or hidden: no apps, nothing happens. Says why once, when
// made.
class NullWorkspace final : public Workspace {
    Q_OBJECT
public:
    NullWorkspace(const QString &why, AppLog &log);

    std::vector<WorkspaceApp> runningApps() const override { return {}; }
    std::optional<WorkspaceApp> app(qint32) const override { return std::nullopt; }
    std::optional<WorkspaceApp> frontmost() const override { return std::nullopt; }
    void hide(qint32) override {}
    void unhide(qint32) override {}
    void activate(qint32) override {}
    QIcon icon(qint32) const override { return {}; }
};

} // namespace orvane::app
