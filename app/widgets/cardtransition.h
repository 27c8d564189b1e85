#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPointF>
#include <QTransform>

namespace orvane::app {

// How a card looks while it is out of place: the scale it has shrunk to about `anchor` (a
// point of its rect as fractions of its width and height: (0, 0.5) its leading edge, (0.5, 0)
// its top edge) and the points it is moved by. Its opacity is then 0.
struct TransitionShape {
    double scale = 1;
    QPointF anchor{0.5, 0.5};
    double dx = 0;
    double dy = 0;
    friend bool operator==(const TransitionShape &, const TransitionShape &) = default;
};

// A card at one moment of coming in or going out.
struct TransitionLook {
    double opacity = 1;
    double scale = 1;
    QPointF anchor{0.5, 0.5};
    double dx = 0;
    double dy = 0;
    bool isPlain() const { return opacity >= 1 && scale == 1 && dx == 0 && dy == 0; }
    friend bool operator==(const TransitionLook &, const TransitionLook &) = default;
};

// The look at `progress`, 0 out and 1 in place. A spring may pass 1: the card then moves and
// grows a little past its place, but never shows more than whole. `moves` false is the form
// of reduce motion: the card only fades, at its place and full size.
TransitionLook transitionLook(const TransitionShape &shape, double progress, bool moves = true);

// Draws a widget, with its children, at a transition's look. The widget keeps its geometry:
// only the picture moves, so the layout around it never shifts. Plain looks turn the effect
// off, and a clear one draws nothing, so a card at rest or not yet in costs nothing.
//
// Each frame paints the widget anew, so a card that changes while it comes in (rows dealt into
// the draft editor, the thinking card's orb) shows each change, unless it is frozen; only the
// part of it that can show is painted, not the rest of a tall card scrolled out of view. Qt's own
// drawSource ignores the painter's transform and opacity for widgets, so the effect paints the
// picture itself.
class TransitionEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    // Puts itself on `card`. `reach`: how far, in points, the look may move the card past its
    // rect.
    explicit TransitionEffect(QWidget *card, double reach = 0);

    const TransitionLook &look() const { return look_; }
    void setLook(const TransitionLook &look);
    // Whether a card of `size` at `look` looks, to the pixel, as it does in place.
    static bool showsPlain(const TransitionLook &look, QSizeF size);
    // A card on its way out changes no more: it is painted once and its picture kept, instead
    // of painted anew each frame.
    void setFrozen(bool frozen);
    bool isFrozen() const { return frozen_; }

protected:
    QRectF boundingRectFor(const QRectF &rect) const override;
    void draw(QPainter *painter) override;

private:
    QTransform transform() const;

    QWidget *card_;
    TransitionLook look_;
    double reach_ = 0;
    bool frozen_ = false;
    QImage picture_;
    QRect pictureArea_; // what of the card the picture holds
};

} // namespace orvane::app
