#pragma once

#include "theme/animatedvalue.h"
#include "widgets/roundgauge.h"

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class QPainter;

namespace orvane::app {

// Decides when the ring blooms: once for each change of done from false to true that the
// user sees happen, never for a ring that is first shown already done, never under reduce
// motion.
class RingBloom {
public:
    // Takes the ring's done flag as it stands now; true when this change starts a bloom.
    bool update(bool done, bool reduceMotion);

private:
    std::optional<bool> last_;
};

// One frame of the ring from the eased values: `arc` (0.0001…1), `done` (0 not done … 1 done,
// overshooting with the spring), `bloom` (0 = not blooming … 1 = bloom over).
struct MoodRingModel {
    double diameter = 0;
    double strokeWidth = 0;
    double arc = 0;
    QColor arcColor;
    QColor glowColor;
    double glowRadius = 0;
    double bloomWidth = 0;
    double bloomOpacity = 0; // of the bloom ring's stroke
    double bloomScale = 1;
    double bloomLayerOpacity = 0; // of the whole bloom layer
    double checkScale = 0.5;
    double checkOpacity = 0;
    double checkSize = 0; // the checkmark's point size

    friend bool operator==(const MoodRingModel &, const MoodRingModel &) = default;
};

MoodRingModel makeMoodRingModel(double diameter, const QColor &tint, double arc, double done,
                                double bloom, bool reduceMotion);
// The frame as drawn: the arc to the nearest quarter pixel along the ring at `pixelRatio`
// (its ends kept), so the ease of a small change repaints only when the arc visibly grows.
MoodRingModel moodRingDrawnModel(MoodRingModel model, double pixelRatio);

// The track, the arc with its glow and the bloom ring, centred on `centre`. The glow and the
// bloom reach beyond the ring's square.
void paintMoodRing(QPainter &painter, QPointF centre, const MoodRingModel &model);
// The same in two parts, one after the other: the track, which changes only with the size,
// then the arc with its glow and the bloom ring.
void paintMoodRingTrack(QPainter &painter, QPointF centre, const MoodRingModel &model);
void paintMoodRingArc(QPainter &painter, QPointF centre, const MoodRingModel &model);
// The checkmark that replaces the centre content when done.
void paintMoodRingCheck(QPainter &painter, QPointF centre, const MoodRingModel &model,
                        const QColor &foreground);
double moodRingReach(double diameter);

// The gauge of a movement break: a thick progress ring around the caller's centre content
// that turns green when the requirement is met, blooms once and shows a checkmark. Progress
// changes ease in a quarter second; done comes with a spring, or a 0.2 s ease under reduce
// motion, which also leaves out the bloom.
class MoodRing : public QWidget {
    Q_OBJECT

public:
    explicit MoodRing(double diameter = 220, QWidget *parent = nullptr);
    ~MoodRing() override;

    double diameter() const { return diameter_; }
    double progress() const { return progress_; }
    bool isDone() const { return done_; }
    QColor tint() const { return tint_; }
    void setDiameter(double diameter);
    void setTint(const QColor &tint);
    void setProgress(double progress);
    // The content in the middle while not done; the ring owns it from now on.
    void setCenter(QWidget *content);
    QWidget *center() const { return centre_.content(); }

    MoodRingModel model() const;
    // How many blooms this ring has started.
    int bloomCount() const { return blooms_; }
    bool isBlooming() const { return bloom_.isAnimating(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void repaintAll();
    void repaintNow();
    // The track, arc, glow and bloom for the underlay's picture.
    void paintRing(QPainter &painter, const MoodRingModel &model);
    void applyDone(bool animate);

    double diameter_;
    double progress_ = 0;
    bool done_ = false;
    QColor tint_;
    AnimatedValue arc_;
    AnimatedValue doneAmount_;
    AnimatedValue bloom_;
    RingBloom bloomRule_;
    int blooms_ = 0;
    CentreSlot centre_{*this};
    // What the last repaint asked for, and the track, arc, glow and bloom as drawn now: a
    // scene animating behind the ring repaints it every frame.
    std::optional<MoodRingModel> requested_;
    // An ease's frame waiting for the frame clock's next tick (see repaintAll), and the
    // timer that shows it anyway when no tick comes.
    bool repaintDue_ = false;
    QTimer lateRepaint_;
    struct TrackKey {
        double diameter = 0;
        double strokeWidth = 0;
        QPointF centre;
        friend bool operator==(const TrackKey &, const TrackKey &) = default;
    };
    PaintLayer<TrackKey> track_{PaintLayer<TrackKey>::Where::caller};
    GlowUnderlay<MoodRingModel> glow_;
};

} // namespace orvane::app
