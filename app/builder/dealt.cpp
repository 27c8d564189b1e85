/*
 * Deals a card into place: a DealtFrame keeps the card's room in the layout while its progress
 * runs between 0 and 1 along a spring, and dealtLook turns that progress into a look. Being dealt
 * and having appeared are tracked apart, and the card comes in only once both hold. The first
 * appearance waits by the card's index; later changes start at once.
 */
#include "builder/dealt.h"

#include "theme/motion.h"

#include <QVariantAnimation>

#include <algorithm>

namespace orvane::app {

namespace {

constexpr Spring appearSpring{0.45, 0.8};
constexpr Spring dealSpring{0.42, 0.78};
constexpr TransitionShape dealtShape{0.92, QPointF(0, 0.5), 0, -10};

} // namespace

TransitionLook dealtLook(double progress, bool reduceMotion) {
    // Under reduce motion the card is never half there: 0.99 still counts as 0, and only 1 or more
    // shows it.
    if (reduceMotion)
        return transitionLook(dealtShape, progress >= 1 ? 1.0 : 0.0, false);
    return transitionLook(dealtShape, progress);
}

double dealtDelay(int index) {
    // The wait grows by 0.04 s a place and stops at the ninth: index 3 waits 0.12 s, index 8 and
    // above 0.32 s, a negative index not at all.
    return std::clamp(index, 0, 8) * 0.04;
}

DealtFrame::DealtFrame(QWidget *card, int index, bool dealt, QWidget *parent)
    : QWidget(parent), card_(card), index_(index), dealt_(dealt) {
    card->setParent(this);
    effect_ = new TransitionEffect(card, 10);
    // One animation covers the wait before a first appearance and the spring after it, so the
    // whole deal follows one clock.
    animation_ = new QVariantAnimation(this);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this] {
        // The animated value only drives the ticks; progress comes from the elapsed time less the
        // wait. After a wait of 120 ms, a spring of 500 ms is at f = 0.5 when the clock reads 370.
        const int t = animation_->currentTime() - waitMs_;
        const double f =
            t <= 0 ? 0.0 : std::min(1.0, static_cast<double>(t) / std::max(1, springMs_));
        progress_ = from_ + (to_ - from_) * curve_.valueForProgress(f);
        apply();
    });
    // Copied once, so a size policy the card gets later does not reach the frame.
    setSizePolicy(card->sizePolicy());
    apply();
}

DealtFrame::~DealtFrame() = default;

bool DealtFrame::isAnimating() const {
    return animation_->state() == QAbstractAnimation::Running;
}

void DealtFrame::apply() {
    if (!card_)
        return;
    const TransitionLook look = dealtLook(progress_, Motion::reduceMotion());
    effect_->setLook(look);
    // A card not dealt yet is not there for the pointer either.
    card_->setAttribute(Qt::WA_TransparentForMouseEvents, look.opacity <= 0);
    // The frame has no layout of its own, so it must size the card here, also after each resize.
    card_->setGeometry(0, 0, width(), height());
}

void DealtFrame::animateTo(double target, bool firstAppearance, double delay) {
    animation_->stop();
    const int ms =
        Motion::reduceMotion()
            ? 0
            : (firstAppearance ? Motion::durationMs(Motion::springSeconds<appearSpring>())
                               : Motion::durationMs(Motion::springSeconds<dealSpring>()));
    if (ms <= 0) {
        progress_ = target;
        apply();
        return;
    }
    // A run that interrupts another starts from the progress reached so far, so a card turned back
    // halfway does not jump.
    from_ = progress_;
    to_ = target;
    waitMs_ = Motion::durationMs(delay);
    springMs_ = ms;
    curve_ =
        firstAppearance ? Motion::springCurve<appearSpring>() : Motion::springCurve<dealSpring>();
    animation_->setDuration(waitMs_ + springMs_);
    animation_->start();
}

void DealtFrame::setDealt(bool dealt) {
    if (dealt == dealt_)
        return;
    dealt_ = dealt;
    // Before the first show only the flag is kept; showEvent reads it and starts the first
    // appearance with its delay.
    if (appeared_)
        animateTo(dealt_ ? 1 : 0, false);
}

void DealtFrame::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (appeared_)
        return;
    appeared_ = true;
    if (dealt_)
        animateTo(1, true, dealtDelay(index_));
}

void DealtFrame::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    apply();
}

QSize DealtFrame::sizeHint() const {
    return card_ ? card_->sizeHint() : QSize();
}

QSize DealtFrame::minimumSizeHint() const {
    return card_ ? card_->minimumSizeHint() : QSize();
}

bool DealtFrame::hasHeightForWidth() const {
    return card_ && card_->hasHeightForWidth();
}

int DealtFrame::heightForWidth(int width) const {
    return card_ ? card_->heightForWidth(width) : -1;
}

} // namespace orvane::app
