#pragma once

#include "shell/popover/timelinehalo.h"
#include "theme/animatedvalue.h"
#include "theme/digitroll.h"
#include "theme/paintlayer.h"
#include "theme/theme.h"
#include "widgets/statedialmodel.h"

#include <orvane/model/routine.h>
#include <orvane/session/phase.h>
#include <orvane/util/enumnames.h>

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace orvane::app {

class StateDial;

// The ring's look by phase.
enum class RingStyle { idle, focus, breakPending, verified, paused };

// While idle the chosen start step decides: none or a focus step is idle, a movement break
// pending, a free break verified.
RingStyle ringStyle(const Phase &phase, const RoutineStep *idleStep);
QColor ringStyleColor(RingStyle style, const Theme &theme);
// The lit part of the dial, 0…1: the share of the phase still to come while a block or free
// break runs or is paused, the movement done while a break is pending, else full. `progress`
// and `movementProgress` that are not numbers count as 0.
double ringDialFill(const Phase &phase, double progress, double movementProgress);
// The dial's decoration for a phase key; anything unknown is idle.
DialKind ringDialKind(const QString &phaseKey);
// The clock's point size: 44 for up to five characters, 34 for longer texts (an hour on).
double ringClockPointSize(const QString &clock);
// The centre column's width; the clock shrinks to fit it, down to this share of its size.
inline constexpr double ringCenterWidth = 138;
inline constexpr double ringClockMinimumScale = 0.6;
// The dial, its padding and the glow behind it.
inline constexpr double ringDialDiameter = 168;
inline constexpr double ringDialPadding = 15;
inline constexpr double ringGlowDiameter = 240;
inline constexpr double ringGlowSeconds = 0.6;

// What the ring reads of the session and of the popover's shared values.
struct StateRingInput {
    Phase phase = phase::Idle{};
    std::optional<RoutineStep> idleStep;
    std::optional<QColor> currentTint;
    QString phaseKey;
    double progress = 0;
    double movementProgress = 0;
    double displayedSeconds = 0;
    QString phaseLabel;
    QString stepCounter;
    TimelineHaloInput halo;
};

struct StateRingModel {
    RingStyle style = RingStyle::idle;
    QColor color; // the step's tint, else the style's colour
    DialKind kind = DialKind::idle;
    double fill = 1;
    QString clock;
    double clockPointSize = 44;
    QString title;
    QString counter;
    QString accessibleName;
    TimelineHaloInput halo;
    friend bool operator==(const StateRingModel &, const StateRingModel &) = default;
};

StateRingModel makeStateRingModel(const StateRingInput &input, const Theme &theme);

// The share of a digit roll drawn: `progress` rounded so that a rolling digit moves by a
// quarter of a device pixel or more between two values, `lineHeight` points tall at
// `pixelRatio`; 1 from where it rounds up to its end.
double ringClockDrawnProgress(double progress, double lineHeight, double pixelRatio);

// The clock, the title capsule and the counter in the dial's middle.
class RingCenter : public QWidget {
    Q_OBJECT

public:
    explicit RingCenter(QWidget *parent = nullptr);

    void setContent(const StateRingModel &model, bool animated);
    const DigitRoll &clock() const { return *clock_; }
    QString title() const { return title_; }
    QString counter() const { return counter_; }
    // The clock's font as drawn: its size, shrunk to fit the column.
    QFont clockFont() const;
    // Where the title capsule stands.
    QRectF titleCapsule() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Rows {
        QRectF clock;
        QRectF capsule;
        int capsuleLines = 1;
        QRectF counter;
    };
    Rows rows() const;
    Rows layOutRows() const;

    // What the clock's row and the rest show; the dial behind repaints many times a second,
    // and each of its frames then copies these instead of laying out the texts again.
    struct ClockPicture {
        QString from, to;
        double progress = 1;
        QFont font;
        QColor ink;
        friend bool operator==(const ClockPicture &, const ClockPicture &) = default;
    };
    // The clock's row as kept between paints: the digits that stand still. The frames of a
    // roll draw only the digits that move over it, so the rest is not laid out again on each.
    struct StillClock {
        std::vector<RolledUnit> units;
        bool atRest = true;
        QFont font;
        QColor ink;
        friend bool operator==(const StillClock &, const StillClock &) = default;
    };
    struct LabelsPicture {
        QString title, counter;
        QColor color, ink;
        QFont titleFace, counterFace;
        friend bool operator==(const LabelsPicture &, const LabelsPicture &) = default;
    };
    // Laying the texts out costs more than drawing them: kept for the title and size, and the
    // clock's font for its text and size.
    struct RowsFor {
        QString title;
        QSize size;
        Rows rows;
    };
    struct ClockFontFor {
        QString text;
        double size = 0;
        QFont font;
        double lineHeight = 0;
    };
    mutable std::optional<RowsFor> rows_;
    mutable std::optional<ClockFontFor> clockFont_;

    const ClockFontFor &clockFace() const;
    ClockPicture clockPicture() const;
    QRect clockBounds() const;
    // What differs between the clock as last painted and `next`: the digits that roll, or
    // the whole row when the texts, the font or the ink changed.
    QRect clockChange(const ClockPicture &next) const;
    void repaintClock();
    void clockChanged();
    // While the digits roll, their frames come on the frame clock's ticks.
    void rollFrame();
    void followRoll(bool rolling);
    void paintLabels(QPainter &painter, const Rows &rows, const LabelsPicture &labels) const;
    // The clock row: its kept still digits and the digits that move.
    void paintClock(QPainter &painter, QPaintEvent *event, const Rows &rows);

    DigitRoll *clock_;
    double clockSize_ = 44;
    QString title_;
    QString counter_;
    QColor color_;
    bool rollOnClock_ = false;
    PaintLayer<StillClock> clockLayer_{PaintLayer<StillClock>::Where::caller};
    std::optional<ClockPicture> paintedClock_;
    PaintLayer<LabelsPicture> labelsLayer_{PaintLayer<LabelsPicture>::Where::caller};
};

// The centre of the popover: the glow, the halo of the timeline's steps, the state dial and
// the clock, title and counter inside it; one accessibility element.
class StateRing : public QWidget {
    Q_OBJECT

public:
    explicit StateRing(QWidget *parent = nullptr);

    const StateRingModel &ringModel() const { return model_; }
    void setModel(const StateRingModel &model);

    StateDial *dial() const { return dial_; }
    TimelineHalo *halo() const { return halo_; }
    RingCenter *center() const { return center_; }
    // The glow's colour as drawn now (it eases over 0.6 s when the style changes).
    QColor glowColor() const;
    bool isChangingGlow() const { return glowChange_.isAnimating(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    StateRingModel model_;
    bool hasModel_ = false;
    PaintLayer<QColor> glowLayer_;
    QColor glowFrom_;
    AnimatedValue glowChange_{1.0};
    TimelineHalo *halo_;
    StateDial *dial_;
    RingCenter *center_;
};

} // namespace orvane::app

ORVANE_ENUM_NAMES(orvane::app::RingStyle, "idle", "focus", "breakPending", "verified", "paused");
