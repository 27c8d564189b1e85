#pragma once

#include "theme/animatedvalue.h"
#include "theme/paintlayer.h"
#include "widgets/roundgauge.h"
#include "widgets/siblingunderlay.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace orvane::app {

// One frame of the breathing orb: a breath is 4 seconds in and 6 out, on the wall clock, so
// every orb on every screen breathes in step.
struct BreathOrbModel {
    enum class Label { breatheIn, breatheOut, steady };

    // 0 at the start of a breath, 1 after breathing in, back to 0 at the end.
    double level = 0;
    bool inhaling = true;
    Label label = Label::breatheIn;
    double haloScale = 1;
    double coreScale = 1;
    double coreOpacity = 0;
    // The progress arc's trimmed length, 0.0001…1.
    double arc = 0;

    friend bool operator==(const BreathOrbModel &, const BreathOrbModel &) = default;
};

// Seconds into the 10-second breath at clock t, 0 ≤ x < 10 (before the reference date too);
// a clock that is not a number counts as the start of a breath.
double breathCycleSeconds(double t);
// The frame at clock t for `progress` (any value: it is clamped for drawing). Under reduce
// motion the orb holds a level of 0.6 and names the rhythm instead of the phase.
BreathOrbModel makeBreathOrbModel(double t, double progress, bool reduceMotion);
QString breathLabelText(BreathOrbModel::Label label);

// The halo, the core and the progress arc of an orb of `diameter` centred on `centre`. The
// halo reaches 0.12 of the diameter beyond the gauge's square, the arc 0.07 and its stroke.
void paintBreathOrb(QPainter &painter, QPointF centre, double diameter, const BreathOrbModel &model,
                    const QColor &tint);
// How far the orb draws beyond its square, in points.
double breathOrbReach(double diameter);
// The progress arc as drawn: to the nearest quarter pixel along its circle at `pixelRatio`,
// its ends kept.
double breathOrbDrawnArc(double arc, double diameter, double pixelRatio);

// A round gauge of a break that closes the whole screen for rest: a soft orb that swells and
// shrinks with the breath around the caller's centre content, the breathing label under it
// and a thin progress arc around it. Moves with the shared frame clock; the label
// cross-fades when it changes, and progress changes ease in a quarter second.
class BreathOrb : public QWidget {
    Q_OBJECT

public:
    explicit BreathOrb(double diameter = 220, QWidget *parent = nullptr);
    ~BreathOrb() override;

    double diameter() const { return diameter_; }
    double progress() const { return progress_; }
    QColor tint() const { return tint_; }
    void setDiameter(double diameter);
    void setTint(const QColor &tint);
    void setProgress(double progress);
    // The content in the middle, above the label; the orb owns it from now on.
    void setCenter(QWidget *content);
    QWidget *center() const { return centre_.content(); }

    // The frame at clock t with the arc as it stands in its ease.
    BreathOrbModel model(double t) const;
    // The label shown now, and the one fading out (the same when none is).
    BreathOrbModel::Label shownLabel() const { return label_; }
    bool isChangingLabel() const { return labelFade_.value() < 1.0; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void frame();
    bool framesFollow() const;
    void layOut();
    QRectF labelRect() const;

    double diameter_;
    double progress_ = 0;
    QColor tint_;
    AnimatedValue arc_;
    AnimatedValue labelFade_{1.0};
    BreathOrbModel::Label label_ = BreathOrbModel::Label::breatheIn;
    BreathOrbModel::Label previousLabel_ = BreathOrbModel::Label::breatheIn;
    CentreSlot centre_{*this};
    std::optional<double> requestedArc_;
    // The halo and the arc reach past the gauge's square onto what lies around it: they are
    // painted on a sibling underlay behind it. The scene behind repaints them every frame,
    // and the breath changes the halo and the core every frame too, so those are written
    // straight into the pixels; the arc, which changes only with the progress, is kept as a
    // picture made off the painting thread's fills.
    QPointer<SiblingUnderlay> underlay_;
    struct ArcKey {
        double arc = 0;
        QColor tint;
        double diameter = 0;
        QPointF centre;
        friend bool operator==(const ArcKey &, const ArcKey &) = default;
    };
    PaintLayer<ArcKey> arcPicture_;
    // The label as it stands between changes: the scene under it repaints it every frame.
    struct LabelKey {
        QString text;
        QColor colour;
        QFont font;
        QRectF rect;
        friend bool operator==(const LabelKey &, const LabelKey &) = default;
    };
    PaintLayer<LabelKey> labelPicture_{PaintLayer<LabelKey>::Where::caller};
    // The frame as drawn now: the arc to the nearest quarter pixel.
    BreathOrbModel drawnModel() const;
    // Makes the underlay once the orb has a parent.
    void follow();
    bool underlayShows() const { return underlay_ && underlay_->isVisible(); }
    void paintUnderlay(QPainter &painter);
};

} // namespace orvane::app
