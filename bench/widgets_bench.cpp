// Painting cost of the state dial, and the cost of an idle popover-sized window while the
// frame clock runs. Offscreen; motion on, so every decoration moves.
#include "qtbenchmarkmain.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/theme.h"
#include "widgets/mascotviews.h"
#include "widgets/ovbutton.h"
#include "widgets/routinetimeline.h"
#include "widgets/statcard.h"
#include "widgets/statedial.h"
#include "widgets/statuschip.h"

#include <orvane/util/enumnames.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

using namespace orvane;
using namespace orvane::app;

namespace {

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// One frame of the dial at the popover's diameter, antialiased, into a cleared image: the
// work of one repaint. `scale` 2 is a high-density screen.
void BM_StateDialFrame(benchmark::State &state) {
    const auto kind = static_cast<DialKind>(state.range(0));
    const double scale = static_cast<double>(state.range(1));
    const Theme theme(Appearance::dark);
    const QColor tint = theme.color(OVColor::focus);
    const double side = dialViewSize(168);
    QImage image(static_cast<int>(std::ceil(side * scale)),
                 static_cast<int>(std::ceil(side * scale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    double t = 8.1e8; // seconds since 2001, about now
    StateDialLayers layers;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const StateDialModel m = makeStateDialModel(kind, 0.62, 168, t, false);
        paintStateDial(p, QRectF(0, 0, side, side), m, tint, theme, layers);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        t += 1.0 / 60;
    }
    state.SetLabel(std::string(toString(kind)) + (scale > 1 ? " @2x" : " @1x"));
}
BENCHMARK(BM_StateDialFrame)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

// The same while the fill changes on every frame (the eased change after a new fill, or a
// new kind), so the layers that otherwise stay are drawn again each time: the worst frame.
void BM_StateDialFrameFillChanging(benchmark::State &state) {
    const auto kind = static_cast<DialKind>(state.range(0));
    const Theme theme(Appearance::dark);
    const QColor tint = theme.color(OVColor::focus);
    const double side = dialViewSize(168);
    QImage image(static_cast<int>(std::ceil(side)), static_cast<int>(std::ceil(side)),
                 QImage::Format_ARGB32_Premultiplied);
    double t = 8.1e8;
    int frame = 0;
    StateDialLayers layers;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const double fill = 0.2 + 0.6 * (frame++ % 600) / 600.0;
        DialEasedValues eased{fill, fill, 12.0 * fill};
        const StateDialModel m = makeStateDialModel(kind, fill, 168, t, false, eased);
        paintStateDial(p, QRectF(0, 0, side, side), m, tint, theme, layers);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        t += 1.0 / 60;
    }
    state.SetLabel(std::string(toString(kind)) + " @1x, fill changing");
}
BENCHMARK(BM_StateDialFrameFillChanging)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// Six steps, focus and break in turn, as a popover's strip shows a day's timeline.
std::vector<RoutineStep> sixSteps() {
    std::vector<RoutineStep> steps;
    for (int i = 0; i < 6; ++i)
        steps.push_back(RoutineStep::make(
            Uuid::random(),
            i % 2 ? StepKind(stepkind::FreeBreak{}) : StepKind(stepkind::Focus{Uuid::random()}),
            i % 2 ? 5 : 25, std::nullopt, std::nullopt, std::nullopt));
    return steps;
}

// The popover's strip during a running block: shown, its progress creeping on every call, as
// the popover's refresh feeds it once a second.
void BM_RoutineTimelineProgressCreeps(benchmark::State &state) {
    RoutineTimeline strip;
    const std::vector<RoutineStep> steps = sixSteps();
    strip.resize(340, 38);
    RoutineTimelineInput input{steps, {}, 2, true, 0, true, 30, 3, 8};
    strip.setInput(input);
    strip.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        input.progress = std::fmod(input.progress + 1.0 / 1500, 1.0);
        strip.setInput(input);
    }
}
BENCHMARK(BM_RoutineTimelineProgressCreeps);

// A popover-sized window with what an idle popover shows (dial, mascot, live chip, strip,
// buttons, cards), shown and left alone while the frame clock runs; the counter is the
// process's CPU time as a share of one core.
void BM_IdlePopoverCpu(benchmark::State &state) {
    const Theme theme(Appearance::dark);
    QWidget window;
    window.resize(380, 640);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, theme.color(OVColor::bgBase));
    window.setPalette(pal);
    auto *column = new QVBoxLayout(&window);
    auto *header = new QHBoxLayout;
    header->addWidget(new StateMascot(QStringLiteral("idle"), 34));
    header->addWidget(new StatusChip(QStringLiteral("Ready"), theme.color(OVColor::success), true));
    header->addStretch(1);
    column->addLayout(header);
    auto *strip = new RoutineTimeline;
    const std::vector<RoutineStep> steps = sixSteps();
    strip->setInput({steps, {}, 0, false, 0, true, 30, 3, 8});
    column->addWidget(strip);
    auto *dial = new StateDial(168);
    dial->setState(DialKind::idle, 1, theme.color(OVColor::focus));
    auto *clock = new QLabel(QStringLiteral("25:00"));
    clock->setFont(Theme::timerFont(34));
    dial->setCenter(clock);
    column->addWidget(dial, 0, Qt::AlignHCenter);
    column->addWidget(new PrimaryButton(QStringLiteral("Start"), QStringLiteral("play.fill")));
    auto *cards = new QHBoxLayout;
    for (int i = 0; i < 3; ++i)
        cards->addWidget(new StatCard({QStringLiteral("1 h 5 min"),
                                       QStringLiteral("Focused"),
                                       QStringLiteral("timer"),
                                       theme.color(OVColor::focus),
                                       theme.color(OVColor::focus),
                                       Qt::white,
                                       0.4,
                                       {}}));
    column->addLayout(cards);
    window.show();
    QCoreApplication::processEvents();

    const double seconds = static_cast<double>(state.range(0));
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = processCpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = processCpuSeconds() - cpu0;
        state.SetIterationTime(wall.elapsed() / 1000.0);
        state.counters["cpu_percent"] = 100.0 * cpu / (wall.elapsed() / 1000.0);
        state.counters["clock_ticking"] = FrameClock::shared().isTicking() ? 1 : 0;
    }
}
BENCHMARK(BM_IdlePopoverCpu)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    return orvane::app::bench::runQtBenchmarks(argc, argv,
                                               [] { Motion::overrideReduceMotion(false); });
}
