#pragma once

#include "content/mood.h"

#include <orvane/model/routine.h>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace orvane::app {

class EmergencyExitView;
class MoodVariety;
class MoodWash;
class RoutinePicker;
class SessionController;
class StateMascot;
class StateRing;
class StatusChip;
class StepStrip;
class TextLine;

// The popover's values shared by its rows, derived from the controller on every refresh.
struct PopoverShared {
    std::int64_t shownStep = 0; // the phase's step; while idle the chosen start step
    bool running = false;
    QString phaseKey; // "focus", "free", "pending", "verified", "ready", "paused", "idle"
    std::optional<RoutineStep> idleStep;
    std::optional<QColor> currentTint;
    QString phaseLabel;
    QString stepCounter;
    QString statusText;
    QColor statusColor;
    std::optional<QString> guide;
    friend bool operator==(const PopoverShared &, const PopoverShared &) = default;
};
PopoverShared makePopoverShared(const SessionController &controller);

// The line under the ring: the rule of the shown block and the step that comes next.
struct NowLineModel {
    bool present = false;      // only for a valid shown step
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
// mood wash. The emergency exit opens as a page of its own in place of the column (a dialog
// would close the popup). Rows rebuild only when their model changed; the rows that change
// with the phase or the shown step fade in.
class PopoverView : public QWidget {
    Q_OBJECT

public:
    enum class Slot { actions, today, footer };

    PopoverView(SessionController &controller, MoodVariety &moods, QWidget *parent = nullptr);
    ~PopoverView() override;

    // The rows built beside this one: the action row, the today card and the footer. The view
    // owns them from now on; until one is given, its place stays empty.
    void setRow(Slot slot, QWidget *row);
    QWidget *row(Slot slot) const;

    // Reads the controller again; the controller's change signals call it.
    void refresh();

    void showEmergencyExit();
    void closeEmergencyExit();
    bool isShowingEmergencyExit() const;

    const PopoverShared &shared() const { return shared_; }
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
    void changeEvent(QEvent *event) override;

private:
    void buildHeader(QVBoxLayout *layout);
    void buildNowLine(QVBoxLayout *layout);
    void applyNowLine(const NowLineModel &model);
    void fadeIn(QWidget *row);
    void stateChanged();
    // Closed, the popover reads nothing: the controller's clock costs it no work.
    void refreshIfShown();

    SessionController &controller_;
    MoodVariety &moods_;
    PopoverShared shared_;
    bool hasShared_ = false;
    NowLineModel nowModel_;
    std::int64_t nowIdentity_ = -1;

    QStackedWidget *pages_;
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
    QVBoxLayout *topLayout_;
    QVBoxLayout *bottomLayout_;
    QWidget *slots_[3] = {};
    EmergencyExitView *exit_ = nullptr;
    bool wasRunning_ = false;
};

} // namespace orvane::app
