#pragma once

#include <QWidget>

class QVariantAnimation;

namespace orvane::app {

// The mascot of the builder's header: while the model works it rocks, turned up to 6 degrees
// anticlockwise and back, ease-in-out over 0.6 s each way; when the work ends it goes back
// upright with the default animation. It never rocks under reduce motion.
class RockingMascot : public QWidget {
    Q_OBJECT
public:
    explicit RockingMascot(QWidget *parent = nullptr);

    void setRocking(bool on);
    bool rocking() const { return rocking_; }
    // Degrees, negative: anticlockwise.
    double angle() const { return angle_; }
    bool isAnimating() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation *rock_ = nullptr;
    double angle_ = 0;
    bool rocking_ = false;
};

} // namespace orvane::app
