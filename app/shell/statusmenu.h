#pragma once

#include "content/wallclock.h"
#include "shell/statusmenumodel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QStyle;

namespace orvane::app {

class AppLog;
class SessionController;

// The tray's context menu. Built from the controller when it opens and again whenever the
// state, the timelines, the selection or the minutes it shows change, so a tray that reads the
// menu over D-Bus sees it current. Each item asks the menu again when it is chosen: an item
// that no longer applies (the state moved on while the menu was open) does nothing.
class StatusMenu final : public QObject {
    Q_OBJECT

public:
    // When the menu is first built: at once, or when it first opens or refresh() is called. Its
    // names are elided in the menu's font, and the first text a process lays out fills Qt's
    // font database, which is worth not waiting for at start-up.
    enum class FirstBuild { atOnce, whenAsked };

    StatusMenu(SessionController &session, AppLog &log, WallClock clock,
               FirstBuild first = FirstBuild::atOnce, QObject *parent = nullptr);
    ~StatusMenu() override;

    QMenu *menu() const { return menu_.get(); }
    StatusMenuFacts facts() const;
    // Rebuilds the menu when what it would show differs from what it shows.
    void refresh();
    // What choosing an item does, after checking that the menu still offers it.
    void fire(MenuCommand command, std::optional<Uuid> timeline = std::nullopt);
    // How many times the menu was built.
    int builds() const { return builds_; }

    // Set by the shell; none makes their items do nothing.
    std::function<void()> openPopover;
    std::function<void()> openSettings;
    std::function<void(const QString &path)> revealFile;
    std::function<void()> quit;

private:
    void build(const std::vector<StatusMenuItem> &items);

    SessionController &session_;
    AppLog &log_;
    WallClock clock_;
    // Outlives the menus that draw with it.
    std::unique_ptr<QStyle> checkMarks_;
    std::unique_ptr<QMenu> menu_;
    std::vector<StatusMenuItem> shown_;
    int builds_ = 0;
};

} // namespace orvane::app
