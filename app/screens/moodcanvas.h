#pragma once

#include "content/mood.h"
#include "content/wallclock.h"
#include "theme/animatedvalue.h"
#include "theme/paintlayer.h"

#include "orvane/stats/calendar.h"
#include "orvane/util/date.h"

#include <QGradientStops>
#include <QImage>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QPainter;

namespace orvane::app {

// Seconds between frames of a look: 1/30 when its motif moves, 1/8 when only glows drift.
double moodFrameInterval(MoodLook::Motif motif);

// The date of a frame-clock time (seconds since 1 January 2001, UTC); a time that is not
// finite or beyond Date's range is held at the nearest end of that range.
Date dateOfReferenceSeconds(double seconds);

// What one frame paints with: the painter's time and the daylight factor.
struct MoodFrame {
    double t = 0;
    double dim = 1;
    friend bool operator==(const MoodFrame &, const MoodFrame &) = default;
};

// A still canvas paints t = 0 and takes the daylight of `now`; a moving one the clock's time
// and the daylight of that time, so the dim follows the wall clock frame by frame.
MoodFrame moodFrame(double clockTime, Date now, bool still, const Calendar &calendar);

// One scene filling `rect` through MoodPainter, its gradient never dimmed.
void paintMoodScene(QPainter &painter, const QRectF &rect, const MoodLook &look, bool breathes,
                    double t, double dim);

// Animates one look on the shared frame clock at the look's cadence; under reduce motion it
// shows the still picture of t = 0 and does not tick. A new look replaces the old one at once
// or cross-fades from it. Hidden from accessibility.
class MoodCanvas : public QWidget {
    Q_OBJECT

public:
    MoodCanvas(const MoodLook &look, bool breathes, QWidget *parent = nullptr);
    ~MoodCanvas() override;

    const MoodLook &look() const { return look_; }
    bool breathes() const { return breathes_; }
    // `fadeSeconds` 0 swaps at once; otherwise the new look fades in over the old one,
    // ease-in-out.
    void setLook(const MoodLook &look, bool breathes, double fadeSeconds = 0);
    bool isFading() const { return previous_.has_value(); }

    // The calendar whose local time sets the daylight factor.
    void setCalendar(const Calendar &calendar) { calendar_ = calendar; }
    // The wall clock for still frames; the system clock unless a test pins it.
    void setNow(WallClock now);

    // Alpha over the canvas's height, top to bottom (empty: fully opaque); used by the wash.
    void setFadeMask(QGradientStops stops);

    // The frame a paint would draw now: the time of the clock's latest tick for this canvas
    // (the clock's time before the first), so a repaint between ticks, e.g. under a widget
    // over it that moves faster, shows the same frame again. And the cadence it ticks at.
    MoodFrame currentFrame() const;
    double frameInterval() const;

    QSize sizeHint() const override { return {640, 400}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Previous {
        MoodLook look;
        bool breathes = false;
    };

    void subscribeClock();
    void paintScenes(QPainter &p, const QRectF &rect, const MoodFrame &frame) const;

    // The masked scene of one frame: widgets over the wash repaint parts of it between the
    // canvas's own frames, and those copy the frame already made.
    struct Masked {
        MoodFrame frame;
        double fade = 1;
        std::uint64_t look = 0; // counts the looks and masks set
        friend bool operator==(const Masked &, const Masked &) = default;
    };

    MoodLook look_;
    bool breathes_;
    std::optional<Previous> previous_;
    AnimatedValue fade_{1.0};
    std::optional<double> tickTime_;
    Calendar calendar_;
    WallClock now_;
    QGradientStops mask_;
    std::uint64_t lookCount_ = 0;
    PaintLayer<Masked> masked_;
};

} // namespace orvane::app
