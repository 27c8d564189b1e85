#pragma once

#include "widgets/ovbutton.h"

#include <orvane/model/routine.h>
#include <orvane/session/sessionstate.h>
#include <orvane/util/uuid.h>

#include <QColor>
#include <QScrollArea>
#include <QString>

#include <optional>
#include <vector>

class QMenu;
class QShortcut;

namespace orvane::app {

class SessionController;

// One timeline's chip in the picker.
struct PickerChip {
    Uuid id;
    QString name;   // as stored, never translated
    QString symbol; // the timeline's symbol on its disc
    QColor fill;
    QColor onFill;
    bool selected = false;
    bool enabled = true;
    int shortcutDigit = 0; // 1…9 for Ctrl+digit; 0 for none
    friend bool operator==(const PickerChip &, const PickerChip &) = default;
};

struct RoutinePickerModel {
    std::vector<PickerChip> chips; // in library order
    bool newEnabled = true;        // the "New" menu
    friend bool operator==(const RoutinePickerModel &, const RoutinePickerModel &) = default;
};

// The running configuration's timeline is the selected chip while a session runs, else the
// selection; while running the other chips and the "New" menu are disabled. The first nine
// chips take Ctrl+1 to Ctrl+9.
RoutinePickerModel makeRoutinePickerModel(const std::vector<Routine> &routines,
                                          const SessionState &state,
                                          std::optional<Uuid> selectedRoutineID);
RoutinePickerModel makeRoutinePickerModel(const SessionController &controller);

// A timeline's chip: its disc and name in the chip style, selected or not.
class RoutineChip : public OVButton {
    Q_OBJECT

public:
    explicit RoutineChip(const PickerChip &chip, QWidget *parent = nullptr);

    const PickerChip &chip() const { return chip_; }
    void setChip(const PickerChip &chip);
    bool isSelected() const { return chip_.selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PickerChip chip_;
};

// The row of timeline chips with the "New" menu at its end: scrolls sideways without bars,
// the mouse wheel scrolling it sideways too.
class RoutinePicker : public QScrollArea {
    Q_OBJECT

public:
    explicit RoutinePicker(SessionController &controller, QWidget *parent = nullptr);

    const RoutinePickerModel &pickerModel() const { return model_; }
    void setModel(const RoutinePickerModel &model);
    // Reads the controller again.
    void refresh();

    const std::vector<RoutineChip *> &chips() const { return chips_; }
    OVButton *newButton() const { return new_; }
    QMenu *newMenu() const { return newMenu_; }
    // The context menu of a chip, as it would open.
    QMenu *contextMenuFor(RoutineChip *chip);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void rebuild();
    void activateShortcut(int digit);
    void newTimeline();

    SessionController &controller_;
    RoutinePickerModel model_;
    bool built_ = false;
    QWidget *row_;
    std::vector<RoutineChip *> chips_;
    OVButton *new_;
    QMenu *newMenu_;
    QMenu *chipMenu_ = nullptr;
    std::vector<QShortcut *> shortcuts_;
};

} // namespace orvane::app
