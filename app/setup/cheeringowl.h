#pragma once

#include "theme/animatedvalue.h"

#include <QWidget>

namespace orvane::app {

// The look of the owl's pop-in at progress `shown` (0 hidden, 1 in place; the spring passes
// 1): small, tilted back and clear at 0, full size, upright and opaque at 1.
struct OwlPose {
    double scale = 1;
    double rotation = 0;
    double opacity = 1;

    friend bool operator==(const OwlPose &, const OwlPose &) = default;
};
OwlPose owlPose(double shown);

// The mascot, 72 points, that pops up from small and tilted when it first shows; in place at
// once under reduce motion. Decorative.
class CheeringOwl : public QWidget {
    Q_OBJECT

public:
    explicit CheeringOwl(QWidget *parent = nullptr);

    double shown() const { return shown_.value(); }
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    AnimatedValue shown_;
    bool started_ = false;
};

} // namespace orvane::app
