/*
 * Turns hover, press and enabled state into a brightness, a scale and an opacity, and shows them
 * in one of two ways. A card without child widgets gets all three in paintEvent, around paintCard.
 * Once a child widget arrives, childEvent makes an overlay that paints the brightening above the
 * children, and updateChildrenLook hands scale and opacity to an effect on the whole card. Both
 * ways read look().
 */
#include "widgets/cardbutton.h"

#include "widgets/cardtransition.h"

#include "theme/shapes.h"
#include "theme/style.h"

#include <orvane/util/numeric.h>

#include <QChildEvent>
#include <QEvent>
#include <QPainter>

namespace orvane::app {

// Half hovered and fully pressed, an enabled card gets brightness 0.015 and scale 0.98. A disabled
// one does not brighten.
CardLook cardButtonLook(double hover, double press, bool enabled) {
    return {enabled ? 0.03 * clampUnit(hover) : 0.0, 1.0 - 0.02 * clampUnit(press),
            enabled ? 1.0 : 0.45};
}

// Lies over the children and brightens them; never takes a click.
class CardButton::Overlay : public QWidget {
public:
    explicit Overlay(CardButton *card) : QWidget(card), card_(card) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const double b = card_->look().brightness;
        if (b <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(card_->cardShape(QRectF(rect())), withOpacity(Qt::white, b));
    }

private:
    CardButton *card_;
};

CardButton::CardButton(QWidget *parent) : QAbstractButton(parent), feedback_(this) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(&feedback_, &PointerFeedback::changed, this, [this] {
        if (overlay_)
            overlay_->update();
        updateChildrenLook();
    });
}

CardLook CardButton::look() const {
    return cardButtonLook(feedback_.hover(), feedback_.press(), isEnabled());
}

void CardButton::paintCard(QPainter &, const QRectF &) {}

QPainterPath CardButton::cardShape(const QRectF &rect) const {
    return continuousRoundedRect(rect, OVRadius::card);
}

// The overlay is a child widget too. Counted here, it would keep a card in the children's form
// after its real children had gone.
bool CardButton::holdsChildren() const {
    for (QObject *child : children())
        if (child->isWidgetType() && child != overlay_)
            return true;
    return false;
}

void CardButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const CardLook l = look();
    const QRectF r(rect());
    // Here the effect scales and fades and the overlay brightens; doing it again below would apply
    // the look twice.
    if (holdsChildren()) {
        paintCard(p, r);
        return;
    }
    p.setOpacity(l.opacity);
    const QPointF c = r.center();
    p.translate(c);
    p.scale(l.scale, l.scale);
    p.translate(-c);
    paintCard(p, r);
    if (l.brightness > 0)
        p.fillPath(cardShape(r), withOpacity(Qt::white, l.brightness));
}

bool CardButton::hitButton(const QPoint &pos) const {
    return cardShape(QRectF(rect())).contains(QPointF(pos));
}

void CardButton::updateChildrenLook() {
    if (!holdsChildren()) {
        if (look_)
            setGraphicsEffect(nullptr); // deletes it
        return;
    }
    const CardLook l = look();
    const TransitionLook shown{l.opacity, l.scale};
    if (shown.isPlain()) {
        if (look_)
            setGraphicsEffect(nullptr);
        return;
    }
    if (!look_) {
        // A widget has room for one graphics effect, and setting another deletes the first. An
        // effect that is not look_ is therefore left alone.
        if (graphicsEffect())
            return;
        look_ = new TransitionEffect(this);
    }
    look_->setLook(shown);
}

void CardButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange) {
        updateChildrenLook();
        update();
    } else if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QAbstractButton::changeEvent(event);
}

void CardButton::resizeEvent(QResizeEvent *event) {
    if (overlay_)
        overlay_->setGeometry(rect());
    QAbstractButton::resizeEvent(event);
}

void CardButton::childEvent(QChildEvent *event) {
    QAbstractButton::childEvent(event);
    if ((event->type() != QEvent::ChildAdded && event->type() != QEvent::ChildPolished) ||
        !event->child()->isWidgetType() || makingOverlay_ || event->child() == overlay_)
        return;
    if (!overlay_) {
        // The overlay's constructor makes it a child of the card, which sends ChildAdded back here
        // before overlay_ is set. The flag keeps that nested call from making a second overlay.
        makingOverlay_ = true;
        overlay_ = new Overlay(this);
        makingOverlay_ = false;
        overlay_->setGeometry(rect());
        overlay_->show();
    }
    // A new child is stacked above its siblings, so the overlay has to be lifted over it again.
    overlay_->raise();
    // A card disabled before its children came is drawn faded from its first child on.
    updateChildrenLook();
}

} // namespace orvane::app
