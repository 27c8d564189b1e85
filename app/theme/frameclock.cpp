#include "theme/frameclock.h"

#include "content/wallclock.h"
#include "theme/motion.h"

#include <QEvent>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace orvane::app {

double referenceSeconds() {
    using namespace std::chrono;
    // 1 January 2001, 00:00:00 UTC.
    constexpr auto reference = sys_days{year{2001} / January / 1};
    return duration<double>(systemNow() - reference).count();
}

FrameClock &FrameClock::shared() {
    static FrameClock *clock = new FrameClock; // lives as long as the process
    return *clock;
}

FrameClock::FrameClock(QObject *parent) : QObject(parent), source_(&referenceSeconds) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(frameIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &FrameClock::tick);
}

FrameClock::~FrameClock() {
    for (const Subscriber &s : subscribers_)
        if (s.widget)
            s.widget->removeEventFilter(this);
}

double FrameClock::time() const {
    return Motion::reduceMotion() ? 0.0 : source_();
}

void FrameClock::setTimeSource(std::function<double()> source) {
    source_ = source ? std::move(source) : std::function<double()>(&referenceSeconds);
}

void FrameClock::subscribe(QWidget *widget, double minInterval) {
    subscribe(widget, minInterval, nullptr);
}

void FrameClock::subscribe(QWidget *widget, double minInterval, std::function<void()> repaint) {
    if (!widget)
        return;
    auto it = std::find_if(subscribers_.begin(), subscribers_.end(),
                           [widget](const Subscriber &s) { return s.widget == widget; });
    if (it != subscribers_.end()) {
        it->repaint = std::move(repaint);
        if (it->minInterval != minInterval) {
            it->minInterval = minInterval;
            refresh();
        }
        return;
    }
    subscribers_.push_back({widget, minInterval, std::move(repaint)});
    widget->installEventFilter(this);
    // QWidget announces its destruction while it still counts as visible: drop it by address.
    connect(widget, &QObject::destroyed, this, [this](QObject *gone) {
        std::erase_if(subscribers_, [gone](const Subscriber &s) {
            return s.widget.isNull() || static_cast<QObject *>(s.widget.data()) == gone;
        });
        refresh();
    });
    refresh();
}

void FrameClock::unsubscribe(QWidget *widget) {
    std::erase_if(subscribers_, [widget](const Subscriber &s) { return s.widget == widget; });
    if (widget)
        widget->removeEventFilter(this);
    refresh();
}

bool FrameClock::anyVisible() const {
    return std::any_of(subscribers_.begin(), subscribers_.end(),
                       [](const Subscriber &s) { return s.widget && s.widget->isVisible(); });
}

FrameClock::Cadence &FrameClock::cadence(double interval) {
    auto it = std::find_if(cadences_.begin(), cadences_.end(),
                           [interval](const Cadence &c) { return c.interval == interval; });
    if (it != cadences_.end())
        return *it;
    return cadences_.emplace_back(Cadence{interval});
}

void FrameClock::refresh() {
    std::erase_if(subscribers_, [](const Subscriber &s) { return s.widget.isNull(); });
    std::erase_if(cadences_, [this](const Cadence &c) {
        return std::none_of(subscribers_.begin(), subscribers_.end(),
                            [&c](const Subscriber &s) { return s.minInterval == c.interval; });
    });
    const bool run = !Motion::reduceMotion() && anyVisible();
    if (!run) {
        timer_.stop();
        return;
    }
    // Tick as often as the most frequent visible subscriber needs, never above ~60 a second:
    // a window whose decorations all move slowly wakes the process less often.
    double fastest = 1.0;
    for (const Subscriber &s : subscribers_)
        if (s.widget && s.widget->isVisible())
            fastest = std::min(fastest, std::max(s.minInterval, 0.0));
    const int interval = std::max(frameIntervalMs, static_cast<int>(std::floor(fastest * 1000.0)));
    if (timer_.interval() != interval)
        timer_.setInterval(interval);
    if (!timer_.isActive())
        timer_.start();
}

void FrameClock::tick() {
    const double t = time();
    // No time passed, so nothing moved: a held clock, or a timer that fired twice within the
    // clock's resolution, repaints nothing.
    if (t == lastTick_)
        return;
    lastTick_ = t;
    // Which cadences are due is settled before anyone repaints, so that every widget of a due
    // cadence repaints on this tick.
    std::vector<double> due;
    for (const Subscriber &s : subscribers_) {
        if (!s.widget || !s.widget->isVisible() ||
            std::find(due.begin(), due.end(), s.minInterval) != due.end())
            continue;
        Cadence &c = cadence(s.minInterval);
        // A little slack so a 30-per-second cadence is not pushed to every third tick.
        if (t - c.lastFrame + 0.004 < c.interval && t >= c.lastFrame)
            continue;
        c.lastFrame = t;
        due.push_back(s.minInterval);
    }
    // A repaint may subscribe or let go (an emblem that settles does), which changes the list:
    // the widgets of this tick are taken first and each looked up again when its turn comes.
    std::vector<QPointer<QWidget>> widgets;
    widgets.reserve(subscribers_.size());
    for (const Subscriber &s : subscribers_)
        widgets.push_back(s.widget);
    for (const QPointer<QWidget> &widget : widgets) {
        auto it = std::find_if(subscribers_.begin(), subscribers_.end(),
                               [&widget](const Subscriber &s) { return s.widget == widget; });
        if (!widget || it == subscribers_.end() || !widget->isVisible() ||
            std::find(due.begin(), due.end(), it->minInterval) == due.end())
            continue;
        if (it->repaint) {
            const std::function<void()> repaint = it->repaint;
            repaint();
        } else {
            widget->update();
        }
    }
    emit ticked(t);
}

bool FrameClock::eventFilter(QObject *watched, QEvent *event) {
    // Qt marks a widget visible or hidden before it sends the event.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        refresh();
    return QObject::eventFilter(watched, event);
}

} // namespace orvane::app
