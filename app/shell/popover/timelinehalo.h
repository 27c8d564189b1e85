#pragma once

#include "theme/paintlayer.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace orvane::app {

// What the halo around the state dial shows: one arc per step of the timeline.
struct TimelineHaloInput {
    std::vector<QColor> colors;        // one per step
    std::vector<std::int64_t> minutes; // one per step
    int current = 0;                   // the shown step
    double progress = 0;               // share of the current phase that has passed
    bool isRunning = false;
    friend bool operator==(const TimelineHaloInput &, const TimelineHaloInput &) = default;
};

// One segment of the halo. Angles are radians clockwise on screen from 3 o'clock, so −π/2
// is 12 o'clock; `from` < `to`.
struct HaloArc {
    double from = 0;
    double to = 0;
    QColor color;
    double trackOpacity = 0;
    double fillShare = 0; // 0…1 of the arc drawn at full colour over the track
    friend bool operator==(const HaloArc &, const HaloArc &) = default;
};

struct TimelineHaloGeometry {
    QPointF centre;
    double radius = 0;
    double lineWidth = 4;
    std::vector<HaloArc> arcs; // steps without a colour are left out
    friend bool operator==(const TimelineHaloGeometry &, const TimelineHaloGeometry &) = default;
};

// Lengths below 0 weigh nothing; a progress that is negative or not finite counts as 0 and
// one above 1 as 1.
TimelineHaloGeometry makeTimelineHaloGeometry(const TimelineHaloInput &input, QSizeF size);

// The geometry as drawn at `pixelRatio`: each arc's fill rounded to a quarter of a device pixel
// along the arc, so that a block's progress, which creeps on every second, redraws the halo
// only when its picture changes.
TimelineHaloGeometry timelineHaloDrawnGeometry(TimelineHaloGeometry geometry, double pixelRatio);

void paintTimelineHalo(QPainter &painter, const TimelineHaloGeometry &geometry);

// Where the picture of `before` and `after` differs when they differ by one arc's fill alone:
// an empty rectangle when they are the same, none when they differ otherwise.
std::optional<QRectF> timelineHaloFillChange(const TimelineHaloGeometry &before,
                                             const TimelineHaloGeometry &after);

// The ring of arcs behind the dial. Takes no clicks and is hidden from accessibility.
class TimelineHalo : public QWidget {
    Q_OBJECT

public:
    explicit TimelineHalo(QWidget *parent = nullptr);

    const TimelineHaloInput &input() const { return input_; }
    void setInput(TimelineHaloInput input);
    TimelineHaloGeometry haloGeometry() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TimelineHaloGeometry drawnGeometry() const;

    TimelineHaloInput input_;
    PaintLayer<TimelineHaloGeometry> layer_;
};

} // namespace orvane::app
