// What the break screen costs on a real desktop with two monitors: from the session asking for
// the break (the controller performing its PresentBreak) until a panel is mapped on every
// screen; the first frame of a primary screen at 1920 x 1080; and the CPU of both screens
// animating at their frame cadence, motion on. Run through tools/bench-break.sh.
//
// ORVANE_BENCH_FRAMES=N measures the animating screens over N ticks of a hand-driven frame
// clock, as far apart as its timer has them, instead of 6 s of the real one, and skips the
// start-up figures: the same work on every run, for callgrind, where each scene's frames (every
// thread's share) get a dump of their own. ORVANE_BENCH_SCENE=move.0 (as the figures name it)
// measures that scene alone. ORVANE_BENCH_MOOD=away makes the break one that closes the whole
// block, whose scenes (the moon among them) differ from a movement break's.
#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "screens/breakview.h"
#include "screens/moodbackdrop.h"
#include "screens/moodchip.h"
#include "shell/sessionwiring.h"
#include "theme/frameclock.h"
#include "theme/motion.h"

#include "orvane/store/jsonstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

using namespace orvane;
using namespace orvane::app;

namespace {

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

QString figures(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    return QStringLiteral("median %1 ms, worst %2 ms (%3 runs)")
        .arg(median, 0, 'f', 2)
        .arg(ms.back(), 0, 'f', 2)
        .arg(ms.size());
}

bool everyPanelMapped(const OverlayBreakPresenter &overlay) {
    const auto panels = overlay.panels();
    if (panels.size() != QGuiApplication::screens().size())
        return false;
    for (QWidget *panel : panels) {
        QWindow *w = panel->windowHandle();
        if (!w || !w->isExposed())
            return false;
    }
    return true;
}

// Counts the paint events each kind of widget gets, to tell which of them repaint the scene
// beneath them and how often.
class PaintCounter final : public QObject {
public:
    std::map<QString, int> counts;
    std::map<QString, double> pixels;

private:
    // A plain widget is named after its object name, or else its parent: several of them hold
    // parts of a break screen, and one count for all would not say which repaints.
    static QString name(const QWidget *w) {
        QString n = QString::fromLatin1(w->metaObject()->className())
                        .remove(QStringLiteral("orvane::app::"));
        if (n == QLatin1String("QWidget")) {
            if (w->isWindow())
                n += QStringLiteral("(window)");
            else if (!w->objectName().isEmpty())
                n += QLatin1Char('(') + w->objectName() + QLatin1Char(')');
            else if (w->parentWidget())
                n += QStringLiteral("(in ") + name(w->parentWidget()) + QLatin1Char(')');
        }
        return n;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            const QString key = name(w) + QLatin1Char('@') + QString::number(w->window()->x());
            ++counts[key];
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                pixels[key] += static_cast<double>(r.width()) * r.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until `done` or 10 s, checking after every pass of the loop.
void spinUntil(const std::function<bool()> &done) {
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    Motion::overrideReduceMotion(false);
    QTextStream out(stdout);
    out << QGuiApplication::screens().size() << " screens\n";

    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const bool away = qEnvironmentVariable("ORVANE_BENCH_MOOD") == QLatin1String("away");
    const Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                        movement::TimerOnly{600}, std::nullopt, away);
    const Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25,
                                        {"code"}, movement::TimerOnly{60}, std::nullopt, false);
    const Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                      {RoutineStep::fromBlock(walk), RoutineStep::fromBlock(deep)},
                                      false, Strictness::gentle);
    (void)JSONStore<std::vector<Profile>>((data + QStringLiteral("/profiles.json")).toStdString())
        .save({walk, deep});
    (void)JSONStore<std::vector<Routine>>((data + QStringLiteral("/routines.json")).toStdString())
        .save({day});
    QSettings defaults(dir.filePath(QStringLiteral("Orvane.conf")), QSettings::IniFormat);
    defaults.setValue(QStringLiteral("starterLibraryAdded"), true);
    QSettings moodSettings(dir.filePath(QStringLiteral("moods.conf")), QSettings::IniFormat);
    MoodVariety moods(moodSettings);
    AppLog log(dir.filePath(QStringLiteral("logs")), false);
    Date clock = makeUTCDate(2026, 12, 18, 9, 0);
    SessionWiring wiring = wireSession({.dataFolder = data,
                                        .defaults = &defaults,
                                        .clock = [&clock] { return clock; },
                                        .moods = &moods,
                                        .log = &log,
                                        .runClock = false});
    PlatformAdapters &platform = wiring.platform;
    SessionController &session = *wiring.session;
    session.select(day);

    const int frames = qEnvironmentVariableIntValue("ORVANE_BENCH_FRAMES");
    const QString onlyScene = qEnvironmentVariable("ORVANE_BENCH_SCENE");

    // 1. Break asked -> a panel mapped on every screen.
    std::vector<double> toMapped, inStart;
    for (int run = 0; run < (frames > 0 ? 0 : 8); ++run) {
        QElapsedTimer t;
        t.start();
        session.start(); // enters the break and performs its PresentBreak before it returns
        inStart.push_back(static_cast<double>(t.nsecsElapsed()) * 1e-6);
        spinUntil([&] { return everyPanelMapped(*platform.overlay); });
        toMapped.push_back(static_cast<double>(t.nsecsElapsed()) * 1e-6);
        if (run == 7)
            break;
        session.send(ev::Stop{});
        // The panels fade out before they go; the next break starts from none.
        spinUntil([&] { return platform.overlay->panels().isEmpty(); });
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 700)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        clock += std::chrono::minutes(1);
    }
    if (frames > 0)
        session.start();
    else
        out << "break asked -> every screen's panel mapped: " << figures(toMapped) << "\n";
    if (frames == 0)
        out << "  of which the start itself (engine, effects, panels made and shown): "
            << figures(inStart) << "\n";
    out.flush();

    // 2. The first frame of a new primary screen at 1920 x 1080, painted into an image.
    std::vector<double> firstFrame, buildAndFirst;
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (int run = 0; run < (frames > 0 ? 0 : 10); ++run) {
        QElapsedTimer whole;
        whole.start();
        BreakView view(session, moods, wiring.mediaFolder, true);
        view.resize(1920, 1080);
        view.finishFadeIn();
        QElapsedTimer frame;
        frame.start();
        {
            QPainter p(&image);
            view.render(&p);
        }
        firstFrame.push_back(static_cast<double>(frame.nsecsElapsed()) * 1e-6);
        buildAndFirst.push_back(static_cast<double>(whole.nsecsElapsed()) * 1e-6);
    }
    std::vector<double> contentFrame;
    for (int run = 0; run < (frames > 0 ? 0 : 10); ++run) {
        BreakView view(session, moods, wiring.mediaFolder, true);
        view.resize(1920, 1080);
        view.finishFadeIn();
        view.backdrop()->hide();
        QElapsedTimer frame;
        frame.start();
        {
            QPainter p(&image);
            view.render(&p);
        }
        contentFrame.push_back(static_cast<double>(frame.nsecsElapsed()) * 1e-6);
    }
    if (frames == 0) {
        out << "first frame of a primary screen at 1920 x 1080: " << figures(firstFrame) << "\n";
        out << "  of which the content over the scene: " << figures(contentFrame) << "\n";
        out << "  made, laid out and first frame: " << figures(buildAndFirst) << "\n";
    }
    out.flush();

    // 3. Both screens shown, animating at their cadence, for 6 s: once for every scene of the
    // break's mood (the variety picks a new one for each break), so the figure does not
    // depend on which scene a run happens to land on.
    PaintCounter paints;
    // The seconds the latest figure covered: the paint rates are per second of it.
    double measuredSeconds = 6;
    // N frames of a hand-driven clock, each painted and flushed before the next.
    const auto cpuOverFrames = [&paints, &measuredSeconds](int n, const QString &dump) {
        paints.counts.clear();
        paints.pixels.clear();
        FrameClock &frameClock = FrameClock::shared();
        double t = frameClock.time();
        frameClock.setTimeSource([&t] { return t; });
        qApp->installEventFilter(&paints);
        QElapsedTimer wall;
        const double cpu0 = processCpuSeconds();
        wall.start();
        CALLGRIND_ZERO_STATS;
        // Ticks as far apart as the clock's own timer has them, so that each widget's cadence
        // falls on the ticks it does in use.
        const double step = frameClock.tickInterval() / 1000.0;
        for (int k = 0; k < n; ++k) {
            t += step;
            frameClock.tick();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        CALLGRIND_DUMP_STATS_AT(dump.toLatin1().constData());
        const double cpu = processCpuSeconds() - cpu0;
        qApp->removeEventFilter(&paints);
        frameClock.setTimeSource(nullptr);
        measuredSeconds = n * step;
        QTextStream(stdout) << "  " << n << " ticks " << qRound(step * 1000)
                            << " ms apart: " << QString::number(1000.0 * cpu / n, 'f', 2)
                            << " ms of CPU a tick, "
                            << QString::number(wall.nsecsElapsed() * 1e-6 / n, 'f', 2)
                            << " ms of wall time\n";
        // The share of one core the same work takes at the clock's real pace.
        return 100.0 * cpu / measuredSeconds;
    };
    const auto cpuOver = [&paints, &measuredSeconds, &cpuOverFrames, frames](int ms,
                                                                             const QString &dump) {
        if (frames > 0)
            return cpuOverFrames(frames, dump);
        measuredSeconds = ms / 1000.0;
        paints.counts.clear();
        paints.pixels.clear();
        qApp->installEventFilter(&paints);
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        QElapsedTimer wall;
        const double cpu0 = processCpuSeconds();
        wall.start();
        loop.exec();
        const double cpu = processCpuSeconds() - cpu0;
        if (qEnvironmentVariableIsSet("ORVANE_BENCH_MARKS")) {
            // For a profiler recording on the monotonic clock: the window just measured.
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            const double end = static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
            QTextStream(stderr) << "measured " << QString::number(end - ms / 1000.0, 'f', 6) << ","
                                << QString::number(end, 'f', 6) << "\n";
        }
        qApp->removeEventFilter(&paints);
        return 100.0 * cpu / (static_cast<double>(wall.nsecsElapsed()) * 1e-9);
    };
    const auto shownLooks = [&] {
        QString looks;
        for (QWidget *panel : platform.overlay->panels())
            if (auto *v = panel->findChild<BreakView *>())
                looks += QLatin1Char(' ') + moodSceneKey(v->model().mood, v->model().scene);
        return looks.trimmed();
    };
    const auto warmUp = [&] {
        spinUntil([&] { return everyPanelMapped(*platform.overlay); });
        QElapsedTimer warm;
        warm.start();
        while (warm.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The last break's panels, faded out by now, were let go with deleteLater, which no
        // event loop runs here: kept, their hidden widgets would stay on the frame clock and
        // make each later scene's ticks dearer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto nextBreak = [&] {
        session.send(ev::Stop{});
        spinUntil([&] { return platform.overlay->panels().isEmpty(); });
        clock += std::chrono::minutes(1);
        session.start();
        warmUp();
    };
    const auto paintRates = [&] {
        QString line;
        for (const auto &[name, n] : paints.counts)
            line += QStringLiteral(" %1 %2 (%3 Mpx)")
                        .arg(name)
                        .arg(n / measuredSeconds, 0, 'f', 1)
                        .arg(paints.pixels[name] / measuredSeconds / 1e6, 0, 'f', 1);
        return QStringLiteral("  paints a second, all screens:") + line + QLatin1Char('\n');
    };
    warmUp();
    std::map<QString, double> byLook;
    const std::size_t sceneCount = scenes(away ? Mood::away : Mood::move).size();
    for (int tries = 0; tries < 12 && byLook.size() < sceneCount; ++tries) {
        if (tries > 0)
            nextBreak();
        const QString looks = shownLooks();
        if (byLook.contains(looks))
            continue;
        if (!onlyScene.isEmpty() && !looks.startsWith(onlyScene + QLatin1Char(' '))) {
            byLook[looks] = -1;
            continue;
        }
        byLook[looks] = cpuOver(6000, looks);
        out << "two screens shown for " << QString::number(measuredSeconds, 'f', 1) << " s ("
            << looks << "): " << QString::number(byLook[looks], 'f', 1) << " % of one core\n";
        out << paintRates();
        out.flush();
        if (!onlyScene.isEmpty())
            break; // the scenes alone below are this one's
    }
    double worst = 0;
    int measured = 0;
    for (const auto &[looks, pct] : byLook)
        if (pct >= 0) {
            worst = std::max(worst, pct);
            ++measured;
        }
    out << "  worst of " << measured << " scenes: " << QString::number(worst, 'f', 1)
        << " % of one core\n";
    std::vector<BreakView *> views;
    for (QWidget *panel : platform.overlay->panels())
        if (auto *v = panel->findChild<BreakView *>())
            views.push_back(v);
    // The same with only the painted scenes, to tell the scene's share from the content's.
    // The views show their content again on each change of the session (the movement
    // verifier's progress comes four times a second): hidden again after each, once the
    // view's own handling has run.
    const auto hideContent = [&views] {
        for (BreakView *v : views) {
            v->content()->hide();
            if (v->chip())
                v->chip()->hide();
        }
    };
    for (auto signal :
         {&SessionController::stateChanged, &SessionController::nowChanged,
          &SessionController::movementProgressChanged, &SessionController::profilesChanged})
        QObject::connect(&session, signal, &app, hideContent);
    hideContent();
    out << "  the painted scenes alone: "
        << QString::number(cpuOver(6000, QStringLiteral("scenes alone")), 'f', 1)
        << " % of one core\n";
    out << paintRates();
    session.send(ev::Stop{});
    return 0;
}
