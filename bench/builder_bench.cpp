// The AI builder's costs: the window shown, an edit of a 40-block draft (rows rebuilt and
// painted), a thinking-card frame, the longest stall of the GUI thread while a request waits
// 3 s for a model server, and how far past its 0.9 s minimum a quick answer shows.
//   QT_QPA_PLATFORM=offscreen build/bench/orvane_bench_builder
#include "builder/aibuilderview.h"
#include "builder/drafteditor.h"
#include "builder/thinkingcard.h"
#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "fakes/fakeadapters.h"
#include "fakes/fakemodelserver.h"
#include "platform/modelserversettings.h"
#include "theme/motion.h"
#include "theme/paintlayer.h"
#include "theme/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace orvane;
using namespace orvane::app;
using testing::FakeModelServer;

namespace {

FakeModelServer::Reply chat(int delayMs = 0) {
    FakeModelServer::Reply r = FakeModelServer::answer(FakeModelServer::workdayPlan);
    if (delayMs > 0) {
        r.kind = FakeModelServer::Reply::Kind::slow;
        r.delayMs = delayMs;
    }
    return r;
}

// A controller over a temporary data folder, a model server of our own and its status, ready.
struct Rig {
    QTemporaryDir dir;
    QSettings defaults{dir.filePath(QStringLiteral("o.conf")), QSettings::IniFormat};
    QSettings moodSettings{dir.filePath(QStringLiteral("m.conf")), QSettings::IniFormat};
    MoodVariety moods{moodSettings};
    AppLog log{dir.filePath(QStringLiteral("logs")), false};
    fakes::FakeAdapters fakes;
    QtTimers timers;
    FakeModelServer server;
    std::unique_ptr<SessionController> controller;
    std::unique_ptr<ModelServerStatus> status;

    explicit Rig(int answerDelayMs = 0) {
        SessionController::Environment env;
        env.dataFolder = dir.filePath(QStringLiteral("data"));
        env.defaults = &defaults;
        env.clock = [] { return makeUTCDate(2026, 12, 18, 9, 0); };
        env.log = &log;
        env.moods = &moods;
        env.runClock = false;
        controller = std::make_unique<SessionController>(fakes.adapters(), std::move(env));
        controller->startUp();
        controller->waitForPendingSaves();
        server.queue(FakeModelServer::listing());
        server.always(chat(answerDelayMs));
        ModelServerSettings s;
        s.address = server.address();
        s.model = QStringLiteral("qwen");
        s.timeoutSeconds = 30;
        s.write(defaults);
        status = std::make_unique<ModelServerStatus>(defaults, timers);
        status->start();
        if (!QTest::qWaitFor([&] { return status->status() == AIStatus::ready; }, 20000))
            qWarning("the model server did not become ready");
    }
    std::unique_ptr<AIBuilderView> view() {
        return std::make_unique<AIBuilderView>(*controller, *status, defaults, timers, log,
                                               [](std::optional<Routine>) {});
    }
};

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void BM_BuilderWindowShown(benchmark::State &s) {
    Motion::overrideReduceMotion(true);
    Rig rig;
    for (auto _ : s) {
        auto view = rig.view();
        view->show();
        settle();
        benchmark::DoNotOptimize(view->grab());
        s.PauseTiming();
        view.reset();
        settle();
        s.ResumeTiming();
    }
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_BuilderWindowShown)->Unit(benchmark::kMillisecond);

void BM_EditOf40Blocks(benchmark::State &s) {
    Motion::overrideReduceMotion(true);
    QTemporaryDir dir;
    AppLog log{dir.filePath(QStringLiteral("logs")), false};
    QtTimers timers;
    DraftTimeline forty;
    forty.name = "Long day";
    for (int i = 0; i < 40; ++i)
        forty.blocks.push_back({Uuid::random(), "Block " + std::to_string(i), 25,
                                i % 2 ? BlockMode::allApps : BlockMode::blockApps,
                                i % 2 ? "cup.and.saucer.fill" : "laptopcomputer", "indigo"});
    AIBuilderModel model([&](const QString &, auto done) { done(forty); }, PlanNames{}, timers,
                         log);
    model.ask(QStringLiteral("plan"));
    DraftEditor editor(model);
    editor.resize(636, 2400);
    editor.show();
    settle();
    // What shows of it: the builder's scroll area is about 480 points tall.
    QImage canvas(QSize(636, 480), QImage::Format_ARGB32_Premultiplied);
    int at = 0;
    for (auto _ : s) {
        model.change(edit::Adjust{at++ % 40, at % 2 ? 5 : -5});
        settle();
        editor.render(&canvas, QPoint(), QRegion(0, 0, 636, 480));
    }
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_EditOf40Blocks)->Unit(benchmark::kMillisecond);

// At one and at two device pixels a point.
void BM_ThinkingCardFrame(benchmark::State &s) {
    const int ratio = static_cast<int>(s.range(0));
    QImage image(QSize(636, static_cast<int>(thinkingCardHeight)) * ratio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const Theme theme = Theme::current();
    double t = 1000;
    // As the card paints a frame: its still surface from a kept picture, then what moves.
    PaintLayer<QSize> surface(PaintLayer<QSize>::Where::caller);
    const QRect bounds(0, 0, 636, static_cast<int>(thinkingCardHeight));
    for (auto _ : s) {
        QPainter p(&image);
        surface.paint(p, bounds, bounds.size(),
                      [&](QPainter &q) { paintThinkingCardBackground(q, QRectF(bounds)); });
        paintThinkingCardContent(p, QRectF(bounds), thinkingCardModel(t += 1.0 / 60, false), theme);
    }
}
BENCHMARK(BM_ThinkingCardFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The GUI thread while a request waits 3 s for the model: the longest gap between two passes
// of the event loop, and the answer's way to the screen.
void BM_RequestAgainstASlowServer(benchmark::State &s) {
    Motion::overrideReduceMotion(false);
    for (auto _ : s) {
        Rig rig(3000);
        auto view = rig.view();
        view->show();
        settle();
        QElapsedTimer clock;
        clock.start();
        view->model().ask(QStringLiteral("Workday: email first, then reports"));
        qint64 last = clock.elapsed(), longest = 0;
        while (!view->model().draft() && clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        }
        s.counters["longest_stall_ms"] = static_cast<double>(longest);
        s.counters["answer_after_ms"] = static_cast<double>(clock.elapsed());
    }
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_RequestAgainstASlowServer)->Iterations(1)->Unit(benchmark::kMillisecond);

// A quick server: the draft shows once the thinking card has had its 0.9 s.
void BM_QuickAnswerPastTheMinimum(benchmark::State &s) {
    Motion::overrideReduceMotion(false);
    Rig rig;
    for (auto _ : s) {
        auto view = rig.view();
        view->show();
        settle();
        QElapsedTimer clock;
        clock.start();
        view->model().ask(QStringLiteral("Workday: email first, then reports"));
        while (!view->model().draft() && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        s.counters["past_minimum_ms"] = static_cast<double>(clock.elapsed()) - 900.0;
    }
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_QuickAnswerPastTheMinimum)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
