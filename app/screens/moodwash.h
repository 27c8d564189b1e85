#pragma once

#include "content/mood.h"
#include "theme/animatedvalue.h"
#include "theme/paintlayer.h"

#include "orvane/design/tokens.h"

#include <QGradientStops>
#include <QWidget>

#include <cstdint>

namespace orvane::app {

class MoodCanvas;

// The dark wash's alpha down the band: the painted scene at 0.85, then 0.75 of that, then
// clear.
QGradientStops darkWashMask();
// The light wash: the look's first glow colour at 0.16, its last at 0.06, then clear (a look
// without glows gives clear throughout).
QGradientStops lightWashStops(const MoodLook &look);

// Seconds of the light wash's change of colours when the mood changes.
inline constexpr double washFadeSeconds = 0.6;

// A band of the mood's scene at the top of the widget, `height` tall and as wide as the
// widget, fading out downwards: behind the top of the popover. In the dark appearance the
// painted scene; in the light one a faint gradient of the scene's glow colours. Hidden from
// accessibility; it takes all the space its parent offers and paints only the band.
class MoodWash : public QWidget {
    Q_OBJECT

public:
    MoodWash(Mood mood, std::int64_t scene, double height, QWidget *parent = nullptr);

    Mood mood() const { return mood_; }
    std::int64_t scene() const { return scene_; }
    double bandHeight() const { return height_; }
    void setMood(Mood mood, std::int64_t scene);

    // The appearance the wash draws in, from the palette.
    Appearance appearance() const;
    // The painted scene of the dark appearance (hidden in the light one).
    MoodCanvas *canvas() const { return canvas_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void follow();

    // The light band as drawn: the popover repaints parts of it many times a second, under
    // its dial and mascot, and each of those copies the band.
    struct Band {
        QGradientStops stops;
        QGradientStops previous;
        double fade = 1;
        friend bool operator==(const Band &, const Band &) = default;
    };

    Mood mood_;
    std::int64_t scene_;
    double height_;
    MoodCanvas *canvas_;
    QGradientStops stops_;
    QGradientStops previousStops_;
    AnimatedValue fade_{1.0};
    PaintLayer<Band> band_;
};

} // namespace orvane::app
