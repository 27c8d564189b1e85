#pragma once

#include "theme/theme.h"
#include "widgets/siblingunderlay.h"

#include <orvane/model/profile.h>
#include <orvane/model/routine.h>

#include <QColor>
#include <QPointer>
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
    friend bool operator==(const RoutineTimelineInput &, const RoutineTimelineInput &) = default;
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

// What one segment's tooltip and accessible name say.
struct TimelineSegmentTexts {
    QString tooltip;
    QString accessibleName;
    friend bool operator==(const TimelineSegmentTexts &, const TimelineSegmentTexts &) = default;
};

// The segments' texts, in step order: they change with the steps, their profiles, the current
// step and whether segments are buttons, never with the progress or the width.
std::vector<TimelineSegmentTexts> routineTimelineTexts(const RoutineTimelineInput &input);

// The strip laid out for `width` points.
RoutineTimelineModel makeRoutineTimelineModel(const RoutineTimelineInput &input, double width);
// The same with the segments' texts made before.
RoutineTimelineModel makeRoutineTimelineModel(const RoutineTimelineInput &input, double width,
                                              const std::vector<TimelineSegmentTexts> &texts);
// The strip as drawn at `pixelRatio`: the running step's darkened part and the marker rounded
// to a quarter of a device pixel, so that a progress that creeps on every second repaints the
// strip only when its picture changes.
RoutineTimelineModel routineTimelineDrawnModel(RoutineTimelineModel model, double pixelRatio);

// Draws the strip: segments, their content and the now marker. `hover` and `press` (0…1)
// give the feedback of each selectable segment and `focus` which shows its focus ring; they
// may be empty. `glow`: the current segment's glow too (the widget draws it behind itself).
void paintRoutineTimeline(QPainter &painter, const RoutineTimelineModel &model, const Theme &theme,
                          const std::vector<double> &hover = {},
                          const std::vector<double> &press = {},
                          const std::vector<bool> &focus = {}, bool glow = true);
// The current segment's glow alone, which reaches up to 12 points past the segment.
void paintRoutineTimelineGlow(QPainter &painter, const RoutineTimelineModel &model,
                              const std::vector<double> &press = {});

// One timeline as a strip of proportional capsule segments, the current one filled, a now
// marker over the running step, and clickable segments while idle when the owner listens.
class RoutineTimeline : public QWidget {
    Q_OBJECT

public:
    explicit RoutineTimeline(QWidget *parent = nullptr);
    ~RoutineTimeline() override;

    const RoutineTimelineInput &input() const { return input_; }
    void setInput(RoutineTimelineInput input);

    RoutineTimelineModel model() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The segments' buttons, in step order (for tests and assistive technology).
    const std::vector<HitArea *> &segmentButtons() const { return hits_; }
    // Draws the current segment's glow behind the strip; none while it has no parent.
    SiblingUnderlay *glowUnderlay() const { return underlay_; }
    static constexpr int glowReach = 12;

signals:
    // The user clicked segment `index` of an idle, selectable strip.
    void stepSelected(int index);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuildButtons();
    // Lays the strip out once for its input and width: places the buttons where their segment
    // changed and keeps the picture it draws. True when that picture changed.
    bool relayout();
    void placeButtons(const RoutineTimelineModel &model);
    void updateUnderlay();
    std::vector<double> pressAmounts() const;
    RoutineTimelineModel drawnModel() const;
    const std::vector<TimelineSegmentTexts> &texts() const;

    RoutineTimelineInput input_;
    std::vector<HitArea *> hits_;
    // What the buttons were last placed from: the segments without their running progress.
    std::vector<TimelineSegment> placed_;
    bool placedSelectable_ = false;
    RoutineTimelineModel drawn_; // the picture as of the last layout
    // The segments' texts and what they were made from.
    struct TextsFor {
        std::vector<RoutineStep> steps;
        std::vector<Profile> profiles;
        int current = 0;
        bool selectable = false;
        friend bool operator==(const TextsFor &, const TextsFor &) = default;
    };
    struct Texts {
        TextsFor key;
        std::vector<TimelineSegmentTexts> texts;
    };
    mutable std::optional<Texts> texts_;
    QPointer<SiblingUnderlay> underlay_;
};

} // namespace orvane::app
