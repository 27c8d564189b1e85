#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace orvane::app {

// One example block of the introduction's show.
struct IntroScene {
    enum class Kind { onlyApps, freeBreak, exercise, media };

    QString title;
    QString symbol;
    QString swatch;
    int minutes = 0;
    QString rule;
    QString explain;
    Kind kind = Kind::onlyApps;

    // The four, in the language active now.
    static const std::vector<IntroScene> &all();
};

// The eased ramp from a to b: 0 before a, 1 after b, smooth between.
double introRamp(double p, double a, double b);

// Everything the mock desktop shows of a scene at progress p (0…1); `animate` is off under
// reduce motion. A pure function of its three inputs.
struct IntroDesktopFrame {
    double windowOpacity = 1;
    // The editor's lines shown, and the chat bubbles' opacity and drop.
    int editorLines = 8;
    std::array<double, 4> bubbleOpacity{1, 1, 1, 1};
    std::array<double, 4> bubbleDrop{0, 0, 0, 0};
    // How far the distracting taskbar apps are hidden, and how high each of the seven hops.
    double hidden = 0;
    std::array<double, 7> hop{};
    double noteOpacity = 0;
    bool note = false;
    double taskbarDrop = 0;
    double taskbarOpacity = 1;
    // The panel's sound mark: the ring grows and fades, then the speaker fades.
    bool soundRing = false;
    double ringScale = 1;
    double ringOpacity = 0;
    double speakerOpacity = 0.9;
    QString clock;
    // The movement cover.
    bool cover = false;
    double coverOffset = 0;
    double coverDone = 0;
    QString coverClock;
    double coverPulse = 1;
    bool coverFinished = false;
    // The video.
    bool video = false;
    double videoOpacity = 1;
    double videoScale = 1;
    double videoPlayed = 0.4;

    friend bool operator==(const IntroDesktopFrame &, const IntroDesktopFrame &) = default;
};
IntroDesktopFrame introDesktopFrame(const IntroScene &scene, double p, bool animate);

// The seven taskbar apps: symbol, colour, kept while working.
struct TaskbarApp {
    const char *symbol;
    unsigned rgb;
    bool kept;
};
const std::array<TaskbarApp, 7> &introTaskbar();

// Draws the desktop in `rect` (400 by 240 points): a generic desktop of our own, a top panel,
// a window with a plain title bar, a taskbar of seven tiles, and the scene's cover or video.
void paintIntroDesktop(QPainter &painter, const QRectF &rect, const IntroScene &scene,
                       const IntroDesktopFrame &frame);

} // namespace orvane::app
