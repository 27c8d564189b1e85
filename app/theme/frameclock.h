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

// The one animation clock. It ticks (about 60 times a second) only while at least one
// subscribed widget is visible and motion is not reduced; each tick repaints the visible
// subscribers whose own cadence is due. Under reduce motion it holds: time() is 0 and
// nothing ticks. Widgets read time() in their paint event and pass it on to their paint
// function; they never read the wall clock themselves.
class FrameClock : public QObject {
    Q_OBJECT

public:
    static FrameClock &shared();

    explicit FrameClock(QObject *parent = nullptr);
    ~FrameClock() override;

    double time() const;
    // Tests and benchmarks drive the clock by hand.
    void setTimeSource(std::function<double()> source);

    // `minInterval`: the widget's own cadence in seconds (0: every tick).
    void subscribe(QWidget *widget, double minInterval = 0.0);
    void unsubscribe(QWidget *widget);

    bool isTicking() const { return timer_.isActive(); }
    // Re-checks whether to tick, e.g. after reduce motion was switched.
    void refresh();
    // One frame now: repaints the due subscribers and emits ticked.
    void tick();

    static constexpr int frameIntervalMs = 16;

signals:
    void ticked(double t);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Subscriber {
        QPointer<QWidget> widget;
        double minInterval = 0.0;
        double lastFrame = -1e300;
    };

    bool anyVisible() const;

    QTimer timer_;
    std::function<double()> source_;
    std::vector<Subscriber> subscribers_;
};

} // namespace orvane::app
