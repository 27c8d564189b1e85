#pragma once

#include "theme/animatedvalue.h"
#include "widgets/pointerfeedback.h"

#include <QAbstractButton>

class QPainter;

namespace orvane::app {

// Where the knob of a switch stands and how its track is filled, for `on` (0 off … 1 on,
// eased) and the enabled flag.
struct SwitchLook {
    QRectF track;
    QRectF knob;
    QColor trackColor;
    QColor knobColor;
    double opacity = 1;
    friend bool operator==(const SwitchLook &, const SwitchLook &) = default;
};
SwitchLook switchLook(const QRectF &bounds, double on, bool enabled, const QColor &accent,
                      const QColor &offTrack);
void paintSwitch(QPainter &painter, const SwitchLook &look);

// An on/off switch: a rounded track with a sliding knob, the accent filling the track while
// on. Checkable; a click or Space toggles it and emits clicked(bool) (the user's change),
// setChecked() moves it without that signal.
class SwitchToggle : public QAbstractButton {
    Q_OBJECT

public:
    explicit SwitchToggle(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    double knobPosition() const { return knob_.value(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void checkStateSet() override;
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *event) override;

private:
    PointerFeedback feedback_;
    AnimatedValue knob_{0.0};
};

} // namespace orvane::app
