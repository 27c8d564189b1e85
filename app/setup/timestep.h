#pragma once

#include "orvane/model/profile.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace orvane::app {

class OVButton;
class RoundPreview;
class SetupFlow;

// The movement row edits whole seconds: a timer-only movement shows its seconds, any other
// 60; choosing a value makes the movement timer-only with it.
std::int64_t movementBindingValue(const Profile &draft);
Profile withMovementSeconds(Profile draft, std::int64_t seconds);
// What showing the time step does to a draft: a movement other than timer-only becomes
// timer-only for 60 seconds; a timer-only one stays as it is.
Profile normalisedMovement(Profile draft);

// A titled row of chips, one per value; the chip of the bound value is selected, none when
// the value is not offered.
class OptionRow : public QWidget {
    Q_OBJECT

public:
    OptionRow(const QString &title, std::vector<std::int64_t> options, const QString &unit,
              QWidget *parent = nullptr);

    void setValue(std::int64_t value);
    // The offered value of the selected chip, none when the value is not offered.
    std::optional<std::int64_t> selectedOption() const;
    const std::vector<OVButton *> &chips() const { return chips_; }

signals:
    void chosen(std::int64_t value);

private:
    std::vector<std::int64_t> options_;
    std::vector<OVButton *> chips_;
    std::int64_t value_ = 0;
};

// "How long do you want to focus?": focus, break and movement lengths and the round they make.
class TimeStep : public QWidget {
    Q_OBJECT

public:
    explicit TimeStep(SetupFlow &flow, QWidget *parent = nullptr);

    OptionRow *focusRow() const { return focus_; }
    OptionRow *breakRow() const { return break_; }
    OptionRow *moveRow() const { return move_; }
    RoundPreview *preview() const { return preview_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    SetupFlow &flow_;
    OptionRow *focus_;
    OptionRow *break_;
    OptionRow *move_;
    RoundPreview *preview_;
};

} // namespace orvane::app
