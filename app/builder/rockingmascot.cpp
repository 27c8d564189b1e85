/*
 * Turns the mascot picture about the centre of a fixed 56 by 56 square. One animation serves both
 * the swing and the return to upright, and rocking_ tells its finished handler which of the two
 * has ended. Each value it gives lands in angle_ and asks for a repaint; painting reads nothing
 * else of the motion.
 */
#include "builder/rockingmascot.h"

#include "builder/buildermotion.h"
#include "theme/motion.h"
#include "widgets/mascotimages.h"

#include <QPainter>
#include <QVariantAnimation>

namespace orvane::app {

RockingMascot::RockingMascot(QWidget *parent) : QWidget(parent) {
    setFixedSize(56, 56);
    rock_ = new QVariantAnimation(this);
    connect(rock_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        angle_ = v.toDouble();
        update();
    });
    // Back and forth for as long as it rocks.
    connect(rock_, &QVariantAnimation::finished, this, [this] {
        // The return to upright ends here too, with rocking_ already false, and must not be turned
        // round and started again.
        if (!rocking_)
            return;
        rock_->setDirection(rock_->direction() == QAbstractAnimation::Forward
                                ? QAbstractAnimation::Backward
                                : QAbstractAnimation::Forward);
        rock_->start();
    });
    setAccessibleName(QString());
}

bool RockingMascot::isAnimating() const {
    return rock_->state() == QAbstractAnimation::Running;
}

void RockingMascot::setRocking(bool on) {
    // Reduced motion or a zero duration turns the request into "off", so calling this with true
    // can also end a rocking under way.
    on = on && !Motion::reduceMotion() && Motion::durationMs(0.6) > 0;
    if (on == rocking_)
        return;
    rocking_ = on;
    rock_->stop();
    // The swing may have been stopped on its way back. Left at Backward, the return below would
    // play from 0 to the old angle.
    rock_->setDirection(QAbstractAnimation::Forward);
    if (on) {
        rock_->setStartValue(0.0);
        rock_->setEndValue(-6.0);
        rock_->setDuration(600);
        rock_->setEasingCurve(QEasingCurve::InOutSine);
        rock_->start();
        return;
    }
    // Back upright from wherever the rocking left it.
    const int ms = Motion::durationMs(defaultSeconds);
    if (ms <= 0 || angle_ == 0) {
        angle_ = 0;
        update();
        return;
    }
    rock_->setStartValue(angle_);
    rock_->setEndValue(0.0);
    rock_->setDuration(ms);
    rock_->setEasingCurve(Motion::easeInOut());
    rock_->start();
}

void RockingMascot::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(width() / 2.0, height() / 2.0);
    // The origin is now the widget's centre and the picture spans -28 to 28 around it, so it turns
    // about its own middle.
    p.rotate(angle_);
    MascotImages::paint(p, QRectF(-28, -28, 56, 56), QStringLiteral("Mascot"));
}

} // namespace orvane::app
