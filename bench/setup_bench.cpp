// The setup window's costs, offscreen: shown (300 apps arriving after), a step change and a
// frame of its slide, the intro's frame and the mock desktop alone, a demo, AI button and
// playhead frame, 300 app rows filled, a search keystroke, and finishing with a pack with its
// saves on the disk.
//   QT_QPA_PLATFORM=offscreen build/bench/orvane_bench_setup
#include "benchcontroller.h"
#include "content/personapack.h"
#include "setup/aibutton.h"
#include "setup/appsstep.h"
#include "setup/introplayer.h"
#include "setup/introstep.h"
#include "setup/playhead.h"
#include "setup/setupwindow.h"
#include "setup/stephost.h"
#include "setup/strictnessdemo.h"
#include "theme/motion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

using namespace orvane;
using namespace orvane::app;

namespace {

struct Rig : bench::BenchController {
    Rig() {
        launch();
        controller->waitForPendingSaves();
    }
};

std::vector<InstalledApp> manyApps(int n = 300) {
    std::vector<InstalledApp> apps;
    QPixmap tile(40, 40);
    tile.fill(QColor(0x4F, 0x46, 0xE5));
    const QIcon icon(tile);
    for (int i = 0; i < n; ++i)
        apps.push_back({QStringLiteral("app.number%1").arg(i),
                        QStringLiteral("Application %1").arg(i), icon, i % 7 == 0});
    return apps;
}

SetupWindowHost hostWithApps() {
    SetupWindowHost host;
    host.installedApps = [] { return manyApps(); };
    return host;
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void BM_SetupWindowShown(benchmark::State &s) {
    Rig rig;
    for (auto _ : s) {
        SetupWindow w(*rig.controller, rig.log, SetupMode::welcome,
                      rig.controller->setupDraft(SetupMode::welcome), hostWithApps());
        w.show();
        benchmark::DoNotOptimize(w.grab());
        s.PauseTiming();
        settle(); // the apps arrive after the first frame, outside the measure
        s.ResumeTiming();
    }
}
BENCHMARK(BM_SetupWindowShown)->Unit(benchmark::kMillisecond);

void BM_StepChange(benchmark::State &s) {
    Rig rig;
    SetupWindow w(*rig.controller, rig.log, SetupMode::newProfile,
                  rig.controller->setupDraft(SetupMode::newProfile), hostWithApps());
    w.show();
    settle();
    Profile named = w.flow().state().draft;
    named.name = "Piano";
    w.flow().setDraft(named);
    bool forward = true;
    for (auto _ : s) {
        // Time to apps (300 rows) and back: the new page built, both pictures taken.
        w.flow().go(forward ? 1 : -1);
        forward = !forward;
    }
}
BENCHMARK(BM_StepChange)->Unit(benchmark::kMillisecond);

void BM_SlideFrame(benchmark::State &s) {
    StepHost host;
    host.resize(656, 540);
    host.show();
    host.setPage(new IntroStep, true);
    Motion::setTestFactor(1000); // the slide stays put while frames are drawn
    host.setPage(new IntroStep, true);
    QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : s) {
        host.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    Motion::setTestFactor(1);
}
BENCHMARK(BM_SlideFrame)->Unit(benchmark::kMillisecond);

void BM_IntroFrame(benchmark::State &s) {
    Motion::overrideReduceMotion(false);
    IntroStep step;
    step.resize(656, 568);
    step.show();
    settle();
    QImage image(step.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : s) {
        step.player()->refresh();
        step.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_IntroFrame)->Unit(benchmark::kMillisecond);

// The intro step left playing in its window for two seconds: the share of one core it takes,
// as the counter "core".
void BM_IntroPlaying(benchmark::State &s) {
    Motion::overrideReduceMotion(false);
    Rig rig;
    SetupWindow w(*rig.controller, rig.log, SetupMode::welcome,
                  rig.controller->setupDraft(SetupMode::welcome), hostWithApps());
    w.show();
    settle();
    for (auto _ : s) {
        const std::clock_t cpu = std::clock();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        s.counters["core"] = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC /
                             (static_cast<double>(wall.elapsed()) / 1000.0);
    }
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_IntroPlaying)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MockDesktopFrame(benchmark::State &s) {
    QImage image(400, 240, QImage::Format_ARGB32_Premultiplied);
    double p = 0;
    int scene = 0;
    for (auto _ : s) {
        QPainter painter(&image);
        const IntroScene &sc = IntroScene::all()[static_cast<std::size_t>(scene)];
        paintIntroDesktop(painter, QRectF(0, 0, 400, 240), sc, introDesktopFrame(sc, p, true));
        p += 0.01;
        if (p > 1) {
            p = 0;
            scene = (scene + 1) % 4;
        }
    }
}
BENCHMARK(BM_MockDesktopFrame)->Unit(benchmark::kMicrosecond);

void BM_DemoFrame(benchmark::State &s) {
    QImage image(600, 112, QImage::Format_ARGB32_Premultiplied);
    double p = 0;
    for (auto _ : s) {
        QPainter painter(&image);
        paintStrictnessDemo(painter, QRectF(0, 0, 600, 112), Strictness::firm,
                            strictnessDemoFrame(Strictness::firm, p));
        p = p > 0.99 ? 0 : p + 0.01;
    }
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMicrosecond);

void BM_AIButtonFrame(benchmark::State &s) {
    Motion::overrideReduceMotion(false);
    AIButton button;
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : s) {
        button.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_AIButtonFrame)->Unit(benchmark::kMicrosecond);

void BM_PlayheadFrame(benchmark::State &s) {
    QImage image(600, 26, QImage::Format_ARGB32_Premultiplied);
    double t = 0;
    for (auto _ : s) {
        QPainter painter(&image);
        painter.translate(0, 4);
        paintPlayhead(painter, QSizeF(600, 18), t += 0.016);
    }
}
BENCHMARK(BM_PlayheadFrame)->Unit(benchmark::kMicrosecond);

void BM_AppRowsFilled(benchmark::State &s) {
    Rig rig;
    SetupFlow flow(*rig.controller, rig.log, SetupMode::newProfile,
                   rig.controller->setupDraft(SetupMode::newProfile));
    AppsStep step(flow, {});
    step.resize(656, 540);
    step.show();
    const auto apps = manyApps();
    for (auto _ : s)
        step.setApps(apps);
}
BENCHMARK(BM_AppRowsFilled)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State &s) {
    Rig rig;
    SetupFlow flow(*rig.controller, rig.log, SetupMode::newProfile,
                   rig.controller->setupDraft(SetupMode::newProfile));
    AppsStep step(flow, manyApps());
    step.resize(656, 540);
    step.show();
    settle();
    bool longer = true;
    for (auto _ : s) {
        step.searchField()->setText(longer ? QStringLiteral("applic") : QStringLiteral("appli"));
        longer = !longer;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_FinishWithAPack(benchmark::State &s) {
    for (auto _ : s) {
        s.PauseTiming();
        auto rig = std::make_unique<Rig>();
        SetupFlow flow(*rig->controller, rig->log, SetupMode::welcome,
                       rig->controller->setupDraft(SetupMode::welcome));
        flow.go(1); // off the introduction, where finishing is skipping
        flow.setPacks({QString::fromStdString(PersonaPack::all()[2].id), customPackId()});
        if (flow.state().step != SetupStep::who) {
            s.SkipWithError("the flow did not reach the who step");
            break;
        }
        s.ResumeTiming();
        flow.finish(false);
        rig->controller->waitForPendingSaves();
        s.PauseTiming();
        rig.reset();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_FinishWithAPack)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Offscreen unless the caller names a platform (QT_QPA_PLATFORM=xcb under a desktop).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
