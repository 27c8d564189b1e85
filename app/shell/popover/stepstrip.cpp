/*
 * Turns the session's state into a plain model and shows it as a card: a header row with name,
 * repeat mark and total minutes, above a timeline of the steps. makeStepStripModel reads the
 * controller and cleans the numbers. setModel then pushes the result into the child widgets,
 * unless it equals the model already shown. Control goes back the other way when a step is picked
 * in the timeline, which hands its index to the controller.
 */
#include "shell/popover/stepstrip.h"

#include "controller/sessioncontroller.h"
#include "theme/outsidename.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/surfaces.h"
#include "widgets/textline.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace orvane::app {

// setModel skips its update when this returns true, so a field left out of the comparison could
// change without the strip showing it.
bool operator==(const StepStripModel &a, const StepStripModel &b) {
    const RoutineTimelineInput &x = a.timeline;
    const RoutineTimelineInput &y = b.timeline;
    return a.name == b.name && a.loops == b.loops && a.totalText == b.totalText &&
           x.steps == y.steps && x.profiles == y.profiles && x.current == y.current &&
           x.isRunning == y.isRunning && x.progress == y.progress && x.selectable == y.selectable &&
           x.height == y.height && x.gap == y.gap && x.markerSpace == y.markerSpace;
}

StepStripModel makeStepStripModel(const SessionController &c, std::int64_t shownStep) {
    const SessionState &state = c.state();
    StepStripModel m;
    m.name = c.displayedName();
    // A config in the state takes precedence: its loops flag is used, and the selected routine is
    // looked up only without one. With neither, the strip does not repeat.
    const std::optional<Routine> selected = state.config ? std::nullopt : c.selectedRoutine();
    m.loops = state.config ? state.config->loops : (selected ? selected->loops : false);
    const std::vector<RoutineStep> steps = c.displayedSteps();
    m.totalText = QCoreApplication::translate("StepStrip", "%1 min")
                      .arg(QString::number(stepStripTotalMinutes(steps)));
    RoutineTimelineInput t;
    t.steps = steps;
    t.profiles = c.profiles();
    // The range is checked before narrowing to int, since a plain cast could land on a real step:
    // 4294967296 would typically become 0. Out of range gives -1, which is no step's index.
    const bool valid = shownStep >= std::numeric_limits<int>::min() &&
                       shownStep <= std::numeric_limits<int>::max();
    t.current = valid ? static_cast<int>(shownStep) : -1;
    t.isRunning = !std::holds_alternative<phase::Idle>(state.phase);
    t.progress = stepStripProgress(state.progress(c.now()));
    t.selectable = true;
    t.height = 30;
    t.gap = 3;
    t.markerSpace = 8;
    m.timeline = std::move(t);
    return m;
}

// Steps of zero or negative length add nothing: 25, 0, -5 and 10 give 35.
std::int64_t stepStripTotalMinutes(const std::vector<RoutineStep> &steps) {
    std::int64_t total = 0;
    for (const RoutineStep &s : steps) {
        if (s.minutes <= 0)
            continue;
        // Tested before adding, because signed overflow is undefined; the total stops at the
        // largest value instead.
        if (total > std::numeric_limits<std::int64_t>::max() - s.minutes)
            return std::numeric_limits<std::int64_t>::max();
        total += s.minutes;
    }
    return total;
}

// Keeps the share within 0…1: 1.2 becomes 1, while NaN, negatives and both infinities become 0.
double stepStripProgress(double progress) {
    if (!std::isfinite(progress) || progress < 0)
        return 0.0;
    return std::min(progress, 1.0);
}

StepStrip::StepStrip(SessionController &controller, QWidget *parent)
    : QWidget(parent), controller_(controller),
      card_(new SurfaceFrame(surface::Card{16, std::nullopt}, this)),
      name_(new TextLine(textFont(TextStyle::callout, FontWeight::semibold), Tone::primary, card_)),
      repeats_(new TextLine(textFont(TextStyle::caption), Tone::secondary, card_)),
      total_(new TextLine(textFont(TextStyle::caption, FontWeight::medium, true), Tone::secondary,
                          card_)),
      timeline_(new RoutineTimeline(card_)) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card_);
    auto *column = new QVBoxLayout(card_);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    // With its width hint ignored, a long name cannot widen the strip; it gets what the other
    // labels leave.
    name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    header->addWidget(name_, 1);
    repeats_->setSymbol(QStringLiteral("repeat"));
    repeats_->setText(QCoreApplication::translate("StepStrip", "Repeats"));
    repeats_->setToolTip(
        plainToolTip(QCoreApplication::translate("StepStrip", "Starts over after the last step")));
    header->addWidget(repeats_);
    header->addWidget(total_);
    column->addLayout(header);
    column->addWidget(timeline_);
    connect(timeline_, &RoutineTimeline::stepSelected, this,
            [this](int index) { controller_.chooseStartStep(index); });
}

void StepStrip::setModel(const StepStripModel &model) {
    // hasModel_ lets the first model through even if it equals the default one.
    if (hasModel_ && model == model_)
        return;
    model_ = model;
    hasModel_ = true;
    // One line: a long name is cut at the end, never wrapped.
    name_->setText(model.name);
    name_->setToolTip(model.name.isEmpty() ? QString()
                                           : plainToolTip(nameOnItsOwn(model.name, toolTipRoom())));
    repeats_->setVisible(model.loops);
    total_->setText(model.totalText);
    timeline_->setInput(model.timeline);
}

} // namespace orvane::app
