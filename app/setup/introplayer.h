#pragma once

#include "platform/ports/timers.h"
#include "setup/introscene.h"
#include "theme/animatedvalue.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QGraphicsOpacityEffect;

namespace orvane::app {

class CaptionTrace;
class HitArea;
class OVButton;
class SetupLabel;

// Where the show stands: the scene, how far it has played, and the p the mock desktop gets.
struct IntroPosition {
    int index = 0;
    double progress = 0;
    double p = 0;

    friend bool operator==(const IntroPosition &, const IntroPosition &) = default;
};

// The seconds of one scene: 4.5, or 6 under reduce motion.
double introSceneSeconds(bool reduceMotion);
// The position after `elapsed` seconds of a show of n scenes. Any elapsed time, negative or
// not a number included, lands inside the loop on a scene that exists.
IntroPosition introPosition(double elapsed, int count, bool reduceMotion);

// The show's clock on the monotonic clock of `timers`, so a wall clock set back moves
// nothing: playing from when it was made, or paused at an elapsed time.
class IntroClock {
public:
    IntroClock(std::shared_ptr<Timers> timers, int count);

    double elapsed() const;
    bool paused() const { return frozen_.has_value(); }
    IntroPosition position(bool reduceMotion) const;
    // To the start of a scene while playing; paused, to 70 % into it.
    void jump(int index, bool reduceMotion);
    void toggle();
    Timers &timers() const { return *timers_; }

private:
    std::shared_ptr<Timers> timers_;
    int count_;
    Seconds start_;
    std::optional<double> frozen_;
};

// The box widths of the strip over `width` points: at least 96 each, the rest shared by
// minutes, 4 apart, with 26 points kept for the repeat mark.
std::vector<double> introBoxWidths(const std::vector<IntroScene> &scenes, double width);

// How a box of the strip stands for how current it is (0 not, 1 current, eased between): the
// current one whole and bordered, the others faded to 0.45 and shrunk to 0.95.
struct IntroBoxLook {
    double opacity = 1;
    double scale = 1;
    double border = 0.9;

    friend bool operator==(const IntroBoxLook &, const IntroBoxLook &) = default;
};
IntroBoxLook introBoxLook(double current);

// The strip of example blocks: one box per scene, the current one filling up as it plays;
// pressing a box jumps to its scene. Each box is an accessible button. A box that becomes or
// stops being current eases there over 0.25 s; under reduce motion it is there at once.
class IntroStrip : public QWidget {
    Q_OBJECT

public:
    explicit IntroStrip(const std::vector<IntroScene> &scenes, QWidget *parent = nullptr);
    ~IntroStrip() override;

    void setPosition(int index, double progress);
    const std::vector<HitArea *> &boxes() const { return boxes_; }
    // How current each box is drawn now.
    double currentAmount(int index) const;
    bool isEasing() const;
    QSize sizeHint() const override;

signals:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const std::vector<IntroScene> &scenes_;
    std::vector<HitArea *> boxes_;
    std::vector<std::unique_ptr<AnimatedValue>> current_;
    int index_ = 0;
    double progress_ = 0;
};

// The mock desktop at a scene's progress. Decorative.
class IntroDesktop : public QWidget {
    Q_OBJECT

public:
    explicit IntroDesktop(QWidget *parent = nullptr);
    void setScene(const IntroScene &scene, double p, bool animate);
    QSize sizeHint() const override { return QSize(400, 240); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const IntroScene *scene_ = nullptr;
    IntroDesktopFrame frame_;
};

// The explainer: the strip, the mock desktop and the caption with its play and pause,
// playing the four scenes in a loop.
class IntroPlayer : public QWidget {
    Q_OBJECT

public:
    explicit IntroPlayer(std::shared_ptr<Timers> timers = std::make_shared<QtTimers>(),
                         QWidget *parent = nullptr);
    ~IntroPlayer() override;

    IntroClock &clock() { return clock_; }
    IntroStrip *strip() const { return strip_; }
    OVButton *playButton() const { return play_; }
    QString captionTitle() const;
    bool repeatNoteShown() const;
    // Whether the caption of the scene before is still fading out under the new one.
    bool isCaptionChanging() const;
    // The new caption's opacity in its change (1 once it is in).
    double captionOpacity() const { return captionIn_.value(); }
    // Reads the clock and redraws what changed.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateTicking();
    void startCaptionChange();
    void applyCaptionFade();

    IntroClock clock_;
    IntroStrip *strip_;
    IntroDesktop *desktop_;
    SetupLabel *counter_;
    SetupLabel *title_;
    SetupLabel *detail_;
    SetupLabel *explain_;
    QWidget *repeatNote_;
    class IconDisc *disc_;
    OVButton *play_;
    QWidget *caption_ = nullptr;
    // The caption of the scene before, drawn over the new one while it fades out.
    CaptionTrace *trace_ = nullptr;
    QGraphicsOpacityEffect *captionFade_ = nullptr;
    AnimatedValue captionIn_{1.0};
    int shownIndex_ = -1;
    std::unique_ptr<TimerHandle> tick_;
};

} // namespace orvane::app
