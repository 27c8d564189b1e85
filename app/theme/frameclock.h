#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace orvane::app {

// Seconds since 1 January 2001 (UTC) from the wall clock, in double precision: the time
// value of every continuous decoration, shared so that effects on several widgets and screens
// stay in step.
double referenceSeconds();

// The one animation clock. It ticks only while at least one subscribed widget is visible and
// motion is not reduced, as often as the most frequent of them needs (at most about 60 times
// a second); each tick repaints the visible subscribers whose own cadence is due. Under reduce
// motion it holds: time() is 0 and nothing ticks. Widgets read time() in their paint event and pass
// it on to their paint function; they never read the wall clock themselves.
class FrameClock : public QObject {
    Q_OBJECT

public:
    static FrameClock &shared();

    explicit FrameClock(QObject *parent = nullptr);
    ~FrameClock() override;

    double time() const;
    // Tests and benchmarks drive the clock by hand.
    void setTimeSource(std::function<double()> source);

    // `minInterval`: the widget's own cadence in seconds (0: every tick). Subscribing again
    // changes the cadence.
    void subscribe(QWidget *widget, double minInterval = 0.0);
    // The same with a repaint of the widget's own: only the part that moves.
    void subscribe(QWidget *widget, double minInterval, std::function<void()> repaint);
    void unsubscribe(QWidget *widget);

    bool isTicking() const { return timer_.isActive(); }
    // Milliseconds between ticks now.
    int tickInterval() const { return timer_.interval(); }
    // Re-checks whether to tick, e.g. after reduce motion was switched.
    void refresh();
    // The time of the latest tick: what a subscriber repainted by it should show, so that
    // widgets due on one tick (the screens of a break) show one t.
    double lastTickTime() const { return lastTick_; }
    // One frame now: repaints the due subscribers and emits ticked.
    void tick();

    static constexpr int frameIntervalMs = 16;
    // The cadence of slow, soft motion (a drifting highlight, a breathing glow, a floating
    // mascot): at 20 frames a second it looks as smooth as at 60 for a third of the cost.
    // Decorations that share it repaint on the same ticks, in one pass per window.
    static constexpr double softMotionInterval = 1.0 / 20;

signals:
    void ticked(double t);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Subscriber {
        QPointer<QWidget> widget;
        double minInterval = 0.0;
        std::function<void()> repaint;
    };
    // Subscribers of one cadence keep one phase: were each to keep its own, two widgets of one
    // window subscribed a tick apart would repaint on alternate ticks, and the window would
    // compose twice a frame what could have been composed once.
    struct Cadence {
        double interval = 0.0;
        double lastFrame = -1e300;
    };

    bool anyVisible() const;
    Cadence &cadence(double interval);

    QTimer timer_;
    std::function<double()> source_;
    std::vector<Subscriber> subscribers_;
    std::vector<Cadence> cadences_;
    double lastTick_ = -1e300;
};

} // namespace orvane::app
