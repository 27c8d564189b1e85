#pragma once

#include "content/mood.h"
#include "shell/popover/menubarstate.h"

#include <orvane/model/routine.h>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <cstdint>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QVBoxLayout;

namespace orvane::app {

class ActionsRow;
class EmergencyExitView;
class MoodVariety;
class MoodWash;
class RoutinePicker;
class SessionController;
class PopoverFooter;
class StateMascot;
class StateRing;
class TransitionEffect;
struct TransitionLook;
class StatusChip;
class StepStrip;
class TextLine;
class TodayCard;

// The line under the ring: the rule of the shown block and the step that comes next.
struct NowLineModel {
    bool present = false;        // only for a valid shown step
    std::optional<QString> rule; // none when the step's block is gone
    bool hasNext = false;
    QColor nextColor;
    QString nextText; // "Next: %@, %@"
    friend bool operator==(const NowLineModel &, const NowLineModel &) = default;
};
NowLineModel makeNowLineModel(const SessionController &controller, std::int64_t shownStep);

// The mood behind the popover's top: the current step's block decides.
Mood popoverMood(const SessionController &controller);

// The popover's column, 380 points wide: header, timeline picker, step strip, state ring, now
// line, action row, today card, a divider across the whole width and the footer, over the
// mood wash. The rows' models and actions go through the one state holder; the emergency exit
// opens as a page of its own in place of the column (a dialog would close the popup). Rows
// rebuild only when their model changed; the rows that change with the phase or the shown
// step fade in.
class PopoverView : public QWidget {
    Q_OBJECT

public:
    PopoverView(SessionController &controller, MoodVariety &moods, QWidget *parent = nullptr);
    ~PopoverView() override;

    // Reads the controller again; the controller's change signals call it.
    void refresh();

    // What the strict stop control and the sheet's Cancel do, through the state holder.
    void showEmergencyExit();
    void closeEmergencyExit();
    bool isShowingEmergencyExit() const;

    MenuBarState &state() { return state_; }
    const PopoverModel &shared() const { return state_.model(); }
    ActionsRow *actionsRow() const { return actions_; }
    // How the action row is drawn now: while a new phase's controls come in, faded and scaled.
    TransitionLook actionsLook() const;
    TodayCard *todayCard() const { return today_; }
    PopoverFooter *footer() const { return footer_; }
    RoutinePicker *picker() const { return picker_; }
    StepStrip *strip() const { return strip_; }
    StateRing *ring() const { return ring_; }
    StateMascot *mascot() const { return mascot_; }
    StatusChip *statusChip() const { return status_; }
    QLabel *guideLabel() const { return guide_; }
    QWidget *nowLine() const { return nowLine_; }
    const NowLineModel &nowLineModel() const { return nowModel_; }
    MoodWash *wash() const { return wash_; }
    EmergencyExitView *emergencyExit() const { return exit_; }
    QWidget *column() const { return column_; }

    static constexpr int columnWidth = 380;

    QSize sizeHint() const override;

signals:
    // The height the content asks for changed (the window animates to it).
    void contentHeightChanged();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildHeader(QVBoxLayout *layout);
    void buildNowLine(QVBoxLayout *layout);
    void applyNowLine(const NowLineModel &model);
    void fadeIn(QWidget *row);
    void changeActions();
    void presentEmergencyExit(bool showing);
    // Closed, the popover reads nothing: the controller's clock costs it no work.
    void refreshIfShown();

    SessionController &controller_;
    MoodVariety &moods_;
    MenuBarState state_;
    QString shownKey_;
    std::int64_t shownStep_ = -1;
    bool hasShown_ = false;
    NowLineModel nowModel_;
    std::int64_t nowIdentity_ = -1;

    QWidget *pages_;
    QVBoxLayout *pagesLayout_;
    QWidget *column_;
    MoodWash *wash_;
    StateMascot *mascot_;
    StatusChip *status_;
    QLabel *guide_;
    RoutinePicker *picker_;
    StepStrip *strip_;
    StateRing *ring_;
    QWidget *nowLine_;
    QLabel *nowRule_;
    QWidget *nextCapsule_;
    ActionsRow *actions_;
    // The action row's change; its effect is on the row only while it plays.
    QVariantAnimation actionsChange_;
    QPointer<TransitionEffect> actionsEffect_;
    TodayCard *today_;
    PopoverFooter *footer_;
    EmergencyExitView *exit_ = nullptr;
};

} // namespace orvane::app
