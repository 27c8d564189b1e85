#pragma once

#include "theme/animatedvalue.h"
#include "theme/theme.h"
#include "widgets/roundgauge.h"
#include "widgets/statedialmodel.h"

#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QPainter;

namespace orvane::app {

// The water surface of the cup: `level` 0…1 of `rect`'s height, one and a half waves across,
// sampled every 2 points.
QPainterPath wavePath(const QRectF &rect, double level, double phase, double amplitude);

// The parts of a dial's decoration that stay the same from one frame to the next (ticks,
// track, rings, finished arcs), kept as pictures at the painter's pixel scale: an antialiased
// ring costs about half a millisecond to fill, its picture a few microseconds to copy. Each
// part is drawn again only when what it shows changes.
class StateDialLayers {
public:
    StateDialLayers();
    ~StateDialLayers();
    StateDialLayers(const StateDialLayers &) = delete;
    StateDialLayers &operator=(const StateDialLayers &) = delete;

    struct Parts;
    Parts &parts() { return *parts_; }
    const Parts &parts() const { return *parts_; }

private:
    std::unique_ptr<Parts> parts_;
};

// Draws the dial's decoration centred in `view` (the whole 1.285-diameter square), keeping
// its still parts in `layers` for the next frame. The secondary colour comes from `theme`;
// everything else from `tint`.
void paintStateDial(QPainter &painter, const QRectF &view, const StateDialModel &model,
                    const QColor &tint, const Theme &theme, StateDialLayers &layers);

// The animated round gauge of the session's state, with the caller's content (the clock) in
// its middle. Changes of fill ease as each decoration asks (the comet's arc 1 s linear, the
// water 1 s ease-in-out, the finished segments with a spring) and a change of kind
// cross-fades over 0.35 s; the decorations move with the shared frame clock.
class StateDial : public QWidget {
    Q_OBJECT

public:
    explicit StateDial(double diameter = 168, QWidget *parent = nullptr);
    ~StateDial() override;

    DialKind kind() const { return kind_; }
    double fill() const { return fill_; }
    QColor tint() const { return tint_; }
    double diameter() const { return diameter_; }

    void setState(DialKind kind, double fill, const QColor &tint);
    void setDiameter(double diameter);
    // The content in the dial's middle; the dial owns it from now on.
    void setCenter(QWidget *content);
    QWidget *center() const { return centre_.content(); }

    // The frame at clock t, with the eased values as they stand.
    StateDialModel model(double t) const;
    bool isChangingKind() const { return kindChange_.value() < 1.0; }
    bool isEasingFill() const { return arcFill_.isAnimating() || water_.isAnimating(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void subscribeClock();
    // What a frame of the clock repaints: the part that moves with time.
    QRect frameRect() const;
    // The comet's lit ticks as the dial stands (-1 for another kind).
    int litTicks() const;
    // Where the next paint changes the comet arc's picture: an empty rectangle when it keeps
    // it, none when it draws it whole again.
    std::optional<QRect> arcCreep() const;

    DialKind kind_ = DialKind::idle;
    DialKind previousKind_ = DialKind::idle;
    double fill_ = 0;
    QColor tint_;
    QColor previousTint_;
    double diameter_;
    AnimatedValue arcFill_{0.0};
    AnimatedValue water_{0.0};
    AnimatedValue finished_{0.0};
    AnimatedValue kindChange_{1.0};
    // The current kind's pictures, and the previous kind's while it fades out.
    StateDialLayers layers_[2];
    int currentLayers_ = 0;
    CentreSlot centre_{*this};
};

} // namespace orvane::app
