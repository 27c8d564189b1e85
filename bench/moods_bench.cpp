// Painting cost of one mood backdrop frame at 1920 × 1080: the background gradient and the
// painter, into an image like the screen's back buffer. Offscreen; t advances every frame, so
// every figure moves. Qt spreads large fills over its thread pool, so the CPU figure is the whole
// process's, not the painting thread's.
#include "content/mood.h"
#include "screens/moodcanvas.h"
#include "screens/moodpainter.h"

#include <orvane/util/enumnames.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

using namespace orvane;
using namespace orvane::app;

namespace {

void backdropFrame(benchmark::State &state, Mood mood, int scene) {
    const MoodLook &look = app::look(mood, scene);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    double t = 812'345'678.0;
    for (auto _ : state) {
        QPainter p(&image);
        paintMoodScene(p, QRectF(0, 0, 1920, 1080), look, breathes(mood), t, 0.9);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        t += 1.0 / 30;
    }
}

void registerAll() {
    for (int m = 0; m <= static_cast<int>(Mood::paused); ++m) {
        const auto mood = static_cast<Mood>(m);
        const auto n = static_cast<int>(scenes(mood).size());
        for (int s = 0; s < n; ++s) {
            const std::string name = std::string("backdrop/") + std::string(toString(mood)) + "." +
                                     std::to_string(s) + "/" +
                                     std::string(toString(app::look(mood, s).motif));
            benchmark::RegisterBenchmark(name.c_str(), backdropFrame, mood, s)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime()
                ->UseRealTime();
        }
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
