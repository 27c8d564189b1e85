#include "builder/dealt.h"

#include "theme/motion.h"

#include <QGraphicsOpacityEffect>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr Spring appearSpring{0.45, 0.8};
constexpr Spring dealSpring{0.42, 0.78};

} // namespace

DealtLook dealtLook(double progress, bool reduceMotion) {
    if (!std::isfinite(progress))
        progress = 0;
    // The springs overshoot a little; the card may move past its place but never shows
    // more than whole.
    const double opacity = std::clamp(progress, 0.0, 1.0);
    if (reduceMotion)
        return {progress >= 1 ? 1.0 : 0.0, 0};
    return {opacity, -10 * (1 - progress)};
}

double dealtDelay(int index) {
    return std::clamp(index, 0, 8) * 0.04;
}

DealtFrame::DealtFrame(QWidget *card, int index, bool dealt, QWidget *parent)
    : QWidget(parent), card_(card), index_(index), dealt_(dealt) {
    card->setParent(this);
    opacity_ = new QGraphicsOpacityEffect(card);
    card->setGraphicsEffect(opacity_);
    animation_ = new QVariantAnimation(this);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        progress_ = v.toDouble();
        apply();
    });
    setSizePolicy(card->sizePolicy());
    apply();
}

DealtFrame::~DealtFrame() = default;

void DealtFrame::apply() {
    if (!card_)
        return;
    const DealtLook look = dealtLook(progress_, Motion::reduceMotion());
    opacity_->setOpacity(look.opacity);
    // Fully clear cards are also out of the way of clicks and of the accessibility tree.
    opacity_->setEnabled(look.opacity < 1);
    card_->setGeometry(0, static_cast<int>(std::lround(look.dy)), width(), height());
}

void DealtFrame::animateTo(double target, bool firstAppearance) {
    animation_->stop();
    if (Motion::reduceMotion()) {
        progress_ = target;
        apply();
        return;
    }
    const bool appear = firstAppearance;
    const int ms = appear ? Motion::durationMs(Motion::springSeconds<appearSpring>())
                          : Motion::durationMs(Motion::springSeconds<dealSpring>());
    if (ms <= 0) {
        progress_ = target;
        apply();
        return;
    }
    animation_->setStartValue(progress_);
    animation_->setEndValue(target);
    animation_->setDuration(ms);
    animation_->setEasingCurve(appear ? Motion::springCurve<appearSpring>()
                                      : Motion::springCurve<dealSpring>());
    animation_->start();
}

void DealtFrame::setDealt(bool dealt) {
    if (dealt == dealt_)
        return;
    dealt_ = dealt;
    if (appeared_)
        animateTo(dealt_ ? 1 : 0, false);
}

void DealtFrame::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (appeared_)
        return;
    appeared_ = true;
    if (!dealt_)
        return;
    const int delay = Motion::durationMs(dealtDelay(index_));
    if (delay <= 0 || Motion::reduceMotion()) {
        animateTo(1, true);
        return;
    }
    QTimer::singleShot(delay, this, [this] {
        if (dealt_)
            animateTo(1, true);
    });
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
