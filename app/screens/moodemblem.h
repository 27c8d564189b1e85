#pragma once

#include "content/mood.h"
#include "theme/paintlayer.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace orvane::app {

// How the emblem's symbol stands at time t: scaled by (sx, sy) about its bottom edge, turned
// by `rotation` degrees about its centre, moved down by `dy` points and faded to `opacity`.
struct EmblemGlyphPose {
    double sx = 1;
    double sy = 1;
    double rotation = 0;
    double dy = 0;
    double opacity = 1;

    friend bool operator==(const EmblemGlyphPose &, const EmblemGlyphPose &) = default;
};

EmblemGlyphPose emblemGlyphPose(Mood mood, double t);

// The time at which an emblem shows its finished pose.
inline constexpr double emblemPoseTime = 60;
// Seconds between an emblem's own frames: the cadence of the moving scene it stands over on
// a break screen, so that the badge repaints on the scene's frames and adds none of its own
// (each of its frames repaints the scene beneath it too). A bounce this small looks the same
// at 30 frames a second as at 60.
inline constexpr double emblemFrameInterval = 1.0 / 30;
// How long the moods that settle animate before they rest.
inline constexpr double emblemSettleSeconds = 3;
// Whether the mood's intro ends (idle, focus, media, done); the others loop while shown.
bool emblemSettles(Mood mood);

// An emblem's own clock: it starts when the emblem appears or its mood changes, and the moods
// that settle stop after 3 seconds in their finished pose.
class EmblemClock {
public:
    void restart(Mood mood, double now);
    Mood mood() const { return mood_; }
    bool settled(double now) const;
    // The scene's time: the pose under reduce motion or once settled, else the time since
    // the start (never negative, also when the clock is set back).
    double sceneTime(double now, bool reduceMotion) const;

private:
    Mood mood_ = Mood::idle;
    double born_ = 0;
};

// The emblem's scene at time t inside `rect` (a square): the tinted disc, the mood's figure
// and the symbol on top.
void paintMoodEmblem(QPainter &painter, const QRectF &rect, Mood mood, const QString &symbol,
                     const QColor &tint, double t);

// A small round animated badge for a mood. On its own clock (the shared frame clock, at
// emblemFrameInterval) unless the caller drives it with `elapsed`; hidden from accessibility,
// since the text beside it says what it pictures.
class MoodEmblem : public QWidget {
    Q_OBJECT

public:
    MoodEmblem(Mood mood, const QString &symbol, const QColor &tint, double size,
               QWidget *parent = nullptr);
    ~MoodEmblem() override;

    Mood mood() const { return mood_; }
    // A new mood restarts the intro.
    void setMood(Mood mood);
    void setSymbol(const QString &symbol);
    void setTint(const QColor &tint);
    void setSize(double size);
    double emblemSize() const { return size_; }
    // Given: the caller's time in seconds and no clock of its own; none: its own clock.
    void setElapsed(std::optional<double> elapsed);
    std::optional<double> elapsed() const { return elapsed_; }

    // The scene's time now.
    double sceneTime() const;
    // Whether it redraws with the frame clock now.
    bool isAnimating() const { return animating_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void restartClock();
    void frame();
    void follow();

    Mood mood_;
    QString symbol_;
    QColor tint_;
    double size_;
    std::optional<double> elapsed_;
    EmblemClock clock_;
    bool animating_ = false;
    // What a frame shows: the picture drawn for it is kept until the next frame differs.
    struct Drawn {
        Mood mood = Mood::idle;
        QString symbol;
        QColor tint;
        double size = 0;
        double t = 0;
        friend bool operator==(const Drawn &, const Drawn &) = default;
    };
    PaintLayer<Drawn> layer_;
};

} // namespace orvane::app
