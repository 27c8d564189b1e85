// Painting cost of one frame of the cue island, as its view paints it at 60 frames a second:
// the panel-sized picture cleared, then the glow, the scene, the emblem, the texts and the
// border. Offscreen; each frame advances the island's and the scene's time, so everything
// that moves, moves. Phases: popping out and unrolling (0 … 0.9 s), open with the glow's
// flash (0.9 … 1.7 s), and the whole life of a cue (0 … 3.2 s).
#include "content/mood.h"
#include "platform/panels/cuepanel.h"
#include "screens/moodcue.h"
#include "theme/style.h"

#include <orvane/util/enumnames.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

using namespace orvane;
using namespace orvane::app;

namespace {

MoodCueInfo cueOf(Mood mood, int scene) {
    MoodCueInfo info;
    info.id = Uuid::random();
    info.mood = mood;
    info.scene = scene;
    info.word = QStringLiteral("Screen closed");
    info.title = QStringLiteral("Walk outside");
    info.detail = QStringLiteral("15 min, Closes the whole screen");
    info.symbol = QStringLiteral("figure.walk");
    return info;
}

void islandFrame(benchmark::State &state, Mood mood, int scene, double from, double to,
                 double ratio, bool composited) {
    setCompositorActive(composited);
    const MoodCueModel model = makeMoodCueModel(cueOf(mood, scene));
    MoodCueText text;
    layOutMoodCueText(text, model);
    MoodCueLayer layer;
    const QSize size = CuePanel::islandSize.grownBy(CuePanel::padding);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const QPointF origin(CuePanel::padding.left(), CuePanel::padding.top());
    double e = from;
    double t = 812'345'678.0;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        const MoodCueFrame f = moodCueFrame(mood, e, false, composited, origin);
        paintMoodCue(p, model, text, f, e, MoodFrame{t, 0.9}, 1.0, layer);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        e += 1.0 / 60;
        t += 1.0 / 60;
        if (e > to)
            e = from;
    }
    setCompositorActive(false);
}

// The island's scene alone, at the open island's size: the largest part of a frame.
void sceneOnly(benchmark::State &state, Mood mood, int scene) {
    QImage image(CuePanel::islandSize, QImage::Format_ARGB32_Premultiplied);
    double t = 812'345'678.0;
    for (auto _ : state) {
        QPainter p(&image);
        paintMoodScene(p, QRectF(QPointF(0, 0), QSizeF(CuePanel::islandSize)),
                       app::look(mood, scene), breathes(mood), t, 0.9);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        t += 1.0 / 60;
    }
}

void registerAll() {
    struct Case {
        Mood mood;
        int scene;
    } const looks[] = {{Mood::focus, 0}, {Mood::move, 0}, {Mood::away, 1},
                       {Mood::away, 3},  {Mood::done, 0}, {Mood::rest, 2}};
    struct Phase {
        const char *name;
        double from, to;
    } const phases[] = {{"opening", 0, 0.9}, {"open", 0.9, 1.7}, {"life", 0, 3.2}};
    for (const Case &c : looks) {
        const std::string look = std::string(toString(c.mood)) + "." + std::to_string(c.scene) +
                                 "/" + std::string(toString(app::look(c.mood, c.scene).motif));
        for (const Phase &ph : phases)
            benchmark::RegisterBenchmark(("island/" + look + "/" + ph.name).c_str(), islandFrame,
                                         c.mood, c.scene, ph.from, ph.to, 1.0, true)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("island@2x/" + look + "/life").c_str(), islandFrame, c.mood,
                                     c.scene, 0.0, 3.2, 2.0, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("scene/" + look).c_str(), sceneOnly, c.mood, c.scene)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("island-uncomposited/" + look + "/life").c_str(), islandFrame,
                                     c.mood, c.scene, 0.0, 3.2, 1.0, false)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
