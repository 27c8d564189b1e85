// How fast the app guard on sway hides a blocked window the user brings back from the
// scratchpad, and what an active guard costs while nothing happens. Needs a sway session: run
// it through tools/bench-guard-sway.sh (headless sway from tools/with-wayland.sh, native Qt 6
// Wayland clients and xeyes through XWayland).
//
//   reaction: a watcher thread on IPC connections of its own focuses the hidden window (as a
//   scratchpad key or a click on a bar does; sway shows it) and takes the time when sway
//   reports it moved again, to the scratchpad; N tries each for a native window and an
//   XWayland one, median and 95th percentile.
//   idle cost: CPU time of this process over S seconds with 20 client windows and the guard
//   active (sweep every 1.5 s on the real clock), as a share of one core.
//
//   orvane_bench_guard_sway [--tries N] [--idle-seconds S]
#include "guardfigures.h"
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/log/applog.h"
#include "platform/wayland/sway/swayipc.h"
#include "platform/wayland/sway/swaytree.h"
#include "platform/wayland/sway/workspace_sway.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace orvane::app;
using Clock = std::chrono::steady_clock;

using orvane::bench::cpuSeconds;
using orvane::bench::Figures;
using orvane::bench::pump;
using orvane::bench::summarise;

namespace {

int connectSway() {
    const QByteArray path = qgetenv("SWAYSOCK");
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof addr.sun_path)
        return -1;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
        return -1;
    return fd;
}

bool sendAll(int fd, const QByteArray &bytes) {
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

// One request and its reply, waiting on this connection alone.
QByteArray ask(int fd, quint32 type, const QByteArray &payload) {
    if (!sendAll(fd, swayipc::encode(type, payload)))
        return {};
    swayipc::Reader reader;
    char buf[65536];
    for (;;) {
        auto m = reader.next();
        if (!m)
            return {};
        if (*m)
            return (*m)->payload;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            return {};
        reader.append(QByteArrayView(buf, n));
    }
}

// The user's side: focuses windows and notices, on its own thread, when one moves again.
class Watcher {
public:
    Watcher() : events(connectSway()), commands(connectSway()) {
        const auto subscribed = parseSwaySubscribeReply(
            ask(events, swayipc::subscribe, QByteArrayLiteral(R"(["window"])")));
        ok = events >= 0 && commands >= 0 && subscribed && *subscribed;
        thread = std::thread([this] { run(); });
    }
    ~Watcher() {
        stop = true;
        thread.join();
        ::close(events);
        ::close(commands);
    }

    bool ok = false;

    // Shows the hidden window and returns the milliseconds until it is moved away again, or
    // none after 2 s.
    std::optional<double> bounce(qint64 conId) {
        {
            std::lock_guard lock(m);
            target = conId;
            shown = false;
            done.reset();
        }
        const Clock::time_point t0 = Clock::now();
        sendAll(commands,
                swayipc::encode(swayipc::runCommand,
                                QByteArray("[con_id=") + QByteArray::number(conId) + "] focus"));
        // The guard lives on this thread: its event loop sleeps as in the app until the
        // watcher wakes it, or gives up after 2 s.
        QEventLoop loop;
        {
            std::lock_guard lock(m);
            if (!done)
                waiting = &loop;
        }
        if (waiting) {
            QTimer::singleShot(2000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        std::lock_guard lock(m);
        waiting = nullptr;
        if (!done)
            return std::nullopt;
        return std::chrono::duration<double, std::milli>(*done - t0).count();
    }

private:
    void run() {
        swayipc::Reader eventReader;
        char buf[65536];
        while (!stop) {
            pollfd fds[2] = {{events, POLLIN, 0}, {commands, POLLIN, 0}};
            if (::poll(fds, 2, 50) <= 0)
                continue;
            if (fds[1].revents & POLLIN) // the replies to our focus commands: not needed
                if (::read(commands, buf, sizeof buf) <= 0)
                    return;
            if (!(fds[0].revents & POLLIN))
                continue;
            const ssize_t n = ::read(events, buf, sizeof buf);
            if (n <= 0)
                return;
            const Clock::time_point at = Clock::now();
            eventReader.append(QByteArrayView(buf, n));
            for (;;) {
                auto message = eventReader.next();
                if (!message || !*message)
                    break;
                const auto e = parseSwayWindowEvent((*message)->payload);
                if (!e)
                    continue;
                std::lock_guard lock(m);
                if (e->window.conId != target || done)
                    continue;
                // Focused first (sway showed it), then moved (the guard hid it).
                if (e->change == QLatin1String("focus")) {
                    shown = true;
                } else if (shown && e->change == QLatin1String("move")) {
                    done = at;
                    if (waiting)
                        QMetaObject::invokeMethod(waiting, &QEventLoop::quit, Qt::QueuedConnection);
                }
            }
        }
    }

    int events, commands;
    std::mutex m;
    qint64 target = 0;
    bool shown = false;
    std::optional<Clock::time_point> done;
    QEventLoop *waiting = nullptr;
    std::atomic<bool> stop = false;
    std::thread thread;
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen"); // the guard needs no windows of its own
    QGuiApplication app(argc, argv);
    int tries = 100;
    double idleSeconds = 60;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--tries"))
            tries = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--idle-seconds"))
            idleSeconds = std::atof(argv[++i]);
    }

    const int probe = connectSway();
    auto watcher = std::make_unique<Watcher>();
    if (probe < 0 || !watcher->ok) {
        std::fprintf(stderr, "needs a sway session (SWAYSOCK)\n");
        return 1;
    }
    std::vector<std::unique_ptr<QProcess>> clients;
    const auto launch = [&](const QString &program, const QStringList &args, bool native) {
        auto p = std::make_unique<QProcess>();
        if (native) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
            p->setProcessEnvironment(env);
        }
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start(program, args);
        p->waitForStarted();
        clients.push_back(std::move(p));
        return clients.back()->processId();
    };
    const QString native = QStringLiteral(ORVANE_WAYLAND_CLIENT);
    const auto windowOf = [&](qint64 pid) -> qint64 {
        for (int i = 0; i < 400; ++i) {
            if (const auto tree = parseSwayTree(ask(probe, swayipc::getTree, {})))
                for (const SwayWindow &w : tree->windows)
                    if (w.pid == pid)
                        return w.conId;
            pump(0.025);
        }
        std::fprintf(stderr, "no window for pid %lld\n", static_cast<long long>(pid));
        std::exit(1);
    };

    // 20 windows: 4 allowed native ones, 8 blocked native ones and 8 blocked XWayland ones.
    const qint64 nativePid = launch(native, {QStringLiteral("org.example.Blocked")}, true);
    const qint64 eyesPid = launch(QStringLiteral("xeyes"), {}, false);
    for (int i = 0; i < 4; ++i)
        launch(native, {QStringLiteral("org.example.Allowed")}, true);
    for (int i = 0; i < 7; ++i) {
        launch(native, {QStringLiteral("org.example.Blocked")}, true);
        launch(QStringLiteral("xeyes"), {}, false);
    }
    const qint64 nativeWindow = windowOf(nativePid);
    const qint64 eyesWindow = windowOf(eyesPid);
    for (const auto &p : clients)
        windowOf(p->processId());

    auto index = std::make_shared<DesktopEntryIndex>(QStringList{}, QStringLiteral("en"));
    QTemporaryDir scratch;
    AppLog log(scratch.path(), false);
    auto opened = SwayWorkspace::open(qEnvironmentVariable("SWAYSOCK"), index, log,
                                      scratch.filePath(QStringLiteral("hidden.json")));
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error().message.c_str());
        return 1;
    }
    AppGuard guard(std::move(*opened), log);
    orvane::Profile profile;
    profile.name = "Bench";
    profile.mode = orvane::BlockMode::onlyApps;
    profile.macBundleIDs = {"org.example.Allowed"};
    guard.apply(profile);
    pump(1.0);

    std::printf("a hidden blocked window shown -> in the scratchpad again (%d tries each)\n",
                tries);
    for (const auto &[label, w] : {std::pair{"native Wayland (Qt 6)", nativeWindow},
                                   std::pair{"XWayland (xeyes)     ", eyesWindow}}) {
        std::vector<double> ms;
        int failures = 0;
        for (int i = 0; i < tries; ++i) {
            if (const auto t = watcher->bounce(w))
                ms.push_back(*t);
            else
                ++failures;
            pump(0.03);
        }
        const Figures f = summarise(ms, failures);
        std::printf("  %s  median %.2f ms  p95 %.2f ms  max %.2f ms  missed %d\n", label, f.median,
                    f.p95, f.max, f.failures);
    }

    watcher.reset(); // its thread is no part of the guard's cost
    pump(1.6);       // let the re-checks of the last tries run out
    const double cpu0 = cpuSeconds();
    const auto wall0 = Clock::now();
    pump(idleSeconds);
    const double cpu = cpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    std::printf("idle active guard, %zu client windows, %.0f s: CPU %.3f s = %.3f %% of one core\n",
                clients.size(), wall, cpu, 100.0 * cpu / wall);

    guard.clear();
    ::close(probe);
    for (const auto &p : clients) {
        p->kill();
        p->waitForFinished();
    }
    return 0;
}
