/*
 * Shows a share of its content's height, from nothing to all, so that a surrounding layout opens
 * or closes as the amount moves. The content keeps its full height and the box cuts it off. The
 * box has no layout of its own, so it sets the content's geometry by hand when the content, its
 * height or the box's size changes. The measured height is cached for one width and dropped when
 * the content may have changed.
 */
#include "setup/revealbox.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {

RevealBox::RevealBox(QWidget *content, QWidget *parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setContent(content);
}

void RevealBox::setContent(QWidget *content) {
    if (content_ == content)
        return;
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    // The effect belongs to the old content and goes with it, so only the pointer is dropped here.
    fade_ = nullptr;
    height_.reset();
    content_ = content;
    if (content_) {
        content_->setParent(this);
        content_->setGeometry(0, 0, width(), contentHeight(width()));
        // Shown with the box: hidden while the box is.
        content_->show();
    }
    applyFade();
    updateGeometry();
}

void RevealBox::setAmount(double amount) {
    // A spring may overshoot: 1.05 counts as 1. A non-finite amount closes the box.
    const double a = std::isfinite(amount) ? std::clamp(amount, 0.0, 1.0) : 0.0;
    if (a == amount_)
        return;
    // Its content may have changed while it was closed, with no word to the box.
    if (amount_ <= 0)
        height_.reset();
    amount_ = a;
    setVisible(amount_ > 0);
    applyFade();
    updateGeometry();
}

void RevealBox::setGoing(bool going) {
    going_ = going;
    applyFade();
}

void RevealBox::applyFade() {
    if (!content_)
        return;
    // Only while partly open: at 0, at 1 or when no longer going, the effect is removed.
    const bool fading = fadesOut_ && going_ && amount_ > 0 && amount_ < 1;
    if (!fading) {
        if (fade_) {
            // Deletes the effect: the content draws plainly again.
            content_->setGraphicsEffect(nullptr);
            fade_ = nullptr;
        }
        return;
    }
    if (!fade_) {
        fade_ = new QGraphicsOpacityEffect(content_);
        content_->setGraphicsEffect(fade_);
    }
    fade_->setOpacity(amount_);
}

int RevealBox::contentHeight(int width) const {
    if (!content_)
        return 0;
    if (height_ && height_->first == width)
        return height_->second;
    // The content's own height-for-width comes first, then its layout's, and the plain size hint
    // stands only when neither depends on width.
    int h = content_->sizeHint().height();
    if (content_->hasHeightForWidth())
        h = content_->heightForWidth(width);
    else if (QLayout *l = content_->layout(); l && l->hasHeightForWidth())
        h = l->totalHeightForWidth(width);
    height_ = std::pair{width, h};
    return h;
}

int RevealBox::heightForWidth(int width) const {
    // A content 201 high at amount 0.5 gives 100.5, rounded to 101.
    return static_cast<int>(std::lround(contentHeight(width) * amount_));
}

QSize RevealBox::sizeHint() const {
    const int w = content_ ? content_->sizeHint().width() : 0;
    // Without a width yet, the content's preferred one is measured.
    return QSize(w, heightForWidth(width() > 0 ? width() : w));
}

QSize RevealBox::minimumSizeHint() const {
    return QSize(0, 0);
}

bool RevealBox::event(QEvent *event) {
    // The content asks for another height (its texts or rows changed): follow it.
    if (event->type() == QEvent::LayoutRequest) {
        height_.reset();
        if (content_)
            content_->setGeometry(0, 0, width(), contentHeight(width()));
        updateGeometry();
    }
    return QWidget::event(event);
}

void RevealBox::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (content_)
        content_->setGeometry(0, 0, width(), contentHeight(width()));
}

} // namespace orvane::app
