#pragma once

#include "theme/animatedvalue.h"

#include <QAbstractButton>

class QPainter;

namespace orvane::app {

// One frame of the AI button at clock time t.
struct AIButtonFrame {
    double symbolScale = 1;
    // The sheen's leading edge from the button's leading edge, and whether it shows.
    double sheenX = -60;
    bool sheenShown = false;

    friend bool operator==(const AIButtonFrame &, const AIButtonFrame &) = default;
};
AIButtonFrame aiButtonFrame(double t, double width, bool reduceMotion);

// "Make a timeline with AI" on a violet-to-pink capsule with a pulsing sparkle and a sheen
// that sweeps across once every 3.2 s; lifts a little under the pointer.
class AIButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit AIButton(QWidget *parent = nullptr);
    ~AIButton() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    AnimatedValue hover_;
};

} // namespace orvane::app
