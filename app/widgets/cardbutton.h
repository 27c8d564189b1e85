#pragma once

#include "widgets/pointerfeedback.h"

#include <QAbstractButton>
#include <QPainterPath>

#include <QPointer>

namespace orvane::app {

class TransitionEffect;

// How a card that reacts to the pointer looks: 3 % brighter while hovered, 98 % while pressed,
// 45 % opacity while disabled.
struct CardLook {
    double brightness = 0;
    double scale = 1;
    double opacity = 1;
    friend bool operator==(const CardLook &, const CardLook &) = default;
};

CardLook cardButtonLook(double hover, double press, bool enabled);

// A whole card as one button. A card that paints its own content (override paintCard) is
// scaled and brightened as it paints; a card that holds child widgets shows the 3 % white over
// its children, and while it is pressed or disabled its picture, children and all, is drawn
// scaled and faded by an effect that is there only then: a card at rest costs nothing extra.
class CardButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit CardButton(QWidget *parent = nullptr);

    CardLook look() const;
    const PointerFeedback &feedback() const { return feedback_; }

protected:
    // The card's content in `rect`, drawn with the card's scale and opacity applied.
    virtual void paintCard(QPainter &painter, const QRectF &rect);
    // Where the card reacts and where the brightening shows: by default a rounded rectangle
    // of the card radius, the shape of most cards.
    virtual QPainterPath cardShape(const QRectF &rect) const;

    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    class Overlay;
    bool holdsChildren() const;
    void updateChildrenLook();

    PointerFeedback feedback_;
    Overlay *overlay_ = nullptr;
    bool makingOverlay_ = false;
    // Another effect on the card (a transition that brings it in) goes first: the press
    // waits for it, and a card's own effect that someone replaced is gone, hence the pointer.
    QPointer<TransitionEffect> look_;
};

} // namespace orvane::app
