#pragma once

#include "shell/popover/popovermodel.h"
#include "widgets/ovbutton.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QShortcut;

namespace orvane::app {

// The popover's action row: exactly the controls the phase accepts, with the stop control
// under the running timeline's strictness. It keeps no session data: it shows its model and
// reports which control was pressed. Space presses the phase's primary button and Ctrl+.
// the stop control's "Stop"; neither fires while blocked (the emergency-exit sheet is up) or
// while a text field has the focus.
class ActionsRow : public QWidget {
    Q_OBJECT

public:
    explicit ActionsRow(QWidget *parent = nullptr);

    const ActionRowModel &model() const { return model_; }
    void setModel(const ActionRowModel &model);

    void setShortcutsBlocked(bool blocked) { shortcutsBlocked_ = blocked; }
    bool shortcutsBlocked() const { return shortcutsBlocked_; }

    // The controls now shown, for tests and the layout's focus order; null when absent.
    OVButton *primaryButton() const { return primary_; }
    OVButton *stopButton() const { return stop_; }
    WaitButton *waitButton() const { return wait_; }
    OVButton *keepGoingButton() const { return keepGoing_; }
    OVButton *emergencyButton() const { return emergency_; }
    OVButton *endRestButton() const { return endRest_; }
    QWidget *warning() const { return warning_; }

signals:
    void triggered(PopoverAction action);
    // The language changed: the texts of the model need making again.
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void updateInPlace(const ActionRowModel &model);
    QWidget *makeStopControl(double width);
    OVButton *button(OVButton *b, PopoverAction action);
    bool shortcutAllowed() const;
    void spacePressed();
    void stopPressed();

    ActionRowModel model_;
    bool built_ = false;
    bool shortcutsBlocked_ = false;
    QBoxLayout *layout_ = nullptr;
    QWidget *content_ = nullptr;
    QPointer<OVButton> primary_;
    QPointer<OVButton> stop_;
    QPointer<WaitButton> wait_;
    QPointer<OVButton> keepGoing_;
    QPointer<OVButton> emergency_;
    QPointer<OVButton> endRest_;
    QPointer<QWidget> warning_;
    PopoverAction primaryAction_ = PopoverAction::start;
    PopoverAction stopAction_ = PopoverAction::stop;
};

// Whether the keyboard focus is in a field that takes typed text.
bool textInputHasFocus();

} // namespace orvane::app
