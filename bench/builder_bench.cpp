// The AI builder's costs: the window shown, an edit of a 40-block draft (rows rebuilt and
// painted), a thinking-card frame, the longest stall of the GUI thread while a request waits
// 3 s for a model server, and how far past its 0.9 s minimum a quick answer shows. Then one
// frame of each of the window's motions, at one and at two device pixels a point, midway
// through it: the conversation's scroll area painted, where the cards move.
//   QT_QPA_PLATFORM=offscreen build/bench/orvane_bench_builder
#include "builder/aibuilderview.h"
#include "builder/drafteditor.h"
#include "builder/draftrow.h"
#include "builder/presence.h"
#include "builder/rollingtext.h"
#include "builder/sendbutton.h"
#include "builder/thinkingcard.h"
#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "fakes/fakeadapters.h"
#include "fakes/fakemodelserver.h"
#include "fakes/manualanimationdriver.h"
#include "fakes/manualtimers.h"
#include "platform/ai/modelserversettings.h"
#include "qtbenchmarkmain.h"
#include "theme/motion.h"
#include "theme/paintlayer.h"
#include "theme/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace orvane;
using namespace orvane::app;
using testing::FakeModelServer;
using testing::ManualAnimationDriver;
using testing::ManualTimers;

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

// A builder window whose requests are answered by hand, on clocks moved by hand: each motion
// is held at its middle while its frames are painted.
struct MotionRig {
    Rig base;
    ManualTimers timers;
    ManualAnimationDriver driver;
    std::function<void(ProposeOutcome)> pending;
    std::unique_ptr<AIBuilderView> view;

    MotionRig() {
        // Each window probes the server as it opens: every probe gets the model listing.
        base.server.everyGet(FakeModelServer::listing());
        view = std::make_unique<AIBuilderView>(
            *base.controller, *base.status, base.defaults, timers, base.log,
            [](std::optional<Routine>) {},
            [this](const QString &, std::function<void(ProposeOutcome)> done) {
                pending = std::move(done);
            });
        view->show();
        if (!QTest::qWaitFor([&] { return view->showsConversation(); }, 20000))
            qWarning("the builder's model server did not become ready");
        settle();
    }
    void advance(double seconds) {
        for (double t = 0; t < seconds; t += 0.016) {
            timers.advance(0.016);
            driver.advanceBy(0.016);
        }
    }
    void ask(const char *text) {
        view->requestField()->setPlainText(QString::fromUtf8(text));
        view->sendButton()->click();
    }
    void answer(int blocks = 7) {
        auto done = std::move(pending);
        pending = {};
        DraftTimeline d;
        d.name = "Workday";
        for (int i = 0; i < blocks; ++i)
            d.blocks.push_back({Uuid::random(), i % 2 ? "Walk" : "Email", i % 2 ? 5 : 55,
                                i % 2 ? BlockMode::blockAll : BlockMode::blockApps,
                                i % 2 ? "figure.walk" : "envelope.fill", i % 2 ? "coral" : "sky"});
        if (done)
            done(d);
        timers.advance(AIBuilderModel::minimumThinkingSeconds);
    }
};

// What of the window a frame of these repaints: the conversation's scroll area, where the
// cards move.
QRegion conversationArea(MotionRig &rig) {
    const QScrollArea *scroll = rig.view->findChild<QScrollArea *>();
    return QRect(scroll->viewport()->mapTo(rig.view.get(), QPoint()), scroll->viewport()->size());
}

// Paints `area` of the window at `ratio` device pixels a point, `reach` having set the moment
// (and said whether the window got there).
void paintFrames(benchmark::State &s, const std::function<bool(MotionRig &)> &reach,
                 const std::function<QRegion(MotionRig &)> &dirty = conversationArea) {
    Motion::overrideReduceMotion(false);
    const int ratio = static_cast<int>(s.range(0));
    MotionRig rig;
    if (!reach(rig)) {
        s.SkipWithError("the window did not reach the moment to paint");
        Motion::overrideReduceMotion(std::nullopt);
        return;
    }
    const QRegion region = dirty(rig) & conversationArea(rig);
    const QRect area = region.boundingRect();
    QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : s) {
        image.fill(Qt::transparent);
        rig.view->render(&image, QPoint(), region);
        benchmark::DoNotOptimize(image.bits());
    }
    double points = 0;
    for (const QRect &r : region)
        points += r.width() * r.height();
    s.counters["frame_points"] = points;
    Motion::overrideReduceMotion(std::nullopt);
}

// The example cards dealt in, the second and third on their way.
void BM_MotionDealtExamples(benchmark::State &s) {
    paintFrames(s, [](MotionRig &r) {
        r.advance(0.1);
        const auto cards = r.view->exampleCards();
        return !cards.empty() && cards[1]->graphicsEffect()->isEnabled();
    });
}
BENCHMARK(BM_MotionDealtExamples)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A request: its bubble rising, the thinking card growing in.
void BM_MotionRequest(benchmark::State &s) {
    paintFrames(s, [](MotionRig &r) {
        r.advance(1);
        r.ask("Workday from 9 to 1: email first, then reports, a short walk every hour");
        r.advance(0.05);
        return r.view->thinkingPresence().isAnimating();
    });
}
BENCHMARK(BM_MotionRequest)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The answer: the thinking card fading over the editor growing in, its rows dealt in.
void BM_MotionAnswer(benchmark::State &s) {
    paintFrames(s, [](MotionRig &r) {
        r.advance(1);
        r.ask("Workday");
        r.advance(1);
        r.answer();
        r.advance(0.1);
        return r.view->thinkingPresence().isLeaving() && r.view->editorPresence().isAnimating();
    });
}
BENCHMARK(BM_MotionAnswer)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A hand edit: the strip's widths springing, the lengths rolling.
void BM_MotionEdit(benchmark::State &s) {
    paintFrames(
        s,
        [](MotionRig &r) {
            r.advance(1);
            r.ask("Workday");
            r.advance(1);
            r.answer();
            r.advance(2);
            r.view->model().change(edit::ChangeBreaks{5});
            r.advance(0.05);
            return r.view->editor()->strip()->isAnimating();
        },
        // What moves: the strip and the rolling lengths.
        [](MotionRig &r) {
            DraftEditor *e = r.view->editor();
            const auto at = [&](QWidget *w) {
                return QRect(w->mapTo(r.view.get(), QPoint()), w->size());
            };
            QRegion moving = at(e->strip());
            moving += at(e->lengthView());
            for (int i = 0; i < e->rowCount(); ++i)
                moving += at(e->row(i)->lengthView());
            return moving;
        });
}
BENCHMARK(BM_MotionEdit)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A second request: the editor of 7 or 40 blocks fading out over the new thinking card.
void BM_MotionEditorLeaving(benchmark::State &s) {
    const int blocks = static_cast<int>(s.range(1));
    paintFrames(s, [blocks](MotionRig &r) {
        r.advance(1);
        r.ask("Workday");
        r.advance(1);
        r.answer(blocks);
        r.advance(6);
        r.ask("Add more breaks");
        r.advance(0.06);
        return r.view->editor()->rowCount() == blocks && r.view->editorPresence().isLeaving();
    });
}
BENCHMARK(BM_MotionEditorLeaving)
    ->Args({1, 7})
    ->Args({2, 7})
    ->Args({1, 40})
    ->Args({2, 40})
    ->Unit(benchmark::kMillisecond);

// For comparison: the same area at rest, the editor in place.
void BM_MotionNoneAtRest(benchmark::State &s) {
    paintFrames(s, [](MotionRig &r) {
        r.advance(1);
        r.ask("Workday");
        r.advance(1);
        r.answer();
        r.advance(3);
        return r.view->editor()->isVisible() && !r.view->editorPresence().isAnimating();
    });
}
BENCHMARK(BM_MotionNoneAtRest)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The drop line fading in: what a frame of it repaints, the strip of the editor around it.
void BM_MotionDropLine(benchmark::State &s) {
    Motion::overrideReduceMotion(false);
    const int ratio = static_cast<int>(s.range(0));
    MotionRig rig;
    rig.advance(1);
    rig.ask("Workday");
    rig.advance(1);
    rig.answer();
    rig.advance(2);
    DraftEditor *editor = rig.view->editor();
    editor->setDropTarget(2);
    rig.advance(0.05);
    if (editor->rowCount() < 3 || !(editor->dropLineOpacity(2) > 0)) {
        s.SkipWithError("no drop line");
        Motion::overrideReduceMotion(std::nullopt);
        return;
    }
    const QRect area = editor->dropLineRect(2).adjusted(-2, -2, 2, 2).toAlignedRect();
    QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : s) {
        editor->render(&image, QPoint(), QRegion(area));
        benchmark::DoNotOptimize(image.bits());
    }
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_MotionDropLine)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The send button's pulse: the button repainted.
void BM_MotionSendPulse(benchmark::State &s) {
    Motion::overrideReduceMotion(false);
    const int ratio = static_cast<int>(s.range(0));
    MotionRig rig;
    rig.advance(1);
    rig.ask("Workday");
    SendButton *send = rig.view->sendButton();
    if (!send->isPulsing()) {
        s.SkipWithError("the send button does not pulse");
        Motion::overrideReduceMotion(std::nullopt);
        return;
    }
    QImage image(send->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : s) {
        send->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_MotionSendPulse)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    return orvane::app::bench::runQtBenchmarks(argc, argv);
}
