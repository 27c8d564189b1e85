#pragma once

#include "theme/theme.h"

#include <orvane/model/profile.h>
#include <orvane/model/routine.h>

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace orvane::app {

class HitArea;

struct RoutineTimelineInput {
    std::vector<RoutineStep> steps;
    std::vector<Profile> profiles;
    int current = 0;
    bool isRunning = false;
    double progress = 0;
    bool selectable = false; // a selection callback is given
    double height = 30;
    double gap = 3;
    double markerSpace = 8;
};

struct TimelineSegment {
    QRectF rect;
    QColor fill;   // the swatch's fill
    QColor onFill; // the swatch's colour for text on it
    bool current = false;
    bool done = false;
    QString symbol;
    QString minutes;         // empty when the segment is narrower than 46 points
    double elapsedWidth = 0; // the darkened part of the running step
    QString tooltip;
    QString accessibleName;
    friend bool operator==(const TimelineSegment &, const TimelineSegment &) = default;
};

struct RoutineTimelineModel {
    std::vector<TimelineSegment> segments;
    bool showsMarker = false;
    double markerX = 0; // left edge of the marker's 10-point frame
    double height = 0;
    double markerSpace = 0;
    bool selectable = false; // segments are buttons: a callback is given and nothing runs
    friend bool operator==(const RoutineTimelineModel &, const RoutineTimelineModel &) = default;
};

// The strip laid out for `width` points.
RoutineTimelineModel makeRoutineTimelineModel(const RoutineTimelineInput &input, double width);

// Draws the strip: segments, their content and the now marker. `hover` and `press` (0…1)
// give the feedback of each selectable segment; they may be empty.
void paintRoutineTimeline(QPainter &painter, const RoutineTimelineModel &model, const Theme &theme,
                          const std::vector<double> &hover = {},
                          const std::vector<double> &press = {});

// One timeline as a strip of proportional capsule segments, the current one filled, a now
// marker over the running step, and clickable segments while idle when the owner listens.
class RoutineTimeline : public QWidget {
    Q_OBJECT

public:
    explicit RoutineTimeline(QWidget *parent = nullptr);

    const RoutineTimelineInput &input() const { return input_; }
    void setInput(RoutineTimelineInput input);

    RoutineTimelineModel model() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The segments' buttons, in step order (for tests and assistive technology).
    const std::vector<HitArea *> &segmentButtons() const { return hits_; }

signals:
    // The user clicked segment `index` of an idle, selectable strip.
    void stepSelected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuildButtons();
    void placeButtons();

    RoutineTimelineInput input_;
    std::vector<HitArea *> hits_;
};

} // namespace orvane::app
