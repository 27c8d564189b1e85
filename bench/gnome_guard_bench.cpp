// How fast the app guard hides a blocked native Wayland window on GNOME that the user brings
// to the front, and what an active guard costs while nothing happens. Needs a headless GNOME
// Shell with Orvane's extension and the tests' eyes: run it through tools/bench-gnome-guard.sh.
//
//   reaction: the eyes bring the minimised window to the front as from the dash; the time is
//   taken inside the shell, from the moment the window was shown again to the moment it was
//   minimised again (the shell's monotonic clock), over N tries: median and 95th percentile.
//   The shell's own CPU time over the tries, per try, is an upper bound on the extension's work
//   (it also holds the shell's own work for the activation and the minimising).
//   idle cost: CPU time of this process over S seconds with 20 native windows of an allowed
//   app and the guard active (sweep every 1.5 s on the real clock), as a share of one core.
//
//   orvane_bench_gnome_guard [--tries N] [--idle-seconds S]
#include "guardfigures.h"
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/log/applog.h"
#include "platform/wayland/gnome/workspace_gnomeshell.h"
#include "processcpu.h"

#include "desktop/gnome/shelleyes.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace orvane::app;
using orvane::bench::processCpuSeconds;
using namespace orvane::app::testing;

using orvane::bench::cpuSeconds;

namespace {

constexpr int deadline = 20000;

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

orvane::Profile block(std::set<std::string> ids) {
    orvane::Profile p;
    p.id = orvane::Uuid::random();
    p.name = "Bench";
    p.mode = orvane::BlockMode::onlyApps;
    p.macBundleIDs = std::move(ids);
    return p;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    int tries = 100, idleSeconds = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--tries"))
            tries = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--idle-seconds"))
            idleSeconds = std::max(1, std::atoi(argv[i + 1]));
    }
    ShellEyes eyes;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!eyes.ok() || !bus.registerService(QStringLiteral("org.orvane.Orvane"))) {
        std::fprintf(stderr, "run through tools/bench-gnome-guard.sh\n");
        return 1;
    }
    QTemporaryDir logs;
    AppLog log(logs.path(), false);
    auto opened = GnomeShellWorkspace::open(bus, nullptr, log);
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error().message.c_str());
        return 1;
    }
    AppGuard guard(std::move(*opened), log);
    const qint64 shellPid = bus.interface()->servicePid(QStringLiteral("org.gnome.Shell")).value();

    // Reaction.
    WaylandProbe blocked(QStringLiteral("org.example.Blocked"));
    std::optional<ShellWindow> w;
    if (!QTest::qWaitFor(
            [&] {
                const auto list = eyes.windowsOf(blocked.pid());
                if (!list.empty())
                    w = list.front();
                return w.has_value();
            },
            deadline))
        return 1;
    guard.apply(block({"org.example.Allowed"}));
    if (!QTest::qWaitFor([&] { return (w = eyes.window(w->id)) && w->minimised; }, deadline))
        return 1;
    std::vector<double> ms;
    const double shellBefore = processCpuSeconds(shellPid);
    for (int i = 0; i < tries; ++i) {
        const int times = w->timesMinimised;
        eyes.activate(w->id);
        if (!QTest::qWaitFor(
                [&] {
                    return (w = eyes.window(w->id)) && w->timesMinimised > times && w->minimised;
                },
                deadline)) {
            std::fprintf(stderr, "try %d: not hidden again\n", i);
            return 1;
        }
        // The activation shows the window first and then gives it the focus; the guard hides it
        // at the first of the two it hears of.
        ms.push_back(double(w->minimisedAt - w->shownAt) / 1000.0);
    }
    const double shellPerTry = (processCpuSeconds(shellPid) - shellBefore) / tries * 1000.0;
    std::printf("native window activated -> minimised, %d tries: median %.2f ms, p95 %.2f ms, "
                "max %.2f ms\n",
                tries, percentile(ms, 0.5), percentile(ms, 0.95), percentile(ms, 1.0));
    std::printf("gnome-shell CPU per try (activation, extension, minimising): %.2f ms\n",
                shellPerTry);

    // Idle cost.
    guard.clear();
    std::vector<std::unique_ptr<WaylandProbe>> allowed;
    for (int i = 0; i < 20; ++i)
        allowed.push_back(std::make_unique<WaylandProbe>(QStringLiteral("org.example.Allowed")));
    if (!QTest::qWaitFor(
            [&] {
                int n = 0;
                for (const auto &p : allowed)
                    n += int(eyes.windowsOf(p->pid()).size());
                return n >= 20;
            },
            deadline))
        return 1;
    guard.apply(block({"org.example.Allowed"}));
    // An event loop that sleeps until its timer (QTest::qWait wakes every few milliseconds).
    const auto idle = [](int wait) {
        QEventLoop loop;
        QTimer::singleShot(wait, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idle(500); // the start settles before the measure begins
    const double before = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    idle(idleSeconds * 1000);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("guard idle in a focus block, 20 native windows: %.3f %% of a core over %d s\n",
                (cpuSeconds() - before) / wall * 100.0, idleSeconds);
    guard.clear();
    return 0;
}
