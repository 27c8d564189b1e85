#pragma once

#include "theme/animatedvalue.h"
#include "theme/digitcells.h"

#include <QFont>
#include <QObject>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace orvane::app {

// One piece of a counting number at one moment of its change.
struct RolledUnit {
    QString text;
    double x = 0; // from the start of the rect's aligned text
    double width = 0;
    double lift = 0; // in line heights: 0 in place, −1 gone above, +1 waiting below
    double opacity = 1;
    friend bool operator==(const RolledUnit &, const RolledUnit &) = default;
};

// Which way changed digits roll: up for a number that counts up (the old digit out above,
// the new one in from below), down for one that counts down, like a clock's time left.
enum class RollDirection { up, down };

// The counting transition of a number text: each digit that differs (matched from the end,
// where numbers change) rolls in `direction`; digits that stay the same stand still, moving
// sideways only when the text changes width. `from` and `to` are laid out in digit cells;
// `fromStart` and `toStart` are where each text starts once aligned; `progress` runs 0…1 (a
// spring may pass 1; clamped here).
std::vector<RolledUnit> digitRollFrame(const TextUnits &from, double fromStart, const TextUnits &to,
                                       double toStart, double progress,
                                       RollDirection direction = RollDirection::up);

// Draws one frame with the painter's font, clipped to `rect`.
void paintDigitRoll(QPainter &painter, const QRectF &rect, const std::vector<RolledUnit> &frame);

// Draws `from` rolling into `to` in `rect` (placed by `alignment`, centred vertically) at
// `progress`; at 1 or with equal texts it is `to` in digit cells.
void paintDigitRoll(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                    const QString &from, const QString &to, double progress,
                    RollDirection direction = RollDirection::up);

// The pieces the function above draws, with the font given: at 1 or with equal texts, `to`
// at rest in its digit cells.
std::vector<RolledUnit> digitRollUnits(const QFont &font, const QRectF &rect,
                                       Qt::Alignment alignment, const QString &from,
                                       const QString &to, double progress,
                                       RollDirection direction = RollDirection::up);

// One frame of a roll: `from` rolling into `to`, `progress` of the way.
struct RollMoment {
    QString from;
    QString to;
    double progress = 1;
};

// The part of `rect` that differs between two frames drawn as the function above draws them
// with one font: the cells of the pieces that moved, faded or changed, `margin` wider at each
// side for the glyphs' edges, as tall as `rect`. Digits that stand still in both are left
// out; empty when the frames look the same (the end of one roll and the start of the next).
QRectF digitRollChange(const QFont &font, const QRectF &rect, Qt::Alignment alignment,
                       RollDirection direction, const RollMoment &before, const RollMoment &after,
                       double margin);

// The one counting helper of the views: holds the shown text and the change in progress.
// A change rolls with a spring of about 0.35 s; under reduce motion (or when not animated)
// the new text shows at once.
class DigitRoll : public QObject {
    Q_OBJECT

public:
    explicit DigitRoll(QString text = {}, QObject *parent = nullptr);

    QString text() const { return to_; }
    QString previous() const { return from_; }
    double progress() const { return progress_.value(); }
    bool isRolling() const { return progress_.value() < 1.0 || progress_.isAnimating(); }
    RollDirection direction() const { return direction_; }
    void setDirection(RollDirection direction) { direction_ = direction; }

    void setText(const QString &text, bool animated);

    void paint(QPainter &painter, const QRectF &rect, Qt::Alignment alignment) const;

signals:
    void changed();

private:
    QString from_;
    QString to_;
    AnimatedValue progress_{1.0};
    RollDirection direction_ = RollDirection::up;
};

} // namespace orvane::app
