/*
 * Springs one mascot picture from small and tilted to its full size. The first show event starts
 * the spring after a short delay, each change of its value asks for a repaint, and the paint turns
 * that value into a scale, an angle and an opacity.
 */
#include "setup/cheeringowl.h"

#include "widgets/accessiblehidden.h"
#include "widgets/mascotimages.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace orvane::app {
namespace {
constexpr Spring owlSpring{0.5, 0.55};
constexpr double owlSize = 72;
} // namespace

OwlPose owlPose(double shown) {
    return {0.4 + 0.6 * shown, -20 * (1 - shown), std::clamp(shown, 0.0, 1.0)};
}

CheeringOwl::CheeringOwl(QWidget *parent)
    : QWidget(parent), shown_(Motion::reduceMotion() ? 1.0 : 0.0) {
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
    connect(&shown_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

QSize CheeringOwl::sizeHint() const {
    return QSize(static_cast<int>(owlSize), static_cast<int>(owlSize));
}

void CheeringOwl::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (started_ || Motion::reduceMotion())
        return;
    started_ = true;
    // With this widget as the timer's context, the call is dropped if the widget is gone by then.
    QTimer::singleShot(Motion::durationMs(0.15), this, [this] { shown_.springTo<owlSpring>(1.0); });
}

void CheeringOwl::paintEvent(QPaintEvent *) {
    const OwlPose pose = owlPose(shown_.value());
    if (pose.opacity <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(pose.opacity);
    const QPointF c = QRectF(rect()).center();
    p.translate(c);
    p.rotate(pose.rotation);
    p.scale(pose.scale, pose.scale);
    p.translate(-c);
    MascotImages::paint(p, QRectF(rect()), QStringLiteral("Mascot"));
}

} // namespace orvane::app
