/*
 * Edits the focus, break and movement lengths of a draft profile through rows of chips and
 * previews the round they make. A click makes a row emit its value; the step then changes a copy
 * of the flow's draft and hands it back with setDraft. Display runs the other way: the flow's
 * changed signal calls refresh, which writes the draft's values into the rows and the preview. The
 * flow's draft is therefore the one source of truth, and a row changes its value only when
 * setValue is called.
 */
#include "setup/timestep.h"

#include "setup/explainer.h"
#include "setup/roundpreview.h"
#include "setup/setupflow.h"
#include "setup/setuplabel.h"
#include "setup/steptitle.h"
#include "widgets/accessiblehidden.h"
#include "widgets/ovbutton.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orvane::app {
namespace {} // namespace

std::int64_t movementBindingValue(const Profile &draft) {
    return movementSeconds(draft.movement);
}

// Replaces the whole variant, so whatever another kind of movement held is dropped. The draft
// comes in by value, so the caller's own stays untouched until it passes the result on.
Profile withMovementSeconds(Profile draft, std::int64_t seconds) {
    draft.movement = movement::TimerOnly{seconds};
    return draft;
}

// A timer-only length that no chip offers survives: 45 seconds stays 45, and the movement row then
// shows no selected chip.
Profile normalisedMovement(Profile draft) {
    if (!std::holds_alternative<movement::TimerOnly>(draft.movement))
        draft.movement = movement::TimerOnly{60};
    return draft;
}

OptionRow::OptionRow(const QString &title, std::vector<std::int64_t> options, const QString &unit,
                     QWidget *parent)
    : QWidget(parent), options_(std::move(options)) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    v->addWidget(new SetupLabel(title, headlineFont()));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    // Reads the member, not the parameter, which was moved from in the initialiser list. One chip
    // is added per option in the same order, so chips_[i] belongs to options_[i]; setValue relies
    // on that.
    for (std::int64_t option : options_) {
        auto *chip = new OVButton(
            QCoreApplication::translate("TimeStep", "%1 %2").arg(QString::number(option), unit),
            OVButtonStyle{buttonkind::Chip{false}, true, std::nullopt});
        // The option is captured by value because the loop variable is gone by the time of a
        // click.
        connect(chip, &QAbstractButton::clicked, this, [this, option] { emit chosen(option); });
        row->addWidget(chip, 1);
        chips_.push_back(chip);
    }
    v->addLayout(row);
    setAccessibleName(title);
}

// Doesn't emit chosen: setChecked raises toggled, while the chips are wired to clicked. That lets
// refresh call it without writing back to the draft.
void OptionRow::setValue(std::int64_t value) {
    value_ = value;
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        const bool selected = options_[i] == value;
        chips_[i]->setButtonStyle(OVButtonStyle{buttonkind::Chip{selected}, true, std::nullopt});
        // Has to come before setChecked, which a button that is not checkable ignores.
        chips_[i]->setCheckable(true);
        chips_[i]->setChecked(selected);
    }
}

std::optional<std::int64_t> OptionRow::selectedOption() const {
    for (std::int64_t o : options_)
        if (o == value_)
            return o;
    return std::nullopt;
}

// The rows and the preview are created without a parent; adding them to the layout makes this
// widget their owner.
TimeStep::TimeStep(SetupFlow &flow, QWidget *parent)
    : QWidget(parent), flow_(flow),
      focus_(new OptionRow(QCoreApplication::translate("TimeStep", "Focus block"), {25, 50, 90},
                           QStringLiteral("min"))),
      break_(new OptionRow(QCoreApplication::translate("TimeStep", "Break"), {5, 10, 15},
                           QStringLiteral("min"))),
      move_(new OptionRow(QCoreApplication::translate("TimeStep", "Move for"), {30, 60, 120},
                          QStringLiteral("sec"))),
      preview_(new RoundPreview) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(24);
    v->addWidget(
        new StepTitle(QCoreApplication::translate("TimeStep", "How long do you want to focus?"),
                      QCoreApplication::translate(
                          "TimeStep", "Pick what fits your work. You can change it any time.")));
    v->addWidget(focus_);
    v->addWidget(break_);
    v->addWidget(move_);
    v->addWidget(preview_);
    auto *info = new QHBoxLayout;
    info->setSpacing(12);
    auto *badge = new SymbolBadge(QStringLiteral("info.circle"), OVColor::textSecondary, 18);
    info->addWidget(badge, 0, Qt::AlignTop);
    info->addWidget(
        (new SetupLabel(QCoreApplication::translate(
                            "TimeStep", "At the start of each break the screen is covered for "
                                        "this long. Stand up and stretch. The rest of the break "
                                        "is free."),
                        textFont(TextStyle::callout), SetupLabel::Tone::secondary))
            ->wrapping(),
        1);
    v->addLayout(info);
    v->addStretch(1);

    // Starts from the flow's current draft at the time of the click, so edits made elsewhere since
    // the step was built are kept and only this one field changes.
    connect(focus_, &OptionRow::chosen, this, [this](std::int64_t m) {
        Profile d = flow_.state().draft;
        d.focusMinutes = m;
        flow_.setDraft(d);
    });
    connect(break_, &OptionRow::chosen, this, [this](std::int64_t m) {
        Profile d = flow_.state().draft;
        d.shortBreakMinutes = m;
        flow_.setDraft(d);
    });
    connect(move_, &OptionRow::chosen, this, [this](std::int64_t s) {
        flow_.setDraft(withMovementSeconds(flow_.state().draft, s));
    });
    // The direct call below fills the rows from the present draft, since the signal only reports
    // later changes.
    connect(&flow_, &SetupFlow::changed, this, &TimeStep::refresh);
    refresh();
}

// The movement is normalised when the step is shown, not when it is built, so constructing the
// step leaves the draft alone. It runs again on each show, which covers a movement that changed
// kind in between.
void TimeStep::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    flow_.setDraft(normalisedMovement(flow_.state().draft));
}

// With 50 minutes of focus, a 10 minute break and a 60 second timer, the middle chip of each row
// is selected and the preview gets 50, 10 and 60.
void TimeStep::refresh() {
    const Profile &d = flow_.state().draft;
    focus_->setValue(d.focusMinutes);
    break_->setValue(d.shortBreakMinutes);
    move_->setValue(movementBindingValue(d));
    preview_->setRound(d.focusMinutes, d.shortBreakMinutes, movementBindingValue(d));
}

} // namespace orvane::app
