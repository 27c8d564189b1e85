#pragma once

#include "orvane/model/strictness.h"

#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace orvane::app {

// One caption of the demo's numbered list: lit from `at` (a fraction of the cycle) on.
struct DemoCaption {
    double at = 0;
    QString text;
    friend bool operator==(const DemoCaption &, const DemoCaption &) = default;
};
std::vector<DemoCaption> demoCaptions(Strictness level);

// What the control row shows.
enum class DemoControl { skipButton, waitRing, lockedLabel, movementBar };

// One frame of the demo, a pure function of the level and the phase p (0 ≤ p < 1).
struct StrictnessDemoFrame {
    // The break screen over the work screen: 1 − e opacity, 1 − 0.1 e scale.
    double breakOpacity = 1;
    double breakScale = 1;
    DemoControl control = DemoControl::skipButton;
    double buttonScale = 1;
    // The cursor's offset from the button's bottom-trailing corner and its opacity (shown
    // only with the skip button).
    double cursorX = 46;
    double cursorY = 34;
    double cursorOpacity = 1;
    // The firm wait: the ring's fill and the seconds left.
    double ringFill = 0;
    int secondsLeft = 0;
    // The strict movement: the bar's fill, the walker's jiggle, done once the bar is full.
    double movement = 0;
    double jiggle = 0;
    bool moved = false;
    // How many captions are lit.
    int lit = 1;

    friend bool operator==(const StrictnessDemoFrame &, const StrictnessDemoFrame &) = default;
};

// `reduceMotion` rests the cursor on the button and stills the jiggle.
StrictnessDemoFrame strictnessDemoFrame(Strictness level, double p, bool reduceMotion = false);
// The phase of the 5-second cycle at clock time t; 0.95 under reduce motion.
double demoPhase(double t, bool reduceMotion);

// Heading, miniature screen, control row and captions in `rect` (about 600 by 120 points).
void paintStrictnessDemo(QPainter &painter, const QRectF &rect, Strictness level,
                         const StrictnessDemoFrame &frame);

// The demo inside the chosen strictness card: a picture only, on the shared frame clock.
class StrictnessDemo : public QWidget {
    Q_OBJECT

public:
    explicit StrictnessDemo(Strictness level, QWidget *parent = nullptr);
    ~StrictnessDemo() override;

    Strictness level() const { return level_; }
    // How far it has come in (0…1): it grows from 0.97 of its size, held at its top, and fades
    // in with it.
    void setPresence(double presence);
    double presence() const { return presence_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Strictness level_;
    double presence_ = 1;
};

} // namespace orvane::app
