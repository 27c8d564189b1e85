#pragma once

#include "widgets/routinetimeline.h"

#include <QString>
#include <QWidget>

#include <cstdint>

namespace orvane::app {

class SessionController;
class SurfaceFrame;
class TextLine;

struct StepStripModel {
    QString name;       // the displayed timeline's name, as stored
    bool loops = false; // shows "Repeats"
    QString totalText;  // "%lld min": the steps' minutes, lengths below 0 counting as 0
    RoutineTimelineInput timeline;
    friend bool operator==(const StepStripModel &, const StepStripModel &);
};

// `shownStep`: the running step, or the chosen start step while idle.
StepStripModel makeStepStripModel(const SessionController &controller, std::int64_t shownStep);
// The sum of the steps' minutes; lengths below 0 weigh nothing and the sum saturates.
std::int64_t stepStripTotalMinutes(const std::vector<RoutineStep> &steps);
// The strip's share of the phase that has passed: not a number, negative or infinite counts
// as 0, above 1 as 1.
double stepStripProgress(double progress);

// The card with the displayed timeline's name, length and strip of blocks; a click on a
// block of an idle strip chooses where a start begins.
class StepStrip : public QWidget {
    Q_OBJECT

public:
    explicit StepStrip(SessionController &controller, QWidget *parent = nullptr);

    const StepStripModel &stripModel() const { return model_; }
    void setModel(const StepStripModel &model);

    TextLine *nameLabel() const { return name_; }
    TextLine *repeatsLabel() const { return repeats_; }
    TextLine *totalLabel() const { return total_; }
    RoutineTimeline *timeline() const { return timeline_; }

private:
    SessionController &controller_;
    StepStripModel model_;
    bool hasModel_ = false;
    SurfaceFrame *card_;
    TextLine *name_;
    TextLine *repeats_;
    TextLine *total_;
    RoutineTimeline *timeline_;
};

} // namespace orvane::app
