/*
 * Fades or moves a card in and out of a box layout. One progress value, 0 for gone and 1 for
 * present, drives the card's look through the effect. A leaving card is taken out of the layout at
 * once, so its neighbours close up while it fades in place, and it returns to the layout, hidden,
 * when the fade is over.
 */
#include "builder/presence.h"

#include "theme/motion.h"

#include <QBoxLayout>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orvane::app {

Presence::Presence(QWidget *card, TransitionShape shape, QBoxLayout *column,
                   std::function<int()> slot, QWidget *stage)
    : QObject(card), card_(card), shape_(shape), column_(column), slot_(std::move(slot)),
      stage_(stage) {
    const double reach = std::max(std::abs(shape.dx), std::abs(shape.dy));
    effect_ = new TransitionEffect(card, reach);
    // Starts from the card's present state, so creating this object animates nothing. As a child
    // of the card it is destroyed with it.
    present_ = !card->isHidden();
    progress_ = present_ ? 1 : 0;
    animation_ = new QVariantAnimation(this);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        progress_ = v.toDouble();
        apply();
    });
    connect(animation_, &QVariantAnimation::finished, this, &Presence::settle);
    apply();
}

Presence::~Presence() = default;

bool Presence::isLeaving() const {
    return !present_ && card_ && !card_->isHidden();
}

bool Presence::isAnimating() const {
    return animation_->state() == QAbstractAnimation::Running;
}

// May be called in the middle of a run: the new one starts from the current progress, so a card
// called back at 0.4 goes on from 0.4 to 1.
void Presence::setPresent(bool present, const TransitionTiming &timing) {
    if (!card_)
        return;
    const bool changed = present != present_;
    present_ = present;
    moves_ = timing.moves;
    const double target = present ? 1 : 0;
    // On its way out a card changes no more: its picture is kept for the frames.
    effect_->setFrozen(!present);
    if (present) {
        putBack();
        card_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        if (card_->isHidden()) {
            progress_ = 0;
            card_->show();
        }
    } else if (changed && !card_->isHidden() && column_) {
        // Out of the column's way: the cards after it move up now, it fades where it stood.
        const QRect at = card_->geometry();
        column_->removeWidget(card_);
        outOfLayout_ = true;
        QWidget *home = card_->parentWidget();
        if (stage_ && home && stage_->isAncestorOf(home)) {
            // Remembered so that putBack can return the card to its old parent.
            home_ = home;
            const QPoint onStage = home->mapTo(stage_, at.topLeft());
            // setParent hides the widget, and its geometry is relative to the parent, so the place
            // is mapped to the stage beforehand and show() is called again.
            card_->setParent(stage_);
            card_->setGeometry(QRect(onStage, at.size()));
            card_->show();
        } else {
            card_->setGeometry(at);
        }
        card_->raise();
    }
    if (!present)
        card_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Stopping early emits no finished signal, so turning back does not settle the card.
    animation_->stop();
    const int ms = Motion::durationMs(timing.seconds);
    // No animation will run here to emit finished, so settle is called directly.
    if (ms <= 0 || progress_ == target) {
        progress_ = target;
        apply();
        settle();
        return;
    }
    animation_->setStartValue(progress_);
    animation_->setEndValue(target);
    animation_->setDuration(ms);
    animation_->setEasingCurve(timing.curve);
    animation_->start();
}

void Presence::apply() {
    effect_->setLook(transitionLook(shape_, progress_, moves_));
}

// Does nothing after an entrance. On leaving, the card is hidden before it goes back, so that it
// takes no room in the column.
void Presence::settle() {
    if (!card_ || present_ || card_->isHidden())
        return;
    card_->hide();
    effect_->setFrozen(false);
    putBack();
}

// The outOfLayout_ flag keeps the card from being inserted twice.
void Presence::putBack() {
    if (!outOfLayout_ || !column_ || !card_)
        return;
    outOfLayout_ = false;
    if (home_) {
        const bool shown = !card_->isHidden();
        card_->setParent(home_);
        home_.clear();
        if (shown)
            card_->show();
    }
    // Asked for only now, since the column may have changed meanwhile; -1 appends at the end.
    const int at = slot_ ? slot_() : -1;
    column_->insertWidget(at, card_);
}

} // namespace orvane::app
