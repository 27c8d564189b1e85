#pragma once

#include "shell/popover/popovermodel.h"

#include <QObject>

#include <optional>

namespace orvane::app {

class ActionsRow;
class PopoverFooter;
class SessionController;
class TodayCard;

// What the footer's controls ask for.
enum class FooterAction { timelines, blocks, settings, stats, help, quit };

// The popover's own state and the one place its rows' models come from. It keeps the two
// values that belong to the popover rather than the session (when a firm stop was asked for,
// whether the emergency-exit sheet is up), listens to the controller's change signals and
// rebuilds the models, telling each row only when its own model changed. Every action of a
// row comes back here and becomes one controller operation, one event through send(), or a
// change of the popover's own state.
class MenuBarState : public QObject {
    Q_OBJECT

public:
    explicit MenuBarState(SessionController &controller, QObject *parent = nullptr);

    const PopoverModel &model() const { return model_; }
    const TodayModel &today() const { return today_; }
    std::optional<Date> stopRequestedAt() const { return stopRequestedAt_; }
    bool showingEmergencyExit() const { return showingEmergencyExit_; }

    // The today card's statistics are read only while the popover is open; opening it
    // catches up on whatever changed while it was closed.
    void setOpen(bool open);
    bool isOpen() const { return open_; }

    // Keeps a row showing its model and carries out what it asks for.
    void bind(ActionsRow &row);
    void bind(TodayCard &card);
    void bind(PopoverFooter &footer);

    void perform(PopoverAction action);
    void perform(FooterAction action);
    // The sheet's Cancel (and its own close after a confirmed exit).
    void closeEmergencyExit();
    // Makes every text of the models again in the language now loaded.
    void retranslate();

signals:
    // The shared values (header, ring, now line) changed.
    void sharedChanged();
    void actionsChanged();
    void todayChanged();
    void footerChanged();
    void emergencyExitChanged(bool showing);
    // The shell decides what these do (the settings window; its one quit rule).
    void settingsRequested();
    void quitRequested();

private:
    void rebuild();
    void markTodayDirty();
    void refreshToday();
    void setShowingEmergencyExit(bool showing);

    SessionController &c_;
    PopoverModel model_;
    TodayModel today_;
    std::optional<Date> stopRequestedAt_;
    // The phase case and shown step the firm wait was asked for in.
    std::size_t stopPhaseCase_ = 0;
    std::int64_t stopStep_ = 0;
    bool showingEmergencyExit_ = false;
    bool wasRunning_ = false;
    bool open_ = false;
    bool todayDirty_ = true;
    std::optional<Date> todayDay_;
};

} // namespace orvane::app
