// How fast the app guard hides a blocked X client the user brings back, and what an active
// guard costs while nothing happens. Needs a desktop: run it through tools/bench-guard.sh
// (Xvfb + openbox from tools/with-desktop.sh, clients from x11-apps).
//
//   reaction: a watcher thread on its own X connection activates the hidden window
//   (_NET_ACTIVE_WINDOW, as a pager or a click does) and takes the time when its WM_STATE is
//   iconic again; 50 tries each for a client that takes the focus (xlogo) and one that never
//   does (xeyes), median and 95th percentile.
//   idle cost: CPU time of this process over 60 s with 20 client windows and the guard active
//   (sweep every 1.5 s on the real clock), as a share of one core.
//
//   orvane_bench_guard [--tries N] [--idle-seconds S]
#include "guardfigures.h"
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/log/applog.h"
#include "platform/x11/workspace_x11.h"
#include "platform/x11/xcbreply.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <xcb/res.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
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

// The user's side: activates windows and notices, on its own thread, when one turns iconic.
class Watcher {
public:
    Watcher() {
        c = xcb_connect(nullptr, nullptr);
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        wmState = atom("WM_STATE");
        active = atom("_NET_ACTIVE_WINDOW");
        listAtom = atom("_NET_CLIENT_LIST");
        thread = std::thread([this] { run(); });
    }
    ~Watcher() {
        stop = true;
        thread.join();
        xcb_disconnect(c);
    }

    std::optional<xcb_window_t> windowOf(qint64 pid) {
        std::lock_guard lock(requests);
        const auto r = xcb::reply(xcb_get_property_reply, c,
                                  xcb_get_property(c, 0, root, listAtom, XCB_ATOM_WINDOW, 0, 4096));
        if (!r)
            return std::nullopt;
        const auto *w = static_cast<const xcb_window_t *>(xcb_get_property_value(r.get()));
        for (int i = 0; i < xcb_get_property_value_length(r.get()) / 4; ++i) {
            xcb_res_client_id_spec_t spec{w[i], XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
            const auto ids = xcb::reply(xcb_res_query_client_ids_reply, c,
                                        xcb_res_query_client_ids(c, 1, &spec));
            if (!ids)
                continue;
            for (auto it = xcb_res_query_client_ids_ids_iterator(ids.get()); it.rem;
                 xcb_res_client_id_value_next(&it))
                if (xcb_res_client_id_value_value_length(it.data) >= 1 &&
                    *xcb_res_client_id_value_value(it.data) == quint32(pid))
                    return w[i];
        }
        return std::nullopt;
    }

    void watch(xcb_window_t w) {
        std::lock_guard lock(requests);
        const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }

    // Activates w and returns the milliseconds until it is iconic again, or none after 2 s.
    std::optional<double> bounce(xcb_window_t w) {
        {
            std::lock_guard lock(m);
            target = w;
            shown = false;
            done.reset();
        }
        const Clock::time_point t0 = Clock::now();
        {
            std::lock_guard lock(requests);
            xcb_client_message_event_t e{};
            e.response_type = XCB_CLIENT_MESSAGE;
            e.format = 32;
            e.window = w;
            e.type = active;
            e.data.data32[0] = 2;
            xcb_send_event(c, 0, root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&e));
            xcb_flush(c);
        }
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
    xcb_atom_t atom(const char *name) { return xcb::internAtom(c, name); }

    void run() {
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        while (!stop) {
            const xcb::Event e{xcb_poll_for_event(c)};
            if (!e) {
                if (xcb_connection_has_error(c))
                    return;
                ::poll(&fd, 1, 50);
                continue;
            }
            const Clock::time_point at = Clock::now();
            if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e.get());
                std::lock_guard lock(m);
                if (p->window == target && p->atom == wmState && !done) {
                    // Normal first (the window manager restored it), then iconic (the guard).
                    if (!shown) {
                        shown = true;
                    } else {
                        done = at;
                        if (waiting)
                            QMetaObject::invokeMethod(waiting, &QEventLoop::quit,
                                                      Qt::QueuedConnection);
                    }
                }
            }
        }
    }

    xcb_connection_t *c;
    xcb_window_t root;
    xcb_atom_t wmState, active, listAtom;
    std::mutex requests; // xcb is thread-safe, but reply order per caller is simpler this way
    std::mutex m;
    xcb_window_t target = 0;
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
    int tries = 50;
    double idleSeconds = 60;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--tries"))
            tries = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--idle-seconds"))
            idleSeconds = std::atof(argv[++i]);
    }

    std::vector<std::unique_ptr<QProcess>> clients;
    const auto launch = [&](const char *program) {
        auto p = std::make_unique<QProcess>();
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start(QString::fromLatin1(program),
                 {QStringLiteral("-geometry"), QStringLiteral("100x100")});
        p->waitForStarted();
        clients.push_back(std::move(p));
        return clients.back()->processId();
    };

    auto watcher = std::make_unique<Watcher>();
    const auto windowOf = [&](qint64 pid) {
        for (int i = 0; i < 400; ++i) {
            if (auto w = watcher->windowOf(pid))
                return *w;
            pump(0.025);
        }
        std::fprintf(stderr, "no window for pid %lld\n", static_cast<long long>(pid));
        std::exit(1);
    };

    // 20 windows: 4 allowed clocks that keep drawing, 16 blocked clients.
    const qint64 logoPid = launch("xlogo");
    const qint64 eyesPid = launch("xeyes");
    for (int i = 0; i < 4; ++i)
        launch("xclock");
    for (int i = 0; i < 7; ++i) {
        launch("xlogo");
        launch("xeyes");
    }
    const xcb_window_t logo = windowOf(logoPid);
    const xcb_window_t eyes = windowOf(eyesPid);
    for (const auto &p : clients)
        windowOf(p->processId());
    watcher->watch(logo);
    watcher->watch(eyes);

    auto index = std::make_shared<DesktopEntryIndex>(QStringList{}, QStringLiteral("en"));
    QTemporaryDir logDir;
    AppLog log(logDir.path(), false);
    auto opened = X11Workspace::open({}, index, log);
    std::unique_ptr<X11Workspace> workspace = opened ? std::move(*opened) : nullptr;
    if (!workspace || !workspace->hasWindowManager()) {
        std::fprintf(stderr, "needs an X display with a window manager\n");
        return 1;
    }
    AppGuard guard(std::move(workspace), log);
    orvane::Profile profile;
    profile.name = "Bench";
    profile.mode = orvane::BlockMode::onlyApps;
    profile.macBundleIDs = {"xclock"};
    guard.apply(profile);
    pump(1.0);

    std::printf("activation of a hidden blocked client -> iconic again (%d tries each)\n", tries);
    for (const auto &[label, w] :
         {std::pair{"xlogo (takes the focus)", logo}, std::pair{"xeyes (never takes it) ", eyes}}) {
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
    for (const auto &p : clients) {
        p->kill();
        p->waitForFinished();
    }
    return 0;
}
