// The setup window's costs, offscreen: shown (300 apps arriving after), a step change and a
// frame of its slide, the intro's frame and the mock desktop alone, a demo, AI button and
// playhead frame, a frame of each change of choice in motion, 300 app rows filled, a search
// keystroke, and finishing with a pack with its saves on the disk.
//   QT_QPA_PLATFORM=offscreen build/bench/orvane_bench_setup
#include "benchcontroller.h"
#include "content/personapack.h"
#include "fakes/manualanimationdriver.h"
#include "qtbenchmarkmain.h"
#include "setup/aibutton.h"
#include "setup/appsstep.h"
#include "setup/introplayer.h"
#include "setup/introstep.h"
#include "setup/pickstep.h"
#include "setup/playhead.h"
#include "setup/rollinglabel.h"
#include "setup/roundpreview.h"
#include "setup/selectablecard.h"
#include "setup/setupwindow.h"
#include "setup/staggerin.h"
#include "setup/stephost.h"
#include "setup/strictnessdemo.h"
#include "setup/strictnessstep.h"
#include "setup/whostep.h"
#include "theme/motion.h"
#include "widgets/pointerfeedback.h"

#include <QAnimationDriver>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <benchmark/benchmark.h>

#include <ctime>

using namespace orvane;
using namespace orvane::app;

namespace {

// Times the setup window's parts by building them on a launched controller and drawing, stepping
// or driving them inside benchmark loops. Whole-window cases go through SetupWindow with
// hostWithApps(), painter cases draw straight into an image, and changes of choice go through
// runFrames(), which is given a widget, a way to start a change and a test for whether it still
// moves. The overrides in Motion outlive the function that sets them, so functions that force
// motion on or stretch it put the setting back before the next benchmark runs.
struct Rig : bench::BenchController {
    Rig() {
        launch();
        // Saves left over from the launch would otherwise share the disk and the processor with
        // the first timed passes.
        controller->waitForPendingSaves();
    }
};

// Builds n entries that differ in id and name but share one 40 x 40 icon, so the pixmap is made
// once per call and not once per app. The last field is true for each seventh entry from 0 on:
// with 300 apps that is 0, 7 ... 294, or 43 of them.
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
    // The list is built when the window calls this, not when the host is made, so the cost of
    // making 300 entries falls wherever that call happens.
    host.installedApps = [] { return manyApps(); };
    return host;
}

// Handling one event can post others, such as a layout request that leads to a repaint, so a
// single pass may leave work behind. The count is fixed, so a page that keeps animating cannot
// hold the caller here, but timers that are not yet due are not waited for.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void BM_SetupWindowShown(benchmark::State &s) {
    Rig rig;
    for (auto _ : s) {
        // The window lives for one pass of the loop. Its destructor runs after timing resumes, so
        // the figure covers building, showing, drawing and tearing down.
        SetupWindow w(*rig.controller, rig.log, SetupMode::welcome,
                      rig.controller->setupDraft(SetupMode::welcome), hostWithApps());
        w.show();
        // grab() renders the whole window into a pixmap at once, which makes the first layout and
        // paint happen inside the measure instead of at some later event.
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
    // The draft is copied, changed and handed back through setDraft(), so the flow takes the new
    // name by its own route.
    Profile named = w.flow().state().draft;
    named.name = "Piano";
    w.flow().setDraft(named);
    // Passes alternate: the first goes forward, the second back, and so on, so the reported time
    // is a mean of both directions. No events run in the loop, so only what go() does before it
    // returns is counted.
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
    // The first page has nothing to slide away from; this second one starts the slide. The factor
    // must already be raised here, or the slide would start at its normal length.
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
        // No events are handled inside this loop, so the player is refreshed by hand before each
        // render.
        step.player()->refresh();
        step.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    // An empty value lifts the override, which is different from forcing reduced motion on.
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
        // The counter is processor seconds divided by wall seconds: 0.1 s of processor time over
        // 2.0 s gives 0.05, a twentieth of a core. std::clock() counts the whole process, so work
        // on other threads is included and the share could pass 1.
        const std::clock_t cpu = std::clock();
        QElapsedTimer wall;
        wall.start();
        // A real event loop lets timers and repaints come at their natural pace; calling
        // processEvents() in a tight loop would itself burn the processor time being measured.
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        s.counters["core"] = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC /
                             (static_cast<double>(wall.elapsed()) / 1000.0);
    }
    Motion::overrideReduceMotion(std::nullopt);
}
// One pass is enough because its length is fixed: the time column shows about two seconds whatever
// the cost, and the counter is assigned, so a further pass would overwrite it.
BENCHMARK(BM_IntroPlaying)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MockDesktopFrame(benchmark::State &s) {
    QImage image(400, 240, QImage::Format_ARGB32_Premultiplied);
    double p = 0;
    int scene = 0;
    for (auto _ : s) {
        QPainter painter(&image);
        const IntroScene &sc = IntroScene::all()[static_cast<std::size_t>(scene)];
        paintIntroDesktop(painter, QRectF(0, 0, 400, 240), sc, introDesktopFrame(sc, p, true));
        // A scene is walked in steps of 0.01, about a hundred frames, before the next one starts,
        // so the mean covers whole scenes and not one moment. The wrap at 4 relies on
        // IntroScene::all() holding at least four scenes.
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
        // Progress runs from 0 to about 1 and starts over, so the mean covers the whole demo.
        p = p > 0.99 ? 0 : p + 0.01;
    }
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMicrosecond);

void BM_AIButtonFrame(benchmark::State &s) {
    Motion::overrideReduceMotion(false);
    AIButton button;
    // The button is neither shown nor placed in a layout, so the image takes the size it has from
    // its constructor.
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
        // The image is 26 high and the playhead 18, so this shift leaves 4 pixels above and 4
        // below for anything drawn past its edges.
        painter.translate(0, 4);
        paintPlayhead(painter, QSizeF(600, 18), t += 0.016);
    }
}
BENCHMARK(BM_PlayheadFrame)->Unit(benchmark::kMicrosecond);

// ---- One frame of each change of choice, with motion on, in the step's window at a 1080p
// screen's scale: the animations' clock steps 16 ms, the layout follows and the window repaints
// what changed, as on screen. A change that has ended is started again (outside the measure),
// so the frames cover the whole change.

struct Frames {
    // Must be allocated with new and have no parent: runFrames() takes ownership and deletes it.
    QWidget *view;
    // Called once before the loop and again whenever the motion has ended. It has to pick a state
    // other than the current one each time, or there would be nothing to animate.
    std::function<void()> change;
    // Asked before each frame, inside the measure, so it should stay cheap. False makes
    // runFrames() start the next change.
    std::function<bool()> moving;
};

// Runs one benchmark over the page that make() builds. The inner block fixes the order of the
// teardown: the view goes first, then the driver, the flow and the rig, and only then is the
// motion override lifted.
void runFrames(benchmark::State &s, const std::function<Frames(SetupFlow &)> &make,
               QSize size = {656, 540}) {
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    {
        Rig rig;
        SetupFlow flow(*rig.controller, rig.log, SetupMode::welcome,
                       rig.controller->setupDraft(SetupMode::welcome));
        // Created before the page, so the driver is in place by the time the page starts its first
        // animation.
        orvane::app::testing::ManualAnimationDriver driver;
        Frames f = make(flow);
        std::unique_ptr<QWidget> owner(f.view);
        f.view->resize(size);
        f.view->show();
        settle();
        // The first change starts outside the loop, so the first timed pass already finds
        // something moving.
        f.change();
        settle();
        int frames = 0;
        for (auto _ : s) {
            if (!f.moving()) {
                s.PauseTiming();
                f.change();
                settle();
                s.ResumeTiming();
            }
            // Each pass moves animation time by 16 ms however long the frame took to draw, so a
            // slow machine draws the same frames as a fast one. At 300 passes that is 4.8 s of
            // animation.
            driver.advanceBy(0.016);
            // The layout that follows a growing card, the rows' wall-clock delays, and the
            // repaint of what moved into the window's backing store.
            QCoreApplication::sendPostedEvents();
            // Posted events were delivered just above; this call also runs the timers that are due
            // and the window system's events.
            QCoreApplication::processEvents();
            ++frames;
        }
        s.counters["frames"] = frames;
    }
    Motion::overrideReduceMotion(std::nullopt);
}

std::vector<InstalledApp> fewApps() {
    // Twelve rows are enough for BM_AppsFooterFrame, which reaches up to row 7, and keep the list
    // small beside the motion being timed.
    return manyApps(12);
}

void BM_IntroSceneChangeFrame(benchmark::State &s) {
    runFrames(
        s,
        [](SetupFlow &) {
            auto *step = new IntroStep;
            IntroPlayer *player = step->player();
            // The clock is stopped so that the scene changes only by the clicks below. toggle()
            // works both ways, hence the check first.
            if (!player->clock().paused())
                player->clock().toggle();
            // Shared, because std::function copies its lambda and the copies must go on counting
            // together. The index is raised before use, so the clicks go 1, 2, 3, 0 and do not
            // start on box 0.
            auto next = std::make_shared<int>(0);
            return Frames{
                step,
                [player, next] {
                    *next = (*next + 1) % 4;
                    player->strip()->boxes()[static_cast<std::size_t>(*next)]->click();
                },
                [player] { return player->isCaptionChanging() || player->strip()->isEasing(); }};
        },
        {656, 568});
}
BENCHMARK(BM_IntroSceneChangeFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

// The ways as they come in: a new intro page each time they are in.
void BM_WaysEntryFrame(benchmark::State &s) {
    runFrames(s,
              [](SetupFlow &) {
                  auto *host = new QWidget;
                  auto *layout = new QVBoxLayout(host);
                  layout->setContentsMargins(0, 0, 0, 0);
                  // The QPointer turns null when its page is deleted, so the lambdas can tell that
                  // no page is there; the shared pointer lets them all see the latest page.
                  auto current = std::make_shared<QPointer<IntroStep>>();
                  const auto fresh = [host, layout, current] {
                      // The old page goes before the new one is added, so the layout holds one
                      // page at a time. On the first call the pointer is null and delete does
                      // nothing.
                      delete current->data();
                      auto *step = new IntroStep;
                      layout->addWidget(step);
                      *current = step;
                  };
                  // The host needs a page before it is shown. runFrames() then calls the change,
                  // which replaces this page with another.
                  fresh();
                  return Frames{host,
                                [fresh, current] {
                                    fresh();
                                    // The ways wait 0.4 s on the wall clock before they come in.
                                    QElapsedTimer wait;
                                    // Waiting 700 ms leaves a margin over the 0.4 s delay. The
                                    // driver is not advanced meanwhile, and runFrames() calls this
                                    // outside the measure, so the wait does not count as frame
                                    // time.
                                    wait.start();
                                    while (wait.elapsed() < 700)
                                        QCoreApplication::processEvents();
                                },
                                [current] {
                                    if (!*current)
                                        return false;
                                    const auto &cards = (*current)->wayCards();
                                    // The entry lasts until the last card is in: with some cards
                                    // in and one still on its way this returns true.
                                    return !std::all_of(cards.begin(), cards.end(), hasStaggeredIn);
                                }};
              },
              {656, 568});
}
BENCHMARK(BM_WaysEntryFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_PackChoiceFrame(benchmark::State &s) {
    runFrames(s, [](SetupFlow &flow) {
        auto *step = new WhoStep(flow);
        PackCard *card = step->cards()[1];
        return Frames{step, [card] { card->click(); },
                      [step, card] {
                          // The card and the rolling summary can end at different times, so the
                          // change lasts until both are still.
                          return card->isChanging() || step->summaryLabel()->roll().isRolling();
                      }};
    });
}
BENCHMARK(BM_PackChoiceFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_TimelineChoiceFrame(benchmark::State &s) {
    runFrames(s, [](SetupFlow &flow) {
        // The pack is chosen before the step is built, so the step finds it in the flow from the
        // start.
        flow.setPacks({QString::fromStdString(PersonaPack::all().front().id)});
        auto *step = new PickStep(flow, fewApps(), nullptr);
        return Frames{step,
                      [step, &flow] {
                          for (PickTimelineCard *card : step->cards())
                              if (!card->isSelected()) {
                                  // Takes the first card that is not selected and stops there.
                                  // With one selected at a time this swaps between the first two:
                                  // card 0 selected gives card 1, then card 0 again.
                                  flow.setTimeline(card->name());
                                  break;
                              }
                      },
                      [step] {
                          return std::any_of(step->cards().begin(), step->cards().end(),
                                             [](PickTimelineCard *c) { return c->isChanging(); });
                      }};
    });
}
BENCHMARK(BM_TimelineChoiceFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_AppsFooterFrame(benchmark::State &s) {
    runFrames(s, [](SetupFlow &flow) {
        auto *step = new AppsStep(flow, fewApps());
        // Flipped before use, so the first change checks the three rows and the next one unchecks
        // them.
        auto on = std::make_shared<bool>(false);
        return Frames{
            step,
            [step, on] {
                *on = !*on;
                // Three apps at once come in, or go.
                for (int row : {1, 4, 7})
                    step->list()->item(row)->setCheckState(*on ? Qt::Checked : Qt::Unchecked);
            },
            [step] {
                return step->footerIcons()->isMoving() || step->footerLabel()->roll().isRolling();
            }};
    });
}
BENCHMARK(BM_AppsFooterFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_StrictnessChoiceFrame(benchmark::State &s) {
    runFrames(s,
              [](SetupFlow &flow) {
                  auto *step = new StrictnessStep(flow);
                  // Raised before use, so the clicks go 1, 2, 0 and the same card is not clicked
                  // twice running.
                  auto next = std::make_shared<int>(0);
                  return Frames{step,
                                [step, next] {
                                    *next = (*next + 1) % 3;
                                    step->cards()[static_cast<std::size_t>(*next)]->click();
                                },
                                [step] { return step->isChanging(); }};
              },
              {656, 620});
}
BENCHMARK(BM_StrictnessChoiceFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_RoundLengthFrame(benchmark::State &s) {
    runFrames(s,
              [](SetupFlow &) {
                  auto *round = new RoundPreview;
                  auto longer = std::make_shared<bool>(false);
                  return Frames{round,
                                [round, longer] {
                                    *longer = !*longer;
                                    // The first change gives 90 and 15, the next 25 and 5, while
                                    // the third value stays at 60, so two numbers differ each time
                                    // and the label has something to roll.
                                    round->setRound(*longer ? 90 : 25, *longer ? 15 : 5, 60);
                                },
                                [round] { return round->labelView()->roll().isRolling(); }};
              },
              {600, 70});
}
BENCHMARK(BM_RoundLengthFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_AppRowsFilled(benchmark::State &s) {
    Rig rig;
    SetupFlow flow(*rig.controller, rig.log, SetupMode::newProfile,
                   rig.controller->setupDraft(SetupMode::newProfile));
    AppsStep step(flow, {});
    step.resize(656, 540);
    step.show();
    // Made once outside the loop, so building the entries is not counted. From the second pass on,
    // setApps() is called on a step that has already been given these apps.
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
        // Both texts are beginnings of "Application" and differ by one letter, like typing and
        // deleting a character. They must alternate, since QLineEdit reports no change when it is
        // set to the text it already has.
        step.searchField()->setText(longer ? QStringLiteral("applic") : QStringLiteral("appli"));
        longer = !longer;
        // Inside the measure, so the repaint that follows the keystroke counts as well.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_FinishWithAPack(benchmark::State &s) {
    for (auto _ : s) {
        s.PauseTiming();
        // Finishing changes the flow and writes saves, so each pass starts from a newly launched
        // rig, built while timing is paused.
        auto rig = std::make_unique<Rig>();
        SetupFlow flow(*rig->controller, rig->log, SetupMode::welcome,
                       rig->controller->setupDraft(SetupMode::welcome));
        flow.go(1); // off the introduction, where finishing is skipping
        flow.setPacks({QString::fromStdString(PersonaPack::all()[2].id), customPackId()});
        // Checked before timing resumes: on another step, finish() could do different work and the
        // figure would mean something else.
        if (flow.state().step != SetupStep::who) {
            s.SkipWithError("the flow did not reach the who step");
            break;
        }
        s.ResumeTiming();
        flow.finish(false);
        // Part of the measure: the time runs until the saves are done, not just until finish()
        // returns.
        rig->controller->waitForPendingSaves();
        s.PauseTiming();
        rig.reset();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_FinishWithAPack)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return orvane::app::bench::runQtBenchmarks(argc, argv);
}
