/*
 * Swaps setup pages by animating still pictures of them. setPage grabs both pages, hides the live
 * ones and starts animation_, whose values become progress_; paintEvent turns that into offsets
 * and opacities through stepSlide. endSlide drops the pictures and brings the live page back, and
 * sliding_ tells the painting and the finished handler whether a change is under way.
 */
#include "setup/stephost.h"

#include "theme/motion.h"

#include <QLayout>
#include <QPainter>
#include <QResizeEvent>

namespace orvane::app {
namespace {
constexpr Spring slideSpring{0.42, 0.88};
constexpr double slideDistance = 48;
} // namespace

StepSlide stepSlide(double p, bool forward, bool slide) {
    const double fade = std::clamp(p, 0.0, 1.0);
    const double dir = forward ? 1 : -1;
    StepSlide s;
    s.oldOpacity = 1 - fade;
    s.newOpacity = fade;
    if (slide) {
        // Unlike the fade, p is not clamped here, so a spring that overshoots carries the pages
        // past their places. Forward, p = 0.5 gives -24 and 24, and p = 1.05 gives -50.4 and -2.4.
        s.oldOffset = -dir * slideDistance * p;
        s.newOffset = dir * slideDistance * (1 - p);
    }
    return s;
}

StepHost::StepHost(QWidget *parent) : QWidget(parent) {
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        progress_ = v.toDouble();
        update();
    });
    connect(&animation_, &QVariantAnimation::finished, this, [this] {
        if (sliding_)
            endSlide();
    });
}

void StepHost::setPage(QWidget *page, bool forward) {
    QWidget *old = page_;
    // Ends a running slide first, so the page in place is live and visible when it is grabbed.
    if (sliding_)
        endSlide();
    page->setParent(this);
    page->setGeometry(rect());
    page_ = page;
    if (!old || !isVisible()) {
        retire(old);
        page->show();
        return;
    }
    oldPicture_ = old->grab();
    retire(old);
    if (page->layout())
        page->layout()->activate();
    newPicture_ = page->grab();
    // Children draw over their parent, so a visible page would cover the pictures.
    page->hide();
    forward_ = forward;
    slide_ = !Motion::reduceMotion();
    sliding_ = true;
    progress_ = 0;
    const int ms = Motion::durationMs(slide_ ? springSettleSeconds(slideSpring) : 0.2);
    if (ms <= 0) {
        endSlide();
        return;
    }
    animation_.setDuration(ms);
    animation_.setEasingCurve(slide_ ? Motion::springCurve<slideSpring>() : Motion::easeOut());
    animation_.start();
}

void StepHost::retire(QWidget *old) {
    // The step often changes from a click inside the old page (Continue on the keyboard, a
    // card that leads on): it goes once control returns to the event loop, never under the
    // handler that is still running.
    if (!old)
        return;
    old->hide();
    old->deleteLater();
}

void StepHost::endSlide() {
    // Cleared before stop(), so a finished signal arriving from it finds no slide to end.
    sliding_ = false;
    animation_.stop();
    progress_ = 1;
    oldPicture_ = QPixmap();
    newPicture_ = QPixmap();
    if (page_) {
        page_->setGeometry(rect());
        page_->show();
    }
    update();
}

void StepHost::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (page_)
        page_->setGeometry(rect());
}

void StepHost::paintEvent(QPaintEvent *) {
    if (!sliding_)
        return;
    QPainter p(this);
    const StepSlide s = stepSlide(progress_, forward_, slide_);
    p.setOpacity(s.oldOpacity);
    p.drawPixmap(QPointF(s.oldOffset, 0), oldPicture_);
    p.setOpacity(std::clamp(s.newOpacity, 0.0, 1.0));
    p.drawPixmap(QPointF(s.newOffset, 0), newPicture_);
}

} // namespace orvane::app
