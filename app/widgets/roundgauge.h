#pragma once

#include "theme/paintlayer.h"
#include "widgets/siblingunderlay.h"

#include <orvane/util/numeric.h>

#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include <functional>

class QPen;

namespace orvane::app {

// What the round gauges (the state dial, the breathing orb and the mood ring) have in common.

// The caller's content in a gauge's middle. The gauge owns it; it takes its size hint (its
// size when it has none), kept within its own minimum and maximum and within the gauge.
class CentreSlot {
public:
    explicit CentreSlot(QWidget &gauge) : gauge_(gauge) {}
    CentreSlot(const CentreSlot &) = delete;
    CentreSlot &operator=(const CentreSlot &) = delete;

    // Puts `content` in the slot, shown or not, and deletes what held it before. True when
    // the slot now holds new content, which the gauge then places.
    bool hold(QWidget *content, bool visible = true);
    QWidget *content() const { return content_; }
    // The content's size in a gauge of `diameter`; empty when the slot is empty.
    QSize size(double diameter) const;
    // Gives the content that size with its centre on the gauge's centre.
    void centre(double diameter) const;

private:
    QWidget &gauge_;
    QPointer<QWidget> content_;
};

// The arc of a gauge's ring, clockwise from 12 o'clock to `arc` (a fraction of the turn) on
// `circle`, stroked with `pen`: the whole circle from 1 on.
void strokeGaugeArc(QPainter &painter, const QRectF &circle, double arc, const QPen &pen);
// The arc of the circle of diameter `d` about (0, 0) from `from` to `to` (clockwise fractions
// of the turn from 12 o'clock), stroked `width` wide with `cap` (and dashed when `dashOn` is
// above 0), as an area to fill: what a glow is cast from.
QPainterPath gaugeArcArea(double d, double width, double from, double to, Qt::PenCapStyle cap,
                          double dashOn = 0, double dashOff = 0);

// A gauge's glow where it reaches past the gauge's square: painted on a sibling underlay
// behind the gauge, from a picture kept for as long as `key` answers the same (a scene
// animating behind the gauge repaints it every frame). Until the gauge has a parent there is
// no underlay, and the gauge paints the glow itself (paintWithout). `draw` paints in the
// gauge's coordinates.
template <class Key> class GlowUnderlay {
public:
    using Draw = std::function<void(QPainter &, const Key &)>;
    GlowUnderlay(QWidget &gauge, std::function<double()> reach, std::function<Key()> key, Draw draw)
        : gauge_(gauge), reach_(std::move(reach)), key_(std::move(key)), draw_(std::move(draw)) {}
    ~GlowUnderlay() { delete underlay_; }
    GlowUnderlay(const GlowUnderlay &) = delete;
    GlowUnderlay &operator=(const GlowUnderlay &) = delete;

    // Makes the underlay once the gauge has a parent (call it on a parent change).
    void follow() {
        if (underlay_ || !gauge_.parentWidget())
            return;
        underlay_ =
            new SiblingUnderlay(&gauge_, saturatingCeil<int>(reach_()), [this](QPainter &p) {
                const int reach = underlay_ ? underlay_->reach() : 0;
                const Key key = key_();
                layer_.paint(p, gauge_.rect().adjusted(-reach, -reach, reach, reach), key,
                             [this, &key](QPainter &lp) { draw_(lp, key); });
            });
    }
    // A new underlay for a new reach (the gauge changed its size).
    void rebuild() {
        delete underlay_;
        underlay_ = nullptr;
        follow();
    }
    void update() {
        if (underlay_)
            underlay_->update();
    }
    bool shows() const { return underlay_ && underlay_->isVisible(); }
    // Paints the glow on the gauge itself when no underlay shows it.
    void paintWithout(QPainter &painter) const {
        if (!shows())
            draw_(painter, key_());
    }

private:
    QWidget &gauge_;
    std::function<double()> reach_;
    std::function<Key()> key_;
    Draw draw_;
    // A sibling: the parent may delete it first.
    QPointer<SiblingUnderlay> underlay_;
    PaintLayer<Key> layer_;
};

} // namespace orvane::app
