#pragma once

#include "content/moodcueinfo.h"
#include "screens/moodcanvas.h"
#include "screens/moodcuemodel.h"
#include "theme/animatedvalue.h"

#include <QImage>
#include <QPointF>
#include <QTextLayout>
#include <QWidget>

#include <optional>

class QPainter;

namespace orvane::app {

// The island's texts laid out once: the word, the title on one line at most, the detail on two
// at most (shrunk to 0.85 of its size before it is cut), stacked and centred on the island's
// height. Positions are in the text column, whose left edge is the end of the emblem's square.
struct MoodCueText {
    QTextLayout word;
    QTextLayout title;
    QTextLayout detail;
    QPointF wordAt;
    QPointF titleAt;
    QPointF detailAt;
    bool hasTitle = false;
    bool hasDetail = false;
    double detailScale = 1; // the detail font's share of the caption size
};

void layOutMoodCueText(MoodCueText &text, const MoodCueModel &model);

// What one frame leaves for the next, kept by the caller: the buffer the island is painted into
// before its rounded corners cut it, the shapes of the last width, and the glow once it stands
// still (open, its flash over), so that a frame that changes nothing of them allocates and
// recomputes nothing.
struct MoodCueLayer {
    QImage image;
    // The island's outline for the last size: what lies outside its rounded shape, and its
    // inner border in the tint, as pictures at the layer's resolution.
    QSizeF shapeSize;
    double shapeRatio = 0;
    QRgb shapeTint = 0;
    QImage corners;
    QImage border;
    // The scene, repainted at its own cadence (as a backdrop canvas would) or when the size
    // changes; the island's other parts move at 60 frames a second.
    QImage scene;
    QSizeF sceneSize;
    double sceneT = 0;
    double sceneRatio = 0;
    MoodLook sceneLook;
    bool sceneBreathes = false;
    double sceneDim = 1;
    struct GlowKey {
        QSizeF size;
        QRgb tint = 0;
        double ratio = 0;
        friend bool operator==(const GlowKey &, const GlowKey &) = default;
    };
    GlowKey lastGlow;
    GlowKey glowKey;
    QImage glow; // for glowKey, at full opacity
};

// One frame of the island into `painter`, in the view's points: the glow behind, then the
// island (backdrop, emblem at the island's time, texts) cut to its rounded shape, its border,
// all scaled and dropped as the frame says, at `opacity`. `backdrop`: the scene's own time and
// daylight.
void paintMoodCue(QPainter &painter, const MoodCueModel &model, const MoodCueText &text,
                  const MoodCueFrame &frame, double elapsed, const MoodFrame &backdrop,
                  double opacity, MoodCueLayer &layer);

// The block-change cue: a dark rounded island that pops out of a small circle, unrolls to show
// the cue's word, title and detail over the mood's painted scene, glows for a moment and rolls
// itself up again before its panel fades it out. The view is the whole cue panel: the island
// lies inside the panel's padding, which leaves room for the glow and the drop.
//
// `frozenAt`: draw at that elapsed time and never animate (the gallery, tests); none: the
// island's time runs from its first appearance on the shared frame clock. Under reduce motion
// the island stands fully open and still; its short fade-in still runs. Without a compositor
// its window cannot fade or show the glow, so it is cut to the island's shape on each frame:
// the island still pops out and unrolls, only without the glow and the fade. Texts from the
// user are shown as typed.
class MoodCue : public QWidget {
    Q_OBJECT

public:
    explicit MoodCue(const MoodCueInfo &info, std::optional<double> frozenAt = std::nullopt,
                     QWidget *parent = nullptr);
    ~MoodCue() override;

    const MoodCueModel &model() const { return model_; }
    const MoodCueText &text() const { return text_; }
    // The island's elapsed time and frame now.
    double elapsed() const;
    MoodCueFrame frame() const;
    // 0 … 1 while it fades in.
    double shown() const { return shown_.value(); }
    bool isAnimating() const { return animating_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool still() const;
    MoodFrame backdropFrame() const;
    // Without a compositor: cuts the hosting panel to the island as this frame draws it.
    void cutWindowToIsland();

    MoodCueInfo info_;
    MoodCueModel model_;
    MoodCueText text_;
    std::optional<double> frozenAt_;
    std::optional<double> born_;
    AnimatedValue shown_{0.0};
    bool animating_ = false;
    Calendar calendar_;
    MoodCueLayer layer_;
    QRect cut_;
};

// The cue panel's view of one cue.
QWidget *makeMoodCue(const MoodCueInfo &info);

} // namespace orvane::app
